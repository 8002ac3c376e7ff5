// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line and the settings file: the program's own options are
// taken, everything else is handed on to the toolbar's third program, and
// the run's scenario is chosen from them.
#include "Language.h"
#include "OneProgram.h"
#include "StartOptions.h"
#include "Translation.h"
#include "mdlMAIN.h"

#include <QFileInfo>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// The settings and data folders of this test program, made before anything
// reads them.
QTemporaryDir& Home()
{
    static QTemporaryDir dir;
    return dir;
}

const bool g_homeSet = [] {
    qputenv("XDG_CONFIG_HOME", (Home().path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (Home().path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", (Home().path() + QStringLiteral("/machine")).toLocal8Bit());
    return true;
}();

void WriteFile(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

QString UserConf()
{
    return Home().path() + QStringLiteral("/config/telvor2/telvor2.conf");
}
}

TEST(StartOptions, TakesItsOwnOptionsAndHandsEverythingElseOn)
{
    ASSERT_TRUE(g_homeSet);
    QFile::remove(UserConf());
    struct Case {
        QStringList args;
        QString scenario;
        bool keep;
        bool help;
        QStringList passOn;
        int errors;
    };
    const Case cases[] = {
        {{}, {}, false, false, {}, 0},
        {{"taxi-b"}, {}, false, false, {"taxi-b"}, 0},
        {{"--scenario", "/x/town.mdb", "a b"}, "/x/town.mdb", false, false, {"a b"}, 0},
        {{"--scenario=/x/town.mdb", "--keep-display"}, "/x/town.mdb", true, false, {}, 0},
        {{"-x", "--keep-display", "--", "--scenario", "y"}, {}, true, false, {"-x", "--scenario", "y"}, 0},
        {{"--help"}, {}, false, true, {}, 0},
        {{"--scenario"}, {}, false, false, {}, 1},
        {{"--scenario="}, {}, false, false, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const StartOptions o = ParseStartOptions(QStringList{QStringLiteral("telvor2")} + c.args);
        EXPECT_EQ(o.scenarioFile, c.scenario);
        EXPECT_EQ(o.keepDisplay, c.keep);
        EXPECT_EQ(o.helpRequested, c.help);
        EXPECT_EQ(o.passOn, c.passOn);
        EXPECT_EQ(o.errors.size(), c.errors);
    }
}

TEST(StartOptions, TheSettingsNameTheTeachersScenarioAndTurnTheSwitchOff)
{
    // The machine-wide file sets both; the user's own file wins where it
    // sets a key.
    WriteFile(Home().path() + QStringLiteral("/machine/telvor2/telvor2.conf"),
              "Scenario=/srv/school/town.mdb\nSwitchDisplay=false\n");
    QFile::remove(UserConf());
    StartOptions o = ParseStartOptions({QStringLiteral("telvor2")});
    EXPECT_EQ(o.scenarioSource, QStringLiteral("/srv/school/town.mdb"));
    EXPECT_TRUE(o.keepDisplay);

    WriteFile(UserConf(), "SwitchDisplay=true\n");
    o = ParseStartOptions({QStringLiteral("telvor2")});
    EXPECT_EQ(o.scenarioSource, QStringLiteral("/srv/school/town.mdb"));
    EXPECT_FALSE(o.keepDisplay);
    QFile::remove(UserConf());
    QFile::remove(Home().path() + QStringLiteral("/machine/telvor2/telvor2.conf"));
}

TEST(StartOptions, TheRunsScenarioIsTheGivenFileTheTeachersCopyOrTheProgramFolders)
{
    const QString teachers = Home().path() + QStringLiteral("/school/town.mdb");
    WriteFile(teachers, "the teacher's town");

    StartOptions o;
    SetStartOptions(o);
    EXPECT_EQ(ScenarioFileForRun(), QString()) << "a build's program folder keeps its own scenario";

    o.scenarioSource = teachers;
    SetStartOptions(o);
    const QString copy = Home().path() + QStringLiteral("/data/telvor2/data2000.mdb");
    EXPECT_EQ(ScenarioFileForRun(), copy);
    QFile f(copy);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("the teacher's town"));

    // --scenario wins over the setting and is used as it is, made absolute.
    o.scenarioFile = QStringLiteral("relative/town.mdb");
    SetStartOptions(o);
    EXPECT_EQ(ScenarioFileForRun(), QDir::current().absoluteFilePath(QStringLiteral("relative/town.mdb")));
    SetStartOptions({});
}

// One run per scenario file: the working copy has one lock per user, any
// other file one of its own; a lock held by a run is not taken twice, and
// a second start that finds it held and no answer says so in time.
TEST(StartOptions, ARunHoldsTheLockOfItsFileAndASecondStartDoesNotTakeIt)
{
    const QString data = Home().path() + QStringLiteral("/locks");
    const QString copyLock = RunLockPath(data, data + QStringLiteral("/data2000.mdb"), true);
    EXPECT_EQ(copyLock, data + QStringLiteral("/telvor2.lock"));
    const QString a = RunLockPath(data, QStringLiteral("/srv/a/town.mdb"), false);
    const QString b = RunLockPath(data, QStringLiteral("/srv/b/town.mdb"), false);
    EXPECT_NE(a, b);
    EXPECT_NE(a, copyLock);
    EXPECT_EQ(a, RunLockPath(data, QStringLiteral("/srv/a/../a/town.mdb"), false));

    EXPECT_EQ(ClaimRun(copyLock), RunClaim::Claimed);
    EXPECT_EQ(ClaimRun(copyLock), RunClaim::AlreadyRunning);
    EXPECT_EQ(ClaimRun(a), RunClaim::Claimed) << "another file is not held by the first run";
    // Held here, but nobody listens: the start gives up after its time.
    EXPECT_EQ(ClaimOrShowRunning(copyLock, 300), StartDecision::NoAnswer);
    // A lock that cannot be made leaves the run unguarded, not refused.
    EXPECT_EQ(ClaimRun(QStringLiteral("/proc/telvor2/telvor2.lock")), RunClaim::Unguarded);
}

TEST(StartOptions, TheLanguageComesFromLangThenTheSettingThenTheDesktop)
{
    ASSERT_TRUE(g_homeSet);
    const QString machine = Home().path() + QStringLiteral("/machine/telvor2/telvor2.conf");
    struct Case {
        QStringList args;
        QByteArray userSetting; // the Language= line of the user's file; empty: none
        QByteArray machineSetting;
        QString desktop;
        QString language; // the run's
        int errors;
    };
    const Case cases[] = {
        {{}, {}, {}, {}, "el", 0},
        {{}, {}, {}, "en", "en", 0},
        {{"--lang", "en"}, {}, {}, {}, "en", 0},
        {{"--lang=EN"}, {}, {}, {}, "en", 0},
        {{"--lang", "el"}, "en", {}, "en", "el", 0},
        {{}, "en", {}, "el", "en", 0},
        {{}, {}, "en", {}, "en", 0},
        {{}, "el", "en", "en", "el", 0},
        // A setting the program does not speak leaves the choice to the next.
        {{}, "fr", "en", {}, "en", 0},
        {{}, "klingon", {}, "en", "en", 0},
        {{"--lang", "fr"}, {}, {}, "en", "en", 1},
        {{"--lang"}, {}, {}, {}, "el", 1},
    };
    // QSettings keeps a file it has read until its size or time changes:
    // each case's files get a size of their own.
    int n = 0;
    for (const Case& c : cases) {
        const QByteArray padding(++n, '\n');
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString() + " user=" + c.userSetting.toStdString()
                     + " machine=" + c.machineSetting.toStdString() + " desktop=" + c.desktop.toStdString());
        QFile::remove(UserConf());
        QFile::remove(machine);
        if (!c.userSetting.isEmpty())
            WriteFile(UserConf(), "Language=" + c.userSetting + padding);
        if (!c.machineSetting.isEmpty())
            WriteFile(machine, "Language=" + c.machineSetting + padding);
        const StartOptions o = ParseStartOptions(QStringList{QStringLiteral("telvor2")} + c.args);
        EXPECT_EQ(o.errors.size(), c.errors);
        EXPECT_EQ(ChooseLanguage(o.language, LanguageSetting(), c.desktop), c.language);
        EXPECT_TRUE(o.passOn.isEmpty()) << o.passOn.join(QLatin1Char(' ')).toStdString();
    }
    QFile::remove(UserConf());
    QFile::remove(machine);
}

TEST(StartOptions, HelpNamesTheLanguagesAndTheWrongLangSaysWhichThereAre)
{
    const QString usage = StartOptionsUsage();
    EXPECT_TRUE(usage.contains(QStringLiteral("--lang"))) << usage.toStdString();
    EXPECT_TRUE(usage.contains(QStringLiteral("Language="))) << usage.toStdString();
    for (const QString& code : Languages())
        EXPECT_TRUE(usage.contains(code + QStringLiteral(" ("))) << code.toStdString();
    const StartOptions o =
        ParseStartOptions({QStringLiteral("telvor2"), QStringLiteral("--lang"), QStringLiteral("xx")});
    ASSERT_EQ(o.errors.size(), 1);
    EXPECT_TRUE(o.errors[0].contains(QStringLiteral("el, en"))) << o.errors[0].toStdString();
}

// The running program answers a later start while its event loop runs; a
// connection that sends nothing or something else is dropped without an
// answer and does not keep the next start from being answered.
TEST(StartOptions, TheRunningProgramAnswersALaterStartAndIgnoresOtherTalk)
{
    const QString lock = Home().path() + QStringLiteral("/talk/telvor2.lock");
    ASSERT_EQ(ClaimRun(lock), RunClaim::Claimed);
    int shown = 0;
    ListenForLaterStarts(lock, [&shown] { ++shown; });

    // What a client gets back, asked from another thread while this one
    // runs the event loop, as the running program's would.
    auto talk = [&](std::function<bool()> client) {
        std::atomic<int> result{-1};
        std::thread asker([&] { result = client() ? 1 : 0; });
        const QDeadlineTimer deadline(10000);
        while (result < 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        asker.join();
        return result == 1;
    };
    auto rawClient = [&](const QByteArray& text) {
        return [&, text] {
            const QString socketPath = SocketForLaterStarts(lock).path;
            if (!QFileInfo::exists(socketPath))
                return false;
            const QByteArray path = QFile::encodeName(socketPath);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
                ::close(fd);
                return false;
            }
            if (!text.isEmpty())
                (void)::send(fd, text.constData(), static_cast<std::size_t>(text.size()), MSG_NOSIGNAL);
            ::shutdown(fd, SHUT_WR);
            char buffer[16];
            const bool answered = ::recv(fd, buffer, sizeof buffer, 0) > 0;
            ::close(fd);
            return !answered; // dropped without an answer
        };
    };

    EXPECT_TRUE(talk([&] { return AskRunningProgramToShow(lock, 5000); }));
    EXPECT_EQ(shown, 1);
    for (const QByteArray& other : {QByteArray(), QByteArray("hello\n"), QByteArray(200, 'x')})
        EXPECT_TRUE(talk(rawClient(other))) << other.left(10).constData();
    EXPECT_EQ(shown, 1) << "nothing but the request shows the program";
    EXPECT_TRUE(talk([&] { return AskRunningProgramToShow(lock, 5000); }));
    EXPECT_EQ(shown, 2);
}
