// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Which of Qt's platforms the program runs on, and the choice made for it
// before the application object exists.

class QWidget;

// In a Wayland session the program prefers X11 through XWayland, where it
// can place its screens in the centred 800x600 area; natively on Wayland a
// program cannot place its windows. A platform the user set
// (QT_QPA_PLATFORM) always wins. Call before the application object is made.
void PreferX11InWaylandSession();

// Takes the platform choice back out of the environment once the
// application object is made, so that programs the toolbar starts see the
// environment the user gave us.
void ForgetPlatformChoice();

// Natively on Wayland (no X server used): windows are placed by the
// compositor, so every window that belongs to a screen is made a transient
// child of that screen.
bool OnNativeWayland();

// The window w belongs to, for the compositor's placement and for modality:
// the topmost other program screen that is shown, or nullptr.
QWidget* ScreenBeneath(const QWidget* w);

// Natively on Wayland, makes w a transient child of the screen it is shown
// over when it is a pop-up, or a screen that covers that one until it
// closes (untilClosed: shown modally); elsewhere does nothing (X11 windows
// keep their exact places).
void AttachToScreenBeneath(QWidget* w, bool untilClosed);
