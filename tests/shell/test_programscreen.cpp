// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's screen (the 800x600 area every placement rule works in) and
// the titles the window system shows for each screen. The display server's
// mode switch and monitor size are the only stand-ins: the screens, their
// placement and the start-up are the program's own.
#include "ScenarioCopy.h"
#include "Application.h"
#include "Connection.h"
#include "DisplayMode.h"
#include "Form.h"
#include "ProgramScreen.h"
#include "StartOptions.h"
#include "clsPopulation.h"
#include "dataEnv.h"
#include "frmAction.h"
#include "frmAnalyze.h"
#include "frmChooseAction.h"
#include "frmGetPlithismo.h"
#include "frmGetPlithismoPerc.h"
#include "frmGraph.h"
#include "frmHelp.h"
#include "frmIncomeInput.h"
#include "frmMain.h"
#include "frmMap.h"
#include "frmMapType.h"
#include "frmPrevPososta.h"
#include "frmPriceInput.h"
#include "frmQMX.h"
#include "frmQuestion1.h"
#include "frmSolve.h"
#include "frmSuperCat.h"
#include "mdlForms.h"
#include "mdlGeneral.h"
#include "ProgramFlow.h"
#include "mdlMAIN.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The display server: a monitor of some size that a switch to 800x600
// changes, or not (a display that offers no such mode, or the stand-in).
struct FakeMonitor {
    QRect monitor;
    bool canSwitch = true;
    std::vector<std::string> calls;
};

struct FakeDisplayMode : IDisplayMode {
    FakeMonitor* d;
    QRect before;
    explicit FakeDisplayMode(FakeMonitor* display) : d(display) {}
    void SetDisplayMode(int& w, int& h) override
    {
        d->calls.push_back("Set");
        if (d->canSwitch) {
            before = d->monitor;
            d->monitor.setSize({w, h});
        }
    }
    void RestoreDisplayMode() override
    {
        d->calls.push_back("Restore");
        if (d->canSwitch && before.isValid())
            d->monitor = before;
    }
    bool ModeInForce() const override { return d->canSwitch; }
};

class ProgramScreen : public ::testing::Test {
protected:
    FakeMonitor display;
    QTemporaryDir dir;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ResetGeneralState();
        ResetSharedDataEnv();
        UseScenarioCopy(dir);
        SetProgramFolder(TELVOR2_PROGRAM_DIR);
        SetDisplayModeComponent(std::make_unique<FakeDisplayMode>(&display));
        SetScreenSizeSource([this] { return display.monitor.size(); });
        SetMonitorGeometrySource([this] { return display.monitor; });
    }
    void TearDown() override
    {
        UnloadAllForms();
        QTest::qWait(10);
        SetStartOptions({});
        SetMonitorGeometrySource(nullptr);
        SetWorkAreaSource(nullptr);
        SetScreenSizeSource(nullptr);
        SetDisplayModeComponent(nullptr);
        SetDisplayIs800x600(true);
        SetProgramFolder({});
        SetDatabaseFile({});
        ResetSharedDataEnv();
        ResetGeneralState();
    }

    // Starts the program on a monitor that keeps its size.
    void StartOn(QRect monitor, bool keepDisplay = false)
    {
        display.monitor = monitor;
        display.canSwitch = false;
        StartOptions o;
        o.keepDisplay = keepDisplay;
        SetStartOptions(o);
        Main();
    }

    static QRect Centred(const QRect& area, QSize size)
    {
        return {area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2,
                size.width(), size.height()};
    }
};

} // namespace

TEST(ProgramScreenRule, AreaOnMonitors)
{
    const struct {
        QRect monitor;
        bool is800x600;
        QRect area;
    } cases[] = {
        {{0, 0, 800, 600}, true, {0, 0, 800, 600}},
        {{0, 0, 800, 600}, false, {0, 0, 800, 600}},
        {{0, 0, 1280, 1024}, false, {240, 212, 800, 600}},
        {{0, 0, 1920, 1080}, false, {560, 240, 800, 600}},
        {{0, 0, 1024, 768}, false, {112, 84, 800, 600}},
        {{0, 0, 801, 601}, false, {0, 0, 800, 600}}, // an odd pixel left over goes to the right and bottom
        {{0, 0, 800, 1024}, false, {0, 212, 800, 600}},
        {{0, 0, 640, 480}, false, {0, 0, 800, 600}}, // smaller: from the top-left corner, as on any display
        {{1920, 0, 1280, 1024}, false, {2160, 212, 800, 600}},
        {{0, 0, 1280, 1024}, true, {0, 0, 800, 600}}, // a switched display has not caught up in Qt yet
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgramScreenRectOn(c.monitor, c.is800x600), c.area)
            << c.monitor.width() << "x" << c.monitor.height() << " 800x600:" << c.is800x600;
}

// Start-up on each kind of display: whether it switches, where the main
// screen goes, what the backdrop covers, and that the end puts everything
// back. The backdrop is the program's one ordinary window (the screens are
// tool windows), so it is always there: it carries the program's entry in
// the task bar even where the screens fill the display.
TEST_F(ProgramScreen, StartUpChoosesSwitchOrCentredArea)
{
    const struct {
        QSize monitor;
        bool canSwitch;
        bool keepDisplay;
        std::vector<std::string> calls; // at start and exit
        QPoint mainAt;
        QRect backdrop;
        QRect workArea; // the monitor less a panel; none: the whole monitor
    } cases[] = {
        {{800, 600}, true, false, {}, {0, 0}, {0, 0, 800, 600}, {}},
        {{800, 600}, false, true, {}, {0, 0}, {0, 0, 800, 600}, {}},
        {{1024, 768}, true, false, {"Set", "Restore"}, {0, 0}, {0, 0, 800, 600}, {}},
        {{1024, 768}, true, true, {}, {112, 84}, {0, 0, 1024, 768}, {}}, // --keep-display / SwitchDisplay=false
        {{1280, 1024}, false, false, {"Set", "Restore"}, {240, 212}, {0, 0, 1280, 1024}, {}}, // no 800x600 mode
        {{1280, 1024}, false, true, {}, {240, 212}, {0, 0, 1280, 1024}, {}},
        {{800, 1024}, true, false, {}, {0, 212}, {0, 0, 800, 1024}, {}}, // one side matches: never switched
        // A panel along the top, one along the left: centred in what is left.
        {{1280, 1024}, false, true, {}, {240, 236}, {0, 48, 1280, 976}, {0, 48, 1280, 976}},
        {{1280, 1024}, false, true, {}, {272, 212}, {64, 0, 1216, 1024}, {64, 0, 1216, 1024}},
        // A switched display is the program's screen, panel or not.
        {{1024, 768}, true, false, {"Set", "Restore"}, {0, 0}, {0, 0, 800, 600}, {0, 48, 1024, 720}},
    };
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.monitor.width()) + "x" + std::to_string(c.monitor.height())
            + (c.canSwitch ? " switchable" : " fixed") + (c.keepDisplay ? " keep" : "")
            + (c.workArea.isNull() ? "" : " with a panel");
        display = FakeMonitor{QRect(QPoint(), c.monitor), c.canSwitch, {}};
        if (c.workArea.isNull())
            SetWorkAreaSource(nullptr);
        else
            SetWorkAreaSource([&c] { return c.workArea; });
        StartOptions o;
        o.keepDisplay = c.keepDisplay;
        SetStartOptions(o);
        ResetGeneralState();
        Main();
        const QWidget* w = Form::Get<frmMain>().Window();
        EXPECT_EQ(w->geometry(), QRect(c.mainAt, QSize(800, 600))) << what;
        EXPECT_EQ(ProgramScreenRect(), QRect(c.mainAt, QSize(800, 600))) << what;
        const QWidget* b = BackdropWindow();
        ASSERT_NE(b, nullptr) << what;
        EXPECT_TRUE(b->isVisible()) << what;
        EXPECT_EQ(b->geometry(), c.backdrop) << what;
        // An ordinary window of the desktop, without a title bar, named as
        // the program; it does not take the keyboard when it shows.
        EXPECT_EQ(b->windowType(), Qt::Window) << what;
        EXPECT_TRUE(b->windowFlags() & Qt::FramelessWindowHint) << what;
        EXPECT_FALSE(b->windowFlags() & Qt::WindowDoesNotAcceptFocus) << what;
        EXPECT_TRUE(b->testAttribute(Qt::WA_ShowWithoutActivating)) << what;
        EXPECT_EQ(b->windowTitle(), "Telvor 2ο (Προσφορά - Ζήτηση)") << what;
        EXPECT_EQ(w->windowType(), Qt::Tool) << what << ": the screens have no entry of their own";
        UnloadAllForms();
        EXPECT_EQ(BackdropWindow(), nullptr) << what;
        EXPECT_EQ(display.calls, c.calls) << what;
        EXPECT_EQ(display.monitor.size(), c.monitor) << what << ": the display mode is back";
    }
}

// The desktop activates the backdrop when the pupil chooses the program's
// entry in the task bar or with Alt+Tab: the program's windows come back and
// the topmost gets the keyboard, a modal one before all.
TEST_F(ProgramScreen, ChoosingTheProgramsEntryGivesTheKeyboardToTheTopWindow)
{
    StartOn({0, 0, 1280, 1024});
    QWidget* backdrop = BackdropWindow();
    ASSERT_NE(backdrop, nullptr);
    // The window that has the keyboard once the backdrop has passed it on.
    auto choose = [&] {
        backdrop->activateWindow();
        // It may pass the keyboard on before a wait sees it active.
        static_cast<void>(QTest::qWaitFor([&] { return QApplication::activeWindow() == backdrop; }, 1000));
        static_cast<void>(QTest::qWaitFor([&] { return QApplication::activeWindow() != backdrop; }, 2000));
        return QApplication::activeWindow();
    };
    // Another program takes the keyboard: none of ours has it.
    auto switchAway = [] {
        QApplication::setActiveWindow(nullptr);
        return QTest::qWaitFor([] { return QApplication::activeWindow() == nullptr; }, 1000);
    };
    auto& main = Form::Get<frmMain>();
    ASSERT_TRUE(switchAway());
    EXPECT_EQ(choose(), main.Window());

    auto& map = Form::Get<frmMap>();
    map.Show(0);
    main.Unload();
    ASSERT_TRUE(QTest::qWaitForWindowActive(map.Window()));
    ASSERT_TRUE(switchAway());
    EXPECT_EQ(choose(), map.Window());

    // With a modal screen over the map, the modal screen gets it.
    auto& analyze = Form::Get<frmAnalyze>();
    analyze.m_Choice = {0, 0};
    bool reached = false;
    QTimer::singleShot(0, [&] {
        if (!QTest::qWaitForWindowActive(analyze.Window()))
            return analyze.Unload();
        if (switchAway())
            reached = choose() == analyze.Window();
        analyze.Unload();
    });
    analyze.Show(1);
    EXPECT_TRUE(reached);
}

// On a 1280x1024 monitor that keeps its size, every rule that places a
// window against the screen works inside the centred area (240,212 800x600).
TEST_F(ProgramScreen, PlacementRulesWorkInTheCentredArea)
{
    StartOn({0, 0, 1280, 1024});
    const QRect area(240, 212, 800, 600);
    ASSERT_EQ(ProgramScreenRect(), area);

    // Keep-on-screen: overhanging the area's right or bottom edge counts,
    // though the monitor has room; the margin is kept from the area's edge.
    const struct {
        QPoint at;
        int margin;
        QPoint expected;
    } keep[] = {
        {{area.right() + 1 - 100, 300}, 150, {area.right() + 1 - 249 - 10, 300}},
        {{area.right() + 1 - 100, 300}, 0, {area.right() + 1 - 249, 300}},
        {{300, area.bottom() + 1 - 50}, 150, {300, area.bottom() + 1 - 230}},
        {{area.right() + 1 - 249, 300}, 150, {area.right() + 1 - 249, 300}}, // flush with the edge: fits
        {{100, 100}, 150, {100, 100}}, // left of and above the area: not moved
    };
    for (const auto& k : keep) {
        QWidget pop(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        pop.setFixedSize(249, 230);
        pop.move(k.at);
        KeepOnScreen(pop, k.margin);
        EXPECT_EQ(pop.pos(), k.expected) << k.at.x() << "," << k.at.y() << " margin " << k.margin;
    }

    // Sliding: down to the area's bottom edge; a window partly outside the
    // area shows only its part inside it, and nothing once wholly outside.
    auto& qmx = Form::Get<frmQMX>();
    qmx.Load();
    QWidget* sliding = qmx.Window();
    EXPECT_EQ(sliding->pos(), QPoint(area.x(), area.y() - 800));
    std::vector<QPoint> steps;
    std::vector<QRegion> masks;
    SetSlideStepObserver([&](QPoint p) {
        steps.push_back(p);
        masks.push_back(sliding->mask());
    });
    SlideForm(qmx, SlideDirection::Down);
    SetSlideStepObserver(nullptr);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), area.topLeft());
    for (size_t i = 0; i < steps.size(); ++i) {
        const QRect inside = area.intersected(QRect(steps[i], sliding->size())).translated(-steps[i]);
        if (inside.isEmpty()) {
            EXPECT_TRUE(masks[i].intersected(sliding->rect()).isEmpty()) << "top " << steps[i].y();
        } else if (inside != sliding->rect()) {
            EXPECT_EQ(masks[i], QRegion(inside)) << "top " << steps[i].y();
        }
    }
    EXPECT_TRUE(sliding->mask().isEmpty()) << "wholly inside at the end: unmasked";
    qmx.Unload();

    // Screens that fill the area, and windows centred on it when no screen
    // opened them.
    auto& map = Form::Get<frmMap>();
    map.Load();
    EXPECT_EQ(map.Window()->geometry(), area);
    map.Unload();
    for (Form* f :
         std::initializer_list<Form*>{&Form::Get<frmAction>(), &Form::Get<frmQuestion1>(), &Form::Get<frmGraph>()}) {
        f->Load();
        EXPECT_EQ(f->Window()->geometry(), Centred(area, f->Window()->size())) << f->Name().toStdString();
        f->Unload();
    }
    Form::Get<frmMain>().Unload(); // the help viewer then has no screen to centre on
    auto& help = Form::Get<frmHelp>();
    help.FileName = QStringLiteral("main.htm");
    help.Load();
    EXPECT_EQ(help.Window()->geometry(), Centred(area, help.Window()->size()));
    help.Unload();
}

// The layer and action choosers come up by the map screen's button and are
// kept inside the area, 10 pixels from its right edge.
TEST_F(ProgramScreen, ChoosersOpenedFromTheMapStayInsideTheArea)
{
    StartOn({0, 0, 1280, 1024}, true);
    const QRect area = ProgramScreenRect();
    auto& map = Form::Get<frmMap>();
    map.Show(0);
    const std::pair<Form*, void (frmMap::*)()> choosers[] = {
        {&Form::Get<frmMapType>(), &frmMap::btnCreateMap_Click},
        {&Form::Get<frmChooseAction>(), &frmMap::btnAnalyse_Click}};
    for (auto [chooser, open] : choosers) {
        (map.*open)();
        QWidget* w = chooser->Window();
        ASSERT_TRUE(QTest::qWaitFor([&] { return area.contains(w->geometry()); }, 2000))
            << chooser->Name().toStdString() << " at " << w->x() << "," << w->y();
        EXPECT_EQ(w->geometry().right(), area.right() - 10) << chooser->Name().toStdString();
        chooser->Unload();
    }
}

// Window lists, task switchers and screen readers read these titles.
TEST_F(ProgramScreen, EveryScreenIsTitledWithWhatThePupilSeesAsItsCaption)
{
    StartOn({0, 0, 800, 600});
    auto title = [](Form& f) { return f.Window()->windowTitle(); };
    EXPECT_EQ(title(Form::Get<frmMain>()), "Telvor 2ο (Προσφορά - Ζήτηση) Version 1.00");

    auto& analyze = Form::Get<frmAnalyze>();
    analyze.m_Choice = {2, 1};
    analyze.Load();
    EXPECT_EQ(title(analyze), "Επεξεργασία χάρτη - Κατηγορία Πολυκαταστήματος ( Εισόδημα)");

    auto& population = Form::Get<frmGetPlithismo>();
    population.m_Area = 3;
    auto& income = Form::Get<frmIncomeInput>();
    income.m_Area = 5;
    auto& category = Form::Get<frmSuperCat>();
    category.m_Area = 2;
    auto& price = Form::Get<frmPriceInput>();
    price.m_Area = 1;
    auto& percent = Form::Get<frmGetPlithismoPerc>();
    percent.m_Area = 4;
    // The results as the flow opens them: with the analysis' choice and data.
    auto& results = Form::Get<frmSolve>();
    results.m_Choice = analyze.m_Choice;
    results.m_Data = analyze.clsPop.get();
    auto& graph = Form::Get<frmGraph>();
    auto& help = Form::Get<frmHelp>();
    help.FileName = QStringLiteral("main.htm");

    const std::pair<Form*, QString> expected[] = {
        {&Form::Get<frmAction>(), "Πληροφορίες: οι πέντε παράμετροι"},
        {&Form::Get<frmQMX>(), "Η πόλη τη νύχτα"},
        {&Form::Get<frmMap>(), "Δημιουργία χάρτη"},
        {&Form::Get<frmMapType>(), "Πληροφορίες του χάρτη"},
        {&Form::Get<frmChooseAction>(), "Ανάλυση: Επιλογές"},
        {&Form::Get<frmQuestion1>(), "Κατηγορία Πολυκαταστήματος: Εξυπηρέτηση"},
        {&population, "Πληθυσμός γειτονιάς Γ3"},
        {&income, "Εισόδημα γειτονιάς Γ5"},
        {&category, "Επιλέξτε κατηγορία πολυκαταστήματος Π2"},
        {&percent, "Μεταβολή ζήτησης γειτονιάς 4"},
        {&price, "Nέα τιμή του πολυκαταστήματος 1"},
        {&results, "Αποτελέσματα"},
        {&Form::Get<frmPrevPososta>(), "Ποσοστά εξυπηρέτησης πολυκαταστημάτων ανά περιοχή"},
        {&help, "Βοήθεια"},
    };
    for (const auto& [form, text] : expected) {
        form->Load();
        EXPECT_EQ(title(*form), text) << form->Name().toStdString();
        form->Unload();
    }
    for (std::int16_t pic : {0, 1}) {
        graph.mPic = pic;
        graph.Load();
        EXPECT_EQ(title(graph), pic == 0 ? "Γράφημα: Τιμές Προϊόντος" : "Γράφημα: Εισόδημα");
        graph.Unload();
    }
    analyze.Unload();
}
