// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// telvor2-display-guard: puts the display mode back when telvor2 ends
// without having done so itself (a crash, kill -9).
//
// telvor2 starts it just before switching the display, with the mode to
// put back and the mode it switches to, and keeps the other end of a
// socket pair. The guard connects to the display, says it is watching, and
// waits. When telvor2 has restored the mode, it says so and the guard ends.
// When the link closes without that word, the process is gone; if the
// display is still in the mode telvor2 set, the guard puts the saved mode
// back. Either way it ends: it never outlives telvor2 for more than that.
#include "DisplayModeGuard.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
using DisplayGuard::ScreenMode;

// Waits for the program's word or the end of the link; true when the
// program said it restored the mode itself.
bool WaitForProgramEnd(int fd)
{
    for (;;) {
        char c = 0;
        const ssize_t n = ::read(fd, &c, 1);
        if (n == 1 && c == DisplayGuard::kRestored)
            return true;
        if (n == 0)
            return false;
        if (n < 0 && errno != EINTR)
            return false;
    }
}

ScreenMode CurrentMode(XRRScreenConfiguration* conf)
{
    ScreenMode m;
    Rotation rotation = 0;
    const SizeID id = XRRConfigCurrentConfiguration(conf, &rotation);
    int count = 0;
    const XRRScreenSize* sizes = XRRConfigSizes(conf, &count);
    if (id < count) {
        m.width = sizes[id].width;
        m.height = sizes[id].height;
    }
    m.rate = XRRConfigCurrentRate(conf);
    m.rotation = rotation;
    return m;
}

// Sets the saved size, rotation and, when the size still offers it, rate.
void Restore(Display* display, Window root, XRRScreenConfiguration* conf, const ScreenMode& saved)
{
    int count = 0;
    const XRRScreenSize* sizes = XRRConfigSizes(conf, &count);
    for (int i = 0; i < count; ++i) {
        if (sizes[i].width != saved.width || sizes[i].height != saved.height)
            continue;
        int nrates = 0;
        const short* rates = XRRConfigRates(conf, i, &nrates);
        bool rateOffered = false;
        for (int r = 0; r < nrates; ++r)
            rateOffered = rateOffered || rates[r] == saved.rate;
        const auto rotation = static_cast<Rotation>(saved.rotation);
        if (rateOffered)
            XRRSetScreenConfigAndRate(display, conf, root, i, rotation, static_cast<short>(saved.rate), CurrentTime);
        else
            XRRSetScreenConfig(display, conf, root, i, rotation, CurrentTime);
        XSync(display, False);
        return;
    }
}
}

int main(int argc, char** argv)
{
    const auto orders = DisplayGuard::ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (!orders)
        return 2;
    // Out of the terminal's session: a Ctrl-C or a closed terminal ends
    // telvor2 (which then restores), not its guard.
    ::setsid();
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGHUP, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);

    Display* display = XOpenDisplay(orders->display.c_str());
    if (!display)
        return 1;
    int eventBase = 0, errorBase = 0;
    if (!XRRQueryExtension(display, &eventBase, &errorBase)) {
        XCloseDisplay(display);
        return 1;
    }
    if (::send(orders->fd, &DisplayGuard::kWatching, 1, MSG_NOSIGNAL) != 1) {
        XCloseDisplay(display);
        return 1;
    }

    const bool restoredByProgram = WaitForProgramEnd(orders->fd);
    ::close(orders->fd);
    if (!restoredByProgram) {
        const Window root = DefaultRootWindow(display);
        if (XRRScreenConfiguration* conf = XRRGetScreenInfo(display, root)) {
            if (DisplayGuard::ShouldRestore(CurrentMode(conf), *orders))
                Restore(display, root, conf, orders->saved);
            XRRFreeScreenConfigInfo(conf);
        }
    }
    XCloseDisplay(display);
    return 0;
}
