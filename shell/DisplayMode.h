// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The display-mode component: switches the display to a given mode and puts
// back the mode that was in force before.
#include <QSize>
#include <functional>
#include <memory>

class IDisplayMode {
public:
    virtual ~IDisplayMode() = default;
    virtual void SetDisplayMode(int& width, int& height) = 0;
    virtual void RestoreDisplayMode() = 0;
    // Whether the display is in the mode the last SetDisplayMode asked for.
    // The stand-in that changes nothing, and an XRandR display that offers
    // no such size, say no: the program then keeps the display as it is.
    virtual bool ModeInForce() const { return true; }
};

// The XRandR implementation on X11 with a single monitor, otherwise a
// stand-in that changes nothing (Wayland, offscreen, several monitors).
std::unique_ptr<IDisplayMode> CreatePlatformDisplayMode();

// The program's one instance, created on first use and kept to the end.
IDisplayMode& DisplayModeComponent();
// Tests put a fake in place of the platform component (nullptr resets).
void SetDisplayModeComponent(std::unique_ptr<IDisplayMode> component);

// The screen size in pixels, as start-up reads it; tests may replace it.
QSize ScreenSizePixels();
void SetScreenSizeSource(std::function<QSize()> source);
