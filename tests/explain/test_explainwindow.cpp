// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame every explaining window shares, on a window that builds nothing
// but its own table: the background picture sizes it, its caption is its
// title, the close icon sits at the end of the title band, it opens in the
// middle of the window that opened it with the keyboard on its content, and
// the close icon (clicked or by keys) and Escape close it, giving the
// keyboard back to the opener.
#include "Button.h"
#include "ExplainParts.h"
#include "ExplainWindow.h"
#include "mdlGeneral.h"

#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

class frmSample : public ExplainWindow {
public:
    frmSample() : ExplainWindow(QStringLiteral("frmSample"), {QStringLiteral("\\Image\\frmExperiments.bmp")}) {}
    QPointer<QTableWidget> tblSample;

protected:
    void Explain_Load(FormWindow* w) override
    {
        SetCaption(QStringLiteral("Δείγμα"));
        tblSample = explain::Table(w, {16, 36, 300, 100}, {QStringLiteral("Α"), QStringLiteral("Β")}, 2, {50, 50});
        tblSample->setFocus();
    }
};

// The window that opens it, away from the screen's middle.
class frmOpener : public Form {
public:
    frmOpener() : Form(QStringLiteral("frmOpener")) {}

protected:
    void Form_Load() override { Window()->setGeometry(40, 30, 700, 500); }
};

TEST(ExplainWindow, FrameAroundAWindowsOwnContent)
{
    g_AppPath = QStringLiteral(TELVOR2_PROGRAM_DIR "/");
    auto& opener = Form::Get<frmOpener>();
    opener.Show();
    QApplication::setActiveWindow(opener.Window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(opener.Window()));

    auto& sample = Form::Get<frmSample>();
    const struct {
        const char* name;
        std::function<void()> close;
    } ways[] = {
        {"the close icon clicked",
         [&] {
             QTest::mouseClick(sample.btnClose.data(), Qt::LeftButton, {}, {8, 8});
         }},
        {"Enter on the close icon",
         [&] {
             sample.btnClose->setFocus();
             QTest::keyClick(sample.btnClose.data(), Qt::Key_Return);
         }},
        {"Space on the close icon",
         [&] {
             sample.btnClose->setFocus();
             QTest::keyClick(sample.btnClose.data(), Qt::Key_Space);
         }},
        {"Escape in the table", [&] { QTest::keyClick(sample.tblSample.data(), Qt::Key_Escape); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        bool closed = false;
        QTimer::singleShot(0, [&] {
            FormWindow* w = sample.Window();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w));
            EXPECT_FALSE(sample.Picture().isNull());
            EXPECT_EQ(w->size(), sample.Picture().size());
            EXPECT_EQ(sample.Title(), QStringLiteral("Δείγμα"));
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Δείγμα"));
            ASSERT_TRUE(sample.lblCaption && sample.btnClose);
            EXPECT_EQ(sample.lblCaption->text(), QStringLiteral("Δείγμα"));
            EXPECT_EQ(sample.btnClose->geometry(), QRect(w->width() - 22, 3, 16, 16));
            EXPECT_LT(sample.lblCaption->geometry().right(), sample.btnClose->x());
            const QPoint offCentre = w->frameGeometry().center() - opener.Window()->frameGeometry().center();
            EXPECT_LE(offCentre.manhattanLength(), 2) << "in the middle of the opener";
            EXPECT_EQ(QApplication::focusWidget(), sample.tblSample.data());
            way.close();
            closed = !sample.IsLoaded();
            if (sample.IsLoaded())
                sample.Unload();
        });
        sample.Show(1);
        EXPECT_TRUE(closed);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == opener.Window(); }))
            << "the keyboard goes back to the opener";
    }
    opener.Unload();
}

} // namespace
