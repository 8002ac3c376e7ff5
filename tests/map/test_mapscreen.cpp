// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The map screen and its layer chooser.
#include "BoxWatcher.h"
#include "ProgramFixture.h"
#include "Button.h"
#include "DisplayMode.h"
#include "HotSpot.h"
#include "Form.h"
#include "frmMain.h"
#include "frmMap.h"
#include "frmMapType.h"
#include "frmChooseAction.h"
#include "mdlGeneral.h"
#include "ProgramFlow.h"
#include "mdlMAIN.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <functional>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {
class MapScreen : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        emit Form::Get<frmMain>().Image1->Click();
        QTest::qWait(20); // the map screen becomes active
    }
    frmMap& map() { return Form::Get<frmMap>(); }
    frmMapType& chooser() { return Form::Get<frmMapType>(); }
    QImage shownMap() { return map().PictureRegion1->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }
    static QImage mapFile(const QString& name)
    {
        return QImage(QString(TELVOR2_PROGRAM_DIR) + "/Image/Maps/" + name).convertToFormat(QImage::Format_RGB32);
    }
    void openChooser() { emit map().btnCreateMap->Click(); }
};
}

TEST_F(MapScreen, FirstOpeningShowsBuildingsOnly)
{
    EXPECT_EQ(map().lblCaption->text(), "Δημιουργία χάρτη");
    EXPECT_EQ(shownMap(), mapFile("ktiria.bmp"));
    openChooser();
    ASSERT_TRUE(chooser().IsLoaded());
    EXPECT_TRUE(chooser().CheckMap[0]->isChecked());
    EXPECT_FALSE(chooser().CheckMap[1]->isChecked());
    EXPECT_FALSE(chooser().CheckMap[2]->isChecked());
    EXPECT_EQ(map().lblExplain->text(), "Δημιουργία Χάρτη");
}

TEST_F(MapScreen, BoxesChangeLayersAndMapAtOnce)
{
    openChooser();
    const struct {
        int box;
        bool tick;
        int layers;
        const char* file;
    } steps[] = {
        {1, true, 3, "ktiria_zones.bmp"},
        {2, true, 7, "super_zones_ktiria.bmp"},
        {0, false, 6, "super_zones.bmp"},
        {1, false, 4, "super.bmp"},
    };
    for (const auto& s : steps) {
        chooser().CheckMap[s.box]->setChecked(s.tick);
        EXPECT_EQ(g_MapLayers, s.layers) << s.file;
        EXPECT_EQ(shownMap(), mapFile(s.file)) << s.file;
    }
}

TEST_F(MapScreen, UntickingTheLastBoxShowsTheMessageAndTheChooserStays)
{
    g_MapLayers = 4;
    map().LoadMap();
    openChooser();
    QTest::qWait(20);
    ASSERT_TRUE(chooser().IsLoaded());
    // The pupil clicks the last ticked box; the real message box takes the
    // focus from the chooser, and the watcher presses its OK.
    BoxWatcher boxes;
    QTest::mouseClick(chooser().CheckMap[2], Qt::LeftButton);
    QTest::qWait(50); // let any deferred deletion run
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Texts()[0], "Παρακαλώ επιλέξτε τουλάχιστον μία επιλογή");
    EXPECT_EQ(g_MapLayers, 4);
    EXPECT_EQ(shownMap(), mapFile("super.bmp"));
    // The chooser is still there, as the pupil left it, and still works.
    ASSERT_TRUE(chooser().IsLoaded());
    EXPECT_FALSE(chooser().CheckMap[2]->isChecked());
    QTest::mouseClick(chooser().CheckMap[1], Qt::LeftButton);
    EXPECT_EQ(g_MapLayers, 2);
    EXPECT_EQ(shownMap(), mapFile("zones.bmp"));
    // Reopened, it shows the layers in force.
    chooser().Unload();
    openChooser();
    EXPECT_FALSE(chooser().CheckMap[0]->isChecked());
    EXPECT_TRUE(chooser().CheckMap[1]->isChecked());
}

TEST_F(MapScreen, LoadingTheBoxesIsNoClick)
{
    g_MapLayers = 5;
    const QImage before = shownMap();
    openChooser();
    EXPECT_EQ(g_MapLayers, 5);
    EXPECT_EQ(shownMap(), before); // loading did not reload the map
    EXPECT_TRUE(chooser().CheckMap[0]->isChecked());
    EXPECT_FALSE(chooser().CheckMap[1]->isChecked());
    EXPECT_TRUE(chooser().CheckMap[2]->isChecked());
}

TEST_F(MapScreen, ChooserSitsBesideTheButtonsInsideTheScreen)
{
    openChooser();
    QTest::qWait(10);
    const QRect g = chooser().Window()->frameGeometry();
    EXPECT_EQ(g.size(), QSize(335, 140));
    EXPECT_EQ(g.right() + 1, 800 - 10); // right edge 10 pixels inside
    EXPECT_EQ(g.bottom() + 1, 445 + 45); // bottom on btnCreateMap's bottom
}

TEST_F(MapScreen, EscapeOrLosingTheFocusClosesTheChooser)
{
    openChooser();
    QTest::keyClick(chooser().Window(), Qt::Key_Escape);
    EXPECT_FALSE(chooser().IsLoaded());
    openChooser();
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(chooser().Window(), &deactivate);
    EXPECT_FALSE(chooser().IsLoaded());
    EXPECT_TRUE(map().IsLoaded());
}

TEST_F(MapScreen, EnterOrSpaceOnBackReturnsToTheMainScreen)
{
    for (const bool enter : {true, false}) {
        map().btnBack->setFocus();
        if (enter)
            QTest::keyClick(map().btnBack, Qt::Key_Return);
        else
            QTest::keyClick(map().btnBack, Qt::Key_Space);
        EXPECT_FALSE(map().IsLoaded()) << enter;
        EXPECT_TRUE(Form::Get<frmMain>().IsLoaded()) << enter;
        emit Form::Get<frmMain>().Image1->Click();
    }
}

TEST_F(MapScreen, MouseOverControlsExplainsThem)
{
    emit map().btnBack->MouseMove(0, 0, 0, 0);
    EXPECT_EQ(map().lblExplain->text(), "Βοήθεια");
    EXPECT_EQ(map().lblExplain2->text(), "Πατήστε για να πάτε στην προηγούμενη φόρμα");
    // Over the map itself, then over the bare window. The moves go to the
    // map screen's own window, as the window system sends them to the window
    // on top; the offscreen platform would find the backdrop at a cursor
    // position, since it keeps no stacking order.
    QWindow* window = map().Window()->windowHandle();
    QTest::mouseMove(window, map().PictureRegion1->mapTo(map().Window(), QPoint(200, 200)));
    QTest::qWait(10);
    EXPECT_EQ(map().lblExplain->text(), "Βοήθεια");
    EXPECT_EQ(map().lblExplain2->text(), "Παρουσίαση του χάρτη εργασίας");
    QTest::mouseMove(window, QPoint(520, 30));
    QTest::qWait(10);
    EXPECT_EQ(map().lblExplain2->text(), "");
    emit map().btnAnalyse->Click();
    EXPECT_EQ(map().lblExplain->text(), "Ανάλυση");
    EXPECT_EQ(map().lblExplain2->text(), "Επιλέξτε την παράμετρο με την οποία θα ασχοληθείτε");
}

// Clicks and keys the window system had addressed to the map screen's
// controls before the screen closed (a pupil clicking on while «Επιστροφή»
// is carried out) reach a window that is only waiting to be deleted. They
// must neither open a chooser nor load the map screen again unseen: a
// loaded but hidden screen would keep the program running with no window.
TEST_F(MapScreen, EventsForAClosedScreensControlsAreDropped)
{
    struct Case {
        const char* what;
        std::function<void(frmMap&)> close;
        std::function<void(frmMap&)> act;
    };
    const auto back = [](frmMap& m) { QTest::mouseClick(m.btnBack, Qt::LeftButton); };
    const Case cases[] = {
        {"click on Ανάλυση", back, [](frmMap& m) { QTest::mouseClick(m.btnAnalyse, Qt::LeftButton); }},
        {"click on Δημιουργία χάρτη", back, [](frmMap& m) { QTest::mouseClick(m.btnCreateMap, Qt::LeftButton); }},
        {"Enter on Ανάλυση", back, [](frmMap& m) { QTest::keyClick(m.btnAnalyse, Qt::Key_Return); }},
        {"double click on Επιστροφή", back, [](frmMap& m) { QTest::mouseDClick(m.btnBack, Qt::LeftButton); }},
    };
    for (const Case& c : cases) {
        frmMap& m = map();
        ASSERT_TRUE(m.IsLoaded()) << c.what;
        const QPointer<QWidget> stale = m.Window();
        c.close(m);
        ASSERT_FALSE(m.IsLoaded()) << c.what;
        ASSERT_TRUE(stale) << c.what << ": the closed window is deleted only when the program is idle";
        c.act(m);
        EXPECT_FALSE(m.IsLoaded()) << c.what;
        EXPECT_FALSE(chooser().IsLoaded()) << c.what;
        EXPECT_FALSE(Form::Get<frmChooseAction>().IsLoaded()) << c.what;
        ASSERT_EQ(Forms().size(), 1u) << c.what;
        EXPECT_EQ(Forms()[0], &Form::Get<frmMain>()) << c.what;
        emit Form::Get<frmMain>().Image1->Click();
        QTest::qWait(20);
    }

    // A box of the layer chooser ticked after Escape closed it.
    BoxWatcher messages;
    openChooser();
    const QPointer<QCheckBox> box = chooser().CheckMap[0];
    QTest::keyClick(chooser().Window(), Qt::Key_Escape);
    ASSERT_FALSE(chooser().IsLoaded());
    ASSERT_TRUE(box);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(chooser().IsLoaded());
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(g_MapLayers, 1);
    EXPECT_EQ(messages.Count(), 0) << messages.Texts().join(" | ").toStdString();
}
