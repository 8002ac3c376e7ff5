// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole program as a pupil drives it: the real start-up, the real
// end-of-program handling (the event loop ends once no screen is left), real
// message boxes and real mouse clicks, inside the application's own event
// loop. Only the display switch is the platform's stand-in (offscreen).
#include "ScenarioCopy.h"
#include "Application.h"
#include "RunTimeError.h"
#include "BarControl.h"
#include "BoxWatcher.h"
#include "Button.h"
#include "Connection.h"
#include "Form.h"
#include "HotSpot.h"
#include "dataEnv.h"
#include "frmAnalyze.h"
#include "frmChooseAction.h"
#include "frmMain.h"
#include "frmMap.h"
#include "frmMapType.h"
#include "frmGetPlithismo.h"
#include "frmSolve.h"
#include "WorkRecord.h"
#include "mdlGeneral.h"
#include "ProgramFlow.h"
#include "mdlMAIN.h"
#include "OneProgram.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

using Step = std::function<void()>;

class Program : public ::testing::Test {
protected:
    QTemporaryDir dir;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ResetGeneralState();
        ResetSharedDataEnv();
        UseScenarioCopy(dir);
        SetProgramFolder(TELVOR2_PROGRAM_DIR);
        InstallProgramHooks();
    }
    void TearDown() override
    {
        SetAllFormsUnloadedHandler(nullptr);
        UnloadAllForms();
        QTest::qWait(20);
        SetProgramFolder({});
        SetDatabaseFile({});
        ResetSharedDataEnv();
    }

    // Starts the program and runs its event loop; the steps run one after
    // the other inside it (each a little after the one before, so that a
    // step may open a modal screen: the next one then runs inside that
    // screen's loop). Returns the loop's exit code, or -1 when the program
    // was still running after the last step.
    static int Run(std::vector<Step> steps)
    {
        struct State {
            std::vector<Step> steps;
            size_t next = 0;
            bool over = false;
        };
        auto state = std::make_shared<State>();
        state->steps = std::move(steps);
        auto runNext = std::make_shared<std::function<void()>>();
        *runNext = [state, runNext] {
            if (state->over)
                return;
            if (state->next == state->steps.size()) {
                QCoreApplication::exit(-1);
                return;
            }
            const Step step = state->steps[state->next++];
            QTimer::singleShot(150, *runNext);
            step();
        };
        Main();
        QTimer::singleShot(150, *runNext);
        QTimer::singleShot(30000, [state] {
            if (!state->over)
                QCoreApplication::exit(99);
        });
        const int rc = QCoreApplication::exec();
        state->over = true;
        *runNext = nullptr; // breaks the cycle between the step runner and itself
        return rc;
    }

    static void ClickBar(BarControl* bar, int i)
    {
        ASSERT_TRUE(bar);
        QTest::mouseClick(bar->imgBtn(i), Qt::LeftButton, {}, bar->imgBtn(i)->rect().center());
    }
    static void Click(QWidget* w)
    {
        ASSERT_TRUE(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    static frmMain& main() { return Form::Get<frmMain>(); }
    static frmMap& map() { return Form::Get<frmMap>(); }
    static frmAnalyze& analyze() { return Form::Get<frmAnalyze>(); }

    // The main screen, freshly shown and the only screen left.
    static void ExpectOnlyTheMainScreen(const char* where)
    {
        EXPECT_TRUE(main().IsLoaded()) << where;
        EXPECT_TRUE(main().IsLoaded() && main().Window()->isVisible()) << where;
        EXPECT_EQ(Forms().size(), 1u) << where;
    }
};

TEST_F(Program, MainScreenButtonOfTheToolbarKeepsThePupilInTheProgram)
{
    const int rc = Run({
        [] { Click(main().Image1); }, // to the map
        [] {
            ASSERT_TRUE(map().IsLoaded());
            ClickBar(map().BarControl1, 1);
        },
        [] {
            ExpectOnlyTheMainScreen("from the map screen");
            Click(main().Image1);
        },
        [] { Click(map().btnAnalyse); },
        // The analysis screen opens modally; the steps go on inside it.
        [] { Click(Form::Get<frmChooseAction>().btnEpiloges[0]); },
        [] {
            ASSERT_TRUE(analyze().IsLoaded());
            ClickBar(analyze().BarControl1, 1);
        },
        [] {
            ExpectOnlyTheMainScreen("from the analysis screen");
            ClickBar(main().BarControl1, 1);
        },
        [] {
            ExpectOnlyTheMainScreen("from the main screen itself");
            Click(main().btnClose);
        },
    });
    EXPECT_EQ(rc, 0) << "the close button ends the program with 0; -1: still running; 99: stuck";
    EXPECT_TRUE(Forms().empty());
}

TEST_F(Program, ExitButtonOfTheToolbarEndsTheProgramFromAnyScreen)
{
    const int rc = Run({
        [] { Click(main().Image1); },
        [] { Click(map().btnAnalyse); },
        [] { Click(Form::Get<frmChooseAction>().btnEpiloges[3]); },
        [] {
            ASSERT_TRUE(analyze().IsLoaded());
            ClickBar(analyze().BarControl1, 4);
        },
    });
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(Forms().empty());
}

TEST_F(Program, EmptyLayerChoiceIsRefusedAndThePupilGoesOn)
{
    BoxWatcher boxes;
    std::int16_t layersBefore = 0;
    const int rc = Run({
        [] { Click(main().Image1); },
        [] { Click(map().btnCreateMap); },
        [&] {
            auto& chooser = Form::Get<frmMapType>();
            ASSERT_TRUE(chooser.IsLoaded());
            layersBefore = g_MapLayers;
            Click(chooser.CheckMap[0]); // the only ticked box
        },
        [&] {
            EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Παρακαλώ επιλέξτε τουλάχιστον μία επιλογή")});
            EXPECT_EQ(g_MapLayers, layersBefore);
            auto& chooser = Form::Get<frmMapType>();
            ASSERT_TRUE(chooser.IsLoaded());
            Click(chooser.CheckMap[2]); // stores
        },
        [] {
            EXPECT_EQ(g_MapLayers, 4);
            // The focus came back to the chooser: Escape typed now closes it.
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus && focus->window() == Form::Get<frmMapType>().Window());
            QTest::keyClick(focus, Qt::Key_Escape);
        },
        [] {
            EXPECT_FALSE(Form::Get<frmMapType>().IsLoaded());
            Click(map().btnBack);
        },
        [] {
            ExpectOnlyTheMainScreen("after the map");
            Click(main().btnClose);
        },
    });
    EXPECT_EQ(rc, 0);
}

TEST_F(Program, PupilsRecordOutlivesTheSession)
{
    // The pupil's data folder is the test's own.
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    const bool hadData = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + "/data"));
    std::array<std::int32_t, 6> shownFinal{};
    const int rc = Run({
        [] { Click(main().Image1); }, [] { Click(map().btnAnalyse); },
        [] { Click(Form::Get<frmChooseAction>().btnEpiloges[0]); }, // population
        [] {
            ASSERT_TRUE(analyze().IsLoaded());
            emit analyze().But[2]->MouseDown(1, 0, 150.f, 300.f);
            emit analyze().But[2]->Click(); // the population dialog of Γ3, modal
        },
        [] {
            auto& d = Form::Get<frmGetPlithismo>();
            ASSERT_TRUE(d.IsLoaded());
            d.txtPopulation->setText(QStringLiteral("4200"));
            Click(d.btnOK);
        },
        [] { Click(analyze().btnSolve); },
        [&] {
            auto& results = Form::Get<frmSolve>();
            ASSERT_TRUE(results.IsLoaded() && results.Computed());
            shownFinal = results.Final();
            Click(results.btnClose);
        },
        [] { ClickBar(analyze().BarControl1, 4); }, // the program ends
    });
    // The one opening with a change left one record, named by its time.
    const std::vector<KeptRecord> kept = ReadRecords(dir.path() + "/data/telvor2/work");
    hadData ? qputenv("XDG_DATA_HOME", savedData) : qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(rc, 0);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(QFileInfo(kept[0].path).fileName().startsWith(QStringLiteral("population-")))
        << kept[0].path.toStdString();
    ASSERT_TRUE(kept[0].record) << kept[0].problem.toStdString();
    const WorkRecord& r = *kept[0].record;
    EXPECT_EQ(r.analysis, 0);
    ASSERT_EQ(r.changes.size(), 1u);
    EXPECT_EQ(r.changes[0].to, 4200.0);
    EXPECT_TRUE(r.changes[0].change.contains(QStringLiteral("Γ3"))) << r.changes[0].change.toStdString();
    for (std::size_t s = 0; s < 5; ++s)
        EXPECT_EQ(r.final[s], shownFinal[s]) << "store " << s + 1;
    EXPECT_EQ(r.login, LoginName());
}

// A program started from the toolbar gets standard input, output and error
// and nothing else of the running program's: not its lock, not the socket
// later starts reach it by, not the one that ends it on a termination
// signal (one byte written to that would end the program). The stand-in
// program writes the descriptors it was given to a file.
TEST_F(Program, AProgramStartedFromTheToolbarGetsOnlyTheStandardDescriptors)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
    QSettings(QStringLiteral("telvor2"), QStringLiteral("telvor2"))
        .setValue(QStringLiteral("Programs/2Prg"), QStringLiteral(TELVOR2_FD_REPORT));
    const QString report = dir.filePath(QStringLiteral("descriptors"));
    qputenv("TELVOR2_FD_REPORT", QFile::encodeName(report));
    const QString lock = dir.filePath(QStringLiteral("data/telvor2.lock"));
    ASSERT_EQ(ClaimRun(lock), RunClaim::Claimed);
    ASSERT_EQ(ListenForLaterStarts(lock, [] {}), QString());

    const int rc = Run({
        [] { ClickBar(main().BarControl1, 2); },
        [&] {
            const QDeadlineTimer deadline(10000);
            while (!QFileInfo::exists(report) && !deadline.hasExpired())
                QTest::qWait(20);
        },
        [] { Click(main().btnClose); },
    });
    qunsetenv("TELVOR2_FD_REPORT");
    EXPECT_EQ(rc, 0) << "the program ended otherwise than by its close button";
    QFile f(report);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "the started program did not run";
    EXPECT_EQ(f.readAll().trimmed(), QByteArray("0 1 2"));
}

}
