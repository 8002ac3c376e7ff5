// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OneProgram.h"
#include "Form.h"
#include "MsgBox.h"
#include "ProgramScreen.h"
#include "RunLock.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#ifdef TELVOR2_HAVE_XRANDR
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

#include <algorithm>
#include <memory>
#include <optional>
#include <cerrno>
#include <cstdio>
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
// A later start writes its line right after connecting; a connection that
// has not said it within this time is dropped.
constexpr int kClientQuietMs = 1000;
// Connections served at a time; more are closed at once.
constexpr int kClientLimit = 8;

QString Hash16(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

// What a failed call on a file meant, in the program's language.
QString ErrorText(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("OneProgram", "δεν επιτρέπεται");
    case EROFS:
        return QCoreApplication::translate("OneProgram", "ο δίσκος είναι μόνο για ανάγνωση");
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("OneProgram", "δεν υπάρχει άλλος χώρος στον δίσκο");
    case EISDIR:
        return QCoreApplication::translate("OneProgram", "στη θέση του υπάρχει φάκελος");
    case ENOTDIR:
    case ELOOP:
        return QCoreApplication::translate("OneProgram", "η θέση του δεν είναι φάκελος");
    case ENOLCK:
        return QCoreApplication::translate("OneProgram", "ο δίσκος δεν δέχεται κλειδώματα");
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("OneProgram", "είναι ανοιχτά πάρα πολλά αρχεία");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

struct Folder {
    QString path;
    QString problem;
};

// The folder for the program's sockets: the runtime folder when it is
// this user's and private, as it should be. Without one, a folder named
// after the user in the temporary folder. Its name can be guessed, so
// another user may have made it first, or made it a link elsewhere: it is
// opened without following links and used only when it is a folder of
// this user's, closed to everyone else.
Folder SocketFolder()
{
    const QByteArray given = qgetenv("XDG_RUNTIME_DIR");
    struct stat st {};
    if (given.startsWith('/') && ::lstat(given.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid()
        && (st.st_mode & 077) == 0)
        return {QFile::decodeName(given), {}};
    const QString folder = QDir::tempPath() + QStringLiteral("/telvor2-") + QString::number(::getuid());
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
        const QString why = ErrorText(errno);
        return {folder,
                QCoreApplication::translate("OneProgram", "ο φάκελος «%1» δεν μπορεί να γίνει (%2)").arg(folder, why)};
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const QString why = ErrorText(errno);
        return {folder,
                QCoreApplication::translate("OneProgram", "ο φάκελος «%1» δεν μπορεί να χρησιμοποιηθεί (%2)")
                    .arg(folder, why)};
    }
    QString problem;
    if (::fstat(fd, &st) != 0 || st.st_uid != ::getuid()) {
        problem = QCoreApplication::translate("OneProgram", "ο φάκελος «%1» ανήκει σε άλλον χρήστη").arg(folder);
    } else if ((st.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0) {
        const QString why = ErrorText(errno);
        problem = QCoreApplication::translate("OneProgram", "ο φάκελος «%1» είναι ανοιχτός σε άλλους χρήστες (%2)")
                      .arg(folder, why);
    }
    ::close(fd);
    return {folder, problem};
}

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
}

LaterStartSocket SocketForLaterStarts(const QString& lockPath)
{
    const Folder folder = SocketFolder();
    const QString path = folder.path + QStringLiteral("/telvor2-") + Hash16(QFileInfo(lockPath).absoluteFilePath());
    if (!folder.problem.isEmpty())
        return {path, folder.problem};
    sockaddr_un address{};
    if (!SocketAddress(path, address))
        return {
            path,
            QCoreApplication::translate(
                "OneProgram", "η διαδρομή «%1» είναι πολύ μεγάλη για την υποδοχή του προγράμματος (έως %2 χαρακτήρες)")
                .arg(path)
                .arg(sizeof address.sun_path - 1)};
    struct stat st {};
    if (::lstat(address.sun_path, &st) == 0 && !S_ISSOCK(st.st_mode))
        return {path,
                QCoreApplication::translate(
                    "OneProgram", "στη θέση της υποδοχής του προγράμματος «%1» υπάρχει κάτι άλλο (φάκελος ή αρχείο)")
                    .arg(path)};
    return {path, {}};
}

RunClaim ClaimRun(const QString& lockPath, QString* why)
{
    const auto unguarded = [&](int error) {
        if (why)
            *why = ErrorText(error);
        return RunClaim::Unguarded;
    };
    errno = 0;
    if (!QDir().mkpath(QFileInfo(lockPath).absolutePath()))
        return unguarded(errno ? errno : EACCES);
    const QByteArray name = QFile::encodeName(lockPath);
    // Close-on-exec: programs the toolbar starts must not inherit the lock.
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return unguarded(errno);
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? RunClaim::AlreadyRunning : unguarded(error);
    }
    // The descriptor stays open, and the lock held, until the process ends;
    // the file itself is never removed, so no later start can lock another
    // file of the same name while this one is held.
    return RunClaim::Claimed;
}

namespace {
// Whether the process at the other end of a connected local socket runs
// as this user: the socket's folder is private, but a connection is
// checked all the same.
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

// The connections being served, shared by the listening socket's handler
// and each connection's.
struct Served {
    int count = 0;
    bool toldShortage = false;
};

// Reads a later start's request as it arrives, without blocking the
// program, and answers it: one short line, written right after connecting.
// The connection ends after one line, when it sends too much, or when it
// has not said its line within kClientQuietMs.
void ServeClient(int client, const std::function<void()>& show, const std::shared_ptr<Served>& served)
{
    ++served->count;
    auto* notifier = new QSocketNotifier(client, QSocketNotifier::Read, QCoreApplication::instance());
    auto line = std::make_shared<QByteArray>();
    auto end = [notifier, client, served, done = std::make_shared<bool>(false)] {
        if (*done)
            return;
        *done = true;
        notifier->setEnabled(false);
        ::close(client);
        --served->count;
        notifier->deleteLater();
    };
    QTimer::singleShot(kClientQuietMs, notifier, end);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [client, line, show, end] {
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
        end();
    });
}
}

QString ListenForLaterStarts(const QString& lockPath, std::function<void()> show)
{
    const LaterStartSocket socket = SocketForLaterStarts(lockPath);
    if (!socket.problem.isEmpty())
        return socket.problem; // the program still runs alone; a later start cannot bring it forward
    sockaddr_un address{};
    SocketAddress(socket.path, address);
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (server < 0)
        return ErrorText(errno);
    // Whatever socket lies there belongs to an earlier run of this lock,
    // which has ended: this process holds the lock.
    ::unlink(address.sun_path);
    // Made for this user only: the umask applies to the socket file.
    const mode_t previous = ::umask(0077);
    const bool bound = ::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(previous);
    if (!bound || ::listen(server, 16) != 0) {
        const QString error = ErrorText(errno);
        const QString why = QCoreApplication::translate("OneProgram", "η υποδοχή «%1» δεν μπορεί να γίνει (%2)")
                                .arg(socket.path, error);
        ::close(server);
        return why;
    }
    auto* notifier = new QSocketNotifier(server, QSocketNotifier::Read, QCoreApplication::instance());
    auto served = std::make_shared<Served>();
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, server, show, served] {
        while (true) {
            const int client = ::accept4(server, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (client >= 0) {
                if (served->count < kClientLimit && PeerIsThisUser(client))
                    ServeClient(client, show, served);
                else
                    ::close(client);
                continue;
            }
            if (const int error = errno; error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM) {
                // The connection stays queued and the socket stays readable:
                // without a pause this handler would run again at once, for
                // as long as the shortage lasts.
                if (!served->toldShortage) {
                    served->toldShortage = true;
                    std::fprintf(
                        stderr, "telvor2: %s\n",
                        qPrintable(QCoreApplication::translate(
                                       "OneProgram", "Το πρόγραμμα δεν μπορεί να απαντήσει σε νέο άνοιγμά του: %1.")
                                       .arg(ErrorText(error))));
                }
                notifier->setEnabled(false);
                QTimer::singleShot(kClientQuietMs, notifier, [notifier] { notifier->setEnabled(true); });
            }
            return;
        }
    });
    return {};
}

namespace {
enum class Reply {
    Shown, // the running program answered
    Nobody, // no program listens there
    Silent, // a program listens but did not answer (busy, stopped, or not ours)
};

// One request to the program listening at address. The socket does not
// block: a program that listens but does not accept (stopped, or busy) has
// a full queue, and a blocking connect would wait for it for ever.
Reply AskOnce(const sockaddr_un& address, const QDeadlineTimer& deadline)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return Reply::Silent;
    const auto closed = [fd](Reply r) {
        ::close(fd);
        return r;
    };
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (errno == ENOENT || errno == ECONNREFUSED)
            return closed(Reply::Nobody);
        if (errno != EINPROGRESS || !WaitFor(fd, POLLOUT, deadline))
            return closed(Reply::Silent);
        int error = 0;
        socklen_t length = sizeof error;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
            return closed(Reply::Silent);
    }
    if (!PeerIsThisUser(fd))
        return closed(Reply::Silent);
    if (::send(fd, kShowRequest.constData(), static_cast<std::size_t>(kShowRequest.size()), MSG_NOSIGNAL)
        != kShowRequest.size())
        return closed(Reply::Silent);
    QByteArray answer;
    char buffer[64];
    while (!answer.contains('\n') && answer.size() < 64 && WaitFor(fd, POLLIN, deadline)) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        answer.append(buffer, static_cast<int>(n));
    }
    return closed(answer == kShownAnswer ? Reply::Shown : Reply::Silent);
}

// Asks until the deadline, a little apart: the running program may be
// starting and not listen yet, or be busy for a moment.
bool AskUntil(const sockaddr_un& address, const QDeadlineTimer& deadline)
{
    while (true) {
        if (AskOnce(address, deadline) == Reply::Shown)
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(100, deadline.remainingTime())));
    }
}
}

bool AskRunningProgramToShow(const QString& lockPath, int timeoutMs)
{
    const LaterStartSocket socket = SocketForLaterStarts(lockPath);
    sockaddr_un address{};
    if (!socket.problem.isEmpty() || !SocketAddress(socket.path, address))
        return false;
    return AskUntil(address, QDeadlineTimer(timeoutMs));
}

StartDecision ClaimOrShowRunning(const QString& lockPath, int timeoutMs, QString* why)
{
    const QDeadlineTimer deadline(timeoutMs);
    const LaterStartSocket socket = SocketForLaterStarts(lockPath);
    sockaddr_un address{};
    const bool reachable = socket.problem.isEmpty() && SocketAddress(socket.path, address);
    while (true) {
        QString lockProblem;
        switch (ClaimRun(lockPath, &lockProblem)) {
        case RunClaim::Claimed:
            return StartDecision::Run;
        case RunClaim::Unguarded:
            // Without the lock, the socket is the one sign of a program
            // running on the file: one that answers comes to the front.
            if (reachable && AskOnce(address, QDeadlineTimer(std::min(timeoutMs, kClientQuietMs))) == Reply::Shown)
                return StartDecision::Shown;
            if (why)
                *why = QCoreApplication::translate("OneProgram", "το αρχείο κλειδώματος «%1» δεν μπορεί να γίνει (%2)")
                           .arg(lockPath, lockProblem);
            return StartDecision::Unguarded;
        case RunClaim::AlreadyRunning:
            break;
        }
        if (!reachable) {
            if (why)
                *why = socket.problem;
            return StartDecision::Unreachable;
        }
        if (AskUntil(address, QDeadlineTimer(std::min<qint64>(1000, std::max<qint64>(1, deadline.remainingTime())))))
            return StartDecision::Shown;
        if (deadline.hasExpired())
            return StartDecision::NoAnswer;
    }
}

std::optional<int> StartOrHandOver(const QString& lockPath, int timeoutMs)
{
    QString why;
    const auto say = [](const QString& text) {
        std::fprintf(stderr, "telvor2: %s\n", qPrintable(text));
        std::fflush(stderr);
    };
    switch (ClaimOrShowRunning(lockPath, timeoutMs, &why)) {
    case StartDecision::Shown:
        return 0;
    case StartDecision::NoAnswer:
        say(QCoreApplication::translate(
            "OneProgram",
            "Το πρόγραμμα είναι ήδη ανοιχτό, αλλά δεν απάντησε· δείτε αν περιμένει κάποιο παράθυρό του."));
        return 0;
    case StartDecision::Unreachable:
        say(QCoreApplication::translate(
                "OneProgram",
                "Το πρόγραμμα είναι ήδη ανοιχτό, αλλά αυτό το άνοιγμα δεν μπορεί να το φέρει μπροστά: %1.")
                .arg(why));
        return 0;
    case StartDecision::Unguarded:
        // Two programs on one scenario overwrite each other's values: the
        // pupil hears it before anything can be changed, and chooses.
        if (MsgBox(nullptr, QMessageBox::Warning,
                   QCoreApplication::translate(
                       "OneProgram",
                       "Η δουλειά σας δεν προστατεύεται: %1.\n\n"
                       "Αν το πρόγραμμα ανοίξει και δεύτερη φορά, θα γράφουν και τα δύο στο ίδιο σενάριο "
                       "και οι αλλαγές του ενός θα σβήνουν του άλλου. Πείτε το στον εκπαιδευτικό σας.\n\n"
                       "Να συνεχίσει το πρόγραμμα;")
                       .arg(why),
                   QMessageBox::Ok | QMessageBox::Close,
                   {{QMessageBox::Ok, QCoreApplication::translate("OneProgram", "Συνέχεια")},
                    {QMessageBox::Close, QCoreApplication::translate("OneProgram", "Έξοδος")}})
            != QMessageBox::Ok)
            return 1;
        break;
    case StartDecision::Run:
        break;
    }
    if (const QString problem = ListenForLaterStarts(lockPath, ShowProgramWindows); !problem.isEmpty())
        say(QCoreApplication::translate("OneProgram",
                                        "Ένα νέο άνοιγμα του προγράμματος δεν θα μπορεί να το φέρει μπροστά: %1.")
                .arg(problem));
    return std::nullopt;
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
    if (QWidget* backdrop = BackdropWindow(); backdrop && backdrop->isVisible())
        backdrop->raise();
    ShowProgramWindowsOverBackdrop();
}

namespace {
// Whether the backdrop stands over one of these windows, as the window
// manager's own stacking list says; nothing when there is no such list
// (no X server, no window manager).
std::optional<bool> BackdropStandsOver(const std::vector<QWidget*>& windows)
{
#ifdef TELVOR2_HAVE_XRANDR
    QWidget* backdrop = BackdropWindow();
    if (!backdrop || QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return std::nullopt;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display),
                           XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False), 0, 4096, False, XA_WINDOW, &type,
                           &format, &count, &after, &data)
            != Success
        || type != XA_WINDOW || format != 32 || !data) {
        if (data)
            XFree(data);
        return std::nullopt;
    }
    // Bottom to top; format 32 comes as longs.
    const auto* list = reinterpret_cast<const unsigned long*>(data);
    const auto at = [&](const QWidget* w) -> std::ptrdiff_t {
        const auto id = static_cast<unsigned long>(w->winId());
        const auto* it = std::find(list, list + count, id);
        return it == list + count ? -1 : it - list;
    };
    const std::ptrdiff_t backdropAt = at(backdrop);
    bool over = false;
    bool known = backdropAt >= 0;
    for (const QWidget* w : windows) {
        const std::ptrdiff_t i = at(w);
        known = known && i >= 0;
        over = over || (i >= 0 && i < backdropAt);
    }
    XFree(data);
    if (!known)
        return std::nullopt;
    return over;
#else
    Q_UNUSED(windows);
    return std::nullopt;
#endif
}
}

void ShowProgramWindowsOverBackdrop()
{
    QWidget* top = nullptr;
    // The screens in the order they were loaded, so they keep their stacking.
    std::vector<QWidget*> screens;
    for (Form* f : Forms())
        if (QWidget* w = f->LoadedWindow(); w && w->isVisible())
            screens.push_back(w);
    // A window manager that gives the backdrop the keyboard when a message
    // box closes leaves it where it was, under the screens; raising them
    // one by one then would do harm, since a window manager that keeps a
    // window's group beneath it when raising it (openbox) lifts the
    // backdrop over the screens raised before. They are raised only where
    // the backdrop came up over them (the pupil chose the program's entry).
    const bool raise = BackdropStandsOver(screens).value_or(true);
    for (QWidget* w : screens) {
        if (raise)
            w->raise();
        top = w;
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
