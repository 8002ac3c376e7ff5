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
// monitor's geometry. Where it is centred, it is centred in the monitor's
// work area (without the desktop's panels).
QRect ProgramScreenRect();

// Start-up says whether the display now runs in 800x600 (switched, or it
// already was); until then it is taken to be.
void SetDisplayIs800x600(bool on);
bool DisplayIs800x600();

// The monitor the program shows on (the primary screen); tests may replace
// the source.
QRect MonitorGeometry();
void SetMonitorGeometrySource(std::function<QRect()> source);

// The part of the monitor the desktop leaves to programs: the monitor less
// its panels and docks. Tests may replace the source; with only the
// monitor's source replaced, it is the whole of that monitor.
QRect WorkArea();
void SetWorkAreaSource(std::function<QRect()> source);

// The backdrop: a quiet window under all of the program's windows, filling
// the work area around a centred program screen (or lying exactly under a
// program screen that fills the display). It is the program's application
// window: the one entry the desktop's task bar and window switcher show for
// the program (the screens and pop-ups have none), with the program's name
// and icon; choosing it brings the program's windows back to the front and
// gives the keyboard to the topmost. Shown by start-up, removed when the
// program ends. Natively on Wayland, where the compositor places every
// window, there is none.
void ShowBackdropIfNeeded();
void RemoveBackdrop();
// The backdrop window while it exists (tests and checks), else nullptr.
QWidget* BackdropWindow();
