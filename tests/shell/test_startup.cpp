// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up, shutdown and the screen registry.
#include "BoxWatcher.h"
#include "Application.h"
#include "DisplayMode.h"
#include "Form.h"
#include "RunTimeError.h"
#include "frmMain.h"
#include "mdlGeneral.h"
#include "ProgramFlow.h"
#include "mdlMAIN.h"
#include "StartOptions.h"
#include "dataEnv.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
struct FakeDisplay : IDisplayMode {
    std::vector<std::string>* calls;
    explicit FakeDisplay(std::vector<std::string>* c) : calls(c) {}
    void SetDisplayMode(int& w, int& h) override
    {
        calls->push_back("Set " + std::to_string(w) + "x" + std::to_string(h));
    }
    void RestoreDisplayMode() override { calls->push_back("Restore"); }
};

// Each test starts from reset shared state with a fake display component, the build's program
// folder and an 800x600 screen, so Main() finds no need to switch the display unless a test
// supplies another size.
class Startup : public ::testing::Test {
protected:
    std::vector<std::string> calls;

    // Shared state is reset before anything else is installed, so nothing left by an earlier test
    // shapes this one's start-up.
    void SetUp() override
    {
        ResetGeneralState();
        SetDisplayModeComponent(std::make_unique<FakeDisplay>(&calls));
        SetProgramFolder(TELVOR2_PROGRAM_DIR);
        SetScreenSizeSource([] { return QSize(800, 600); });
    }
    // Forms are unloaded while the fake display is still installed, so a Restore caused by
    // unloading lands in this test's list and not in a component that is already gone.
    void TearDown() override
    {
        UnloadAllForms();
        SetScreenSizeSource(nullptr);
        SetDisplayModeComponent(nullptr);
        SetProgramFolder({});
        ResetGeneralState();
    }
};

// Forms with a name and no content, used only to fill and reorder the screen registry.
class Blank : public Form {
public:
    explicit Blank(const QString& name) : Form(name) {}
};
struct BlankA : Blank {
    BlankA() : Blank("frmA") {}
};
struct BlankB : Blank {
    BlankB() : Blank("frmB") {}
};
}

// With a screen already 800x600, Main() loads frmMain alone, at full size and without a frame, and
// fills the shared values from the program folder.
TEST_F(Startup, SharedValuesAfterStartUp)
{
    Main();
    EXPECT_EQ(g_MapLayers, 1);
    EXPECT_EQ(g_Levels[0], 0);
    EXPECT_EQ(g_Levels[1], 1000);
    EXPECT_EQ(g_Levels[2], 3000);
    EXPECT_EQ(g_Levels[3], 5000);
    EXPECT_EQ(g_MapFiles[1], "ktiria.bmp");
    EXPECT_EQ(g_MapFiles[7], "super_zones_ktiria.bmp");
    EXPECT_EQ(g_AnalyzeType, 0);
    EXPECT_EQ(g_SubType, 0);
    // The folder path ends in exactly one slash, so file names can be appended to it directly.
    EXPECT_TRUE(g_AppPath.endsWith('/'));
    EXPECT_FALSE(g_AppPath.endsWith("//"));
    for (const QImage& pic : g_BarPictures)
        EXPECT_FALSE(pic.isNull());
    EXPECT_NE(g_GetColor, nullptr);

    ASSERT_EQ(Forms().size(), 1u);
    EXPECT_EQ(Forms()[0]->Name(), "frmMain");
    const QWidget* w = Form::Get<frmMain>().Window();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->geometry(), QRect(0, 0, 800, 600));
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
}

// A scenario that sets its own level marks has them from the start, read
// through the connection the start opened.
TEST_F(Startup, TheScenariosOwnLevelMarksAreReadAtStartUp)
{
    // The bundled data file is copied and made owner-writable, so its level marks can be changed
    // without touching the program folder's copy.
    QTemporaryDir dir;
    const QString town = dir.filePath(QStringLiteral("town.mdb"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TELVOR2_PROGRAM_DIR "/data2000.mdb"), town));
    QFile::setPermissions(town, QFile::ReadOwner | QFile::WriteOwner);
    {
        // The block ends before removeDatabase, so the connection and its query are already
        // destroyed when the name is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("levels-test"));
        db.setDatabaseName(town);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // Categories 1 to 3 fill g_Levels[1] to g_Levels[3]; g_Levels[0] keeps 0, as the check at
        // the end expects.
        for (const char* sql : {"UPDATE tbl_Levels SET level = 1500 WHERE categ = 1",
                                "UPDATE tbl_Levels SET level = 3500 WHERE categ = 2",
                                "UPDATE tbl_Levels SET level = 6000 WHERE categ = 3"})
            ASSERT_TRUE(q.exec(QLatin1String(sql))) << sql;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("levels-test"));
    StartOptions options;
    options.scenarioFile = town;
    // The chosen scenario is cleared right after Main(), so later tests read the program folder's
    // data file again.
    SetStartOptions(options);
    Main();
    SetStartOptions({});
    EXPECT_EQ(DatabaseFile(), town);
    EXPECT_EQ(g_Levels, (std::array<std::int32_t, 4>{0, 1500, 3500, 6000}));
}

// The display is switched only when width and height both differ from 800x600: 1024x768 and
// 640x480 switch, while 800x768 and 1024x600 share one side with it and do not.
TEST_F(Startup, DisplayIsSwitchedOnlyWhenBothSidesDiffer)
{
    const struct {
        QSize screen;
        bool switched;
    } cases[] = {
        {{800, 600}, false}, {{1024, 768}, true}, {{640, 480}, true}, {{800, 768}, false}, {{1024, 600}, false},
    };
    for (const auto& c : cases) {
        calls.clear();
        ResetGeneralState();
        SetScreenSizeSource([s = c.screen] { return s; });
        Main();
        EXPECT_EQ(g_ResChanged, c.switched) << c.screen.width() << "x" << c.screen.height();
        // The Restore is only recorded when the forms unload, so the calls are compared after
        // this.
        UnloadAllForms();
        const std::vector<std::string> expected =
            c.switched ? std::vector<std::string>{"Set 800x600", "Restore"} : std::vector<std::string>{};
        EXPECT_EQ(calls, expected) << c.screen.width() << "x" << c.screen.height();
        EXPECT_TRUE(Forms().empty());
    }
}

// A fatal error raised from inside the event loop shows one critical box with the number and the
// description, restores the switched display and makes exec() return 1.
TEST_F(Startup, FatalErrorIsShownRestoresTheSwitchedDisplayOnceAndEndsWithOne)
{
    SetScreenSizeSource([] { return QSize(1024, 768); });
    Main();
    BoxWatcher boxes;
    // A zero-delay timer only fires once exec() runs the loop, so the handler runs the way it
    // would in the running program.
    QTimer::singleShot(0, [] { HandleFatalError(RunTimeError(6, "Overflow")); });
    EXPECT_EQ(QCoreApplication::exec(), 1);
    EXPECT_EQ(boxes.Texts(), QStringList{"6 Overflow"});
    ASSERT_EQ(boxes.Icons().size(), 1);
    EXPECT_EQ(boxes.Icons()[0], QMessageBox::Critical);
    UnloadAllForms(); // the way out after the error must not restore twice
    // One Set and one Restore, even though both the error handler and the later unload pass
    // through shutdown.
    EXPECT_EQ(calls, (std::vector<std::string>{"Set 800x600", "Restore"}));
}

TEST_F(Startup, MissingToolbarPictureStopsStartUpNamingTheFile)
{
    // Every toolbar picture but Image/2.bmp is copied, so the start-up must stop at that file.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir src(TELVOR2_PROGRAM_DIR);
    QDir(dir.path()).mkpath("Image");
    for (const char* f : {"Image/0.bmp", "Image/1.bmp", "Image/3.bmp", "Image/4.bmp", "Image/frmmain.bmp"})
        ASSERT_TRUE(QFile::copy(src.filePath(f), dir.filePath(f)));
    SetProgramFolder(dir.path());
    try {
        Main();
        FAIL() << "start-up went on without Image/2.bmp";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.Number(), 53);
        EXPECT_TRUE(e.Description().contains("2.bmp")) << e.Description().toStdString();
    }
    // A start-up that throws leaves no form loaded.
    EXPECT_TRUE(Forms().empty());
}

TEST_F(Startup, UnloadAllButMainKeepsOnlyTheMainScreen)
{
    // Getting a form does not load it; only the Load calls below add these forms to the registry.
    auto& a = Form::Get<BlankA>();
    auto& b = Form::Get<BlankB>();
    Main();
    UnloadAllButMain(); // only frmMain: nothing happens
    ASSERT_EQ(Forms().size(), 1u);

    a.Load();
    b.Load();
    UnloadAllButMain();
    ASSERT_EQ(Forms().size(), 1u);
    EXPECT_EQ(Forms()[0]->Name(), "frmMain");

    // With frmMain unloaded, UnloadAllButMain leaves the registry empty and does not load the main
    // screen again.
    Form::Get<frmMain>().Unload(); // as from the map screen: main is not loaded
    a.Load();
    b.Load();
    UnloadAllButMain();
    EXPECT_TRUE(Forms().empty());
}

TEST_F(Startup, RegistryKeepsLoadOrderAndMembersOutliveTheWindow)
{
    auto& a = Form::Get<BlankA>();
    auto& b = Form::Get<BlankB>();
    b.Load();
    a.Load();
    ASSERT_EQ(Forms().size(), 2u);
    // The registry follows load order, not the order in which the forms were got: b was loaded
    // first.
    EXPECT_EQ(Forms()[0]->Name(), "frmB");
    EXPECT_EQ(Forms()[1]->Name(), "frmA");
    a.Unload();
    EXPECT_FALSE(a.IsLoaded());
    a.Window(); // a reference loads it again, at the end of the list
    EXPECT_EQ(Forms().back()->Name(), "frmA");
    UnloadAllForms();
    EXPECT_TRUE(Forms().empty());
}

// Show(1) returns only after the form unloads; the zero-delay timer fires inside its wait and does
// the unloading.
TEST_F(Startup, ModalShowWaitsUntilTheScreenUnloads)
{
    auto& a = Form::Get<BlankA>();
    bool unloadedBeforeReturn = false;
    QTimer::singleShot(0, [&] {
        a.Unload();
        unloadedBeforeReturn = true;
    });
    a.Show(1);
    EXPECT_TRUE(unloadedBeforeReturn);
    EXPECT_FALSE(a.IsLoaded());
}

TEST_F(Startup, ClosingTheMainWindowEndsTheProgram)
{
    // The 1024x768 screen makes Main() switch the display, so the single Set and Restore at the
    // end show that closing the window went through the full shutdown.
    InstallProgramHooks();
    SetScreenSizeSource([] { return QSize(1024, 768); });
    Main();
    QTimer::singleShot(0, [] { Form::Get<frmMain>().Window()->close(); });
    QTimer stuck; // a program that never ends fails instead of hanging
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    stuck.start(10000);
    // exec() returns 0 when closing ends the program and 99 when the safety timer has to end the
    // loop.
    EXPECT_EQ(QCoreApplication::exec(), 0);
    // The all-forms-unloaded handler is cleared so that unloads in later tests do not call into
    // it.
    SetAllFormsUnloadedHandler(nullptr);
    EXPECT_TRUE(Forms().empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"Set 800x600", "Restore"}));
}
