// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "ImageFile.h"
#include "Form.h"
#include "RunTimeError.h"
#include "mdlMAIN.h"

#include "MsgBox.h"
#include "StartOptions.h"
#include "Translation.h"
#include <QFileInfo>
#include <QIcon>
#include <QMutex>
#include <QPixmap>
#include <QSocketNotifier>
#include <QTimer>
#include <QTranslator>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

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

QString MissingDisplayText(const QStringList& arguments, const QProcessEnvironment& env,
                           const std::function<QString(const char*)>& translate)
{
    const auto inLanguage = [&translate](const char* text) {
        const QString t = translate ? translate(text) : QString();
        return t.isEmpty() ? QString::fromUtf8(text) : t;
    };
    // Qt takes -platform NAME over QT_QPA_PLATFORM, and xcb where neither
    // names one; a list is tried in its order.
    QString platforms = env.value(QStringLiteral("QT_QPA_PLATFORM"));
    QString from = QStringLiteral("QT_QPA_PLATFORM");
    if (const qsizetype i = arguments.indexOf(QStringLiteral("-platform")); i > 0 && i + 1 < arguments.size()) {
        platforms = arguments[i + 1];
        from = QStringLiteral("-platform");
    }
    if (platforms.isEmpty())
        platforms = QStringLiteral("xcb");
    QStringList reasons;
    for (const QString& entry : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
        if (name == QLatin1String("xcb")) {
            const QString display = env.value(QStringLiteral("DISPLAY"));
            reasons << (display.isEmpty()
                            ? inLanguage(QT_TRANSLATE_NOOP(
                                "MissingDisplay", "δεν έχει οριστεί οθόνη X11 (η μεταβλητή DISPLAY είναι κενή)"))
                            : inLanguage(QT_TRANSLATE_NOOP("MissingDisplay", "η οθόνη X11 «%1» (DISPLAY) δεν απαντά"))
                                  .arg(display));
        } else if (name.startsWith(QLatin1String("wayland"))) {
            QString display = env.value(QStringLiteral("WAYLAND_DISPLAY"));
            if (display.isEmpty())
                display = QStringLiteral("wayland-0");
            reasons << inLanguage(
                           QT_TRANSLATE_NOOP("MissingDisplay", "η οθόνη Wayland «%1» (WAYLAND_DISPLAY) δεν απαντά"))
                           .arg(display);
        } else {
            reasons << inLanguage(
                           QT_TRANSLATE_NOOP("MissingDisplay", "ο τύπος οθόνης «%1» (%2) δεν υπάρχει ή δεν ξεκινά"))
                           .arg(name, from);
        }
    }
    return inLanguage(
               QT_TRANSLATE_NOOP("MissingDisplay", "Το πρόγραμμα δεν μπορεί να ανοίξει, γιατί δεν βρήκε οθόνη: %1."))
        .arg(reasons.join(inLanguage(QT_TRANSLATE_NOOP("MissingDisplay", "· "))));
}

namespace {
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

struct DisplayWatchState {
    QMutex mutex;
    std::vector<HeldMessage> held;
    QStringList arguments;
    QtMessageHandler previous = nullptr;
};

// Never freed: a thread may still be in HoldMessage as the watch ends.
DisplayWatchState* const g_displayWatch = new DisplayWatchState;

// The language of the run, chosen as the run itself will choose it, and its
// translation read here: the application object that would install it is
// only half made.
[[noreturn]] void EndForMissingDisplay(const QStringList& arguments)
{
    const StartOptions options = ParseStartOptions(arguments);
    const QString language = ChooseLanguage(options.language, LanguageSetting(), LanguageFromEnvironment());
    QTranslator translation;
    if (language != QLatin1String("el")) {
        const QString folder = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
        (void)translation.load(QStringLiteral("telvor2_%1.qm").arg(language), TranslationsFolderFor(folder));
    }
    const QString line =
        MissingDisplayText(arguments, QProcessEnvironment::systemEnvironment(),
                           [&translation](const char* text) { return translation.translate("MissingDisplay", text); });
    std::fprintf(stderr, "telvor2: %s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(1);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg)
        EndForMissingDisplay(g_displayWatch->arguments);
    const QMutexLocker lock(&g_displayWatch->mutex);
    g_displayWatch->held.push_back({type, context.file, context.function, context.category, context.line, text});
}
}

MissingDisplayWatch::MissingDisplayWatch(const QStringList& arguments)
{
    g_displayWatch->arguments = arguments;
    g_displayWatch->previous = qInstallMessageHandler(HoldMessage);
}

MissingDisplayWatch::~MissingDisplayWatch()
{
    qInstallMessageHandler(g_displayWatch->previous);
    std::vector<HeldMessage> held;
    {
        const QMutexLocker lock(&g_displayWatch->mutex);
        held.swap(g_displayWatch->held);
    }
    for (const HeldMessage& m : held) {
        const QMessageLogContext context(m.file.isEmpty() ? nullptr : m.file.constData(), m.line,
                                         m.function.isEmpty() ? nullptr : m.function.constData(),
                                         m.category.isEmpty() ? nullptr : m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
}
