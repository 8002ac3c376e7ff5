// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The main screen, its video and hidden key sequences, and the intro screens.
#include "BoxWatcher.h"
#include "RecordingPlayer.h"
#include "ProgramFixture.h"
#include "Button.h"
#include "DisplayMode.h"
#include "Form.h"
#include "ProgramScreen.h"
#include "HotSpot.h"
#include "RunTimeError.h"
#include "frmAction.h"
#include "frmMain.h"
#include "frmMap.h"
#include "frmQMX.h"
#include "mdlForms.h"
#include "mdlGeneral.h"
#include "ProgramFlow.h"
#include "mdlMAIN.h"

#include <QApplication>
#include <QLabel>
#include <QMediaPlayer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
class MainScreen : public ProgramFixture {
protected:
    RecordingPlayer* player = nullptr;
    void SetUp() override
    {
        SetVideoPlayerFactory([this](QWidget* parent) {
            auto p = std::make_unique<RecordingPlayer>(parent);
            player = p.get();
            return p;
        });
        ProgramFixture::SetUp();
    }
    void TearDown() override
    {
        ProgramFixture::TearDown();
        SetVideoPlayerFactory(nullptr);
    }
    frmMain& main() { return Form::Get<frmMain>(); }
    QStringList loaded() const
    {
        QStringList names;
        for (const Form* f : Forms())
            names << f->Name();
        return names;
    }
};
}

TEST_F(MainScreen, CaptionAndControlsInPlace)
{
    EXPECT_EQ(main().lblCaption->text(), "Telvor 2ο (Προσφορά - Ζήτηση) Version 1.00");
    EXPECT_EQ(main().lblCaption->toolTip(), "Hallo");
    EXPECT_EQ(main().Image1->geometry(), QRect(26, 97, 205, 245));
    EXPECT_EQ(main().Image2->geometry(), QRect(484, 297, 63, 63));
    EXPECT_EQ(main().btnClose->pos(), QPoint(768, 3));
    // The media player (and with it the multimedia back-end) waits for the
    // first click on the video.
    EXPECT_FALSE(main().HasMediaPlayer());
    EXPECT_FALSE(main().MediaPlayer1()->Widget()->isVisible());
}

TEST_F(MainScreen, MapAndBackGivesAFreshMainScreen)
{
    const QWidget* before = main().Window();
    main().m_KeyCount = 3;
    emit main().Image1->Click();
    EXPECT_EQ(loaded(), QStringList{"frmMap"});
    emit Form::Get<frmMap>().btnBack->Click();
    EXPECT_EQ(loaded(), QStringList{"frmMain"});
    EXPECT_TRUE(main().IsLoaded());
    EXPECT_EQ(main().m_KeyCount, 3); // the member outlives the window
    EXPECT_NE(main().Window(), before);
}

TEST_F(MainScreen, HiddenKeySequences)
{
    const int T = frmMain::FirstLetter, V = frmMain::SecondLetter;
    const int Shift = -16; // a key-down of Shift
    const int ShiftTab = -9; // Tab with Shift held
    const struct {
        const char* name;
        std::vector<int> keys;
        bool action;
        bool qmx;
        int count;
    } cases[] = {
        {"Shift then Tab", {Shift, 9}, true, false, 0},
        // Shift+Tab, Shift held: the way back through the controls.
        {"Shift+Tab", {Shift, ShiftTab}, false, false, 0},
        {"Shift then another key", {Shift, 'x'}, false, false, 0},
        {"Shift then a letter counts it", {Shift, V}, false, false, 1},
        {"ten letters ending on the first", {T, V, V, T, V, T, T, V, V, T}, false, true, 0},
        {"ten letters ending on the second", {T, T, T, T, T, T, T, T, T, V}, false, false, 10},
        {"then the first letter opens", {T, T, T, T, T, T, T, T, T, V, T}, false, true, 0},
        {"nine then another key", {T, T, T, T, T, T, T, T, T, '1'}, false, false, 0},
        {"lower case does not count", {T, 't', V}, false, false, 1},
        {"Shift in the middle starts again", {T, T, T, T, T, Shift, T, T, T, T, T}, false, false, 5},
    };
    for (const auto& c : cases) {
        main().m_KeyCount = 0;
        for (int k : c.keys) {
            if (k == Shift)
                QTest::keyPress(main().Window(), Qt::Key_Shift);
            else if (k == 9)
                QTest::keyPress(main().Window(), Qt::Key_Tab);
            else if (k == ShiftTab)
                QTest::keyPress(main().Window(), Qt::Key_Backtab, Qt::ShiftModifier);
            else
                QTest::keyClick(main().Window(), char(k));
        }
        EXPECT_EQ(Form::Get<frmAction>().IsLoaded(), c.action) << c.name;
        EXPECT_EQ(Form::Get<frmQMX>().IsLoaded(), c.qmx) << c.name;
        EXPECT_EQ(main().m_KeyCount, c.count) << c.name;
        Form::Get<frmAction>().Unload();
        Form::Get<frmQMX>().Unload();
    }
}

TEST_F(MainScreen, VideoIsShownCentredWhilePlayingAndHiddenWhenStopped)
{
    emit main().Image2->Click();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->played.endsWith("Video/magazia.avi"));
    QWidget* v = player->Widget();
    EXPECT_FALSE(v->isVisible()); // hidden until the player reports a state
    EXPECT_EQ(v->size(), QSize(400, 300));
    for (int state : {2, 1}) {
        player->PlayStateChange(0, state);
        EXPECT_TRUE(v->isVisible()) << state;
        EXPECT_EQ(v->geometry(), QRect(200, 150, 400, 300)) << state;
    }
    player->PlayStateChange(2, 7); // other states change nothing
    EXPECT_TRUE(v->isVisible());
    player->PlayStateChange(2, 0);
    EXPECT_FALSE(v->isVisible());
}

TEST_F(MainScreen, MissingVideoShowsTheErrorAndKeepsThePlayerHidden)
{
    QTemporaryDir folder;
    g_AppPath = folder.path() + "/";
    BoxWatcher boxes;
    emit main().Image2->Click();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_TRUE(boxes.Texts()[0].startsWith("53 ")) << boxes.Texts()[0].toStdString();
    EXPECT_TRUE(boxes.Texts()[0].contains("magazia.avi"));
    EXPECT_EQ(boxes.Icons()[0], QMessageBox::Critical);
    EXPECT_FALSE(player->Widget()->isVisible());
    EXPECT_TRUE(main().IsLoaded());
}

TEST_F(MainScreen, InformationWindowClosesOnTheFifteenthTick)
{
    emit main().btnInfo->Click();
    auto& a = Form::Get<frmAction>();
    ASSERT_TRUE(a.IsLoaded());
    EXPECT_EQ(a.Window()->size(), a.Picture().size());
    EXPECT_TRUE(a.Window()->windowFlags() & Qt::WindowStaysOnTopHint);
    for (int i = 1; i <= 14; ++i)
        a.Timer1_Timer();
    EXPECT_TRUE(a.IsLoaded());
    a.Timer1_Timer();
    EXPECT_FALSE(a.IsLoaded());
}

TEST_F(MainScreen, HiddenScreenSlidesInAndOutWithoutItsPicture)
{
    QTemporaryDir folder;
    g_AppPath = folder.path() + "/"; // no sys20.qmx there
    std::vector<int> tops;
    SetSlideStepObserver([&](QPoint p) { tops.push_back(p.y()); });
    auto& q = Form::Get<frmQMX>();
    q.Show(0);
    QTest::qWait(20);
    ASSERT_TRUE(q.IsLoaded());
    EXPECT_TRUE(q.Picture().isNull());
    // Slides down from 800 pixels above the screen to the bottom edge.
    const int bottom = ProgramScreenRect().height() - 600;
    ASSERT_FALSE(tops.empty());
    EXPECT_EQ(tops.front(), -800);
    EXPECT_EQ(tops.back(), bottom);
    EXPECT_EQ(q.Window()->pos(), QPoint(0, bottom));
    tops.clear();
    q.Form_Click();
    SetSlideStepObserver(nullptr);
    EXPECT_FALSE(q.IsLoaded());
    ASSERT_FALSE(tops.empty());
    EXPECT_EQ(tops.back(), bottom + 12000);
}

// A click while the hidden screen is still sliding in (its slide runs inside
// Qt's activation of the window) slides it away and unloads it; the window
// must outlive Qt's activation, which still sends it events afterwards, and
// be deleted once the program is idle.
TEST_F(MainScreen, HiddenScreenClickedWhileSlidingInGoesAway)
{
    auto& q = Form::Get<frmQMX>();
    int steps = 0;
    SetSlideStepObserver([&](QPoint) {
        if (++steps == 3)
            QTimer::singleShot(0, [&q] { q.Form_Click(); });
    });
    q.Show(0);
    QPointer<QWidget> window = q.Window();
    QTest::qWait(50);
    SetSlideStepObserver(nullptr);
    EXPECT_GT(steps, 3);
    EXPECT_FALSE(q.IsLoaded());
    // Idle in an event loop, as the program is between a pupil's clicks.
    QEventLoop idle;
    QTimer::singleShot(100, &idle, &QEventLoop::quit);
    idle.exec();
    EXPECT_TRUE(window.isNull()) << "the unloaded window was not deleted when the program was idle";
}

// The pupil closes everything before the hidden screen's window became
// active: the activation that still arrives for the unloaded window must not
// bring the screen back (the program would then run on without a window).
TEST_F(MainScreen, HiddenScreenUnloadedBeforeItsActivationStaysUnloaded)
{
    auto& q = Form::Get<frmQMX>();
    q.Show(0);
    q.Unload();
    QTest::qWait(50);
    EXPECT_FALSE(q.IsLoaded());
}

TEST_F(MainScreen, ShippedVideoPlaysInTheRealPlayer)
{
    UnloadAllForms();
    SetVideoPlayerFactory(nullptr); // the Qt Multimedia player
    Form::Get<frmMain>().Show(0);
    QString error;
    main().MediaPlayer1()->Error = [&](int n, const QString& d) { error = QString::number(n) + " " + d; };
    emit main().Image2->Click();
    QWidget* v = main().MediaPlayer1()->Widget();
    QElapsedTimer t;
    t.start();
    while (!v->isVisible() && error.isEmpty() && t.elapsed() < 15000)
        QTest::qWait(50);
    if (!error.isEmpty() && error.contains("plugin", Qt::CaseInsensitive))
        GTEST_SKIP() << "no playback back-end here: " << error.toStdString();
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_TRUE(v->isVisible()) << "the player never reported playing";
    EXPECT_EQ(v->geometry(), QRect(200, 150, 400, 300));
    // The film's pictures reach the screen: something other than the black
    // the surface starts with.
    const auto showsPicture = [v] {
        const QImage shot = v->grab().toImage();
        for (int y = 0; y < shot.height(); y += 7)
            for (int x = 0; x < shot.width(); x += 7)
                if (qGray(shot.pixel(x, y)) > 40)
                    return true;
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor(showsPicture, 10000)) << "no frame of the video was painted";
}

namespace {
// Clicks the video hot spot of a main screen with the Qt Multimedia player
// and waits until the video shows or a message box has been answered.
void ClickVideoAndWait(frmMain& m, const BoxWatcher& boxes)
{
    emit m.Image2->Click();
    QWidget* v = m.MediaPlayer1()->Widget();
    QElapsedTimer t;
    t.start();
    while (!v->isVisible() && boxes.Count() == 0 && t.elapsed() < 15000)
        QTest::qWait(50);
}
}

TEST_F(MainScreen, VideoIsFoundWhateverTheLetterCaseOfItsFolderAndName)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("VIDEO"));
    ASSERT_TRUE(QFile::copy(TELVOR2_PROGRAM_DIR "/Video/magazia.avi", folder.path() + "/VIDEO/Magazia.AVI"));
    UnloadAllForms();
    SetVideoPlayerFactory(nullptr); // the Qt Multimedia player
    Form::Get<frmMain>().Show(0);
    g_AppPath = folder.path() + "/"; // the screen is drawn from the shipped folder; the video comes from here
    BoxWatcher boxes;
    ClickVideoAndWait(main(), boxes);
    if (boxes.Count() == 1 && boxes.Texts()[0].contains("plugin", Qt::CaseInsensitive))
        GTEST_SKIP() << "no playback back-end here: " << boxes.Texts()[0].toStdString();
    EXPECT_EQ(boxes.Count(), 0) << boxes.Texts().join(" | ").toStdString();
    EXPECT_TRUE(main().MediaPlayer1()->Widget()->isVisible()) << "the player never reported playing";
}

TEST_F(MainScreen, DamagedVideoShowsOneMessageAndKeepsThePlayerHidden)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("Video"));
    {
        QFile f(folder.path() + "/Video/magazia.avi");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray garbage;
        for (int i = 0; i < 64 * 1024; ++i)
            garbage.append(char((i * 7919 + 13) % 251));
        f.write(garbage);
    }
    UnloadAllForms();
    SetVideoPlayerFactory(nullptr); // the Qt Multimedia player
    Form::Get<frmMain>().Show(0);
    g_AppPath = folder.path() + "/"; // the screen is drawn from the shipped folder; the video comes from here
    // The media engine reports this file as broken more than once (once per
    // part of its pipeline that gives up); each report is counted as it
    // comes, and the pupil must hear of it once.
    auto* engine = main().MediaPlayer1()->Widget()->findChild<QMediaPlayer*>();
    ASSERT_TRUE(engine);
    int reports = 0;
    QObject counting; // ends the counting with the test
    QObject::connect(engine, &QMediaPlayer::errorOccurred, &counting,
                     [&](QMediaPlayer::Error e) { reports += e != QMediaPlayer::NoError ? 1 : 0; });
    BoxWatcher boxes;
    ClickVideoAndWait(main(), boxes);
    ASSERT_GE(boxes.Count(), 1) << "the damaged file was never reported";
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports >= 2; }, 15000)) << reports << " report(s) of the engine";
    EXPECT_EQ(boxes.Count(), 1) << boxes.Texts().join(" | ").toStdString();
    EXPECT_TRUE(QRegularExpression("^\\d+ \\S").match(boxes.Texts()[0]).hasMatch()) << boxes.Texts()[0].toStdString();
    EXPECT_EQ(boxes.Icons()[0], QMessageBox::Critical);
    EXPECT_FALSE(main().MediaPlayer1()->Widget()->isVisible());
    EXPECT_TRUE(main().IsLoaded());

    // A second try reports the damage again, once.
    boxes.Clear();
    reports = 0;
    ClickVideoAndWait(main(), boxes);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports >= 2; }, 15000)) << reports << " report(s) of the engine";
    EXPECT_EQ(boxes.Count(), 1) << boxes.Texts().join(" | ").toStdString();
    EXPECT_FALSE(main().MediaPlayer1()->Widget()->isVisible());
}
