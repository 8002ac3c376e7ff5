// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// One program per scenario file under a hostile or careless machine: a
// running program that does not accept, idle connections piling up, a
// socket folder that is missing, taken or unusable, and a lock file that
// cannot be made.
#include "BoxWatcher.h"
#include "OneProgram.h"
#include "SavedEnvironment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <future>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

int OpenDescriptors()
{
    return int(
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
}

sockaddr_un AddressOf(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), std::min<std::size_t>(name.size(), sizeof address.sun_path - 1));
    return address;
}

// A connection to the socket at path that says nothing; -1 when refused.
int QuietClient(const QString& path)
{
    const sockaddr_un address = AddressOf(path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Whether the other end has closed the connection fd.
bool Dropped(int fd)
{
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0)
        return false;
    char c;
    return ::recv(fd, &c, 1, MSG_DONTWAIT) == 0;
}

// Runs the event loop (the running program's side) until done() or the
// deadline; returns done().
bool RunEventsUntil(const std::function<bool()>& done, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// A later start's decision, taken on another thread while this one runs
// the event loop as the running program's would.
StartDecision DecideWhileServing(const QString& lock, int timeoutMs, QString* why = nullptr)
{
    auto decision = std::async(std::launch::async, [&] { return ClaimOrShowRunning(lock, timeoutMs, why); });
    RunEventsUntil([&] { return decision.wait_for(0s) == std::future_status::ready; }, timeoutMs + 10000);
    return decision.get();
}

class OneProgram : public ::testing::Test {
protected:
    QTemporaryDir dir;
    SavedEnvironment env;
    QString runtime; // a private runtime folder of this test's

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        env.Keep("XDG_RUNTIME_DIR");
        env.Keep("TMPDIR");
        runtime = dir.filePath(QStringLiteral("runtime"));
        ASSERT_TRUE(QDir().mkpath(runtime));
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        QDir().mkpath(dir.filePath(QStringLiteral("tmp")));
        qputenv("TMPDIR", QFile::encodeName(dir.filePath(QStringLiteral("tmp"))));
    }

    // A lock held by this process, as a running program holds it.
    QString HeldLock(const QString& name)
    {
        const QString lock = dir.filePath(name + QStringLiteral("/telvor2.lock"));
        EXPECT_EQ(ClaimRun(lock), RunClaim::Claimed);
        return lock;
    }
};

// A running program that is stopped (SIGSTOP) or busy listens but never
// accepts: its queue fills, and a later start must still give up in time.
TEST_F(OneProgram, ALaterStartGivesUpInTimeWhenTheRunningProgramDoesNotAccept)
{
    const QString lock = HeldLock(QStringLiteral("stopped"));
    const LaterStartSocket socket = SocketForLaterStarts(lock);
    ASSERT_TRUE(socket.problem.isEmpty()) << socket.problem.toStdString();
    const sockaddr_un address = AddressOf(socket.path);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    // Earlier tries of other starts fill its queue.
    std::vector<int> queued;
    for (int fd = QuietClient(socket.path); fd >= 0; fd = QuietClient(socket.path))
        queued.push_back(fd);
    ASSERT_FALSE(queued.empty());

    auto decision = std::async(std::launch::async, [&] { return ClaimOrShowRunning(lock, 1500); });
    const bool ended = decision.wait_for(10s) == std::future_status::ready;
    // A start stuck in connect is let go by closing the listener.
    ::close(listener);
    ::unlink(address.sun_path);
    for (int fd : queued)
        ::close(fd);
    EXPECT_TRUE(ended) << "the later start waited for ever on a program that does not accept";
    EXPECT_EQ(decision.get(), StartDecision::NoAnswer);
}

// Connections that say nothing are dropped after a second, only a few are
// held at a time, and a later start is still answered.
TEST_F(OneProgram, IdleConnectionsAreDroppedAndFewAreHeld)
{
    const QString lock = HeldLock(QStringLiteral("idle"));
    int shown = 0;
    ASSERT_EQ(ListenForLaterStarts(lock, [&shown] { ++shown; }), QString());
    const QString path = SocketForLaterStarts(lock).path;
    const int before = OpenDescriptors();

    std::vector<int> clients;
    for (int i = 0; i < 40; ++i) {
        if (const int fd = QuietClient(path); fd >= 0)
            clients.push_back(fd);
        QCoreApplication::processEvents();
    }
    ASSERT_GE(clients.size(), 20u);
    QCoreApplication::processEvents();
    const int heldByProgram = OpenDescriptors() - before - int(clients.size());
    EXPECT_LE(heldByProgram, 8) << "connections the running program keeps open at once";

    EXPECT_TRUE(RunEventsUntil(
        [&] { return std::all_of(clients.begin(), clients.end(), [](int fd) { return Dropped(fd); }); }, 5000))
        << "idle connections were kept";
    for (int fd : clients)
        ::close(fd);
    QCoreApplication::processEvents();
    EXPECT_EQ(OpenDescriptors(), before) << "descriptors left behind by the dropped connections";

    // Idle connections again, and a real later start among them.
    clients.clear();
    for (int i = 0; i < 20; ++i)
        if (const int fd = QuietClient(path); fd >= 0)
            clients.push_back(fd);
    auto asked = std::async(std::launch::async, [&] { return AskRunningProgramToShow(lock, 5000); });
    RunEventsUntil([&] { return asked.wait_for(0s) == std::future_status::ready; }, 10000);
    EXPECT_TRUE(asked.get());
    EXPECT_EQ(shown, 1);
    for (int fd : clients)
        ::close(fd);
}

// Where the socket lies without a runtime folder, and what a start says
// when its place cannot be used.
TEST_F(OneProgram, TheSocketLiesInAPrivateFolderOfTheUsersOrTheStartSaysWhyNot)
{
    const QString tmp = dir.filePath(QStringLiteral("tmp"));
    const QString own = tmp + QStringLiteral("/telvor2-") + QString::number(::getuid());
    const auto privateFolder = [](const QString& path) {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid()
            && (st.st_mode & 0777) == 0700;
    };

    // No runtime folder: a folder of the user's own, made private.
    qunsetenv("XDG_RUNTIME_DIR");
    QString lock = HeldLock(QStringLiteral("a"));
    LaterStartSocket socket = SocketForLaterStarts(lock);
    EXPECT_TRUE(socket.problem.isEmpty()) << socket.problem.toStdString();
    EXPECT_EQ(QFileInfo(socket.path).path(), own);
    EXPECT_TRUE(privateFolder(own));

    // A runtime folder open to others is no private folder; the user's own
    // folder left open is closed again.
    const QString open = dir.filePath(QStringLiteral("open"));
    QDir().mkpath(open);
    ::chmod(QFile::encodeName(open).constData(), 0777);
    ::chmod(QFile::encodeName(own).constData(), 0755);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(open));
    socket = SocketForLaterStarts(lock);
    EXPECT_EQ(QFileInfo(socket.path).path(), own);
    EXPECT_TRUE(privateFolder(own));
    EXPECT_TRUE(socket.problem.isEmpty()) << socket.problem.toStdString();

    // Places that cannot be used: each is named, and a later start says so
    // at once instead of trying for its whole time.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        QString named; // in the problem
    };
    const QString deep =
        runtime + QLatin1Char('/') + QString(60, QLatin1Char('d')) + QLatin1Char('/') + QString(60, QLatin1Char('e'));
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    const Case cases[] = {
        {"the user's folder is a link",
         [&] {
             qunsetenv("XDG_RUNTIME_DIR");
             QDir(own).removeRecursively();
             QDir().mkpath(elsewhere);
             QFile::link(elsewhere, own);
         },
         own},
        {"a path too long for a local socket",
         [&] {
             QDir().mkpath(deep);
             ::chmod(QFile::encodeName(deep).constData(), 0700);
             qputenv("XDG_RUNTIME_DIR", QFile::encodeName(deep));
         },
         deep},
        {"a folder at the socket's name",
         [&] {
             qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
             QDir().mkpath(SocketForLaterStarts(lock).path);
         },
         runtime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        socket = SocketForLaterStarts(lock);
        EXPECT_TRUE(socket.problem.contains(c.named)) << socket.problem.toStdString();
        EXPECT_EQ(ListenForLaterStarts(lock, [] {}), socket.problem);
        QString why;
        const QDeadlineTimer took(2000);
        EXPECT_EQ(ClaimOrShowRunning(lock, 10000, &why), StartDecision::Unreachable);
        EXPECT_FALSE(took.hasExpired()) << "the start tried on a socket that cannot be used";
        EXPECT_EQ(why, socket.problem);
    }
}

// Run as root, a folder of another user's at the name can be made: it is
// not used.
TEST_F(OneProgram, TheUsersFolderTakenByAnotherUserIsNotUsed)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "making a folder of another user's needs root";
    qunsetenv("XDG_RUNTIME_DIR");
    const QString own = dir.filePath(QStringLiteral("tmp/telvor2-0"));
    QDir().mkpath(own);
    ASSERT_EQ(::chown(QFile::encodeName(own).constData(), 65534, 65534), 0);
    const QString lock = HeldLock(QStringLiteral("taken"));
    const LaterStartSocket socket = SocketForLaterStarts(lock);
    EXPECT_TRUE(socket.problem.contains(own)) << socket.problem.toStdString();
    QString why;
    EXPECT_EQ(ClaimOrShowRunning(lock, 5000, &why), StartDecision::Unreachable);
}

// A lock file that cannot be made (here a folder lies at its name, as a
// read-only folder or a file of another user's would refuse it): the pupil
// is asked before anything can be changed, and a start while such a run
// goes on brings that run to the front instead of running beside it.
TEST_F(OneProgram, ARunWithoutItsLockAsksThePupilFirst)
{
    const QString lock = dir.filePath(QStringLiteral("refused/telvor2.lock"));
    ASSERT_TRUE(QDir().mkpath(lock));
    QString why;
    ASSERT_EQ(ClaimRun(lock, &why), RunClaim::Unguarded);
    EXPECT_FALSE(why.isEmpty());

    {
        BoxWatcher pupil(QMessageBox::Close);
        EXPECT_EQ(StartOrHandOver(lock, 10000), std::optional<int>(1)) << "the pupil chose to leave";
        ASSERT_EQ(pupil.Count(), 1);
        EXPECT_TRUE(pupil.Texts()[0].contains(lock)) << pupil.Texts()[0].toStdString();
        EXPECT_EQ(pupil.Icons()[0], QMessageBox::Warning);
    }
    {
        BoxWatcher pupil(QMessageBox::Ok);
        EXPECT_EQ(StartOrHandOver(lock, 10000), std::nullopt) << "the pupil chose to go on";
        EXPECT_EQ(pupil.Count(), 1);
    }
    // That run listens: a later start, unguarded as well, reaches it.
    BoxWatcher none;
    EXPECT_EQ(DecideWhileServing(lock, 10000), StartDecision::Shown);
    EXPECT_EQ(none.Count(), 0);
}

} // namespace
