// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The setup launcher on a fake installation medium made in a temporary
// folder: installer lookup and the reasons for not starting, the window's
// fixed order whatever the medium holds, real installers (small scripts that
// record that they ran, where, and in which order), and the shared files.
#include "SetupMedium.h"
#include "TForm1.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One call a starter received, kept so tests can check the program path, its arguments and its
// working folder without running anything.
struct Started {
    QString program;
    QStringList arguments;
    QString workingDirectory;
};

// Each test gets a fresh temporary folder holding a "medium" folder and a "c" folder. started
// collects every starter call in order, and messages collects every text the window sends to its
// sink, also in order.
class Launcher : public ::testing::Test {
protected:
    QTemporaryDir temp;
    QString medium;
    QString drive; // stands for the system drive
    std::vector<Started> started;
    QStringList messages;

    // ASSERT_TRUE in SetUp stops the test before its body if a folder cannot be made. Everything a
    // test writes lies under temp, so the temporary folder takes it all away afterwards.
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        medium = temp.filePath(QStringLiteral("medium"));
        drive = temp.filePath(QStringLiteral("c"));
        ASSERT_TRUE(QDir().mkpath(medium));
        ASSERT_TRUE(QDir().mkpath(drive));
    }

    // Built from the current medium on each call, so a test that reassigns medium before making a
    // SetupMedium gets the new folder.
    SetupPaths Paths() const { return SetupPaths::Under(medium, drive); }

    // The returned starter only records the call and returns succeed; it never starts a process.
    // With succeed false it stands for a system that refuses the start. It captures this, so it
    // must not outlive the fixture.
    SetupMedium::Starter Recorder(bool succeed = true)
    {
        return [this, succeed](const QString& program, const QStringList& arguments, const QString& dir) {
            started.push_back({program, arguments, dir});
            return succeed;
        };
    }

    std::unique_ptr<TForm1> Window(SetupMedium::Starter starter)
    {
        // The window gets its own SetupMedium over the fixture's paths. Messages go into messages,
        // though a test may set another sink afterwards.
        auto window = std::make_unique<TForm1>(SetupMedium(Paths(), std::move(starter)));
        window->SetMessageSink([this](const QString& text) { messages << text; });
        return window;
    }

    // Makes the parent folders, then writes the content in full. Execute bits are added only after
    // the file is closed. An ASSERT here ends only this helper, not the calling test.
    static void Write(const QString& path, const QByteArray& content, bool executable = false)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(content), content.size());
        file.close();
        if (executable) {
            ASSERT_TRUE(file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser));
        }
    }

    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        // "<missing>" rather than an empty array, so a missing file never equals an expected empty
        // content, and it shows up plainly in failure output.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Resolved against medium's current value, like Paths().
    QString OnMedium(const QString& relative) const { return QDir(medium).filePath(relative); }
};

// Waits until a line comes through the named pipe at path. The wait ends on
// the line; the two minutes are only there so that an installer stuck for
// good fails the test instead of holding it until CTest's limit.
bool InstallerSaidDone(const QString& path)
{
    // O_NONBLOCK lets opening the read side return at once even before any writer exists.
    // O_CLOEXEC keeps the descriptor out of the installers started later.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // A pipe that cannot be opened, for example one that does not exist, counts as not done.
    if (fd < 0)
        return false;
    QByteArray got;
    pollfd p{fd, POLLIN, 0};
    // Each poll waits up to 120000 ms. The loop ends on a newline, or when poll times out or
    // fails.
    while (!got.contains('\n') && ::poll(&p, 1, 120000) > 0) {
        char buffer[128];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A read of 0 means every writer closed without a full line. EAGAIN only means nothing is
        // there yet, so the loop polls again; any other error stops it.
        if (n > 0)
            got.append(buffer, n);
        else if (n == 0 || errno != EAGAIN)
            break; // the writer went without a line
    }
    ::close(fd);
    // Bytes without a newline count as not done.
    return got.contains('\n');
}

// ---- Looking up and starting one installer --------------------------------

TEST_F(Launcher, InstallerIsStartedFromItsOwnFolderWithoutArguments)
{
    Write(OnMedium("telvor1/setup.exe"), "#!/bin/sh\n", true);
    SetupMedium setup(Paths(), Recorder());
    // The installer is named by folder and program relative to the medium. The starter must
    // receive absolute paths.
    const StartOutcome outcome = setup.StartInstaller("telvor1", "setup.exe");
    EXPECT_EQ(outcome.Result, StartResult::Started);
    EXPECT_TRUE(SetupMedium::Message(outcome).isEmpty());
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, QFileInfo(OnMedium("telvor1/setup.exe")).absoluteFilePath());
    EXPECT_TRUE(started[0].arguments.isEmpty());
    EXPECT_EQ(started[0].workingDirectory, QFileInfo(OnMedium("telvor1")).absoluteFilePath());
}

TEST_F(Launcher, NamesOnTheMediumMatchWithoutRegardToCase)
{
    // Folder and program are upper case on the medium but asked for in other cases. The starter
    // must get the names as they are on disk, not as asked.
    Write(OnMedium("TELVOR2/STARTSETUP.BAT"), "#!/bin/sh\n", true);
    SetupMedium setup(Paths(), Recorder());
    EXPECT_EQ(setup.StartInstaller("telvor2", "Startsetup.bat").Result, StartResult::Started);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, QFileInfo(OnMedium("TELVOR2/STARTSETUP.BAT")).absoluteFilePath());
    EXPECT_EQ(started[0].workingDirectory, QFileInfo(OnMedium("TELVOR2")).absoluteFilePath());
}

TEST_F(Launcher, InstallerThatCannotBeStartedIsNamedInAMessageAndNothingRuns)
{
    // Each case sets up the medium, picks whether the starter succeeds, and gives the result
    // expected and the path the message must name.
    struct Case {
        const char* what;
        std::function<void()> prepare;
        bool starterSucceeds;
        StartResult expected;
        const char* named; // path the message must name
    };
    // Only the last case gets past lookup to the starter, and its starter returns false. So
    // starterSucceeds true here also means "no start is expected".
    const std::vector<Case> cases = {
        {"no folder", [] {}, true, StartResult::FolderMissing, "telvor3"},
        {"a file where the folder should be", [&] { Write(OnMedium("telvor3"), "x"); }, true,
         StartResult::FolderMissing, "telvor3"},
        {"folder without program", [&] { QDir().mkpath(OnMedium("telvor3")); }, true, StartResult::ProgramMissing,
         "telvor3/setup.exe"},
        {"a folder named like the program", [&] { QDir().mkpath(OnMedium("telvor3/setup.exe")); }, true,
         StartResult::ProgramMissing, "telvor3/setup.exe"},
        {"program not executable", [&] { Write(OnMedium("telvor3/setup.exe"), "MZ"); }, true,
         StartResult::NotExecutable, "telvor3/setup.exe"},
        {"system refuses the start", [&] { Write(OnMedium("telvor3/setup.exe"), "#!/bin/sh\n", true); }, false,
         StartResult::StartFailed, "telvor3/setup.exe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The medium is emptied and remade before each case, so one case's files cannot change the
        // next one's result.
        QDir(medium).removeRecursively();
        QDir().mkpath(medium);
        c.prepare();
        started.clear();
        SetupMedium setup(Paths(), Recorder(c.starterSucceeds));
        const StartOutcome outcome = setup.StartInstaller("telvor3", "setup.exe");
        EXPECT_EQ(outcome.Result, c.expected);
        EXPECT_EQ(started.size(), c.starterSucceeds ? 0u : 1u);
        const QString message = SetupMedium::Message(outcome);
        // The path is compared in native form, for example ".../medium/telvor3/setup.exe" on
        // POSIX.
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(OnMedium(c.named)))) << message.toStdString();
    }
}

TEST_F(Launcher, MissingMediumGivesAMessageNotACrash)
{
    // A folder that is never created, set before Paths() is called so SetupMedium sees it.
    medium = temp.filePath("no-such-medium");
    SetupMedium setup(Paths(), Recorder());
    const StartOutcome outcome = setup.StartInstaller("telvor1", "setup.exe");
    EXPECT_EQ(outcome.Result, StartResult::FolderMissing);
    EXPECT_FALSE(SetupMedium::Message(outcome).isEmpty());
    EXPECT_TRUE(started.empty());
    // Copying the shared files from a missing medium also reports problems rather than completing.
    const SharedFilesOutcome files = setup.CopySharedFiles();
    EXPECT_FALSE(files.Completed);
    EXPECT_FALSE(files.Problems.isEmpty());
}

TEST_F(Launcher, EntryLookupNeverLeavesTheFolder)
{
    // A real executable just outside the medium, so a lookup that climbed out would find it.
    Write(temp.filePath("outside.exe"), "x", true);
    QDir().mkpath(medium);
    // Parent steps, the folder itself, an empty name and a nested path all give an empty result.
    for (const char* name : {"../outside.exe", "..", ".", "", "sub/setup.exe"})
        EXPECT_TRUE(SetupMedium::FindEntry(medium, name, false).isEmpty()) << name;
    // With the third argument true, ".." still gives nothing.
    EXPECT_TRUE(SetupMedium::FindEntry(medium, "..", true).isEmpty());
}

// ---- The window and its fixed order ---------------------------------------

TEST_F(Launcher, WindowStartsWithOnlyTheFirstButtonUsable)
{
    auto window = Window(Recorder());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Βοηθός εγκατάστασης"));
    EXPECT_EQ(window->pos(), QPoint(379, 192));
    struct Expected {
        QPushButton* button;
        QRect place;
        const char* caption;
        bool enabled;
    };
    // Checks each button's geometry, caption and state. Only Button1 is usable at start.
    for (const Expected& e : {Expected{window->Button1, {32, 72, 219, 25}, "Εγκατάσταση Πρώτου Telvor", true},
                              Expected{window->Button2, {32, 112, 217, 25}, "Εγακτάσταση δευτέρου telvor", false},
                              Expected{window->Button3, {32, 152, 217, 25}, "Εγκατάσταση τρίτου telvor", false},
                              Expected{window->Button5, {72, 224, 129, 25}, "Έξοδος", false}}) {
        SCOPED_TRACE(e.caption);
        EXPECT_EQ(e.button->geometry(), e.place);
        EXPECT_EQ(e.button->text(), QString::fromUtf8(e.caption));
        EXPECT_EQ(e.button->isEnabled(), e.enabled);
    }
    // No step counts as done before any click.
    EXPECT_FALSE(window->FirstDone() || window->SecondDone() || window->ThirdDone() || window->TeachersDone());
}

TEST_F(Launcher, EmptyMediumStillOpensTheButtonsInOrderAndSaysWhatIsMissing)
{
    auto window = Window(Recorder());
    // Shown so the mouse clicks below go through the widget as a user's would.
    window->show();

    // A button that is not open yet does nothing.
    QTest::mouseClick(window->Button3, Qt::LeftButton);
    // Button3 is still disabled, so the click sets no flag, opens nothing and sends no message.
    EXPECT_FALSE(window->ThirdDone());
    EXPECT_FALSE(window->Button5->isEnabled());
    EXPECT_TRUE(messages.isEmpty());

    // With nothing on the medium, the step is still marked done and the next button opens. Exactly
    // one message names the missing folder.
    QTest::mouseClick(window->Button1, Qt::LeftButton);
    EXPECT_TRUE(window->FirstDone());
    EXPECT_TRUE(window->Button2->isEnabled());
    EXPECT_FALSE(window->Button3->isEnabled());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("telvor1"));

    QTest::mouseClick(window->Button2, Qt::LeftButton);
    EXPECT_TRUE(window->SecondDone());
    EXPECT_TRUE(window->Button3->isEnabled());
    EXPECT_FALSE(window->Button5->isEnabled());
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[1].contains("telvor2"));

    // The third step is the one that opens Button5.
    QTest::mouseClick(window->Button3, Qt::LeftButton);
    EXPECT_TRUE(window->ThirdDone());
    EXPECT_TRUE(window->Button5->isEnabled());
    ASSERT_EQ(messages.size(), 3);
    EXPECT_TRUE(messages[2].contains("telvor3"));

    // No installer existed, so the starter was never called.
    EXPECT_TRUE(started.empty());
    // Every button stays usable.
    for (QPushButton* b : {window->Button1, window->Button2, window->Button3, window->Button5})
        EXPECT_TRUE(b->isEnabled());
}

TEST_F(Launcher, ThirdButtonOpensTheExitBeforeLookingForItsInstaller)
{
    Write(OnMedium("telvor3/setup.exe"), "#!/bin/sh\n", true);
    // Declared before the starter that reads it. The lambda captures it by reference and runs only
    // after the assignment below.
    std::unique_ptr<TForm1> window;
    bool exitOpenAtStart = false;
    window = Window([&](const QString&, const QStringList&, const QString&) {
        // Records Button5's state at the moment the installer starts, which shows the exit opens
        // before the lookup.
        exitOpenAtStart = window->Button5->isEnabled();
        return true;
    });
    window->Button3Click();
    EXPECT_TRUE(exitOpenAtStart);
    // The installer was found and started, so nothing is reported.
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Launcher, MessageComesAfterTheNextButtonIsOpen)
{
    auto window = Window(Recorder());
    bool nextOpen = false;
    // Replaces the sink set by Window. The new sink reads Button2 when the message arrives, since
    // the empty medium makes Button1Click report its missing folder.
    window->SetMessageSink([&](const QString&) { nextOpen = window->Button2->isEnabled(); });
    window->Button1Click();
    EXPECT_TRUE(nextOpen);
}

TEST_F(Launcher, ExitButtonClosesTheWindow)
{
    auto window = Window(Recorder());
    window->show();
    // Opens Button5 first, since a click on a disabled button would do nothing.
    window->Button3Click();
    QTest::mouseClick(window->Button5, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

// ---- Real installers ------------------------------------------------------

// Each script appends its name and its working directory to one log.
TEST_F(Launcher, RealInstallersRunInTheOrderOfTheButtonsFromTheirFolders)
{
    const QString log = temp.filePath("ran.log");
    // Each installer records where it ran, then says it is done through a
    // named pipe: opening the pipe waits for the installer, however long a
    // loaded machine takes to start a shell.
    const QString done = temp.filePath("done.fifo");
    // Mode 0600 keeps the pipe to this user. The test stops if the pipe cannot be made.
    ASSERT_EQ(::mkfifo(QFile::encodeName(done).constData(), 0600), 0);
    const auto script = [&](const QString& tag) {
        // The paths are in single quotes so spaces survive. For tag "first" the log gets "first
        // <folder>" and the pipe gets "first".
        return QStringLiteral("#!/bin/sh\necho \"%1 $(pwd)\" >> '%2'\necho %1 > '%3'\n").arg(tag, log, done).toUtf8();
    };
    Write(OnMedium("telvor1/setup.exe"), script("first"), true);
    Write(OnMedium("telvor2/Startsetup.bat"), script("second"), true);
    Write(OnMedium("telvor3/setup.exe"), script("third"), true);
    Write(OnMedium("teachers/setup.exe"), script("teachers"), true);

    // This starter really starts the scripts, unlike Recorder.
    auto window = Window(SetupMedium::DetachedStarter());
    // Rereads the whole log each time. SkipEmptyParts drops the empty piece after the last
    // newline.
    const auto lines = [&] { return QString::fromUtf8(Read(log)).split('\n', Qt::SkipEmptyParts); };
    // Wait for each installer before the next click, so the log's order is
    // the order of the clicks. An installer that did not start is reported
    // at once and nothing waits for it.
    const auto click = [&](void (TForm1::*slot)(), int expectedLines) {
        (window.get()->*slot)();
        // A message means the installer was not started. The ASSERT ends only this call of the
        // lambda, and later clicks still run.
        ASSERT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
        // The script appends to the log before it writes to the pipe, so after this wait the line
        // count is final.
        ASSERT_TRUE(InstallerSaidDone(done)) << "installer " << expectedLines << " never said it was done";
        EXPECT_EQ(lines().size(), expectedLines);
    };
    click(&TForm1::Button1Click, 1);
    click(&TForm1::Button2Click, 2);
    click(&TForm1::Button3Click, 3);
    click(&TForm1::Button4Click, 4);
    // A second click on Button1 starts its installer again.
    click(&TForm1::Button1Click, 5); // used again
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

    // Expected folders are canonical, with links in the temporary path resolved, as the scripts'
    // pwd is expected to print them.
    const auto dir = [&](const char* name) { return QFileInfo(OnMedium(name)).canonicalFilePath(); };
    const QStringList expected = {"first " + dir("telvor1"), "second " + dir("telvor2"), "third " + dir("telvor3"),
                                  "teachers " + dir("teachers"), "first " + dir("telvor1")};
    EXPECT_EQ(lines(), expected);
    // Button4 is the teachers' step.
    EXPECT_TRUE(window->TeachersDone());
}

// ---- Shared files ---------------------------------------------------------

class SharedFiles : public Launcher {
protected:
    // Each test starts with three files in msc, each holding a "v1" text so every copy can be
    // traced to its source.
    void SetUp() override
    {
        Launcher::SetUp();
        Write(OnMedium("msc/brevant.exe"), "program v1", true);
        Write(OnMedium("msc/nnophoto.bmp"), "picture v1");
        Write(OnMedium("msc/magazia.avi"), "video v1");
    }
    // Places a path under the folder that stands for the system drive.
    QString Target(const QString& relative) const { return QDir(drive).filePath(relative); }
};

TEST_F(SharedFiles, SecondRunReplacesProgramAndPictureButNotTheVideo)
{
    Write(OnMedium("tv2/inittelvor.exe"), "#!/bin/sh\n", true);
    // Made beforehand: the picture is copied only into an existing folder.
    QDir().mkpath(Target("orvane/media/pictures"));
    auto window = Window(Recorder());

    // Starts tv2/inittelvor.exe from its own folder and copies the shared files.
    window->Button6Click();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].workingDirectory, QFileInfo(OnMedium("tv2")).absoluteFilePath());
    EXPECT_EQ(Read(Target("program files/brevant/brevant.exe")), "program v1");
    EXPECT_TRUE(QFileInfo(Target("program files/brevant/brevant.exe")).isExecutable());
    EXPECT_EQ(Read(Target("orvane/media/pictures/nnophoto.bmp")), "picture v1");
    EXPECT_EQ(Read(Target("orvane/telvor2/video/magazia.avi")), "video v1");
    // An empty file t is written next to the video.
    EXPECT_EQ(QFileInfo(Target("orvane/telvor2/video/t")).size(), 0);
    EXPECT_TRUE(QFileInfo(Target("orvane/telvor2/video/t")).isFile());

    Write(OnMedium("msc/brevant.exe"), "program v2", true);
    Write(OnMedium("msc/nnophoto.bmp"), "picture v2");
    Write(OnMedium("msc/magazia.avi"), "video v2");
    window->Button6Click();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(Read(Target("program files/brevant/brevant.exe")), "program v2");
    EXPECT_EQ(Read(Target("orvane/media/pictures/nnophoto.bmp")), "picture v2");
    // After the second run the program and the picture hold v2, while the video keeps v1.
    EXPECT_EQ(Read(Target("orvane/telvor2/video/magazia.avi")), "video v1");
}

TEST_F(SharedFiles, PictureGoesOnlyIntoAnExistingFolder)
{
    SetupMedium setup(Paths(), Recorder());
    const SharedFilesOutcome outcome = setup.CopySharedFiles();
    EXPECT_TRUE(outcome.Completed);
    EXPECT_TRUE(outcome.Problems.isEmpty());
    // Without the pictures folder, neither it nor its parent is made, and the run still counts as
    // completed without a problem.
    EXPECT_FALSE(QFileInfo::exists(Target("orvane/media/pictures")));
    EXPECT_FALSE(QFileInfo::exists(Target("orvane/media")));
    EXPECT_EQ(Read(Target("orvane/telvor2/video/magazia.avi")), "video v1");
}

TEST_F(SharedFiles, WithoutTheSharedFolderTheRestDoesNotRun)
{
    QDir(OnMedium("msc")).removeRecursively();
    Write(OnMedium("tv2/inittelvor.exe"), "#!/bin/sh\n", true);
    auto window = Window(Recorder());
    window->Button6Click();
    // The installer starts even though msc is missing.
    EXPECT_EQ(started.size(), 1u); // the installer was started all the same
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(OnMedium("msc"))));
    // The program folder is made before msc is found missing, and the video folder is never
    // reached.
    EXPECT_TRUE(QFileInfo(Target("program files/brevant")).isDir()); // made before
    EXPECT_FALSE(QFileInfo::exists(Target("orvane/telvor2/video"))); // never reached
}

TEST_F(SharedFiles, FailedVideoCopyLeavesNoMarkerSoTheNextRunTriesAgain)
{
    // A folder in the video's place makes the copy fail.
    QDir().mkpath(Target("orvane/telvor2/video/magazia.avi"));
    // This SetupMedium object is used again for the second run below.
    SetupMedium setup(Paths(), Recorder());
    SharedFilesOutcome outcome = setup.CopySharedFiles();
    EXPECT_FALSE(outcome.VideoCopied);
    ASSERT_EQ(outcome.Problems.size(), 1);
    EXPECT_TRUE(outcome.Problems[0].contains("magazia.avi"));
    // No marker after a failed video copy.
    EXPECT_FALSE(QFileInfo::exists(Target("orvane/telvor2/video/t")));
    // The program copy comes earlier and succeeds regardless.
    EXPECT_EQ(Read(Target("program files/brevant/brevant.exe")), "program v1"); // earlier step done

    QDir(Target("orvane/telvor2/video/magazia.avi")).removeRecursively();
    // Once the blocking folder is gone, the same object copies the video and writes the marker.
    outcome = setup.CopySharedFiles();
    EXPECT_TRUE(outcome.VideoCopied);
    EXPECT_TRUE(outcome.Problems.isEmpty());
    EXPECT_EQ(Read(Target("orvane/telvor2/video/magazia.avi")), "video v1");
    EXPECT_TRUE(QFileInfo::exists(Target("orvane/telvor2/video/t")));
}

TEST_F(SharedFiles, FailedProgramCopyIsReportedAndTheNextStepsStillRun)
{
    QFile::remove(OnMedium("msc/brevant.exe"));
    SetupMedium setup(Paths(), Recorder());
    const SharedFilesOutcome outcome = setup.CopySharedFiles();
    // A missing program source is one problem naming it; the run still completes and the video is
    // copied.
    EXPECT_TRUE(outcome.Completed);
    ASSERT_EQ(outcome.Problems.size(), 1);
    EXPECT_TRUE(outcome.Problems[0].contains("brevant.exe"));
    EXPECT_EQ(Read(Target("orvane/telvor2/video/magazia.avi")), "video v1");
}

TEST_F(SharedFiles, LinkInTheTargetsPlaceIsReplacedNotWrittenThrough)
{
    const QString outside = temp.filePath("precious.txt");
    Write(outside, "keep me");
    QDir().mkpath(Target("orvane/media/pictures"));
    // A link at the picture's target pointing at a file outside.
    ASSERT_TRUE(QFile::link(outside, Target("orvane/media/pictures/nnophoto.bmp")));
    SetupMedium setup(Paths(), Recorder());
    EXPECT_TRUE(setup.CopySharedFiles().Problems.isEmpty());
    // The outside file is untouched, and the target becomes a regular file holding the picture.
    EXPECT_EQ(Read(outside), "keep me");
    const QFileInfo copied(Target("orvane/media/pictures/nnophoto.bmp"));
    EXPECT_FALSE(copied.isSymLink());
    EXPECT_EQ(Read(copied.filePath()), "picture v1");
}

TEST_F(SharedFiles, CopyRefusesNamesThatLeaveTheFolder)
{
    const QString source = OnMedium("msc/nnophoto.bmp");
    QDir().mkpath(Target("inside"));
    // CopyInto refuses parent steps, the folder itself, an empty name and a name with a backslash.
    for (const char* name : {"../escaped.bmp", "..", ".", "", "a\\b"})
        EXPECT_FALSE(SetupMedium::CopyInto(source, Target("inside"), name)) << name;
    EXPECT_FALSE(QFileInfo::exists(Target("escaped.bmp")));
    // A plain name succeeds with the same source and folder, so the refusals above come from the
    // names alone.
    EXPECT_TRUE(SetupMedium::CopyInto(source, Target("inside"), "nnophoto.bmp"));
}

TEST_F(SharedFiles, VideoLargerThanOneReadArrivesWhole)
{
    // 3 MiB plus 5 bytes. With period 251, which does not divide 2^20, a chunk written at the
    // wrong offset or twice would differ: byte 1 is 7, byte 37 is 259 % 251 = 8.
    QByteArray video(3 * (1 << 20) + 5, '\0');
    for (int i = 0; i < video.size(); ++i)
        video[i] = char(i * 7 % 251);
    Write(OnMedium("msc/magazia.avi"), video);
    SetupMedium setup(Paths(), Recorder());
    EXPECT_TRUE(setup.CopySharedFiles().VideoCopied);
    EXPECT_TRUE(Read(Target("orvane/telvor2/video/magazia.avi")) == video);
}

// ---- Command line ---------------------------------------------------------

TEST(LaunchOptionsTest, DefaultsAndOverrides)
{
    // Arguments after the program name, the paths expected, and the two flags.
    struct Case {
        QStringList arguments;
        SetupPaths expected;
        bool teachers;
        bool shared;
    };
    // Taken from DefaultDriveRoot, so the defaults case holds on any host.
    const QString root = DefaultDriveRoot();
    // No arguments gives the default medium under the default root. --target-root moves all three
    // targets under it, while --video-dir, --program-dir and --pictures-dir each replace only
    // their own folder.
    const std::vector<Case> cases = {
        {{}, SetupPaths::Under("/media/cd", root), false, false},
        {{"--medium", "/mnt/usb", "--target-root", "/srv/c"},
         {"/mnt/usb", "/srv/c/program files/brevant", "/srv/c/orvane/media/pictures", "/srv/c/orvane/telvor2/video"},
         false,
         false},
        {{"--target-root", "/srv/c", "--video-dir", "/opt/telvor2/Video", "--teachers", "--shared-files"},
         {"/media/cd", "/srv/c/program files/brevant", "/srv/c/orvane/media/pictures", "/opt/telvor2/Video"},
         true,
         true},
        {{"--program-dir", "/opt/brevant", "--pictures-dir", "/srv/pictures"},
         {"/media/cd", "/opt/brevant", "/srv/pictures", SetupPaths::Under("", root).VideoDir},
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QCommandLineParser parser;
        AddLaunchOptions(parser);
        // The first element stands for the program name, which the parser skips.
        ASSERT_TRUE(parser.parse(QStringList{"launchdesk"} + c.arguments));
        // "/media/cd" is the medium used when --medium is not given.
        const LaunchOptions options = ReadLaunchOptions(parser, "/media/cd");
        EXPECT_EQ(options.Paths.Medium, c.expected.Medium);
        EXPECT_EQ(options.Paths.ProgramDir, c.expected.ProgramDir);
        EXPECT_EQ(options.Paths.PicturesDir, c.expected.PicturesDir);
        EXPECT_EQ(options.Paths.VideoDir, c.expected.VideoDir);
        EXPECT_EQ(options.Teachers, c.teachers);
        EXPECT_EQ(options.SharedFiles, c.shared);
    }
}

} // namespace
