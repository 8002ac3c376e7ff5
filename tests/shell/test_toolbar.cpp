// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The bottom toolbar: pressed looks, the two program slots (first use,
// cancel, second use, Shift+Ctrl re-choosing, missing programs), and the
// help, main-screen and exit buttons through the screen registry.
#include "BarControl.h"
#include "BoxWatcher.h"
#include "Form.h"
#include "frmHelp.h"
#include "ProgramFlow.h"
#include "frmMain.h"
#include "mdlGeneral.h"
#include "mdlMAIN.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A full-screen screen other than frmMain that carries the toolbar, like
// the map screen.
class frmBarHost : public Form {
public:
    // A host screen whose toolbar the tests can reach directly through BarControl1.
    frmBarHost() : Form(QStringLiteral("frmBarHost")) {}
    QPointer<BarControl> BarControl1;

protected:
    // The 800x600 window puts the 51-pixel strip at y=549, as the layout test expects (600-51).
    void Form_Load() override
    {
        Window()->setGeometry(0, 0, 800, 600);
        // QPointer becomes null once the window and its child bar are destroyed on unload, instead
        // of being left pointing at a deleted bar.
        BarControl1 = new BarControl(Window());
    }
};

// A small pop-up loaded over it.
class frmPopup : public Form {
public:
    frmPopup() : Form(QStringLiteral("frmPopup")) {}

protected:
    void Form_Load() override { Window()->setGeometry(100, 100, 200, 100); }
};

// One call to the fake process starter, kept so tests can check the exact program path and
// arguments.
struct Started {
    QString program;
    QStringList arguments;
};

class Toolbar : public ::testing::Test {
protected:
    QTemporaryDir programDir;
    QTemporaryDir settingsDir;
    QTemporaryDir programsDir; // outside programs the slots may start

    // What the fakes saw.
    QStringList chooserFilters;
    // What the fake chooser returns next: a path, or nullopt to act as a cancelled dialog.
    std::optional<QString> nextChoice;
    // Runs inside the fake chooser, so a test can look at the toolbar while the choice is still
    // open.
    std::function<void()> whileChoosing;
    std::vector<Started> started;
    BoxWatcher messages; // answers the real message boxes

    void SetUp() override
    {
        ASSERT_TRUE(programDir.isValid() && settingsDir.isValid() && programsDir.isValid());
        // The toolbar reports its help and home buttons to the program's flow.
        InstallProgramFlow();
        // Both settings formats point to a temporary folder, so Store and StoredProgram never
        // touch the real user's settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());

        QDir(programDir.path()).mkpath(QStringLiteral("Image"));
        QDir(programDir.path()).mkpath(QStringLiteral("Help"));
        // Plain-colour pictures stand in for the screens' backgrounds: 800x600 for the main screen
        // and 590x480 for the help viewer.
        SavePicture(QStringLiteral("Image/frmmain.bmp"), {800, 600}, Qt::darkGreen);
        SavePicture(QStringLiteral("Image/frmhelp.bmp"), {590, 480}, Qt::darkBlue);
        QFile page(programDir.filePath(QStringLiteral("Help/2oTelvor.htm")));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        // The Greek heading is what the help test later looks for in the viewer's text.
        page.write(QStringLiteral("<html><body><h1>Γενική βοήθεια</h1></body></html>").toUtf8());
        page.close();
        g_AppPath = programDir.path() + QLatin1Char('/');
        // Each of the five pressed pictures gets its own colour, so ButtonPicture(i) can only
        // match the picture for index i.
        const QColor looks[5] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta};
        for (int i = 0; i < 5; ++i) {
            g_BarPictures[i] = QImage(20, 20, QImage::Format_RGB32);
            g_BarPictures[i].fill(looks[i]);
        }

        // The fake chooser records the filter it was given, runs the test's hook and returns
        // nextChoice without showing a dialog.
        BarControl::SetProgramChooser([this](QWidget*, const QString& filter) {
            chooserFilters << filter;
            if (whileChoosing)
                whileChoosing();
            return nextChoice;
        });
        // The fake starter records every start and reports success, so no process is actually run.
        BarControl::SetProcessStarter([this](const QString& program, const QStringList& arguments) {
            started.push_back({program, arguments});
            return true;
        });
    }

    void TearDown() override
    {
        // Unloading walks from the last form to the first, because each Unload removes its form
        // from Forms() and going forwards would skip entries.
        for (int i = int(Forms().size()) - 1; i >= 0; --i)
            Forms()[size_t(i)]->Unload();
        ResetGeneralState();
    }

    void SavePicture(const QString& rel, QSize size, QColor color)
    {
        QImage img(size, QImage::Format_RGB32);
        img.fill(color);
        ASSERT_TRUE(img.save(programDir.filePath(rel), "BMP"));
    }

    // An executable file in a folder whose name has spaces.
    QString MakeProgram(const QString& name, bool executable = true)
    {
        // The script sits in a folder whose name has a space, so tests can check that the whole
        // path reaches the starter unchanged; without the execute bit it stands for a file that
        // cannot run.
        QDir(programsDir.path()).mkpath(QStringLiteral("My Programs"));
        const QString path = programsDir.filePath(QStringLiteral("My Programs/") + name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nexit 0\n");
        f.close();
        QFile::Permissions perms = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            perms |= QFile::ExeOwner;
        QFile::setPermissions(path, perms);
        return path;
    }

    // Writes the key the toolbar reads for a slot, for example "Programs/3Prg" for slot 3, in the
    // telvor2 settings.
    static void Store(int slot, const QString& path)
    {
        QSettings s(QStringLiteral("telvor2"), QStringLiteral("telvor2"));
        s.setValue(QStringLiteral("Programs/%1Prg").arg(slot), path);
    }

    // Showing the host screen loads it if needed, which creates the bar in Form_Load.
    BarControl& HostBar()
    {
        Form::Get<frmBarHost>().Show();
        return *Form::Get<frmBarHost>().BarControl1;
    }

    // QTest positions on a window handle are in window coordinates, so each button's centre is
    // mapped from the button to the bar's window.
    static QPoint AreaCentre(BarControl& bar, int i)
    {
        return bar.imgBtn(i)->mapTo(bar.window(), bar.imgBtn(i)->rect().center());
    }
    static void Press(BarControl& bar, int i, Qt::KeyboardModifiers mods = {})
    {
        QTest::mousePress(bar.window()->windowHandle(), Qt::LeftButton, mods, AreaCentre(bar, i));
    }
    static void Release(BarControl& bar, int i, Qt::KeyboardModifiers mods = {})
    {
        QTest::mouseRelease(bar.window()->windowHandle(), Qt::LeftButton, mods, AreaCentre(bar, i));
    }
    static void Click(BarControl& bar, int i, Qt::KeyboardModifiers mods = {})
    {
        QTest::mouseClick(bar.window()->windowHandle(), Qt::LeftButton, mods, AreaCentre(bar, i));
    }
};

TEST_F(Toolbar, LayoutOfTheStrip)
{
    BarControl& bar = HostBar();
    // The strip lies at the bottom of the 800x600 host, and the five button areas below are in the
    // bar's own coordinates.
    EXPECT_EQ(bar.geometry(), QRect(0, 549, 800, 51));
    const QRect areas[5] = {
        {19, 11, 101, 39}, {200, 10, 95, 44}, {386, 10, 52, 41}, {569, 10, 103, 41}, {739, 11, 53, 35}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(bar.imgBtn(i)->geometry(), areas[i]) << i;
}

TEST_F(Toolbar, PressShowsThePressedPictureUntilRelease)
{
    BarControl& bar = HostBar();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(bar.ButtonPicture(i).isNull());
        Press(bar, i);
        // While the mouse is held, button i shows its own pressed picture from g_BarPictures.
        EXPECT_EQ(bar.ButtonPicture(i), g_BarPictures[i]);
        // Released away from the button: the look returns, nothing happens.
        QTest::mouseRelease(bar.window()->windowHandle(), Qt::LeftButton, {}, QPoint(400, 300));
        EXPECT_TRUE(bar.ButtonPicture(i).isNull());
    }
    EXPECT_TRUE(chooserFilters.isEmpty());
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(Form::Get<frmBarHost>().IsLoaded());
}

TEST_F(Toolbar, FirstUseChoosesStoresAndStarts)
{
    BarControl& bar = HostBar();
    const QString program = MakeProgram(QStringLiteral("calc tool"));
    nextChoice = program;
    bool releasedWhileChoosing = false;
    // Records whether the pressed look was already cleared when the chooser opened.
    whileChoosing = [&] { releasedWhileChoosing = bar.ButtonPicture(2).isNull(); };
    Click(bar, 2);
    // The chooser gets exactly this filter text, and it is opened only once over the whole test.
    EXPECT_EQ(chooserFilters, QStringList{QStringLiteral("Applications (*.exe)|*.exe")});
    EXPECT_TRUE(releasedWhileChoosing);
    EXPECT_EQ(BarControl::StoredProgram(2), program);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, program); // the whole path, spaces and all
    EXPECT_TRUE(started[0].arguments.isEmpty());
    EXPECT_EQ(messages.Count(), 0);

    // Second use: at once, without the chooser.
    Click(bar, 2);
    EXPECT_EQ(chooserFilters.size(), 1);
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[1].program, program);
}

TEST_F(Toolbar, CancellingStoresAndStartsNothing)
{
    BarControl& bar = HostBar();
    nextChoice = std::nullopt;
    for (int slot : {2, 3}) {
        Click(bar, slot);
        EXPECT_TRUE(BarControl::StoredProgram(slot).isEmpty());
    }
    EXPECT_EQ(chooserFilters.size(), 2);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(messages.Count(), 0);
    // With nothing stored, GetShellProg(2) reports false.
    EXPECT_FALSE(bar.GetShellProg(2));
}

TEST_F(Toolbar, SlotThreePassesOurOwnArgumentsOn)
{
    BarControl& bar = HostBar();
    const QString program = MakeProgram(QStringLiteral("viewer"));
    Store(3, program);
    Click(bar, 3);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, program);
    // Slot three gets this program's own arguments without the first one, the program name.
    EXPECT_EQ(started[0].arguments, QCoreApplication::arguments().mid(1));
    EXPECT_TRUE(chooserFilters.isEmpty());
}

TEST_F(Toolbar, ShiftCtrlChoosesAnew)
{
    BarControl& bar = HostBar();
    const QString oldProgram = MakeProgram(QStringLiteral("old"));
    const QString newProgram = MakeProgram(QStringLiteral("new"));
    Store(3, oldProgram);

    nextChoice = newProgram;
    // Shift+Ctrl on a slot that already has a program opens the chooser, stores the new choice,
    // clears the pressed look and starts nothing.
    Click(bar, 3, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(chooserFilters.size(), 1);
    EXPECT_EQ(BarControl::StoredProgram(3), newProgram);
    EXPECT_TRUE(bar.ButtonPicture(3).isNull());
    EXPECT_TRUE(started.empty()); // the re-choosing press starts nothing

    // Cancelling a re-choice keeps the stored program.
    nextChoice = std::nullopt;
    Click(bar, 3, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(BarControl::StoredProgram(3), newProgram);

    // With Alt as well it is a plain click.
    Click(bar, 3, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // The count stays at 2 from the two Shift+Ctrl presses, because a plain click on a stored slot
    // starts the program at once.
    EXPECT_EQ(chooserFilters.size(), 2);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, newProgram);
}

TEST_F(Toolbar, AProgramThatCannotRunShowsTheErrorAndStaysStored)
{
    BarControl& bar = HostBar();
    // This path is never created, so it stands for a program that was deleted after it was stored.
    const QString gone = programsDir.filePath(QStringLiteral("My Programs/deleted tool"));
    const QString notExecutable = MakeProgram(QStringLiteral("notes.txt"), false);
    const struct {
        int slot;
        QString path;
        QString numberFirst;
    } cases[] = {
        {2, gone, QStringLiteral("53 ")},
        {3, notExecutable, QStringLiteral("5 ")},
        {2, programsDir.path(), QStringLiteral("5 ")}, // a folder
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // The watcher is cleared for each case, so the check for exactly one box counts only that
        // case's message.
        messages.Clear();
        Store(c.slot, c.path);
        Click(bar, c.slot);
        ASSERT_EQ(messages.Count(), 1);
        EXPECT_TRUE(messages.Texts()[0].startsWith(c.numberFirst)) << messages.Texts()[0].toStdString();
        EXPECT_TRUE(messages.Texts()[0].contains(c.path));
        // A failed start keeps the stored path, so the slot does not ask for a program again next
        // time.
        EXPECT_EQ(BarControl::StoredProgram(c.slot), c.path);
    }
    EXPECT_TRUE(started.empty());

    // The starter's own failure is reported the same way.
    BarControl::SetProcessStarter([](const QString&, const QStringList&) { return false; });
    messages.Clear();
    Store(2, MakeProgram(QStringLiteral("broken")));
    Click(bar, 2);
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_TRUE(messages.Texts()[0].startsWith(QStringLiteral("5 ")));
}

TEST_F(Toolbar, MainScreenButtonUnloadsTheOthersAndShowsMain)
{
    BarControl& bar = HostBar();
    Form::Get<frmPopup>().Show();
    // The main screen is not loaded beforehand, so this click has to load it as well as unload the
    // other screens.
    ASSERT_FALSE(Form::Get<frmMain>().IsLoaded());
    Click(bar, 1);
    EXPECT_FALSE(Form::Get<frmBarHost>().IsLoaded());
    EXPECT_FALSE(Form::Get<frmPopup>().IsLoaded());
    ASSERT_EQ(Forms().size(), 1u);
    EXPECT_EQ(Forms()[0], &Form::Get<frmMain>());
    EXPECT_TRUE(Form::Get<frmMain>().Window()->isVisible());
    EXPECT_EQ(messages.Count(), 0);
}

// The toolbar of the main screen (placed there by the screen itself, or
// here while it is not).
BarControl& MainBar()
{
    // Showing frmMain loads it; a bar is added only if the screen has not placed one of its own.
    auto& main = Form::Get<frmMain>();
    main.Show();
    auto* bar = main.Window()->findChild<BarControl*>();
    if (!bar)
        bar = new BarControl(main.Window());
    bar->show();
    return *bar;
}

TEST_F(Toolbar, OnTheMainScreenMainKeepsItAndExitUnloadsEverything)
{
    BarControl& bar = MainBar();
    Form::Get<frmPopup>().Show();
    Click(bar, 1);
    ASSERT_EQ(Forms().size(), 1u);
    EXPECT_EQ(Forms()[0], &Form::Get<frmMain>());

    Form::Get<frmBarHost>().Show();
    // frmMain is still loaded, so MainBar() finds the same bar instead of making a second one.
    Click(MainBar(), 4);
    EXPECT_TRUE(Forms().empty());
    EXPECT_EQ(messages.Count(), 0);
}

TEST_F(Toolbar, HelpButtonOpensTheGeneralHelpPage)
{
    BarControl& bar = MainBar();
    bool shown = false;
    QString page;
    QString text;
    // The zero-delay timer fires inside the help viewer's modal wait; it checks that the viewer is
    // loaded and modal, reads its page and text, then unloads it so the click can return.
    QTimer::singleShot(0, [&] {
        auto& help = Form::Get<frmHelp>();
        shown = help.IsLoaded() && QApplication::activeModalWidget() == help.Window();
        if (!help.IsLoaded())
            return;
        page = help.FileName;
        text = help.wbHelp->toPlainText();
        help.Unload();
    });
    Click(bar, 0);
    EXPECT_TRUE(shown);
    EXPECT_EQ(page, QStringLiteral("2oTelvor.htm"));
    EXPECT_TRUE(text.contains(QStringLiteral("Γενική βοήθεια")));
    EXPECT_FALSE(Form::Get<frmHelp>().IsLoaded());
    EXPECT_TRUE(Form::Get<frmMain>().IsLoaded());

    // A viewer that cannot load is reported, and the program goes on.
    QFile::remove(programDir.filePath(QStringLiteral("Image/frmhelp.bmp")));
    Click(bar, 0);
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_TRUE(messages.Texts()[0].startsWith(QStringLiteral("53 "))) << messages.Texts()[0].toStdString();
    EXPECT_TRUE(Form::Get<frmMain>().IsLoaded());
}

}
