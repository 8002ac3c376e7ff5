// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OneProgram.h"
#include "Form.h"
#include "ProgramScreen.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

#ifdef TELVOR2_HAVE_XRANDR
#include <X11/Xlib.h>
#endif

#include <cerrno>
#include <fcntl.h>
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

QString RunLockPath(const QString& dataFolder, const QString& scenarioFile, bool workingCopy)
{
    if (workingCopy)
        return dataFolder + QStringLiteral("/telvor2.lock");
    // The same file reached through another path (a link, "..") is the same
    // file: the key is its canonical path where it exists.
    const QFileInfo info(scenarioFile);
    const QString key = info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
    return dataFolder + QStringLiteral("/telvor2-") + Hash16(key) + QStringLiteral(".lock");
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

void ListenForLaterStarts(const QString& lockPath, std::function<void()> show)
{
    const QString path = SocketPath(lockPath);
    // Whatever socket lies there belongs to an earlier run of this lock,
    // which has ended: this process holds the lock.
    QLocalServer::removeServer(path);
    auto* server = new QLocalServer(QCoreApplication::instance());
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(path)) {
        // The program still runs alone; a later start just cannot bring
        // it to the front.
        delete server;
        return;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server, show] {
        while (QLocalSocket* client = server->nextPendingConnection()) {
            QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            QObject::connect(client, &QLocalSocket::readyRead, client, [client, show] {
                if (!client->canReadLine()) {
                    if (client->bytesAvailable() > 64)
                        client->abort();
                    return;
                }
                const QByteArray line = client->readLine(64);
                if (line == kShowRequest) {
                    show();
                    client->write(kShownAnswer);
                    client->flush();
                }
                client->disconnectFromServer();
            });
        }
    });
}

bool AskRunningProgramToShow(const QString& lockPath, int timeoutMs)
{
    const QString path = SocketPath(lockPath);
    const QDeadlineTimer deadline(timeoutMs);
    // The running program may be starting and not listen yet.
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(path);
        if (!socket.waitForConnected(std::max<qint64>(1, std::min<qint64>(500, deadline.remainingTime())))) {
            QThread::msleep(100);
            continue;
        }
        socket.write(kShowRequest);
        if (!socket.waitForBytesWritten(int(std::max<qint64>(1, deadline.remainingTime()))))
            return false;
        QByteArray answer;
        while (!answer.contains('\n') && !deadline.hasExpired()) {
            if (!socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
                break;
            answer += socket.readAll();
        }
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
