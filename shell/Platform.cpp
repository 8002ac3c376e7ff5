// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Platform.h"
#include "Form.h"
#include "ProgramScreen.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {
bool g_platformChosenByUs = false;
}

void PreferX11InWaylandSession()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    const bool waylandSession = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    if (!waylandSession)
        return;
    // X11 first (XWayland), native Wayland where no X server answers.
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    g_platformChosenByUs = true;
}

void ForgetPlatformChoice()
{
    if (g_platformChosenByUs)
        qunsetenv("QT_QPA_PLATFORM");
    g_platformChosenByUs = false;
}

bool OnNativeWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QWidget* ScreenBeneath(const QWidget* w)
{
    for (auto f = Forms().rbegin(); f != Forms().rend(); ++f) {
        QWidget* candidate = (*f)->LoadedWindow();
        if (candidate && candidate != w && candidate->isVisible())
            return candidate;
    }
    return nullptr;
}

void AttachToScreenBeneath(QWidget* w, bool untilClosed)
{
    if (!w || !OnNativeWayland() || w->isVisible())
        return;
    // What opens over a screen belongs to it: a pop-up (chooser, dialog,
    // results, help) so that the compositor places it over that screen, and
    // a screen that covers another until it closes (the analysis over the
    // map) so that it is placed exactly over it, as compositors place a
    // child of the same size, instead of wherever they put a new window. A
    // child has no entry of its own in the task bar and window switcher.
    // A screen that takes the place of another (the map screen after the
    // main screen, which then unloads) stays a window of its own: it
    // carries the program's entry from then on.
    if (!untilClosed && w->width() >= ProgramScreenWidth && w->height() >= ProgramScreenHeight)
        return;
    QWidget* beneath = ScreenBeneath(w);
    if (!beneath)
        return;
    w->winId();
    beneath->winId();
    if (QWindow* own = w->windowHandle())
        own->setTransientParent(beneath->windowHandle());
}
