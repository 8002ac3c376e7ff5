// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramScreen.h"
#include "Platform.h"
#include "Strings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#ifdef TELVOR2_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace {
bool g_displayIs800x600 = true;

std::function<QRect()>& MonitorSource()
{
    static std::function<QRect()> source;
    return source;
}

// The backdrop's one colour: dark and calm, so the 800x600 area in the
// middle stands out without anything to look at around it.
const QColor kBackdropColour(0x1b, 0x20, 0x29);

// A full-monitor window below the program's screens. It never takes the
// focus or the keyboard, and clicks on it do nothing.
//
// On X the colour is the window's own background, which the X server fills
// in: Qt never paints the window (its updates are off), so it keeps no
// picture of it, which at the size of a monitor would cost megabytes
// (1920x1080 at 4 bytes a pixel is 8 MB). Elsewhere, and when the window is
// rendered into a picture, it paints itself in the same colour.
class Backdrop final : public QWidget {
public:
    Backdrop()
        : QWidget(nullptr,
                  Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::WindowDoesNotAcceptFocus)
    {
        setObjectName(QStringLiteral("backdrop"));
        setWindowRole(QStringLiteral("backdrop"));
        setWindowTitle(LoadResString(115));
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_QuitOnClose, false);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        if (UseServerBackground())
            setUpdatesEnabled(false);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), kBackdropColour); }

private:
    // Gives the X window the backdrop's colour as its background; false
    // where there is no X server to do it.
    bool UseServerBackground()
    {
#ifdef TELVOR2_HAVE_X11
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        Display* display = x11 ? x11->display() : nullptr;
        if (!display)
            return false;
        XColor colour{};
        colour.red = static_cast<unsigned short>(kBackdropColour.red() * 257);
        colour.green = static_cast<unsigned short>(kBackdropColour.green() * 257);
        colour.blue = static_cast<unsigned short>(kBackdropColour.blue() * 257);
        colour.flags = DoRed | DoGreen | DoBlue;
        if (!XAllocColor(display, DefaultColormap(display, DefaultScreen(display)), &colour))
            return false;
        XSetWindowBackground(display, static_cast<Window>(winId()), colour.pixel);
        XFlush(display);
        return true;
#else
        return false;
#endif
    }
};

QPointer<QWidget>& TheBackdrop()
{
    static QPointer<QWidget> backdrop;
    return backdrop;
}
}

QRect ProgramScreenRectOn(const QRect& monitor, bool displayIs800x600)
{
    const QSize size(ProgramScreenWidth, ProgramScreenHeight);
    if (displayIs800x600)
        return {monitor.topLeft(), size};
    const int left = monitor.x() + std::max(0, (monitor.width() - size.width()) / 2);
    const int top = monitor.y() + std::max(0, (monitor.height() - size.height()) / 2);
    return {QPoint(left, top), size};
}

QRect ProgramScreenRect()
{
    return ProgramScreenRectOn(MonitorGeometry(), g_displayIs800x600);
}

void SetDisplayIs800x600(bool on)
{
    g_displayIs800x600 = on;
}
bool DisplayIs800x600()
{
    return g_displayIs800x600;
}

QRect MonitorGeometry()
{
    if (MonitorSource())
        return MonitorSource()();
    if (const QScreen* s = QGuiApplication::primaryScreen())
        return s->geometry();
    return {0, 0, ProgramScreenWidth, ProgramScreenHeight};
}

void SetMonitorGeometrySource(std::function<QRect()> source)
{
    MonitorSource() = std::move(source);
}

void ShowBackdropIfNeeded()
{
    // A display running in 800x600 is all program screen.
    // Natively on Wayland the compositor places every window: a backdrop
    // would be one more window somewhere, not the ground under the screens.
    const QRect monitor = MonitorGeometry();
    if (g_displayIs800x600 || ProgramScreenRect() == monitor || OnNativeWayland()) {
        RemoveBackdrop();
        return;
    }
    QPointer<QWidget>& backdrop = TheBackdrop();
    if (!backdrop) {
        backdrop = new Backdrop;
        // Gone with the program, whichever way it ends.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, backdrop.data(),
                         [] { RemoveBackdrop(); });
    }
    backdrop->setGeometry(monitor);
    backdrop->show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        backdrop->lower();
}

void RemoveBackdrop()
{
    QPointer<QWidget>& backdrop = TheBackdrop();
    delete backdrop.data();
    backdrop = nullptr;
}

QWidget* BackdropWindow()
{
    return TheBackdrop().data();
}
