// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The action chooser of the map screen and the question before a
// store-category analysis: the shared state a choice leaves, the analysis
// screen opened modally, keys, closing on focus loss and placement.
#include "ProgramFixture.h"
#include "NoDisplay.h"
#include "BoxWatcher.h"
#include "Button.h"
#include "Connection.h"
#include "DisplayMode.h"
#include "Form.h"
#include "ProgramScreen.h"
#include "HotSpot.h"
#include "dataEnv.h"
#include "frmAnalyze.h"
#include "frmChooseAction.h"
#include "frmMain.h"
#include "frmMap.h"
#include "frmQuestion1.h"
#include "mdlGeneral.h"
#include "ProgramFlow.h"
#include "mdlMAIN.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {
// What the analysis screen saw while it was open.
struct Seen {
    bool opened = false;
    bool modal = false;
    // Starts true so that a snapshot which was never taken cannot pass the EXPECT_FALSE checks on
    // the chooser and the question.
    bool chooserLoaded = true;
    bool questionLoaded = true;
    // -1 marks a value that was never read. The tests expect 0 or more, so a missing snapshot
    // fails each equality check.
    int analyzeType = -1, subType = -1, gAnalyzeType = -1, gSubType = -1;
};

// Every test starts on the map screen. SetUp clicks the main screen's picture and waits until the
// map window is active, so the helpers can reach its buttons.
class ChooseAction : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        emit Form::Get<frmMain>().Image1->Click();
        ASSERT_TRUE(QTest::qWaitForWindowActive(map().Window()));
    }
    // These accessors are static so that the capture-less lambdas in the tests, such as [i] { emit
    // chooser()... }, can call them without capturing this.
    static frmMap& map() { return Form::Get<frmMap>(); }
    static frmChooseAction& chooser() { return Form::Get<frmChooseAction>(); }
    static frmQuestion1& question() { return Form::Get<frmQuestion1>(); }
    static frmAnalyze& analyze() { return Form::Get<frmAnalyze>(); }

    void openChooser()
    {
        // openChooser returns only once the chooser is loaded and holds the active window, so
        // later focus changes and key presses reach it.
        emit map().btnAnalyse->Click();
        ASSERT_TRUE(chooser().IsLoaded());
        ASSERT_TRUE(QTest::qWaitForWindowActive(chooser().Window()));
    }

    // Runs act (which makes a choice) and returns what the analysis screen
    // saw once it was open; the question, when asked, gets the given answer.
    Seen choose(const std::function<void()>& act, int answer = -1)
    {
        Seen seen;
        // The choice opens the question or the analysis modally inside act. This 5-millisecond
        // timer fires within their event loops and plays the pupil's part there.
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // The question is handled before the analysis, since it runs first. An answer of -1
            // leaves it untouched, for choices that are not expected to ask it.
            if (question().IsModalRunning() && answer >= 0) {
                EXPECT_TRUE(QTest::qWaitForWindowActive(question().Window()));
                emit question().btnAn[answer]->Click();
                return;
            }
            // The !seen.opened check takes the snapshot only once, at the first tick that finds
            // the analysis running modally. Clicking btnBack then closes the analysis so that act
            // can return.
            if (analyze().IsModalRunning() && !seen.opened) {
                seen.opened = true;
                seen.modal = analyze().Window()->isModal();
                seen.chooserLoaded = chooser().IsLoaded();
                seen.questionLoaded = question().IsLoaded();
                seen.analyzeType = analyze().m_Choice.type;
                seen.subType = analyze().m_Choice.subType;
                seen.gAnalyzeType = g_AnalyzeType;
                seen.gSubType = g_SubType;
                emit analyze().btnBack->Click();
            }
        });
        poll.start();
        act();
        // The timer is stopped before returning because its lambda holds seen and answer by
        // reference.
        poll.stop();
        return seen;
    }
};
}

TEST_F(ChooseAction, EachChoiceOpensTheAnalysisWithItsParameter)
{
    // Choice 2 is left out because it asks the question first, and
    // StoreCategoryAsksTheQuestionFirst covers it.
    for (int i : {0, 1, 3, 4}) {
        openChooser();
        const Seen seen = choose([i] { emit chooser().btnEpiloges[i]->Click(); });
        ASSERT_TRUE(seen.opened) << i;
        EXPECT_TRUE(seen.modal) << i;
        EXPECT_FALSE(seen.chooserLoaded) << i;
        EXPECT_FALSE(seen.questionLoaded) << i;
        EXPECT_EQ(seen.analyzeType, i);
        // For these choices the analysis' own subType stays 0, while g_SubType takes the button's
        // index, just like g_AnalyzeType.
        EXPECT_EQ(seen.subType, 0) << i;
        EXPECT_EQ(seen.gAnalyzeType, i);
        EXPECT_EQ(seen.gSubType, i);
        // Back on the map screen, which stayed loaded beneath.
        EXPECT_FALSE(analyze().IsLoaded()) << i;
        EXPECT_TRUE(map().IsLoaded()) << i;
        EXPECT_TRUE(QTest::qWaitForWindowActive(map().Window())) << i;
    }
}

TEST_F(ChooseAction, StoreCategoryAsksTheQuestionFirst)
{
    // Answer 1 runs before 0, so the second pass shows that m_Answer follows each click rather
    // than keeping the first pass's value.
    for (int answer : {1, 0}) {
        openChooser();
        const Seen seen = choose([] { emit chooser().btnEpiloges[2]->Click(); }, answer);
        ASSERT_TRUE(seen.opened) << answer;
        EXPECT_FALSE(seen.questionLoaded);
        EXPECT_EQ(question().m_Answer, answer);
        EXPECT_EQ(seen.analyzeType, 2);
        // Here the answer becomes the analysis' subType, while g_SubType still takes the button's
        // index, 2.
        EXPECT_EQ(seen.subType, answer);
        EXPECT_EQ(seen.gAnalyzeType, 2);
        EXPECT_EQ(seen.gSubType, 2);
    }
}

TEST_F(ChooseAction, EnterAndSpaceChooseTheFocusedButton)
{
    openChooser();
    Seen seen = choose([] {
        chooser().btnEpiloges[1]->setFocus();
        QTest::keyClick(chooser().btnEpiloges[1], Qt::Key_Return);
    });
    EXPECT_TRUE(seen.opened);
    EXPECT_EQ(seen.analyzeType, 1);

    openChooser();
    seen = choose([] {
        Button* b = chooser().btnEpiloges[4];
        b->setFocus();
        // Press and release are sent separately so that the check between them can run while Space
        // is still held.
        QTest::keyPress(b, Qt::Key_Space);
        EXPECT_TRUE(chooser().IsLoaded()); // nothing happens before the release
        QTest::keyRelease(b, Qt::Key_Space);
    });
    EXPECT_TRUE(seen.opened);
    EXPECT_EQ(seen.analyzeType, 4);
}

TEST_F(ChooseAction, LosingTheFocusClosesItWithoutAChoice)
{
    // These values are set before opening so that, if they are unchanged afterwards, the closing
    // is shown to have made no choice.
    g_AnalyzeType = 3;
    g_SubType = 1;
    openChooser();
    // Activating the map takes the focus from the chooser.
    map().Window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(map().Window()));
    // The short wait lets a deferred unload run before the checks.
    QTest::qWait(10);
    EXPECT_FALSE(chooser().IsLoaded());
    EXPECT_FALSE(analyze().IsLoaded());
    EXPECT_EQ(g_AnalyzeType, 3);
    EXPECT_EQ(g_SubType, 1);
}

TEST_F(ChooseAction, OpensBesideTheButtonsAndKeepsOnScreen)
{
    openChooser();
    const QWidget* w = chooser().Window();
    EXPECT_EQ(w->size(), QSize(249, 230));
    EXPECT_EQ(chooser().Label1->text(), "Επιλογές");
    // Placed at the buttons' column (604) it would overhang the 800-pixel
    // screen, so it ends 10 pixels inside the edge; its bottom lies on the
    // bottom of the create-map button (445 + 45).
    EXPECT_EQ(w->x(), 800 - 249 - 10);
    EXPECT_EQ(w->y() + w->height(), 490);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(chooser().btnEpiloges[i]->geometry(), QRect(22, QList{34, 71, 107, 144, 181}[i], 205, 30)) << i;
}

TEST_F(ChooseAction, QuestionTakesItsPictureSizeAndSitsCentred)
{
    // m_Answer is preset to 1, so reading 0 afterwards shows that the click on btnAn[0] stored it.
    question().m_Answer = 1;
    // Show blocks while the question runs, so the checks are queued on a zero-delay timer that
    // runs inside its loop. They end by clicking the first answer, which closes the question.
    QTimer::singleShot(0, [] {
        QWidget* w = question().Window();
        EXPECT_EQ(w->size(), question().Picture().size());
        EXPECT_EQ(w->size(), QSize(460, 150));
        const QRect screen = ProgramScreenRect();
        // The comparison uses ProgramScreenRect's centre rather than a fixed point.
        EXPECT_EQ(w->geometry().center(), screen.center());
        EXPECT_EQ(question().lblCaption->text(), "Εξυπηρέτηση");
        EXPECT_EQ(question().Label2->text(), "Υπολογισμός Εξυπηρέτησης σύμφωνα με");
        emit question().btnAn[0]->Click();
    });
    question().Show(1);
    EXPECT_FALSE(question().IsLoaded());
    EXPECT_EQ(question().m_Answer, 0);
}

TEST_F(ChooseAction, AnalysisThatCannotReadItsDataLeavesThePupilOnTheMap)
{
    // The watcher is created before the click so that the error box is counted and its text
    // recorded.
    BoxWatcher boxes;
    // The fixture's temporary directory holds no such file, so the analysis cannot read its data.
    SetDatabaseFile(dir.path() + QStringLiteral("/gone.mdb"));
    openChooser();
    // This is a plain click without choose, because no analysis screen should ever run.
    emit chooser().btnEpiloges[0]->Click();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_TRUE(boxes.Texts()[0].startsWith("Η ανάλυση δεν μπόρεσε να ανοίξει")) << boxes.Texts()[0].toStdString();
    EXPECT_FALSE(analyze().IsLoaded());
    EXPECT_TRUE(map().IsLoaded());
    EXPECT_TRUE(QTest::qWaitForWindowActive(map().Window()));
    // Its pictures are back and it paints again.
    EXPECT_FALSE(map().Picture().isNull());
    EXPECT_FALSE(map().PictureRegion1->pixmap().isNull());
    EXPECT_TRUE(map().Window()->updatesEnabled());
    // The map screen still works: the chooser opens again.
    openChooser();
}

// Beneath the analysis screen the map screen holds neither its picture nor
// the map, and is not painted even when asked to; once the analysis closes
// it looks exactly as it did.
TEST_F(ChooseAction, TheCoveredMapScreenLetsItsPicturesGoAndComesBackTheSame)
{
    int paintsWhileCovered = 0;
    // The filter counts paint events that reach the map window. Returning false passes each event
    // on unchanged.
    struct PaintCounter : QObject {
        int& count;
        explicit PaintCounter(int& c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++count;
            return false;
        }
    } counter(paintsWhileCovered);
    bool coveredWithoutPictures = false;
    openChooser();
    // This is the reference image, taken while the map is uncovered, for comparison once it is
    // active again.
    const QImage before = map().Window()->grab().toImage();
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The measurement waits until the analysis is both modal and visible, so the map is truly
        // covered.
        if (!analyze().IsModalRunning() || !analyze().Window()->isVisible())
            return;
        // The timer is stopped first because the 50-millisecond wait below would otherwise let it
        // fire again.
        poll.stop();
        map().Window()->installEventFilter(&counter);
        // Updates are requested on both the window and the picture, so a covered map that still
        // painted would give a nonzero count.
        map().Window()->update();
        map().PictureRegion1->update();
        // qWait spins the event loop so that any requested paint would actually be delivered.
        QTest::qWait(50);
        map().Window()->removeEventFilter(&counter);
        coveredWithoutPictures = map().Picture().isNull() && map().PictureRegion1->pixmap().isNull();
        emit analyze().btnBack->Click();
    });
    poll.start();
    // The click returns only after btnBack has closed the analysis inside the timer.
    emit chooser().btnEpiloges[0]->Click();
    EXPECT_TRUE(coveredWithoutPictures);
    EXPECT_EQ(paintsWhileCovered, 0);
    ASSERT_FALSE(analyze().IsLoaded());
    ASSERT_TRUE(QTest::qWaitForWindowActive(map().Window()));
    EXPECT_TRUE(map().Window()->updatesEnabled());
    // A pixel-equal grab shows that the released pictures were restored exactly.
    EXPECT_EQ(map().Window()->grab().toImage(), before);
    EXPECT_FALSE(map().Picture().isNull());
}
