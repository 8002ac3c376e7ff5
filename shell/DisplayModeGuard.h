// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The display guard is a small separate process that the program starts
// just before it switches the display. It holds one end of a socket pair
// whose other end only the program holds, so the link closes however the
// program ends (a normal exit, a crash, kill -9). When it closes without
// the program having put the display back itself, the guard does it.
//
// This header is what the program and the guard share: the arguments that
// carry the two modes, the bytes sent over the link, and the guard's rule.
// Plain C++, no Qt and no X: the guard links nothing else.
#include <optional>
#include <string>
#include <vector>

namespace DisplayGuard {

// The file name of the guard, found beside the running executable.
inline constexpr const char* kProgramName = "telvor2-display-guard";

// A screen mode as the size part of XRandR names it.
struct ScreenMode {
    int width = 0;
    int height = 0;
    int rate = 0; // refresh rate in Hz; 0 means any rate of that size
    int rotation = 1; // XRandR rotation and reflection bits; 1 is normal
    bool operator==(const ScreenMode&) const = default;
};

struct Orders {
    std::string display; // the X display the program switches
    ScreenMode saved; // the mode in force before the switch: put back
    ScreenMode set; // the mode the program switches to
    int fd = 3; // the guard's end of the link
};

// Guard to program: the guard has its own connection to the display and
// watches the link.
inline constexpr char kWatching = 'W';
// Program to guard: the program has put the saved mode back itself; the
// guard ends without touching the display.
inline constexpr char kRestored = 'R';

// The guard's command line after its own name, and back.
std::vector<std::string> Arguments(const Orders& orders);
std::optional<Orders> ParseArguments(const std::vector<std::string>& args);

// Once the link has closed without kRestored: whether the guard puts the
// saved mode back. Only when the display is still in the size and rotation
// the program set; a mode the user chose since then is left alone.
bool ShouldRestore(const ScreenMode& current, const Orders& orders);

}
