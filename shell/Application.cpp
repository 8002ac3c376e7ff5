// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "ImageFile.h"
#include "Form.h"
#include "RunTimeError.h"
#include "mdlMAIN.h"

#include "MsgBox.h"
#include <QPixmap>
#include <QIcon>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_signalFds[2] = {-1, -1};

void OnSignal(int)
{
    const char c = 1;
    [[maybe_unused]] auto n = ::write(g_signalFds[0], &c, 1);
}
}

TelvorApplication::TelvorApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("telvor2"));
    // The same icon as the menu entry's, at the sizes window managers draw
    // in title bars, task bars and window lists; larger views (a desktop's
    // overview) take the installed menu entry's icon through the desktop
    // file name below. Each window carries every size it is given, so the
    // 128 and 256 pixel drawings are left out: they were nine tenths of
    // the data. Decoding the pictures and sending them to the display costs
    // several milliseconds, so the icon is set once the event loop runs,
    // after the first screen has been shown; every window takes it then.
    // Read as PNG outright: QIcon::addFile asks every image plug-in what
    // the file is, which loads them all.
    QTimer::singleShot(0, this, [this] {
        QIcon icon;
        for (int size : {16, 24, 32, 48, 64}) {
            const QImage image = ReadImageAs(QStringLiteral(":/appicon/%1.png").arg(size), "png");
            if (!image.isNull())
                icon.addPixmap(QPixmap::fromImage(image));
        }
        setWindowIcon(icon);
    });
    // Lets the desktop match the windows to the installed menu entry.
    setDesktopFileName(QStringLiteral("org.telvor2.Telvor2"));
    setQuitOnLastWindowClosed(false);
}

bool TelvorApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const RunTimeError& e) {
        HandleFatalError(e);
    } catch (const std::exception& e) {
        HandleFatalError(RunTimeError::Unexpected(e));
    }
    return false;
}

void HandleFatalError(const RunTimeError& e)
{
    RestoreDisplayIfChanged();
    MsgBox(nullptr, QMessageBox::Critical, e.Message());
    QCoreApplication::exit(1);
}

void InstallProgramHooks()
{
    SetAllFormsUnloadedHandler([] { QCoreApplication::exit(0); });
    SetFatalErrorHandler(HandleFatalError);
    InstallTerminationSignals();
}

void InstallTerminationSignals()
{
    if (g_signalFds[0] >= 0)
        return;
    // Close-on-exec: a program the toolbar starts must not get a way to end
    // this one.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalFds) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_signalFds[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char c = 0;
        [[maybe_unused]] auto n = ::read(g_signalFds[1], &c, 1);
        UnloadAllForms();
        RestoreDisplayIfChanged();
        QCoreApplication::exit(0);
    });
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
}
