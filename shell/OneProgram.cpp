// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OneProgram.h"
#include "Form.h"
#include "ProgramScreen.h"
#include "RunLock.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

#ifdef TELVOR2_HAVE_XRANDR
#include <X11/Xlib.h>
#endif

#include <algorithm>
#include <memory>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QByteArray kShowRequest("show\n");
const QByteArray kShownAnswer("shown\n");

QString Hash16(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

// The local socket of the run holding lockPath: in the user's private
// runtime folder (0700), named after the lock so that each lock has its own.
QString SocketPath(const QString& lockPath)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/telvor2-") + Hash16(QFileInfo(lockPath).absoluteFilePath());
}
}

RunClaim ClaimRun(const QString& lockPath)
{
    if (!QDir().mkpath(QFileInfo(lockPath).absolutePath()))
        return RunClaim::Unguarded;
    const QByteArray name = QFile::encodeName(lockPath);
    // Close-on-exec: programs the toolbar starts must not inherit the lock.
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return RunClaim::Unguarded;
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held ? RunClaim::AlreadyRunning : RunClaim::Unguarded;
    }
    // The descriptor stays open, and the lock held, until the process ends;
    // the file itself is never removed, so no later start can lock another
    // file of the same name while this one is held.
    return RunClaim::Claimed;
}

namespace {
// A local stream socket's address; false when the path does not fit.
bool SocketAddress(const QString& path, sockaddr_un& address)
{
    const QByteArray name = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || name.size() >= static_cast<int>(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    return true;
}

// Whether the process at the other end of a connected local socket runs
// as this user. The socket lies in the user's private runtime folder, but
// where there is none it lies in the shared temporary folder.
bool PeerIsThisUser(int fd)
{
    ucred peer{};
    socklen_t length = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && length == sizeof peer
        && peer.uid == ::getuid();
}

// Waits until fd is ready for events, at most until the deadline.
bool WaitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    while (true) {
        pollfd p{fd, events, 0};
        const auto left = static_cast<int>(std::max<qint64>(0, deadline.remainingTime()));
        const int rc = ::poll(&p, 1, left);
        if (rc > 0)
            return (p.revents & events) != 0;
        if (rc == 0 || errno != EINTR)
            return false;
    }
}

// Reads a later start's request as it arrives, without blocking the
// program, and answers it: one short line, written right after connecting.
// The connection ends after one line, or when it sends too much.
void ServeClient(int client, const std::function<void()>& show)
{
    auto* notifier = new QSocketNotifier(client, QSocketNotifier::Read, QCoreApplication::instance());
    auto line = std::make_shared<QByteArray>();
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, client, line, show] {
        char buffer[64];
        const ssize_t n = ::recv(client, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (n > 0)
            line->append(buffer, static_cast<int>(n));
        if (n > 0 && !line->contains('\n') && line->size() < 64)
            return;
        if (*line == kShowRequest) {
            show();
            (void)::send(client, kShownAnswer.constData(), static_cast<std::size_t>(kShownAnswer.size()),
                         MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        notifier->setEnabled(false);
        ::close(client);
        notifier->deleteLater();
    });
}
}

void ListenForLaterStarts(const QString& lockPath, std::function<void()> show)
{
    const QString path = SocketPath(lockPath);
    sockaddr_un address{};
    if (!SocketAddress(path, address))
        return; // the program still runs alone; a later start cannot bring it forward
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (server < 0)
        return;
    // Whatever socket lies there belongs to an earlier run of this lock,
    // which has ended: this process holds the lock.
    ::unlink(address.sun_path);
    // Made for this user only: the umask applies to the socket file.
    const mode_t previous = ::umask(0077);
    const bool bound = ::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(previous);
    if (!bound || ::listen(server, 4) != 0) {
        ::close(server);
        return;
    }
    auto* notifier = new QSocketNotifier(server, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [server, show] {
        while (true) {
            const int client = ::accept4(server, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                return;
            if (PeerIsThisUser(client))
                ServeClient(client, show);
            else
                ::close(client);
        }
    });
}

bool AskRunningProgramToShow(const QString& lockPath, int timeoutMs)
{
    sockaddr_un address{};
    if (!SocketAddress(SocketPath(lockPath), address))
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    // The running program may be starting and not listen yet.
    while (!deadline.hasExpired()) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || !PeerIsThisUser(fd)) {
            ::close(fd);
            QThread::msleep(100);
            continue;
        }
        bool sent = ::send(fd, kShowRequest.constData(), static_cast<std::size_t>(kShowRequest.size()), MSG_NOSIGNAL)
            == kShowRequest.size();
        QByteArray answer;
        char buffer[64];
        while (sent && !answer.contains('\n') && answer.size() < 64 && WaitFor(fd, POLLIN, deadline)) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            answer.append(buffer, static_cast<int>(n));
        }
        ::close(fd);
        return answer == kShownAnswer;
    }
    return false;
}

StartDecision ClaimOrShowRunning(const QString& lockPath, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (true) {
        const RunClaim claim = ClaimRun(lockPath);
        if (claim != RunClaim::AlreadyRunning)
            return StartDecision::Run;
        if (AskRunningProgramToShow(lockPath,
                                    int(std::min<qint64>(1000, std::max<qint64>(1, deadline.remainingTime())))))
            return StartDecision::Shown;
        if (deadline.hasExpired())
            return StartDecision::NoAnswer;
    }
}

namespace {
// Gives the keyboard to w. Qt asks with the time of the last event the
// program saw, which the X server (and a window manager guarding against
// windows that steal the focus) takes as stale once another window has
// been clicked since. The request comes from the pupil starting the
// program again, so on X11 it is made as the pupil's own action: with a
// window manager, as a pager or task bar asks for a window; without one,
// by setting the focus directly, at the current time.
void GiveKeyboardTo(QWidget* w)
{
    w->activateWindow();
#ifdef TELVOR2_HAVE_XRANDR
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    const Window window = static_cast<Window>(w->winId());
    const Window root = DefaultRootWindow(display);
    if (XGetSelectionOwner(display, XInternAtom(display, "WM_S0", False)) != None) {
        XEvent ev{};
        ev.xclient.type = ClientMessage;
        ev.xclient.window = window;
        ev.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
        ev.xclient.format = 32;
        ev.xclient.data.l[0] = 2; // a request on the user's behalf
        ev.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
    } else {
        XRaiseWindow(display, window);
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
    }
    XCloseDisplay(display); // sends what is queued
#endif
}
}

void ShowProgramWindows()
{
    QWidget* top = nullptr;
    if (QWidget* backdrop = BackdropWindow(); backdrop && backdrop->isVisible())
        backdrop->raise();
    // The screens in the order they were loaded, so they keep their stacking.
    for (Form* f : Forms()) {
        QWidget* w = f->LoadedWindow();
        if (w && w->isVisible()) {
            w->raise();
            top = w;
        }
    }
    // Message boxes and dialogs are no screens; the modal one is on top.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w != BackdropWindow() && w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup
            && !dynamic_cast<FormWindow*>(w)) {
            w->raise();
            top = w;
        }
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        top = modal;
    }
    if (top)
        GiveKeyboardTo(top);
}
