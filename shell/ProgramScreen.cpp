#include "ProgramScreen.h"
#include "Platform.h"
#include "Strings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {
bool g_displayIs800x600 = true;

std::function<QRect()>& MonitorSource()
{
    static std::function<QRect()> source;
    return source;
}

// A full-monitor window below the program's screens: a dark, calm gradient
// so the 800x600 area in the middle stands out without anything to look at
// around it. It never takes the focus or the keyboard, and clicks on it do
// nothing.
class Backdrop final : public QWidget {
public:
    Backdrop()
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint
                               | Qt::WindowDoesNotAcceptFocus)
    {
        setObjectName(QStringLiteral("backdrop"));
        setWindowRole(QStringLiteral("backdrop"));
        setWindowTitle(LoadResString(115));
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_QuitOnClose, false);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0.0, QColor(0x24, 0x2b, 0x38));
        g.setColorAt(1.0, QColor(0x12, 0x16, 0x1e));
        p.fillRect(rect(), g);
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

QRect ProgramScreenRect() { return ProgramScreenRectOn(MonitorGeometry(), g_displayIs800x600); }

void SetDisplayIs800x600(bool on) { g_displayIs800x600 = on; }
bool DisplayIs800x600() { return g_displayIs800x600; }

QRect MonitorGeometry()
{
    if (MonitorSource())
        return MonitorSource()();
    if (const QScreen* s = QGuiApplication::primaryScreen())
        return s->geometry();
    return {0, 0, ProgramScreenWidth, ProgramScreenHeight};
}

void SetMonitorGeometrySource(std::function<QRect()> source) { MonitorSource() = std::move(source); }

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

QWidget* BackdropWindow() { return TheBackdrop().data(); }
