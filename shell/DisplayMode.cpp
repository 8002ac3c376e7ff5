// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DisplayMode.h"

#include <QGuiApplication>
#include <QScreen>

#ifdef TELVOR2_HAVE_XRANDR
#include "DisplayModeGuard.h"

#include <QCoreApplication>
#include <QFile>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {
class NullDisplayMode final : public IDisplayMode {
public:
    void SetDisplayMode(int&, int&) override {}
    void RestoreDisplayMode() override {}
    bool ModeInForce() const override { return false; }
};

#ifdef TELVOR2_HAVE_XRANDR
// The display guard of this copy of the program: beside the executable (the
// build's program folder) or in ../libexec/telvor2 (an installed tree).
// Never one found through PATH.
QByteArray DisplayGuardPath()
{
    const QString dir = QCoreApplication::applicationDirPath();
    for (const QString& candidate : {dir + QLatin1Char('/'), dir + QLatin1String("/../libexec/telvor2/")}) {
        const QByteArray path = QFile::encodeName(candidate + QLatin1String(DisplayGuard::kProgramName));
        if (::access(path.constData(), X_OK) == 0)
            return path;
    }
    return {};
}

// Starts the display guard and returns the program's end of the link to it,
// or -1 when no guard runs; the program then goes on without one.
int StartDisplayGuard(const DisplayGuard::Orders& orders)
{
    const QByteArray path = DisplayGuardPath();
    if (path.isEmpty())
        return -1;
    // Everything the child needs is made before fork: after it only
    // async-signal-safe calls are allowed in a threaded program.
    std::vector<std::string> args{path.toStdString()};
    for (std::string& a : DisplayGuard::Arguments(orders))
        args.push_back(std::move(a));
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // Close-on-exec on both ends: no program started later (the toolbar's)
    // inherits the link and keeps it open after this process is gone.
    int link[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, link) != 0)
        return -1;
    const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    const pid_t middle = ::fork();
    if (middle == 0) {
        // The middle process only starts the guard and ends at once, so the
        // guard is not a child of this program and never its zombie. _Fork
        // runs no fork handlers, which a forked copy of a threaded program
        // must not run.
        if (::_Fork() == 0) {
            // The guard gets its end of the link as descriptor orders.fd and
            // nothing else: no terminal, no pipe of whoever started us.
            const int guardEnd = ::fcntl(link[1], F_DUPFD, orders.fd + 1);
            if (guardEnd < 0 || devNull < 0)
                ::_exit(127);
            for (int fd = 0; fd <= 2; ++fd)
                ::dup2(devNull, fd);
            ::dup2(guardEnd, orders.fd);
            if (::close_range(static_cast<unsigned>(orders.fd) + 1, ~0U, 0) != 0)
                for (int fd = orders.fd + 1; fd < 1024; ++fd)
                    ::close(fd);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::_exit(0);
    }
    ::close(link[1]);
    if (devNull >= 0)
        ::close(devNull);
    if (middle < 0) {
        ::close(link[0]);
        return -1;
    }
    while (::waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {}

    // Wait briefly for the guard to say it watches the display. Only an
    // answered "no" (the link closed: it could not start or connect) drops
    // it; a guard that is merely slow keeps its link and still does its job.
    pollfd p{link[0], POLLIN, 0};
    int ready = 0;
    do {
        ready = ::poll(&p, 1, 2000);
    } while (ready < 0 && errno == EINTR);
    if (ready > 0) {
        char c = 0;
        if (::recv(link[0], &c, 1, 0) != 1 || c != DisplayGuard::kWatching) {
            ::close(link[0]);
            return -1;
        }
    }
    return link[0];
}

// Uses the screen-size part of XRandR (what "xrandr -s WxH" does): it picks
// the configured size that matches and remembers the size and rotation in
// force before, for the restore. A display guard started just before the
// switch puts that mode back if the program ends without restoring it.
class XRandrDisplayMode final : public IDisplayMode {
public:
    ~XRandrDisplayMode() override
    {
        // Without the word that the mode is back: the guard checks for itself.
        if (m_guard >= 0)
            ::close(m_guard);
        if (m_display)
            XCloseDisplay(m_display);
    }

    void SetDisplayMode(int& width, int& height) override
    {
        if (!Open())
            return;
        Window root = DefaultRootWindow(m_display);
        XRRScreenConfiguration* conf = XRRGetScreenInfo(m_display, root);
        if (!conf)
            return;
        int count = 0;
        XRRScreenSize* sizes = XRRConfigSizes(conf, &count);
        int target = -1;
        for (int i = 0; i < count; ++i)
            if (sizes[i].width == width && sizes[i].height == height)
                target = i;
        Rotation rotation = 0;
        const SizeID current = XRRConfigCurrentConfiguration(conf, &rotation);
        m_inForce = target >= 0 && target == current;
        if (target >= 0 && target != current) {
            const bool first = !m_saved;
            if (first && m_guard < 0) {
                DisplayGuard::Orders orders;
                orders.display = DisplayString(m_display);
                orders.saved = {sizes[current].width, sizes[current].height, XRRConfigCurrentRate(conf), rotation};
                orders.set = {width, height, 0, rotation};
                m_guard = StartDisplayGuard(orders);
            }
            const bool switched = XRRSetScreenConfig(m_display, conf, root, target, rotation, CurrentTime) == Success;
            XSync(m_display, False);
            m_inForce = switched;
            if (first) {
                if (switched) {
                    m_saved = true;
                    m_savedSize = current;
                    m_savedRotation = rotation;
                } else {
                    ReleaseGuard(); // nothing was changed, nothing to put back
                }
            }
        }
        XRRFreeScreenConfigInfo(conf);
    }

    void RestoreDisplayMode() override
    {
        if (!m_saved || !m_display)
            return;
        Window root = DefaultRootWindow(m_display);
        XRRScreenConfiguration* conf = XRRGetScreenInfo(m_display, root);
        if (!conf)
            return;
        const bool restored =
            XRRSetScreenConfig(m_display, conf, root, m_savedSize, m_savedRotation, CurrentTime) == Success;
        XSync(m_display, False);
        XRRFreeScreenConfigInfo(conf);
        m_saved = false;
        m_inForce = false;
        // After a failed restore the link stays open: the guard tries once
        // this process has ended.
        if (restored)
            ReleaseGuard();
    }

    bool ModeInForce() const override { return m_inForce; }

private:
    bool Open()
    {
        if (!m_display)
            m_display = XOpenDisplay(nullptr);
        return m_display != nullptr;
    }

    // Tells the guard the saved mode is in force again, so it ends and
    // leaves the display alone.
    void ReleaseGuard()
    {
        if (m_guard < 0)
            return;
        ::send(m_guard, &DisplayGuard::kRestored, 1, MSG_NOSIGNAL);
        ::close(m_guard);
        m_guard = -1;
    }

    Display* m_display = nullptr;
    bool m_saved = false;
    bool m_inForce = false;
    SizeID m_savedSize = 0;
    Rotation m_savedRotation = 0;
    int m_guard = -1;
};

// XWayland only pretends to switch the display: the mode change is
// emulated for full-screen windows of the client that asked, while the
// desktop stays as large as it was. It names itself through its extension
// (newer servers) or its outputs, XWAYLAND0 and on.
bool IsXWayland(Display* d)
{
    int opcode = 0, ev = 0, err = 0;
    if (XQueryExtension(d, "XWAYLAND", &opcode, &ev, &err))
        return true;
    bool xwayland = false;
    if (XRRScreenResources* res = XRRGetScreenResourcesCurrent(d, DefaultRootWindow(d))) {
        for (int i = 0; i < res->noutput && !xwayland; ++i) {
            if (XRROutputInfo* info = XRRGetOutputInfo(d, res, res->outputs[i])) {
                xwayland = info->name && std::strncmp(info->name, "XWAYLAND", 8) == 0;
                XRRFreeOutputInfo(info);
            }
        }
        XRRFreeScreenResources(res);
    }
    return xwayland;
}

// Qt's own Xlib connection, while Qt runs on X11: asking through it spares
// the millisecond a connection of one's own costs.
Display* QtDisplay()
{
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

bool XRandrUsable()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    // One size for the whole X screen would squeeze or cut every monitor.
    if (QGuiApplication::screens().size() > 1)
        return false;
    Display* d = QtDisplay();
    int ev = 0, err = 0;
    return d && XRRQueryExtension(d, &ev, &err) && !IsXWayland(d);
}
#endif

std::unique_ptr<IDisplayMode>& Instance()
{
    static std::unique_ptr<IDisplayMode> instance;
    return instance;
}

std::function<QSize()>& SizeSource()
{
    static std::function<QSize()> source;
    return source;
}
}

std::unique_ptr<IDisplayMode> CreatePlatformDisplayMode()
{
#ifdef TELVOR2_HAVE_XRANDR
    if (XRandrUsable())
        return std::make_unique<XRandrDisplayMode>();
#endif
    return std::make_unique<NullDisplayMode>();
}

IDisplayMode& DisplayModeComponent()
{
    auto& inst = Instance();
    if (!inst)
        inst = CreatePlatformDisplayMode();
    return *inst;
}

void SetDisplayModeComponent(std::unique_ptr<IDisplayMode> component)
{
    Instance() = std::move(component);
}

QSize ScreenSizePixels()
{
    if (SizeSource())
        return SizeSource()();
#ifdef TELVOR2_HAVE_XRANDR
    // Ask the X server itself: Qt's idea of the screen may lag behind a mode
    // change made by another program.
    if (Display* d = QtDisplay()) {
        Window root = 0;
        int x = 0, y = 0;
        unsigned width = 0, height = 0, border = 0, depth = 0;
        if (XGetGeometry(d, DefaultRootWindow(d), &root, &x, &y, &width, &height, &border, &depth))
            return {int(width), int(height)};
    }
#endif
    if (QScreen* s = QGuiApplication::primaryScreen())
        return s->geometry().size();
    return {800, 600};
}

void SetScreenSizeSource(std::function<QSize()> source)
{
    SizeSource() = std::move(source);
}
