// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramScreen.h"
#include "OneProgram.h"
#include "Platform.h"
#include "Strings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#ifdef TELVOR2_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace {
bool g_displayIs800x600 = true;

std::function<QRect()>& MonitorSource()
{
    static std::function<QRect()> source;
    return source;
}

std::function<QRect()>& WorkAreaSource()
{
    static std::function<QRect()> source;
    return source;
}

// The backdrop's one colour: dark and calm, so the 800x600 area in the
// middle stands out without anything to look at around it.
const QColor kBackdropColour(0x1b, 0x20, 0x29);

#ifdef TELVOR2_HAVE_X11
// The running window manager's name, as it gives it on its check window;
// empty without one.
QString WindowManagerName(Display* display)
{
    const Window root = DefaultRootWindow(display);
    const auto windowProperty = [&](Window w, const char* name) -> Window {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        Window found = None;
        if (XGetWindowProperty(display, w, XInternAtom(display, name, False), 0, 1, False, XA_WINDOW, &type, &format,
                               &count, &after, &data)
                == Success
            && type == XA_WINDOW && format == 32 && count == 1 && data)
            found = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
        if (data)
            XFree(data);
        return found;
    };
    const Window check = windowProperty(root, "_NET_SUPPORTING_WM_CHECK");
    // A check window left behind by a window manager that has gone does not
    // name itself.
    if (check == None || windowProperty(check, "_NET_SUPPORTING_WM_CHECK") != check)
        return {};
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    QString name;
    if (XGetWindowProperty(display, check, XInternAtom(display, "_NET_WM_NAME", False), 0, 64, False,
                           XInternAtom(display, "UTF8_STRING", False), &type, &format, &count, &after, &data)
            == Success
        && format == 8 && data)
        name = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
    if (data)
        XFree(data);
    return name;
}
#endif

// A window below the program's screens, filling the work area. It is an
// ordinary window of the desktop (no tool window, which desktops leave out
// of their task bars and switchers), without a title bar: the program's one
// entry there. When the desktop activates it (the pupil chose the program
// in the task bar or with Alt+Tab, or clicked beside the screens), the
// program's windows come back to the front and the topmost gets the
// keyboard; the backdrop itself never keeps it.
//
// On X the colour is the window's own background, which the X server fills
// in: Qt never paints the window (its updates are off), so it keeps no
// picture of it, which at the size of a monitor would cost megabytes
// (1920x1080 at 4 bytes a pixel is 8 MB). Elsewhere, and when the window is
// rendered into a picture, it paints itself in the same colour.
class Backdrop final : public QWidget {
public:
    Backdrop() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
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
        LeaveTheScreensGroup();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), kBackdropColour); }

    bool event(QEvent* e) override
    {
        // Once the activation is over: the window manager is still busy
        // with it, and would take a request made in the middle as stale.
        // The backdrop itself stays where the desktop put it: raised over
        // the screens, even for a moment, it would take the pupil's clicks
        // (a window manager gives it the keyboard whenever a screen closes).
        if (e->type() == QEvent::WindowActivate)
            QTimer::singleShot(0, this, [] { ShowProgramWindowsOverBackdrop(); });
        return QWidget::event(e);
    }

private:
    // Qt puts every window of the program in one window group, and the
    // screens, having no parent, are transient for the whole group. Openbox
    // (the window manager of LXDE desktops) keeps a group right beneath
    // the transient it activates, so it lifted the backdrop, the group's
    // one ordinary window, over the screens under that one: the map screen
    // vanished behind it when the layer chooser got the keyboard back from
    // its message box. As a group of its own the backdrop stays where it
    // is there, and the screens stack as they were shown. GNOME's and KDE's
    // window managers keep the group's transients over the backdrop, and
    // bring them back with it from the task bar: there it stays in the
    // group.
    void LeaveTheScreensGroup()
    {
#ifdef TELVOR2_HAVE_X11
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        Display* display = x11 ? x11->display() : nullptr;
        if (!display || WindowManagerName(display) != QLatin1String("Openbox"))
            return;
        const auto window = static_cast<Window>(winId());
        XWMHints* hints = XGetWMHints(display, window);
        XWMHints fresh{};
        XWMHints* use = hints ? hints : &fresh;
        use->flags |= WindowGroupHint;
        use->window_group = window;
        XSetWMHints(display, window, use);
        if (hints)
            XFree(hints);
        XFlush(display);
#endif
    }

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
    // A display in 800x600 is the program's screen, panels or not.
    return ProgramScreenRectOn(g_displayIs800x600 ? MonitorGeometry() : WorkArea(), g_displayIs800x600);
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

QRect WorkArea()
{
    const QRect monitor = MonitorGeometry();
    if (WorkAreaSource())
        return WorkAreaSource()().intersected(monitor);
    if (MonitorSource())
        return monitor;
    const QScreen* s = QGuiApplication::primaryScreen();
    const QRect available = s ? s->availableGeometry().intersected(monitor) : QRect();
    return available.isEmpty() ? monitor : available;
}

void SetWorkAreaSource(std::function<QRect()> source)
{
    WorkAreaSource() = std::move(source);
}

void ShowBackdropIfNeeded()
{
    // Natively on Wayland the compositor places every window: a backdrop
    // would be one more window somewhere, not the ground under the screens.
    if (OnNativeWayland()) {
        RemoveBackdrop();
        return;
    }
    // Around a centred program screen the backdrop fills the work area;
    // on a display in 800x600 it lies under the screens, and only carries
    // the program's entry in the task bar.
    const QRect ground = g_displayIs800x600 ? ProgramScreenRect() : WorkArea();
    QPointer<QWidget>& backdrop = TheBackdrop();
    if (!backdrop) {
        backdrop = new Backdrop;
        // Gone with the program, whichever way it ends.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, backdrop.data(),
                         [] { RemoveBackdrop(); });
    }
    backdrop->setGeometry(ground);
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
