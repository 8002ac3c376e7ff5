// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyboardOwner.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include <set>

// Xlib's names (KeyPress, None, ...) clash with Qt's: after Qt's headers.
#ifdef TELVOR2_HAVE_X11
#include <X11/Xlib.h>
#endif

bool AnotherProgramHasTheKeyboard()
{
#ifdef TELVOR2_HAVE_X11
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return false;
    std::set<Window> ours;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->internalWinId())
            ours.insert(static_cast<Window>(w->internalWinId()));
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    const Window root = DefaultRootWindow(display);
    if (focus == None || focus == PointerRoot || focus == root)
        return false;
    // The focus may sit on a window inside one of ours: up to the top.
    for (Window w = focus; w != None && w != root;) {
        if (ours.count(w))
            return false;
        Window parent = None;
        Window rootReturn = None;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, w, &rootReturn, &parent, &children, &count))
            return false;
        if (children)
            XFree(children);
        w = parent;
    }
    return true;
#else
    return false;
#endif
}
