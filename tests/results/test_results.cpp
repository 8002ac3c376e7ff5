// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The results screen, its spreadsheet export, the percentages table and the
// graph window, on a fresh copy of the scenario database.
#include "Accessible.h"
#include "SavedEnvironment.h"
#include "ResultsScreen.h"
#include "ScenarioFixture.h"

#include "BoxWatcher.h"
#include "Button.h"
#include "Chart.h"
#include "Form.h"
#include "clsSolve.h"
#include "frmGraph.h"
#include "frmPrevPososta.h"
#include "AnalysisChoice.h"
#include "frmSolve.h"
#include "ResultsWorkbook.h"
#include "WorksheetPage.h"
#include "frmBreakdown.h"
#include "frmDemandCurve.h"
#include "frmExperiments.h"

#include <algorithm>
#include <functional>
#include <QAccessible>
#include <QApplication>
#include <QTableWidget>
#include "CurveChart.h"
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTextDocument>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <csignal>

#include <sys/stat.h>

namespace {

// Scenario figures chosen by the test: store s serves 100 % of
// neighbourhood s, so it serves exactly that neighbourhood's figures.
struct FakeData : IAnalysisData {
    // The arrays are indexed by the number the reader is given: neighbourhoods for population and
    // income, stores for prices. The {} value-initialises them, so any entry a test does not set
    // reads as 0. The tests keep index 0 at 0 and put neighbourhood or store n at index n.
    std::array<std::int32_t, 8> popOld{}, popNew{}, incOld{}, incNew{};
    std::array<std::int32_t, 6> priceOld{}, priceNew{};
    std::int16_t ReadPopulation(std::int32_t a, std::int32_t& o, std::int32_t& n) override
    {
        o = popOld[a];
        n = popNew[a];
        // Every read in this fake returns the same -1, whatever it is asked, so no case can make
        // one kind of read behave differently from the others.
        return -1;
    }
    std::int16_t ReadIncome(std::int32_t a, std::int32_t& o, std::int32_t& n) override
    {
        o = incOld[a];
        n = incNew[a];
        return -1;
    }
    // The second argument is ignored. The shares depend only on the store asked for and on the two
    // switches below.
    std::int16_t ReadSuperPerc(std::int32_t s, std::int16_t, double& p1, double& p2, double& p3, double& p4, double& p5,
                               double& p6, double& p7) override
    {
        // Pointers to the seven outputs let one loop fill them all. Index i stands for
        // neighbourhood i + 1.
        double* p[] = {&p1, &p2, &p3, &p4, &p5, &p6, &p7};
        // Store s takes 100 % of neighbourhood s and 0 % of the rest, unless s is idleStore, which
        // then takes nothing. allToStore1 gives store 1 all seven. For example, s = 2 with
        // idleStore 0 sets only p2; s = 5 with idleStore 5 sets none; s = 1 with allToStore1 sets
        // all seven to 100.
        for (int i = 0; i < 7; ++i)
            *p[i] = ((i + 1 == s && s != idleStore) || (allToStore1 && s == 1)) ? 100.0 : 0.0;
        return -1;
    }
    std::int16_t ReadPrice(std::int32_t s, std::int32_t& o, std::int32_t& n) override
    {
        // Prices are indexed by store, not by neighbourhood, so only indices 1 to 5 carry figures.
        o = priceOld[s];
        n = priceNew[s];
        return -1;
    }
    bool LastReadFound() const override { return true; }
    // Sends every neighbourhood to store 1. The overflow cases pair it with huge figures, so that
    // store 1's total leaves the int32 range.
    bool allToStore1 = false;
    // The default 0 matches no store, since stores are numbered from 1.
    int idleStore = 0; // a store that serves no neighbourhood
};

// Closes the next message box that appears and keeps its text.
struct MessageCatcher {
    // The texts of every box closed, in order. The catcher keeps catching for as long as it lives,
    // not only once.
    QStringList texts;
    QTimer timer;
    MessageCatcher()
    {
        // A modal box runs its own event loop, and that loop keeps firing this timer. Polling
        // every 10 ms therefore finds the box while the call that opened it is still blocked,
        // which is why a catcher must exist before that call.
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            // Only message boxes are taken. Any other modal window, such as a results window shown
            // with Show(1), is left alone.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                // Accepting closes the box and lets the blocked call return to the test.
                box->accept();
            }
        });
        timer.start();
    }
};

// Reads a label as the lines its user sees. Rich text goes through the HTML parser so that its
// markup does not show, plain text is taken as it is, and outer whitespace is trimmed before the
// split on newlines.
QStringList Lines(const QLabel* l)
{
    QTextDocument doc;
    if (Qt::mightBeRichText(l->text()))
        doc.setHtml(l->text());
    else
        doc.setPlainText(l->text());
    return doc.toPlainText().trimmed().split(QLatin1Char('\n'));
}

// GoogleTest builds a fresh fixture for each test, so data starts from FakeData's defaults plus
// what SetUp sets.
class Results : public ScenarioFixture {
protected:
    void SetUp() override
    {
        ScenarioFixture::SetUp();
        // Points the program at this test's copy of the scenario database. TearDown clears it
        // again.
        SetDatabaseFile(m_file);
        // The real program folder, which holds the pictures. One test swaps in a folder of its
        // own.
        g_AppPath = QStringLiteral(TELVOR2_PROGRAM_DIR "/");
        // Level marks by store category: index 1 is 1000, 2 is 3000 and 3 is 5000. The tests below
        // show that a store is marked only when its final figure goes past its category's level.
        g_Levels = {0, 1000, 3000, 5000};
        // Old and new prices of 100 for stores 1 to 5, so the price analysis has a non-zero old
        // price. The division-by-zero case resets them to 0.
        data.priceOld = data.priceNew = {0, 100, 100, 100, 100, 100};
        // The export saves into the user's documents folder and opens the
        // workbook with the desktop's opener: both come from the environment,
        // so the test gives the program a home, a temporary folder and a PATH
        // of its own. Stand-in openers go into bin/.
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "TMPDIR", "PATH"})
            m_savedEnv.Keep(name);
        // The folders are made before the environment names them, so the export finds a home and a
        // temporary folder that already exist.
        QDir().mkpath(m_dir.path() + "/home");
        QDir().mkpath(m_dir.path() + "/tmp");
        QDir().mkpath(m_dir.path() + "/bin");
        qputenv("HOME", QFile::encodeName(m_dir.path() + "/home"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path() + "/home/.config"));
        qputenv("TMPDIR", QFile::encodeName(m_dir.path() + "/tmp"));
        // PATH holds bin/ alone. xdg-open exists only when installOpener puts it there, and any
        // other program must be run by its full path, as ReadWorkbook does.
        qputenv("PATH", QFile::encodeName(m_dir.path() + "/bin"));
    }
    void TearDown() override
    {
        // The forms outlive a test. Every window any test may open is unloaded here, the results
        // screen last, so the next test starts with none of them loaded.
        for (Form* f :
             {static_cast<Form*>(&Form::Get<frmBreakdown>()), static_cast<Form*>(&Form::Get<frmDemandCurve>()),
              static_cast<Form*>(&Form::Get<frmExperiments>()), static_cast<Form*>(&Form::Get<frmGraph>()),
              static_cast<Form*>(&Form::Get<frmPrevPososta>()), static_cast<Form*>(&Form::Get<frmSolve>())})
            f->Unload();
        // Restored before the database is let go, which gives the next test the real HOME, TMPDIR
        // and PATH.
        m_savedEnv.Restore();
        SetDatabaseFile({});
        ScenarioFixture::TearDown();
    }
    frmSolve& solveScreen() { return Form::Get<frmSolve>(); }
    // The population results of one change (Γ3 from 2500 to 3200), shown,
    // with the system's locale English.
    frmSolve& showOneChangeUnderEnglishLocale()
    {
        // The figures checked later are in Greek form, such as 2.500. An English default locale
        // shows that they do not follow the system's locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Only index 2 changes, from 2500 to 3200. Since store s serves neighbourhood s, store 2
        // goes from 2500 to 3200, a change of 700, and the other stores stay as they were.
        data.popOld = {0, 1200, 2500, 5000, 1000, 2500};
        data.popNew = {0, 1200, 3200, 5000, 1000, 2500};
        open(0, 0);
        frmSolve& f = solveScreen();
        // Show(0) returns at once. The tests that call Show(1) queue their checks on a timer
        // first, because that call waits until the window is closed.
        f.Show(0);
        return f;
    }
    // Opens the results of the parameter `type` (store category: by the
    // answer), as the flow hands them over; `shownAs` is the parameter whose
    // figures they show.
    void open(int shownAs, int type, int answer = 0)
    {
        // type and answer form the choice the flow hands over. For the category parameter (2), the
        // answer picks the figures: 0 gives consumers and 1 gives income, as the axis titles below
        // confirm.
        const AnalysisChoice choice{std::int16_t(type), std::int16_t(answer)};
        // An ASSERT in a void helper ends only the helper, not the test. A mismatch is recorded as
        // a failure and LoadResultsFor is skipped.
        ASSERT_EQ(choice.ShownAs(), shownAs);
        LoadResultsFor(choice, data);
    }
    // Returns one entry per store, 1 to 5: the level shown beside the store, or 0 where its mark
    // is hidden. With the figures of the first test this gives {0, 1000, 5000, 0, 0}.
    std::vector<int> marks()
    {
        std::vector<int> shown;
        for (int s = 0; s < 5; ++s)
            if (!solveScreen().lblCol[s]->isHidden())
                shown.push_back(solveScreen().lblCol[s]->text().toInt());
            else
                shown.push_back(0);
        return shown;
    }
    // A stand-in for the desktop's opener: records its process number and
    // its arguments, one per line, and ends with the given status.
    void installOpener(int exitStatus)
    {
        // A shell script named xdg-open in bin/, the only folder on PATH. Truncate lets a later
        // call replace the script of an earlier one.
        QFile script(m_dir.path() + "/bin/xdg-open");
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The chained arg calls fill %1, %2 and %3 in turn: the record of opened files, the exit
        // status and the record of process numbers. %s and $$ are left to the shell: printf writes
        // each argument on its own line, and $$ is the script's own process number.
        script.write(QStringLiteral("#!/bin/sh\necho $$ >> '%3'\n"
                                    "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '%1'; done\nexit %2\n")
                         .arg(openedRecord())
                         .arg(exitStatus)
                         .arg(openersRecord())
                         .toUtf8());
        script.close();
        // Without the execute bit, the lookup on PATH would find the script but could not run it.
        script.setPermissions(script.permissions() | QFile::ExeOwner);
    }
    QString openedRecord() const { return m_dir.path() + "/opened.txt"; }
    QString openersRecord() const { return m_dir.path() + "/openers.txt"; }
    // Whether every opener started so far has ended and the program has
    // taken note: a child process is gone only once its parent has collected
    // its exit status, and Qt reports the end of a QProcess as it collects it.
    bool openersCollected() const
    {
        QFile f(openersRecord());
        // No record means no opener was ever started, which counts as all collected.
        if (!f.open(QIODevice::ReadOnly))
            return true;
        // Signal 0 only checks the process number. It succeeds while the process still exists,
        // including after it has ended but before the program has collected its status. Any error
        // other than ESRCH (no such process) also counts as not yet collected. The empty piece
        // after the last newline is skipped.
        for (const QByteArray& pid : f.readAll().split('\n'))
            if (!pid.isEmpty() && (::kill(static_cast<pid_t>(pid.toInt()), 0) == 0 || errno != ESRCH))
                return false;
        return true;
    }
    QStringList opened() const
    {
        QFile f(openedRecord());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // Each line is a file handed to the opener, in order. The record grows over the whole
        // test, because the script appends to it, and SkipEmptyParts drops the piece after the
        // final newline.
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QString documents() const { return m_dir.path() + "/home/Documents"; }
    // Runs the event loop until done() holds or a generous time has passed.
    static void waitUntil(const std::function<bool()>& done)
    {
        // Polls every 20 ms for at most 20 s. A timeout reports nothing by itself, so the
        // assertions that follow are what fail.
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < 20000)
            QTest::qWait(20);
    }
    // Clicks the export button and waits for the export to have answered:
    // the opener has recorded `opens` files in all, every opener's end has
    // been handled (the program answers the pupil there, so a message that
    // should not come has come by then) and, where a message is expected,
    // it has been answered.
    void exportAndWait(const BoxWatcher& boxes, int opens, int messages)
    {
        emit solveScreen().cmdExportToExcel->clicked();
        // A count of 0 is met at once and leaves the other two conditions. With opens = 1 and
        // messages = 0, the wait lasts until the first file is handed over and that opener has
        // been collected.
        waitUntil([&] { return opened().size() >= opens && openersCollected() && boxes.Count() >= messages; });
    }
    FakeData data;
    SavedEnvironment m_savedEnv;
};

} // namespace

TEST_F(Results, PopulationTableChartsAndLevelMarks)
{
    // Categories 2, 1, 3, 1, 2 (as built). Store 2 (category 1) ends at
    // 1200, store 4 (category 1) exactly at its level 1000, store 3
    // (category 3) above 5000, store 1 loses 150.
    data.popOld = {0, 900, 800, 5000, 1000, 2500};
    data.popNew = {0, 750, 1200, 5001, 1000, 3000};
    open(0, 0);
    frmSolve& f = solveScreen();
    ASSERT_TRUE(f.Computed());
    EXPECT_EQ(f.lblCaption->text(), "Αποτελέσματα");
    EXPECT_EQ(f.lblHead->text(), "Ανάλυση των αποτελεσμάτων");
    EXPECT_EQ(Lines(f.lblStats[0]), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Lines(f.lblStats[1]), QStringList({"900", "800", "5000", "1000", "2500"}));
    EXPECT_EQ(Lines(f.lblStats[2]), QStringList({"750", "1200", "5001", "1000", "3000"}));
    EXPECT_EQ(Lines(f.lblStats[3]), QStringList({"-150", "400", "1", "0", "500"}));
    // Store 2 at 1200 passes its level of 1000, and store 3 at 5001 passes 5000. Store 4, which
    // ends exactly at 1000, and store 5 (category 2), which ends exactly at 3000, are not marked:
    // a level must be passed, not just reached. Store 1 at 750 is below 3000.
    EXPECT_EQ(marks(), std::vector<int>({0, 1000, 5000, 0, 0}));

    for (int s = 1; s <= 5; ++s) {
        // Column s of each chart is store s, and row 1 holds the figure: chart 0 the initial
        // figures, chart 1 the final ones.
        EXPECT_EQ(f.MSChart1[0]->data(1, s), data.popOld[s]);
        EXPECT_EQ(f.MSChart1[1]->data(1, s), data.popNew[s]);
        EXPECT_EQ(f.MSChart1[1]->columnLabel(s), QStringLiteral("Π%1").arg(s));
    }
    for (Chart* c : f.MSChart1) {
        EXPECT_EQ(c->columnCount(), 5);
        EXPECT_EQ(c->axisTitle(1), "Καταναλωτές");
        EXPECT_EQ(c->axisTitle(0), "Σημεία πώλησης προϊόντος");
        EXPECT_EQ(c->backdropFillColor(), QColor(251, 255, 138));
        EXPECT_EQ(c->backdropFillStyle(), ChartStyle::FillBrush);
    }
    // The graph buttons appear only in the price analysis, as the next test checks case by case.
    EXPECT_TRUE(f.cmdGraph[0]->isHidden());
    EXPECT_TRUE(f.cmdGraph[1]->isHidden());
}

TEST_F(Results, EachAnalysisChoosesItsCalculationTitlesMarksAndGraphButtons)
{
    // Every store serves 1500 before and after. Only store 1's income (9000 to 9100) and price
    // (100 to 90) change, so each analysis shows its own effect on store 1.
    data.popOld = {0, 1500, 1500, 1500, 1500, 1500};
    data.popNew = data.popOld;
    data.incOld = {0, 9000, 9000, 9000, 9000, 9000};
    data.incNew = {0, 9100, 9000, 9000, 9000, 9000};
    data.priceOld = {0, 100, 100, 100, 100, 100};
    data.priceNew = {0, 90, 100, 100, 100, 100};
    const struct {
        int analyzeType, subType, answer;
        const char* axis;
        int finalStore1;
        bool marks, graphs;
    } cases[] = {
        {1, 1, 0, "Εισόδημα", 9100, false, false}, // income: no marks, however large
        {0, 2, 0, "Καταναλωτές", 1500, true, false}, // category by consumers: marks apply
        {1, 2, 1, "Εισόδημα", 9000, false, false}, // category by income: none
        {3, 3, 0, "Καταναλωτές", 1650, false, true}, // price: 10 % cheaper, 10 % more served
    };
    for (const auto& c : cases) {
        // The trace is subType * 10 + analyzeType, so the price case reads 33 and the
        // category-by-income case reads 21.
        SCOPED_TRACE(c.subType * 10 + c.analyzeType);
        open(c.analyzeType, c.subType, c.answer);
        ASSERT_TRUE(solveScreen().Computed());
        EXPECT_EQ(solveScreen().MSChart1[0]->axisTitle(1), c.axis);
        EXPECT_EQ(solveScreen().Final()[0], c.finalStore1);
        // Stores 2 and 4 are of category 1 (level 1000).
        const bool store2Marked = !solveScreen().lblCol[1]->isHidden();
        EXPECT_EQ(store2Marked, c.marks);
        // Both graph buttons are shown only when the analysis is the price one (3).
        EXPECT_EQ(!solveScreen().cmdGraph[0]->isHidden(), c.analyzeType == 3);
        EXPECT_EQ(!solveScreen().cmdGraph[1]->isHidden(), c.analyzeType == 3);
    }
}

TEST_F(Results, ReopeningShowsNewFiguresAndOnlyNewMarks)
{
    // Store 2 goes from 900 to 1100, past its category 1 level, while store 4 stays at 900. Only
    // store 2 is marked.
    data.popOld = {0, 100, 900, 100, 900, 100};
    data.popNew = {0, 100, 1100, 100, 900, 100};
    open(0, 0);
    EXPECT_EQ(marks(), std::vector<int>({0, 1000, 0, 0, 0}));
    data.popNew = {0, 100, 900, 100, 1100, 100};
    // A category change made on the analysis screen: store 2 becomes category 2.
    Exec("UPDATE tbl_Super SET categ2 = 2 WHERE code = 2");
    data.popNew[2] = 3100;
    // Closing unloads the screen, so the next open builds it from scratch.
    emit solveScreen().btnClose->Click();
    EXPECT_FALSE(solveScreen().IsLoaded());
    open(0, 0);
    EXPECT_EQ(solveScreen().Category()[1], 2);
    // Store 2, now in category 2 at 3100, is marked with 3000, and store 4 at 1100 is marked with
    // 1000. Nothing from the first load is left.
    EXPECT_EQ(marks(), std::vector<int>({0, 3000, 0, 1000, 0}));
    EXPECT_EQ(Lines(solveScreen().lblStats[2])[1], "3100");
}

TEST_F(Results, FailedCalculationIsReportedAndTheScreenStaysUsable)
{
    const struct {
        const char* what;
        std::function<void()> arrange;
        int subType;
    } cases[] = {
        {"overflow",
         [this] {
             // Every neighbourhood goes to store 1 with 2 000 000 000 each. Two of these already
             // exceed the int32 maximum of 2 147 483 647.
             data.allToStore1 = true;
             data.popNew.fill(2000000000);
         },
         0},
        {"division by zero", [this] { data.priceOld.fill(0); }, 3},
        {"database", [this] { Exec("DELETE FROM tbl_Super WHERE code = 5"); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the fake's defaults, so one case's figures cannot carry into the
        // next. This also zeroes the prices SetUp gave. The database deletion is not undone, which
        // is why that case comes last.
        data = FakeData{};
        c.arrange();
        // Built before open, so its timer is already running when the failure box appears inside
        // the calculation.
        MessageCatcher catcher;
        // shownAs and type are equal here: 0 is population, 3 is price and 1 is income.
        open(c.subType, c.subType);
        // Exactly one box: the failure is reported once, not once per store.
        ASSERT_EQ(catcher.texts.size(), 1);
        EXPECT_TRUE(catcher.texts[0].startsWith("Δεν ήταν δυνατός ο υπολογισμός")) << catcher.texts[0].toStdString();
        EXPECT_TRUE(solveScreen().IsLoaded());
        // The screen stays open without results, and its close button must still work.
        EXPECT_FALSE(solveScreen().Computed());
        emit solveScreen().btnClose->Click();
        EXPECT_FALSE(solveScreen().IsLoaded());
    }
}

namespace {
// The worksheet's cells as "A1=value:type" lines, read back with openpyxl.
QStringList ReadWorkbook(const QString& path, int sheet = 0)
{
    QProcess py;
    // python3 is run by its full path, because PATH holds only bin/.
    py.start(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral(
             "import sys, openpyxl\n"
             "wb = openpyxl.load_workbook(sys.argv[1])\n"
             "print('title=' + (wb.properties.title or ''))\n"
             "ws = wb.worksheets[int(sys.argv[2])]\n"
             "if int(sys.argv[2]) > 0: print('sheet=' + ws.title)\n"
             "for row in ws.iter_rows():\n"
             "    for c in row:\n"
             "        if c.value is not None:\n"
             "            v = c.value\n"
             "            if isinstance(v, float) and v.is_integer(): v = int(v)\n"
             "            print('%s=%s:%s' % (c.coordinate, v, 'text' if isinstance(c.value, str) else 'number'))\n"),
         path, QString::number(sheet)});
    // Waits up to 20 s. A failed or slow run yields only what was printed, and the comparison that
    // follows fails. Error output is not read.
    py.waitForFinished(20000);
    return QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
}

namespace {
// The population table for the figures used below: a heading row, then one row per store with its
// initial figure, final figure and change. Store 1, for example, has 900, 750 and -150. Every
// figure must come back as a number, not as text.
const QStringList kPopulationSheet = {
    "title=Αποτελέσματα εργασίας",
    "A1=SP:text",
    "B1=Αρχική Εξυπηρέτηση:text",
    "C1=Τελική Εξυπηρέτηση:text",
    "D1=Μεταβολή:text",
    "A2=1:number",
    "B2=900:number",
    "C2=750:number",
    "D2=-150:number",
    "A3=2:number",
    "B3=800:number",
    "C3=1200:number",
    "D3=400:number",
    "A4=3:number",
    "B4=5000:number",
    "C4=5001:number",
    "D4=1:number",
    "A5=4:number",
    "B5=1000:number",
    "C5=1000:number",
    "D5=0:number",
    "A6=5:number",
    "B6=2500:number",
    "C6=3000:number",
    "D6=500:number",
};
}

TEST_F(Results, ExportWritesNewWorkbooksWithNumbersAndNeverOverwrites)
{
    data.popOld = {0, 900, 800, 5000, 1000, 2500};
    data.popNew = {0, 750, 1200, 5001, 1000, 3000};
    open(0, 0);
    // Exit status 0, so opening succeeds and no box is expected.
    installOpener(0);
    // A workbook of an earlier lesson already has the plain name.
    QDir().mkpath(documents());
    // A file that already holds the plain name. The export must choose a new name rather than
    // replace it.
    const QString earlier = documents() + "/Αποτελέσματα εργασίας.xlsx";
    {
        QFile f(earlier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier");
    }
    BoxWatcher boxes;
    // Each export is waited for before the next, so the record lists the two files in order. With
    // the plain name taken, the first gets (2); the second then finds (2) taken too and gets (3).
    exportAndWait(boxes, 1, 0);
    exportAndWait(boxes, 2, 0);
    EXPECT_EQ(boxes.Count(), 0) << boxes.Texts().join(" | ").toStdString();
    const QStringList files = opened();
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[0], documents() + "/Αποτελέσματα εργασίας (2).xlsx");
    EXPECT_EQ(files[1], documents() + "/Αποτελέσματα εργασίας (3).xlsx");
    EXPECT_EQ(solveScreen().LastWorkbook(), files[1]);
    QFile f(earlier);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The earlier file keeps its own bytes: it was neither replaced nor written into.
    EXPECT_EQ(f.readAll(), "earlier");

    EXPECT_EQ(ReadWorkbook(files[0]), kPopulationSheet);
    EXPECT_EQ(ReadWorkbook(files[1]), kPopulationSheet);
}

TEST_F(Results, ExportThatCannotOpenTheWorkbookSaysWhereItWasSaved)
{
    data.popOld = {0, 900, 800, 5000, 1000, 2500};
    data.popNew = {0, 750, 1200, 5001, 1000, 3000};
    open(0, 0);
    const struct {
        const char* what;
        int opener; // exit status of the stand-in opener; -1 none on the PATH
        const char* says;
    } cases[] = {
        {"no opener", -1, "δεν βρέθηκε πρόγραμμα"},
        {"nothing handles .xlsx (xdg-open's status 3)", 3, "κανένα πρόγραμμα λογιστικών φύλλων"},
        {"the spreadsheet program failed (status 4)", 4, "κανένα πρόγραμμα λογιστικών φύλλων"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no opener, and only the cases with a status put one back. The -1
        // case therefore finds nothing on PATH.
        QFile::remove(m_dir.path() + "/bin/xdg-open");
        if (c.opener >= 0)
            installOpener(c.opener);
        // opened.txt grows across the cases, so this case's file is the one at index before.
        const int before = int(opened().size());
        BoxWatcher boxes;
        // Without an opener, the awaited file count is 0 and is met at once, so the wait rests on
        // the box alone.
        exportAndWait(boxes, c.opener >= 0 ? before + 1 : 0, 1);
        ASSERT_EQ(boxes.Count(), 1) << boxes.Texts().join(" | ").toStdString();
        // The workbook is saved even though it could not be opened.
        const QString path = solveScreen().LastWorkbook();
        ASSERT_TRUE(path.startsWith(documents() + "/Αποτελέσματα εργασίας")) << path.toStdString();
        const QString text = boxes.Texts()[0];
        EXPECT_TRUE(text.contains(c.says)) << text.toStdString();
        // The path stands on its own line, so the pupil can find the file.
        EXPECT_TRUE(text.contains("\n" + path)) << text.toStdString();
        // The box must not be the general failure text, which is kept for exports that saved
        // nothing.
        EXPECT_NE(text, "Αδύνατη η μεταφορά των στοιχείων στο Excel");
        EXPECT_EQ(boxes.Icons()[0], QMessageBox::Warning);
        if (c.opener >= 0) {
            EXPECT_EQ(opened().value(before), path);
        }
        EXPECT_EQ(ReadWorkbook(path), kPopulationSheet);
        EXPECT_TRUE(solveScreen().IsLoaded());
    }
}

TEST_F(Results, ExportFallsBackToAWritableFolderAndSaysWhere)
{
    data.popOld = {0, 900, 800, 5000, 1000, 2500};
    data.popNew = {0, 750, 1200, 5001, 1000, 3000};
    open(0, 0);
    installOpener(0);
    // A plain file where the documents folder should be: nothing can be
    // saved in it, nor can it be made.
    {
        // A plain file at the documents path: a folder cannot be made there, and nothing can be
        // saved inside it.
        QFile blocker(documents());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    const struct {
        const char* what;
        std::function<void()> arrange;
        QString folder;
    } cases[] = {
        {"documents blocked: the home folder", [] {}, m_dir.path() + "/home"},
        {"home blocked too: the temporary folder",
         [this] {
             // A plain file named blocked, with HOME inside it, so the home folder cannot be made
             // either. The old documents path stays blocked as well.
             QFile blocker(m_dir.path() + "/blocked");
             ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
             qputenv("HOME", QFile::encodeName(m_dir.path() + "/blocked/home"));
         },
         m_dir.path() + "/tmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        const int before = int(opened().size());
        BoxWatcher boxes;
        exportAndWait(boxes, before + 1, 1);
        // The plain name, because each fallback folder holds no earlier workbook.
        const QString path = c.folder + "/Αποτελέσματα εργασίας.xlsx";
        EXPECT_EQ(solveScreen().LastWorkbook(), path);
        EXPECT_EQ(opened().value(before), path);
        ASSERT_EQ(boxes.Count(), 1) << boxes.Texts().join(" | ").toStdString();
        EXPECT_TRUE(boxes.Texts()[0].contains("\n" + path)) << boxes.Texts()[0].toStdString();
        // An information box, not a warning: the export worked, and only the place differs.
        EXPECT_EQ(boxes.Icons()[0], QMessageBox::Information);
        EXPECT_EQ(ReadWorkbook(path), kPopulationSheet);
    }
}

TEST_F(Results, ExportFailureShowsTheMessageAndTheScreenStaysUsable)
{
    // The income analysis, so the general failure does not depend on the analysis being
    // population.
    open(1, 1);
    installOpener(0);
    // No folder can be made under a plain file: neither the documents folder,
    // nor the home folder, nor the temporary folder.
    QFile blocker(m_dir.path() + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("HOME", QFile::encodeName(m_dir.path() + "/blocker/home"));
    qputenv("TMPDIR", QFile::encodeName(m_dir.path() + "/blocker/tmp"));
    BoxWatcher boxes;
    exportAndWait(boxes, 0, 1);
    // This exact text, with no path added, since nothing was saved.
    EXPECT_EQ(boxes.Texts(), QStringList{"Αδύνατη η μεταφορά των στοιχείων στο Excel"});
    // No opener ran, and LastWorkbook stays empty.
    EXPECT_TRUE(opened().isEmpty());
    EXPECT_TRUE(solveScreen().LastWorkbook().isEmpty());
    EXPECT_TRUE(solveScreen().IsLoaded());
    emit solveScreen().btnClose->Click();
    EXPECT_FALSE(solveScreen().IsLoaded());
}

TEST_F(Results, ExportAfterAFailedCalculationWritesNothing)
{
    installOpener(0);
    data.allToStore1 = true;
    data.popNew.fill(2000000000); // overflows the calculation
    {
        // Scoped so that its count covers only the calculation's box. The export's box is counted
        // by a watcher of its own.
        BoxWatcher calculation;
        open(0, 0);
        waitUntil([&] { return calculation.Count() >= 1; });
    }
    ASSERT_FALSE(solveScreen().Computed());
    BoxWatcher boxes;
    // Waits for one box and no opened file.
    exportAndWait(boxes, 0, 1);
    ASSERT_EQ(boxes.Count(), 1) << boxes.Texts().join(" | ").toStdString();
    EXPECT_TRUE(boxes.Texts()[0].contains("δεν ολοκληρώθηκε")) << boxes.Texts()[0].toStdString();
    EXPECT_TRUE(opened().isEmpty());
    // Nothing in the documents folder. entryList on a folder that was never made is empty too.
    EXPECT_TRUE(QDir(documents()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(solveScreen().LastWorkbook().isEmpty());
    EXPECT_TRUE(solveScreen().IsLoaded());
}

TEST(PercentText, ZeroDashesOtherwiseRegionalNumberAndPercent)
{
    // The Greek locale writes a decimal comma, which the expected texts rely on.
    QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "---"}, {100, "100%"}, {33.5, "33,5%"}, {12.25, "12,25%"}, {6, "6%"}, {1.0 / 3.0, "0,333333333333333%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frmPrevPososta::PercentText(c.value), c.text) << c.value;
    // Under the C locale the same value takes a decimal point.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(frmPrevPososta::PercentText(33.5), "33.5%");
}

TEST_F(Results, PercentagesTableFollowsTheCurrentCategories)
{
    // Greek figures, so the 12.5 below reads 12,5.
    QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));
    open(0, 0);
    auto& t = Form::Get<frmPrevPososta>();
    // Queued before the click. The table is modal, so this runs inside its event loop once it is
    // shown, checks it, and closes it, which lets the click return.
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(t.lblCaption->text(), "Ποσοστά εξυπηρέτησης πολυκαταστημάτων ανά περιοχή");
        EXPECT_EQ(t.lblHeader[3]->text(), "Γ4");
        EXPECT_EQ(Lines(t.lblSup), QStringList({"Π1", "Π2", "Π3", "Π4", "Π5"}));
        // Store 1 in category 2: 35, 5, 18, 0, ...; store 2 in category 1: 0, 12, 0, 3, ...
        EXPECT_EQ(Lines(t.lblPos[0])[0], "35%");
        EXPECT_EQ(Lines(t.lblPos[3])[0], "---");
        EXPECT_EQ(Lines(t.lblPos[3])[1], "3%");
        emit t.btnClose->Click();
    });
    emit solveScreen().cmdShowPos->clicked();
    EXPECT_FALSE(t.IsLoaded());
    // Closing the table also closes its recordset.
    EXPECT_FALSE(SharedDataEnv().rsPososta().IsOpen());

    // Store 1 moves to category 3, and its percentage for that category becomes 12.5. The table
    // must read both on its next show rather than reuse the first reading.
    Exec("UPDATE tbl_Super SET categ2 = 3 WHERE code = 1");
    Exec("UPDATE tbl_SuperCategories SET prec2 = 12.5 WHERE Supercode = 1 AND categcode = 3");
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(Lines(t.lblPos[0])[0], "50%");
        EXPECT_EQ(Lines(t.lblPos[1])[0], "12,5%");
        // Closes through the handler directly instead of a click; either way Show(1) returns.
        t.btnClose_Click();
    });
    // Modal: returns only after the queued checks close the window.
    t.Show(1);
    // Reset so later tests start from the C locale.
    QLocale::setDefault(QLocale::c());
}

namespace {
// The focused cell's place, its text and its headings, as a screen reader
// asks for them.
struct CellHeard {
    // The row is in x and the column in y, the order cellAt takes.
    QPoint at;
    QString text;
    QString column;
    QString row;
    bool focused = false;
};

CellHeard Heard(QWidget* table)
{
    CellHeard h;
    h.at = Accessible::CurrentCell(table);
    QAccessibleInterface* t = QAccessible::queryAccessibleInterface(table);
    // Without an accessible table, only the place is filled in; the text and headings stay empty
    // and focused stays false.
    if (!t || !t->tableInterface())
        return h;
    QAccessibleInterface* cell = t->tableInterface()->cellAt(h.at.x(), h.at.y());
    if (!cell || !cell->tableCellInterface())
        return h;
    h.text = cell->text(QAccessible::Name);
    h.focused = cell->state().focused;
    const QList<QAccessibleInterface*> columns = cell->tableCellInterface()->columnHeaderCells();
    const QList<QAccessibleInterface*> rows = cell->tableCellInterface()->rowHeaderCells();
    // The first heading's name, or empty where the cell has none.
    h.column = columns.isEmpty() ? QString() : columns.first()->text(QAccessible::Name);
    h.row = rows.isEmpty() ? QString() : rows.first()->text(QAccessible::Name);
    return h;
}
}

// The breakdown's figures and the percentages are tables that Tab reaches
// and the arrow keys go through cell by cell, each cell with its row's and
// its column's heading; the breakdown's five stores are options of one.
TEST_F(Results, ExplainingTablesTakeTheKeysCellByCellWithTheirHeadings)
{
    frmSolve& f = showOneChangeUnderEnglishLocale();

    auto& b = Form::Get<frmBreakdown>();
    QAccessible::Role optionRole = QAccessible::NoRole;
    bool optionChecked = false;
    bool tabReachesTable = false;
    std::vector<CellHeard> breakdown;
    QTimer::singleShot(0, [&] {
        // Key clicks go to the focus widget, and that needs the window to be active.
        QApplication::setActiveWindow(b.Window());
        // Π2's option, the store this breakdown is opened on.
        QAccessibleInterface* option = QAccessible::queryAccessibleInterface(b.cmdStore[1].data());
        optionRole = option->role();
        optionChecked = option->state().checked;
        // At most eight Tabs, so a table that is never reached fails the check below instead of
        // looping.
        for (int i = 0; i < 8 && QApplication::focusWidget() != b.lblTable.data(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        tabReachesTable = QApplication::focusWidget() == b.lblTable.data();
        breakdown.push_back(Heard(b.lblTable));
        // From (0,0): Right goes to column 1; Down goes to the total row; Down again stays there;
        // End goes to the last column; Home goes back to the row's name at (1,0).
        for (Qt::Key k : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Home})
            QTest::keyClick(b.lblTable.data(), k);
        breakdown.push_back(Heard(b.lblTable));
        // Right then End lands on (1,3), the total's change: 3200 − 2500 = 700.
        QTest::keyClick(b.lblTable.data(), Qt::Key_Right);
        QTest::keyClick(b.lblTable.data(), Qt::Key_End);
        breakdown.push_back(Heard(b.lblTable));
        // Unloading ends the modal loop, so ShowBreakdown returns to the checks below.
        b.Unload();
    });
    // Blocks until the queued checks unload the window.
    f.ShowBreakdown(2);
    EXPECT_EQ(optionRole, QAccessible::RadioButton);
    EXPECT_TRUE(optionChecked) << "Π2 is the store shown";
    EXPECT_TRUE(tabReachesTable);
    ASSERT_EQ(breakdown.size(), 3u);
    EXPECT_EQ(breakdown[0].at, QPoint(0, 0));
    EXPECT_EQ(breakdown[0].text, "Γ2");
    EXPECT_TRUE(breakdown[0].focused);
    // Down twice stops at the last row (the total); Home goes to its name.
    EXPECT_EQ(breakdown[1].at, QPoint(1, 0));
    EXPECT_EQ(breakdown[1].text, "Σύνολο");
    EXPECT_EQ(breakdown[2].at, QPoint(1, 3));
    EXPECT_EQ(breakdown[2].text, "700");
    EXPECT_EQ(breakdown[2].column, "Μεταβολή");
    EXPECT_EQ(breakdown[2].row, "Σύνολο");

    auto& p = Form::Get<frmPrevPososta>();
    bool startsOnTable = false;
    int rows = 0;
    int columns = 0;
    CellHeard percent;
    CellHeard none;
    QTimer::singleShot(0, [&] {
        QApplication::setActiveWindow(p.Window());
        // The table takes the focus as soon as the window opens.
        startsOnTable = QApplication::focusWidget() == p.tblPososta.data();
        QAccessibleInterface* t = QAccessible::queryAccessibleInterface(p.tblPososta.data());
        rows = t && t->tableInterface() ? t->tableInterface()->rowCount() : 0;
        columns = t && t->tableInterface() ? t->tableInterface()->columnCount() : 0;
        // Store 1 serves 35% of Γ1; store 2 none of Γ1.
        QTest::keyClick(p.tblPososta.data(), Qt::Key_Right);
        percent = Heard(p.tblPososta);
        QTest::keyClick(p.tblPososta.data(), Qt::Key_Down);
        none = Heard(p.tblPososta);
        // Escape should close the table. If it does not, the unload below still ends the modal
        // loop, so the click returns and the checks report the failure.
        QTest::keyClick(p.tblPososta.data(), Qt::Key_Escape);
        if (p.IsLoaded())
            p.Unload();
    });
    emit f.cmdShowPos->clicked();
    EXPECT_TRUE(startsOnTable);
    EXPECT_EQ(rows, 5);
    EXPECT_EQ(columns, 8);
    EXPECT_EQ(percent.text, "35%");
    EXPECT_EQ(percent.column, "Γ1");
    EXPECT_EQ(percent.row, "Π1");
    EXPECT_EQ(none.text, "καμία εξυπηρέτηση");
    EXPECT_EQ(none.row, "Π2");
    QLocale::setDefault(QLocale::c());
}

TEST_F(Results, PercentagesTableReportsADatabaseFailure)
{
    // The results are computed first. Deleting store 5 afterwards makes only the percentages
    // table's own read fail.
    open(0, 0);
    Exec("DELETE FROM tbl_Super WHERE code = 5");
    MessageCatcher catcher;
    emit solveScreen().cmdShowPos->clicked();
    // One box, no table, and the results screen stays open.
    ASSERT_EQ(catcher.texts.size(), 1);
    EXPECT_FALSE(Form::Get<frmPrevPososta>().IsLoaded());
    EXPECT_TRUE(solveScreen().IsLoaded());
}

TEST_F(Results, GraphWindowShowsTheChosenPicture)
{
    // The price analysis, the only one with graph buttons.
    open(3, 3);
    auto& g = Form::Get<frmGraph>();
    const struct {
        int button;
        std::int16_t mPic;
        const char* file;
    } cases[] = {
        {0, 0, "graph1.bmp"},
        {1, 1, "graph2.bmp"},
        {-1, 5, "graph2.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The expected picture from the program folder's Image subfolder, as LoadPicture reads it,
        // compared pixel by pixel below.
        const QImage expected = LoadPicture(QStringLiteral("\\Image\\") + c.file);
        // Queued before the show, so it runs inside the window's modal loop, checks the window and
        // closes it.
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(g.IsLoaded());
            EXPECT_EQ(g.Picture(), expected);
            // The window is 2 pixels wider and taller than the picture, and the positions below
            // are offset by 1 from its top left.
            EXPECT_EQ(g.Window()->size(), expected.size() + QSize(2, 2));
            // 75 twips (5 pixels) in from the top and right of the picture.
            EXPECT_EQ(g.cmdClose->geometry(), QRect(1 + expected.width() - 5 - 63, 1 + 5, 63, 23));
            emit g.cmdClose->clicked();
        });
        // A button sets mPic itself. The last case sets mPic to 5 directly and shows the window,
        // which then uses graph2.bmp too.
        if (c.button >= 0) {
            emit solveScreen().cmdGraph[c.button]->clicked();
            EXPECT_EQ(g.mPic, c.mPic);
        } else {
            g.mPic = c.mPic;
            g.Show(1);
        }
        // Closed by the queued click before the next case.
        EXPECT_FALSE(g.IsLoaded());
    }
}

TEST_F(Results, MissingGraphPictureIsReportedAndNoWindowStays)
{
    // A program folder with everything but the second graph picture.
    const QString folder = m_dir.path() + "/prog";
    QDir().mkpath(folder + "/Image");
    // Only frmSolve.bmp and graph1.bmp are copied, so graph2.bmp, behind the second graph button,
    // cannot be found.
    for (const char* name : {"frmSolve.bmp", "graph1.bmp"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(TELVOR2_PROGRAM_DIR "/Image/") + name, folder + "/Image/" + name));
    g_AppPath = folder + "/";
    open(3, 3);
    MessageCatcher catcher;
    emit solveScreen().cmdGraph[1]->clicked();
    // The exact text, and afterwards no graph window is left loaded.
    EXPECT_EQ(catcher.texts, QStringList{"Η εικόνα του γραφήματος δεν μπόρεσε να φορτωθεί."});
    EXPECT_FALSE(Form::Get<frmGraph>().IsLoaded());
    EXPECT_TRUE(solveScreen().IsLoaded());
    // The results screen is untouched: its export button is still shown.
    EXPECT_FALSE(solveScreen().cmdExportToExcel->isHidden());
}

// Where a store's figures come from, opened from its row of the table by a
// click or by keys: one line per neighbourhood it serves, adding up to the
// table's figures, in the analysis' own units; a store that serves nobody
// says so.
TEST_F(Results, ChoosingAStoreRowShowsWhereItsFiguresComeFrom)
{
    data.popOld = {0, 900, 800, 5000, 1000, 2500};
    data.popNew = {0, 750, 1200, 5001, 1000, 3000};
    data.incOld = {0, 9000, 8000, 7000, 6000, 5000};
    data.incNew = {0, 9100, 8800, 7000, 6000, 5000};
    data.priceNew = {0, 100, 125, 100, 100, 100};
    // Store 2 serves only Γ2, so its breakdown has one neighbourhood line plus the total. Store 5,
    // made idle, serves no neighbourhood.
    data.idleStore = 5;
    data.season.percent = 10;
    const struct {
        int analyzeType, subType, answer;
        const char* axis;
        QStringList store2; // the Γ2 line: before, after, change
    } cases[] = {
        {0, 0, 0, "Καταναλωτές", {"Γ2", "800", "1200", "400"}}, {1, 1, 0, "Εισόδημα", {"Γ2", "8000", "8800", "800"}},
        {0, 2, 0, "Καταναλωτές", {"Γ2", "800", "800", "0"}},    {1, 2, 1, "Εισόδημα", {"Γ2", "8000", "8000", "0"}},
        {3, 3, 0, "Καταναλωτές", {"Γ2", "800", "600", "-200"}}, {4, 4, 0, "Καταναλωτές", {"Γ2", "800", "880", "80"}},
    };
    // The expected Γ2 lines follow from the figures: 800 to 1200 consumers; 8000 to 8800 income;
    // and under the category analysis, neither changes. At a price of 125, 25 % above 100, the 800
    // served fall by 25 % to 600, as 10 % cheaper served 10 % more in the earlier test.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subType * 10 + c.analyzeType);
        open(c.analyzeType, c.subType, c.answer);
        frmSolve& f = solveScreen();
        f.Show(0);
        ASSERT_TRUE(f.Computed());
        auto& b = Form::Get<frmBreakdown>();
        QList<QStringList> lines2, lines5;
        int shown = 0;
        bool noneSaid = false;
        QString axis, caption;
        // Queued before the row click, so it runs inside the breakdown that the click opens as a
        // modal window.
        QTimer::singleShot(0, [&] {
            shown = b.Store();
            lines2 = b.Lines();
            axis = b.chtTerms->axisTitle(1);
            caption = b.lblCaption->text();
            // cmdStore index 4 is Π5, the idle store.
            emit b.cmdStore[4]->click(); // the pupil moves to Π5
            lines5 = b.Lines();
            noneSaid = !b.lblNone->isHidden() && b.lblNone->text().contains("καμία γειτονιά");
            emit b.btnClose->Click();
        });
        // A click on Π2's row, index 1, opens that store's breakdown.
        QTest::mouseClick(f.rowStore[1], Qt::LeftButton);
        EXPECT_FALSE(b.IsLoaded());
        EXPECT_EQ(shown, 2);
        EXPECT_EQ(axis, c.axis);
        EXPECT_EQ(caption,
                  QString(c.axis) == "Εισόδημα" ? "Από πού προέρχεται το εισόδημα του Π2"
                                                : "Από πού προέρχονται οι καταναλωτές του Π2");
        ASSERT_EQ(lines2.size(), 2);
        EXPECT_EQ(lines2[0], c.store2);
        // The total line repeats the results table's figures for store 2, with the change worked
        // out as final minus initial.
        EXPECT_EQ(lines2[1],
                  QStringList({"Σύνολο", QString::number(f.Initial()[1]), QString::number(f.Final()[1]),
                               QString::number(f.Final()[1] - f.Initial()[1])}));
        // With one neighbourhood, the Γ2 line and the total agree in both figures.
        EXPECT_EQ(lines2[1][1], lines2[0][1]);
        EXPECT_EQ(lines2[1][2], lines2[0][2]);
        ASSERT_EQ(lines5.size(), 1);
        // The idle store's only line is a total of zeros, and a note says that no neighbourhood is
        // served.
        EXPECT_EQ(lines5[0], QStringList({"Σύνολο", "0", "0", "0"}));
        EXPECT_TRUE(noneSaid);
        EXPECT_EQ(f.ChosenStore(), 5) << "the results screen remembers the store last looked at";
    }

    // Keys: down from Π3's row to Π4's, Enter opens it.
    open(0, 0);
    solveScreen().Show(0);
    QApplication::setActiveWindow(solveScreen().Window());
    // Focus goes on Π3's row, index 2. Down moves it to Π4's row, and Return opens that row's
    // breakdown.
    solveScreen().rowStore[2]->setFocus();
    QTest::keyClick(solveScreen().rowStore[2], Qt::Key_Down);
    EXPECT_TRUE(solveScreen().rowStore[3]->hasFocus());
    int shown = 0;
    int afterRight = 0;
    QTimer::singleShot(0, [&] {
        auto& b = Form::Get<frmBreakdown>();
        shown = b.Store();
        // The arrows move between the stores of the breakdown itself.
        QTest::keyClick(b.cmdStore[3], Qt::Key_Right);
        afterRight = b.Store();
        b.btnClose_Click();
    });
    QTest::keyClick(solveScreen().rowStore[3], Qt::Key_Return);
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(afterRight, 5);
}

// The demand curve of the price analysis: from half to twice the chosen
// store's initial price, falling, through the table's figure at the current
// price.
TEST_F(Results, DemandCurveOfTheChosenStore)
{
    // Only store 2's price changes, from 100 to 120. Store 2 serves 1000 at the start.
    data.popOld = data.popNew = {0, 900, 1000, 5000, 1000, 2500};
    data.priceOld = {0, 100, 100, 100, 100, 100};
    data.priceNew = {0, 100, 120, 100, 100, 100};
    // The population analysis first, to show that its curve button is hidden.
    open(0, 0);
    EXPECT_TRUE(solveScreen().cmdCurve->isHidden()) << "only the price analysis has a curve";
    open(3, 3);
    frmSolve& f = solveScreen();
    f.Show(0);
    EXPECT_FALSE(f.cmdCurve->isHidden());
    // Opening store 2's breakdown and closing it at once leaves store 2 as the chosen store, the
    // one the curve opens on.
    QTimer::singleShot(0, [&] { Form::Get<frmBreakdown>().btnClose_Click(); });
    f.ShowBreakdown(2);
    auto& curve = Form::Get<frmDemandCurve>();
    std::vector<CurvePoint> points;
    CurvePoint initial, current;
    int switched = 0;
    QString otherName;
    CurveChart::Axis x, y;
    QVector<QPointF> drawn;
    QVector<CurveChart::Marker> marked;
    QTimer::singleShot(0, [&] {
        points = curve.Curve();
        initial = curve.InitialPoint();
        current = curve.CurrentPoint();
        // Another store and back: each drawing replaces the last.
        QTest::mouseClick(curve.cmdStore[2], Qt::LeftButton);
        switched = curve.Store();
        otherName = curve.chtCurve->curveName();
        QTest::mouseClick(curve.cmdStore[1], Qt::LeftButton);
        // Read after returning to Π2, so these show the redrawn chart and must equal the first
        // drawing.
        x = curve.chtCurve->xAxis();
        y = curve.chtCurve->yAxis();
        drawn = curve.chtCurve->points();
        marked = curve.chtCurve->markers();
        curve.btnClose_Click();
    });
    emit f.cmdCurve->clicked();
    EXPECT_EQ(switched, 3);
    // The chart shows the chosen store's curve and its two prices: the
    // price axis from half to twice the initial price, the consumers' axis
    // from 0 past the most served.
    EXPECT_TRUE(otherName.endsWith("Π3")) << otherName.toStdString();
    // Half and twice the initial price of 100.
    EXPECT_EQ(x.min, 50);
    EXPECT_EQ(x.max, 200);
    EXPECT_EQ(y.min, 0);
    // The axis must reach the most served point, 1500 at the lowest price.
    EXPECT_GE(y.max, 1500);
    ASSERT_EQ(drawn.size(), static_cast<qsizetype>(points.size()));
    for (qsizetype i = 0; i < drawn.size(); ++i)
        EXPECT_EQ(drawn[i],
                  QPointF(points[static_cast<std::size_t>(i)].price, points[static_cast<std::size_t>(i)].served));
    ASSERT_EQ(marked.size(), 2);
    EXPECT_EQ(marked[0].at, QPointF(initial.price, initial.served));
    EXPECT_EQ(marked[1].at, QPointF(current.price, current.served));
    ASSERT_GE(points.size(), 10u);
    EXPECT_EQ(points.front().price, 50);
    EXPECT_EQ(points.front().served, 1500);
    EXPECT_EQ(points.back().price, 200);
    EXPECT_EQ(points.back().served, 0);
    // Each step up in price serves strictly fewer consumers.
    for (std::size_t i = 1; i < points.size(); ++i)
        EXPECT_LT(points[i].served, points[i - 1].served) << "at " << points[i].price;
    // The initial point at 100 serves the table's initial 1000 for store 2, and the current point
    // at 120 serves the table's final figure.
    EXPECT_EQ(initial.price, 100);
    EXPECT_EQ(initial.served, f.Initial()[1]);
    EXPECT_EQ(current.price, 120);
    EXPECT_EQ(current.served, f.Final()[1]);
}

// The second sheet of the workbook: the pupil's changes, read back.
TEST_F(Results, WorkbookListsThePupilsChangesOnASecondSheet)
{
    const QString path = m_dir.path() + "/changes.xlsx";
    // Each change holds a name, a from value, a to value, five store figures and a total. The
    // total is the stores' sum, for example 1858 + 852 + 12134 + 924 + 2839 = 18607.
    ExperimentList changes = {
        {QStringLiteral("Πληθυσμός Γ3"), 2600, 20000, {1858, 852, 12134, 924, 2839}, 18607},
        {QStringLiteral("Εποχικότητα (%)"), 0, -12.5, {1626, 746, 10617, 809, 2484}, 16282},
    };
    // An empty optional means success. The six-entry arrays end with a 0 that the first sheet does
    // not show, since it has five store rows.
    ASSERT_FALSE(
        WriteResultsWorkbook(path, {900, 800, 5000, 1000, 2500, 0}, {750, 1200, 5001, 1000, 3000, 0}, changes));
    EXPECT_EQ(ReadWorkbook(path, 0), kPopulationSheet) << "the first sheet stays the table";
    EXPECT_EQ(ReadWorkbook(path, 1),
              QStringList({"title=Αποτελέσματα εργασίας",
                           "sheet=Αλλαγές",
                           "A1=Α/Α:text",
                           "B1=Αλλαγή:text",
                           "C1=Από:text",
                           "D1=Σε:text",
                           "E1=Π1:text",
                           "F1=Π2:text",
                           "G1=Π3:text",
                           "H1=Π4:text",
                           "I1=Π5:text",
                           "J1=Σύνολο:text",
                           "A2=1:number",
                           "B2=Πληθυσμός Γ3:text",
                           "C2=2600:number",
                           "D2=20000:number",
                           "E2=1858:number",
                           "F2=852:number",
                           "G2=12134:number",
                           "H2=924:number",
                           "I2=2839:number",
                           "J2=18607:number",
                           "A3=2:number",
                           "B3=Εποχικότητα (%):text",
                           "C3=0:number",
                           "D3=-12.5:number",
                           "E3=1626:number",
                           "F3=746:number",
                           "G3=10617:number",
                           "H3=809:number",
                           "I3=2484:number",
                           "J3=16282:number"}));
    // No changes yet: the sheet has its headings only.
    ASSERT_FALSE(WriteResultsWorkbook(path, {900, 800, 5000, 1000, 2500, 0}, {750, 1200, 5001, 1000, 3000, 0}, {}));
    // The title, the sheet's name and ten headings make 12 lines.
    EXPECT_EQ(ReadWorkbook(path, 1).size(), 12);
}

// The workbook and the worksheet's PDF go to the reserved name through a
// temporary file beside it: a link that took the name is replaced itself,
// never written through, and the file gets the permissions of any new file.
TEST_F(Results, WorkbookAndPdfReplaceALinkAtTheirNameNeverWhatItPoints)
{
    // With umask 022, a new file gets rw-r--r--. The destructor restores the previous mask when
    // the test ends.
    struct Umask {
        mode_t old = ::umask(022);
        ~Umask() { ::umask(old); }
    } umask;
    const struct {
        const char* name;
        std::function<std::optional<QString>(const QString&)> write;
    } outputs[] = {
        {"results.xlsx",
         [](const QString& path) {
             // The workbook writer is called with no list of changes.
             return WriteResultsWorkbook(path, {900, 800, 5000, 1000, 2500, 0}, {750, 1200, 5001, 1000, 3000, 0});
         }},
        {"sheet.pdf", [](const QString& path) { return WriteWorksheetPdf(path, {WorkRecord{}}, Overwrite::Yes); }},
    };
    for (const auto& output : outputs) {
        const QString path = m_dir.path() + "/" + output.name;
        // Rewritten on each pass, so the check after the second output does not rely on the first.
        const QString pointed = m_dir.path() + "/pointed-at.txt";
        {
            QFile f(pointed);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("someone else's file");
        }
        // A link sits at the output's name and points at another file.
        ASSERT_TRUE(QFile::link(pointed, path));
        const std::optional<QString> error = output.write(path);
        // Any error the writer returns is printed beside the output's name.
        EXPECT_FALSE(error) << output.name << ": " << error.value_or(QString()).toStdString();
        QFile f(pointed);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("someone else's file")) << output.name;
        EXPECT_FALSE(QFileInfo(path).isSymLink()) << output.name;
        EXPECT_GT(QFileInfo(path).size(), 0) << output.name;
        // The user's, group's and others' bits: rw-r--r--.
        EXPECT_EQ(QFile::permissions(path) & 0x0fff, QFileDevice::Permissions(0x0644)) << output.name;
        // No hidden temporary file named like .name.part is left beside the output.
        EXPECT_EQ(QDir(m_dir.path()).entryList({QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden), QStringList())
            << output.name;
    }
}

// The three explaining windows with the keyboard alone: Tab goes round all
// their controls and comes back (the changes' table lets Tab out), and
// Escape closes each of them.
TEST_F(Results, ExplainingWindowsGoRoundWithTabAndCloseOnEscape)
{
    data.popOld = data.popNew = {0, 900, 1000, 5000, 1000, 2500};
    // The price analysis, so the curve button exists for the third case.
    open(3, 3);
    frmSolve& f = solveScreen();
    f.Show(0);
    auto& changes = Form::Get<frmExperiments>();
    // Two changes, so the changes window has rows in its table.
    changes.m_List = {Experiment{QStringLiteral("Τιμή Π1"), 100, 120, {1, 2, 3, 4, 5}, 15},
                      Experiment{QStringLiteral("Τιμή Π2"), 100, 90, {5, 4, 3, 2, 1}, 15}};
    const struct {
        const char* name;
        Form* window;
        std::function<void()> open;
        std::function<QWidget*()> close;
    } cases[] = {
        {"breakdown", &Form::Get<frmBreakdown>(), [&] { f.ShowBreakdown(2); },
         [] { return Form::Get<frmBreakdown>().btnClose.data(); }},
        {"changes", &changes, [&] { changes.Show(1); }, [&] { return changes.btnClose.data(); }},
        {"curve", &Form::Get<frmDemandCurve>(), [&] { emit f.cmdCurve->clicked(); },
         [] { return Form::Get<frmDemandCurve>().btnClose.data(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* first = nullptr;
        QList<QWidget*> visited;
        bool closedByEscape = false;
        QTimer::singleShot(0, [&] {
            QWidget* w = c.window->Window();
            QApplication::setActiveWindow(w);
            first = QApplication::focusWidget();
            // Up to 20 Tabs, recording each focus and stopping once the focus is back on the first
            // widget. The last recorded widget equals the first only if the cycle closed within 20
            // steps.
            for (int i = 0; i < 20 && QApplication::focusWidget(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                visited << QApplication::focusWidget();
                if (QApplication::focusWidget() == first)
                    break;
            }
            // Escape must close the window. If it does not, the unload below ends the modal loop,
            // so open() returns and the checks report the failure.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            closedByEscape = !c.window->IsLoaded();
            if (c.window->IsLoaded())
                c.window->Unload();
        });
        // Opens the window and blocks until the queued checks close it.
        c.open();
        ASSERT_TRUE(first);
        EXPECT_TRUE(visited.contains(c.close())) << "Tab reaches the close icon";
        EXPECT_EQ(visited.value(visited.size() - 1), first) << "and comes round to where it began";
        EXPECT_TRUE(closedByEscape);
    }
}

// The results screen starts with the keyboard on its table, and a screen
// reader reads the results, the breakdown, the changes and the curve as
// tables of Greek figures, whatever the system's locale.
TEST_F(Results, TablesAreTablesToAScreenReaderInGreekFiguresUnderAnyLocale)
{
    frmSolve& f = showOneChangeUnderEnglishLocale();
    QApplication::setActiveWindow(f.Window());
    // The results screen puts its first focus on the first store row.
    EXPECT_EQ(QApplication::focusWidget(), f.rowStore[0].data()) << "the first focus is the table, not the close icon";

    QAccessibleInterface* results = QAccessible::queryAccessibleInterface(f.tblStats.data());
    ASSERT_TRUE(results && results->tableInterface());
    QAccessibleTableInterface* t = results->tableInterface();
    EXPECT_EQ(results->text(QAccessible::Name), "Ανάλυση των αποτελεσμάτων");
    ASSERT_EQ(t->rowCount(), 5);
    ASSERT_EQ(t->columnCount(), 4);
    EXPECT_EQ(t->rowDescription(1), "Π2");
    EXPECT_EQ(t->columnDescription(2), "Τελική Εξυπηρέτηση");
    // The figures are grouped with a dot, as in Greek, although the locale is English.
    const QStringList row2{"Π2", "2.500", "3.200", "700"};
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(t->cellAt(1, c)->text(QAccessible::Name), row2[c]) << c;
    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(f.rowStore[1].data());
    EXPECT_EQ(row->text(QAccessible::Name), "Π2: αρχική 2.500, τελική 3.200, μεταβολή 700");
    // Each row is a button for assistive technology, named with all three figures.
    EXPECT_EQ(row->role(), QAccessible::Button);

    QStringList breakdownCells;
    QString termDescription;
    QTimer poll;
    poll.setInterval(10);
    // A poll rather than a single zero-delay shot, so the breakdown is read only once its modal
    // loop is running, however the press gets there.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto& b = Form::Get<frmBreakdown>();
        if (!b.IsModalRunning())
            return;
        poll.stop();
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(b.lblTable.data());
        if (i && i->tableInterface())
            for (int r = 0; r < i->tableInterface()->rowCount(); ++r)
                for (int c = 0; c < i->tableInterface()->columnCount(); ++c)
                    breakdownCells << i->tableInterface()->cellAt(r, c)->text(QAccessible::Name);
        QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(b.chtTerms.data());
        if (chart && chart->tableInterface())
            termDescription = chart->tableInterface()->cellAt(1, 0)->text(QAccessible::Description);
        b.Unload();
    });
    // Through the row's press, as a screen reader presses it.
    poll.start();
    // The press goes through the accessibility action, as a screen reader sends it, not through a
    // mouse click.
    row->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // qWaitFor gives up after its default of 5 s.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !breakdownCells.isEmpty(); }));
    // Two rows, Γ2 and the total, both reading 2.500, 3.200 and 700.
    EXPECT_EQ(breakdownCells, QStringList({"Γ2", "2.500", "3.200", "700", "Σύνολο", "2.500", "3.200", "700"}));
    EXPECT_EQ(termDescription, "Τελική, Γ2");

    auto& changes = Form::Get<frmExperiments>();
    // 3200.5 shows the decimal comma: it must read 3.200,5.
    changes.m_List = {Experiment{QStringLiteral("Πληθυσμός Γ2"), 2500, 3200.5, {1200, 3200, 5000, 1000, 2500}, 12900}};
    QStringList changeCells;
    QString changeName;
    QTimer::singleShot(0, [&] {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(changes.tblExperiments.data());
        changeName = i->text(QAccessible::Name);
        for (int c = 0; c < i->tableInterface()->columnCount(); ++c)
            changeCells << i->tableInterface()->cellAt(0, c)->text(QAccessible::Name);
        changes.Unload();
    });
    changes.Show(1);
    // The table's name says which figures the changes are counted in, here consumers.
    EXPECT_EQ(changeName, "Οι αλλαγές σας σε αυτή την ανάλυση (καταναλωτές)");
    EXPECT_EQ(
        changeCells,
        QStringList({"1", "Πληθυσμός Γ2", "2.500", "3.200,5", "1.200", "3.200", "5.000", "1.000", "2.500", "12.900"}));

    // Reset so the English locale set at the start does not reach later tests.
    QLocale::setDefault(QLocale::c());
}
