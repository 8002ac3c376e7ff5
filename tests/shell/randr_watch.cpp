// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// randr_watch: reports every change of the X screen's size, one
// "WIDTHxHEIGHT" a line, after a first line "watching" once it listens.
// The display-switch test uses it to see a switch that lasts only a moment.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <cstdio>

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    int eventBase = 0, errorBase = 0;
    if (!XRRQueryExtension(display, &eventBase, &errorBase))
        return 1;
    XRRSelectInput(display, DefaultRootWindow(display), RRScreenChangeNotifyMask);
    XSync(display, False);
    std::printf("watching\n");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != eventBase + RRScreenChangeNotify)
            continue;
        const auto* change = reinterpret_cast<const XRRScreenChangeNotifyEvent*>(&event);
        std::printf("%dx%d\n", change->width, change->height);
        std::fflush(stdout);
    }
}
