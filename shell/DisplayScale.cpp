// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DisplayScale.h"

#include "ProgramScreen.h"
#include "StartOptions.h"

#include <QByteArray>
#include <QStringList>
#include <algorithm>
#include <cmath>

#ifdef TELVOR2_HAVE_XRANDR
#include <X11/Xlib.h>
#endif

namespace {
double g_factor = 1.0;

// The monitor's size before Qt is connected to the display: asked of the X
// server directly. Empty when the program will not draw on X (another
// platform is chosen, or no X display can be opened).
QSize MonitorPixelsBeforeApplication()
{
#ifdef TELVOR2_HAVE_XRANDR
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return {};
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return {};
    const int screen = DefaultScreen(display);
    const QSize size(DisplayWidth(display, screen), DisplayHeight(display, screen));
    XCloseDisplay(display);
    return size;
#else
    return {};
#endif
}
}

double ScaleFactorFor(const QString& scale, QSize monitorPixels)
{
    if (scale.isEmpty() || !ScaleOptionIsValid(scale))
        return 1.0;
    double fits = 0;
    if (monitorPixels.isValid() && !monitorPixels.isEmpty()) {
        const double most = std::min(double(monitorPixels.width()) / ProgramScreenWidth,
                                     double(monitorPixels.height()) / ProgramScreenHeight);
        // Quarter steps: pictures drawn for 2x stay clean at every step.
        fits = std::floor(most * 4.0 + 1e-9) / 4.0;
    }
    double factor = 1.0;
    if (scale == QLatin1String("fit"))
        factor = fits;
    else
        factor = fits > 0 ? std::min(scale.toDouble(), fits) : scale.toDouble();
    return std::max(1.0, factor);
}

double ApplyDisplayScale(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const StartOptions options = ParseStartOptions(arguments);
    if (options.scale.isEmpty() || options.scale == QLatin1String("1"))
        return g_factor = 1.0;
    g_factor = ScaleFactorFor(options.scale, MonitorPixelsBeforeApplication());
    if (g_factor != 1.0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(g_factor, 'g', 4));
    return g_factor;
}

double DisplayScaleFactor()
{
    return g_factor;
}
