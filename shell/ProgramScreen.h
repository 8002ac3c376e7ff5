// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "The screen" for every window of the program: the 800x600 area its
// full-size screens fill and its pop-ups are kept inside. Where start-up
// switched the display to 800x600 it is the whole display; where the display
// keeps another size (it cannot be switched, or switching is turned off) it
// is an 800x600 area centred on the monitor, with a quiet backdrop window
// filling the rest of the monitor behind the program's windows.
#include <QRect>
#include <functional>

class QWidget;

// The width and height the program's screens are drawn for.
constexpr int ProgramScreenWidth = 800;
constexpr int ProgramScreenHeight = 600;

// The program's screen on a monitor of the given geometry: the whole monitor
// when the display runs in 800x600; otherwise 800x600 centred on it (a
// monitor smaller than that gets the area at its top-left corner).
QRect ProgramScreenRectOn(const QRect& monitor, bool displayIs800x600);

// The program's screen now: placement rules use this instead of the
// monitor's geometry.
QRect ProgramScreenRect();

// Start-up says whether the display now runs in 800x600 (switched, or it
// already was); until then it is taken to be.
void SetDisplayIs800x600(bool on);
bool DisplayIs800x600();

// The monitor the program shows on (the primary screen); tests may replace
// the source.
QRect MonitorGeometry();
void SetMonitorGeometrySource(std::function<QRect()> source);

// The backdrop behind a centred program screen: shown by start-up when the
// program's screen does not fill the monitor, removed when the program ends.
void ShowBackdropIfNeeded();
void RemoveBackdrop();
// The backdrop window while it exists (tests and checks), else nullptr.
QWidget* BackdropWindow();
