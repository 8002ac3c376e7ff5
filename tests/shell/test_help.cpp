// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The help viewer: an existing page, a missing page, closing back to an
// unchanged caller.
#include "Button.h"
#include "Form.h"
#include "Language.h"
#include "ProgramScreen.h"
#include "RunTimeError.h"
#include "frmHelp.h"
#include "mdlGeneral.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A full-screen caller with some state of its own.
class frmCaller : public Form {
public:
    frmCaller() : Form(QStringLiteral("frmCaller")) {}
    QPointer<QLineEdit> txtInput;

protected:
    void Form_Load() override
    {
        Window()->setGeometry(0, 0, 800, 600);
        txtInput = new QLineEdit(Window());
        txtInput->setGeometry(20, 20, 200, 24);
    }
};

// A program folder with the viewer's background and two help pages.
class HelpViewer : public ::testing::Test {
protected:
    QTemporaryDir dir;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("Image"));
        QDir(dir.path()).mkpath(QStringLiteral("Help"));
        QImage bg(590, 480, QImage::Format_RGB32);
        bg.fill(QColor(0x20, 0x40, 0x70));
        ASSERT_TRUE(bg.save(dir.filePath(QStringLiteral("Image/frmhelp.bmp")), "BMP"));
        WritePage(QStringLiteral("map.htm"), QStringLiteral("Ο χάρτης της πόλης"));
        WritePage(QStringLiteral("2otelvor.htm"), QStringLiteral("Γενική βοήθεια"));
        g_AppPath = dir.path() + QLatin1Char('/');
        Form::Get<frmCaller>().Show();
        Form::Get<frmCaller>().txtInput->setText(QStringLiteral("κείμενο"));
    }
    void TearDown() override
    {
        Form::Get<frmHelp>().Unload();
        Form::Get<frmCaller>().Unload();
        ResetGeneralState();
    }

    void WritePage(const QString& name, const QString& heading)
    {
        QFile f(dir.filePath(QStringLiteral("Help/") + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><h1>%1</h1></body></html>")
                    .arg(heading)
                    .toUtf8());
    }

    struct Seen {
        bool loaded = false;
        bool modal = false;
        QRect geometry;
        QString caption;
        QString text;
        bool missing = false;
    };

    // Opens the viewer modally on page, records what it shows, then closes
    // it with a real click on its close button.
    Seen OpenAndClose(const QString& page)
    {
        Seen seen;
        auto& help = Form::Get<frmHelp>();
        help.FileName = page;
        QTimer::singleShot(0, [&] {
            seen.loaded = help.IsLoaded();
            if (!seen.loaded)
                return;
            seen.modal = QApplication::activeModalWidget() == help.Window();
            seen.geometry = help.Window()->geometry();
            seen.caption = help.lblCaption->text();
            seen.text = help.wbHelp->toPlainText();
            seen.missing = help.wbHelp->PageMissing();
            const QPoint closeAt = help.btnClose->geometry().center();
            QTest::mouseClick(help.Window()->windowHandle(), Qt::LeftButton, {}, closeAt);
        });
        help.Show(1);
        return seen;
    }
};

TEST_F(HelpViewer, ShowsThePageCentredOnTheCaller)
{
    const struct {
        QString page;
        QString expected;
    } cases[] = {
        {QStringLiteral("map.htm"), QStringLiteral("Ο χάρτης της πόλης")},
        // The toolbar names the page with other letter case than the file.
        {QStringLiteral("2oTelvor.htm"), QStringLiteral("Γενική βοήθεια")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page.toStdString());
        const Seen seen = OpenAndClose(c.page);
        ASSERT_TRUE(seen.loaded);
        EXPECT_TRUE(seen.modal);
        EXPECT_FALSE(seen.missing);
        EXPECT_TRUE(seen.text.contains(c.expected)) << seen.text.toStdString();
        EXPECT_EQ(seen.caption, QStringLiteral("Βοήθεια"));
        // The size of its picture, centred on the 800 by 600 caller.
        EXPECT_EQ(seen.geometry, QRect(105, 60, 590, 480));
        EXPECT_FALSE(Form::Get<frmHelp>().IsLoaded());
    }
}

// Without a mouse: the arrow keys go through the page, the close icon is
// named and takes the focus, and Escape closes the viewer; to a screen
// reader the viewer is a dialog.
TEST_F(HelpViewer, CloseIconIsNamedAndEscapeCloses)
{
    auto& help = Form::Get<frmHelp>();
    help.FileName = QStringLiteral("map.htm");
    QString closeName;
    QAccessible::Role role = QAccessible::NoRole;
    Qt::FocusPolicy closeFocus = Qt::NoFocus;
    bool escapeClosed = false;
    bool cursorMoved = false;
    QTimer::singleShot(0, [&] {
        if (!help.IsLoaded())
            return;
        QAccessibleInterface* close = QAccessible::queryAccessibleInterface(help.btnClose.data());
        closeName = close ? close->text(QAccessible::Name) : QString();
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(help.Window());
        role = window ? window->role() : QAccessible::NoRole;
        closeFocus = help.btnClose->focusPolicy();
        // The arrow keys move a text cursor through the page, which a
        // screen reader follows and reads.
        const int before = help.wbHelp->textCursor().position();
        QTest::keyClick(help.wbHelp.data(), Qt::Key_Right);
        cursorMoved = help.wbHelp->textCursor().position() == before + 1;
        QTest::keyClick(help.wbHelp.data(), Qt::Key_Escape);
        escapeClosed = !help.IsLoaded();
        if (help.IsLoaded())
            help.Unload();
    });
    help.Show(1);
    EXPECT_EQ(closeName, QStringLiteral("Κλείσιμο"));
    EXPECT_NE(closeFocus, Qt::NoFocus);
    EXPECT_EQ(role, QAccessible::Dialog);
    EXPECT_TRUE(cursorMoved);
    EXPECT_TRUE(escapeClosed);
}

// Opened from a small window near an edge, the viewer still lies wholly on
// the screen, its close button within reach.
TEST_F(HelpViewer, StaysOnTheScreenWhenTheCallerIsNearAnEdge)
{
    const QRect area = ProgramScreenRect();
    const struct {
        const char* what;
        QRect caller;
        QPoint expected;
    } cases[] = {
        {"bottom right",
         {area.right() + 1 - 240, area.bottom() + 1 - 220, 240, 220},
         {area.right() + 1 - 590, area.bottom() + 1 - 480}},
        {"top left", {area.left(), area.top(), 200, 150}, area.topLeft()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Form::Get<frmCaller>().Window()->setGeometry(c.caller);
        const Seen seen = OpenAndClose(QStringLiteral("map.htm"));
        ASSERT_TRUE(seen.loaded);
        EXPECT_EQ(seen.geometry, QRect(c.expected, QSize(590, 480)));
    }
}

TEST_F(HelpViewer, MissingPageShowsOurNoticeAndStillCloses)
{
    const Seen seen = OpenAndClose(QStringLiteral("nosuchpage.htm"));
    ASSERT_TRUE(seen.loaded);
    EXPECT_TRUE(seen.missing);
    EXPECT_TRUE(seen.text.contains(QStringLiteral("Η σελίδα δεν βρέθηκε"))) << seen.text.toStdString();
    EXPECT_TRUE(seen.text.contains(QStringLiteral("nosuchpage.htm")));
    EXPECT_FALSE(Form::Get<frmHelp>().IsLoaded());
}

TEST_F(HelpViewer, ClosingReturnsToAnUnchangedCaller)
{
    auto& caller = Form::Get<frmCaller>();
    const std::vector<Form*> before = Forms();
    const QRect geometry = caller.Window()->geometry();
    OpenAndClose(QStringLiteral("map.htm"));
    EXPECT_EQ(Forms(), before);
    EXPECT_TRUE(caller.IsLoaded());
    EXPECT_TRUE(caller.Window()->isVisible());
    EXPECT_EQ(caller.Window()->geometry(), geometry);
    EXPECT_EQ(caller.txtInput->text(), QStringLiteral("κείμενο"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// In English the viewer shows the English page and background where there
// are English ones, and the Greek ones where the language has none.
TEST_F(HelpViewer, EnglishPagesFallBackToTheGreekOnes)
{
    QDir(dir.path()).mkpath(QStringLiteral("Help/en"));
    QDir(dir.path()).mkpath(QStringLiteral("Image/en"));
    WritePage(QStringLiteral("en/map.htm"), QStringLiteral("The town map"));
    QImage bg(590, 480, QImage::Format_RGB32);
    bg.fill(QColor(0x70, 0x20, 0x20));
    ASSERT_TRUE(bg.save(dir.filePath(QStringLiteral("Image/en/frmhelp.bmp")), "BMP"));
    const struct {
        const char* language;
        QString page;
        QString expected;
        QColor background;
    } cases[] = {
        {"en", QStringLiteral("map.htm"), QStringLiteral("The town map"), QColor(0x70, 0x20, 0x20)},
        {"en", QStringLiteral("2oTelvor.htm"), QStringLiteral("Γενική βοήθεια"), QColor(0x70, 0x20, 0x20)},
        {"el", QStringLiteral("map.htm"), QStringLiteral("Ο χάρτης της πόλης"), QColor(0x20, 0x40, 0x70)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.page.toStdString());
        SetUiLanguage(QLatin1String(c.language));
        auto& help = Form::Get<frmHelp>();
        QColor background;
        QTimer::singleShot(0, [&] {
            if (help.IsLoaded())
                background = help.Picture().pixelColor(300, 10);
        });
        const Seen seen = OpenAndClose(c.page);
        ASSERT_TRUE(seen.loaded);
        EXPECT_FALSE(seen.missing);
        EXPECT_TRUE(seen.text.contains(c.expected)) << seen.text.toStdString();
        EXPECT_EQ(background, c.background);
    }
    SetUiLanguage(QStringLiteral("el"));
}

TEST_F(HelpViewer, MissingBackgroundIsARunTimeError)
{
    QFile::remove(dir.filePath(QStringLiteral("Image/frmhelp.bmp")));
    auto& help = Form::Get<frmHelp>();
    help.FileName = QStringLiteral("map.htm");
    try {
        help.Show(1);
        FAIL() << "loading without its picture must fail";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.Number(), ErrNo::FileNotFound);
    }
    EXPECT_FALSE(help.IsLoaded());
}

}

TEST(HelpBrowserPage, HugeTableSpansAreLimitedAndTheRestKept)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A damaged page: spans that would take the layout minutes, next to
    // small ones and text in another encoding that must stay as they are.
    f.write("<table><tr><td colspan=\"99999\" rowspan='7'>\xca\xe1\xeb</td>"
            "<td ROWSPAN = 123456789012>x</td><td colspan=3>y</td></tr></table>");
    f.close();
    HelpBrowser browser;
    const QByteArray page = browser.loadResource(QTextDocument::HtmlResource, QUrl::fromLocalFile(path)).toByteArray();
    EXPECT_EQ(page,
              QByteArray("<table><tr><td colspan=\"100\" rowspan='7'>\xca\xe1\xeb</td>"
                         "<td ROWSPAN = 100>x</td><td colspan=3>y</td></tr></table>"));
}
