// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// telvor2-scenario: the checker on the shipped file and on broken copies,
// and the solve command with its options and errors.
#include "ScenarioFixture.h"
#include "ToolRun.h"

#include <QRegularExpression>

using ScenarioTool = ScenarioFixture;

TEST_F(ScenarioTool, ShippedFileIsClean)
{
    // The shipped scenario at the path in TELVOR2_SCENARIO_DB must pass check with exit code 0 and
    // the no-problem message; stdout and stderr are both streamed on failure so the reported
    // problems are visible.
    const ToolRun r = Tool({QStringLiteral("check"), QStringLiteral(TELVOR2_SCENARIO_DB)});
    EXPECT_EQ(r.code, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("δεν βρέθηκε κανένα πρόβλημα"))) << r.out.toStdString();
}

// Each case pairs a list of SQL statements, which CopyWith applies to a fresh copy, with the one
// message check must print for that damage. Some expected texts are only the start of a longer
// line, since the match uses contains rather than equality.
TEST_F(ScenarioTool, EachKindOfProblemIsNamed)
{
    const struct {
        const char* what;
        QStringList sql;
        const char* expected;
    } cases[] = {
        {"missing table", {QStringLiteral("DROP TABLE tbl_ColorsIncome")}, "Λείπει ο πίνακας tbl_ColorsIncome."},
        {"missing column",
         {QStringLiteral("CREATE TABLE n AS SELECT Code, population1, population2, income1 FROM tbl_Neighborhood"),
          QStringLiteral("DROP TABLE tbl_Neighborhood"), QStringLiteral("ALTER TABLE n RENAME TO tbl_Neighborhood")},
         "Ο πίνακας tbl_Neighborhood δεν έχει στήλη income2."},
        {"missing neighbourhood",
         {QStringLiteral("DELETE FROM tbl_Neighborhood WHERE Code = 6")},
         "Ο πίνακας tbl_Neighborhood δεν έχει γραμμή για τη γειτονιά 6."},
        {"an eighth neighbourhood",
         {QStringLiteral("INSERT INTO tbl_Neighborhood VALUES (8, 100, 100, 100, 100)")},
         "Ο πίνακας tbl_Neighborhood έχει γραμμή για τη γειτονιά 8· υπάρχουν μόνο οι αριθμοί 1 έως 7."},
        {"missing store",
         {QStringLiteral("DELETE FROM tbl_Super WHERE code = 5")},
         "Ο πίνακας tbl_Super δεν έχει γραμμή για το κατάστημα 5."},
        {"missing category row",
         {QStringLiteral("DELETE FROM tbl_SuperCategories WHERE Supercode = 2 AND categcode = 3")},
         "Ο πίνακας tbl_SuperCategories δεν έχει γραμμή για το κατάστημα 2 στην κατηγορία 3."},
        {"empty field",
         {QStringLiteral("UPDATE tbl_Neighborhood SET population2 = NULL WHERE Code = 3")},
         "tbl_Neighborhood, γειτονιά 3: το πεδίο population2 είναι κενό."},
        {"text in a number",
         {QStringLiteral("UPDATE tbl_Super SET x = 'left' WHERE code = 1")},
         "tbl_Super, κατάστημα 1: το πεδίο x έχει «left», που δεν είναι ακέραιος αριθμός."},
        {"number beyond 64 bits",
         {QStringLiteral("UPDATE tbl_Super SET x = '1e300' WHERE code = 1")},
         "tbl_Super, κατάστημα 1: το πεδίο x έχει 1e+300, αριθμό πολύ μεγάλο για το πρόγραμμα."},
        {"infinite percentage",
         {QStringLiteral("UPDATE tbl_SuperCategories SET prec3 = 9e999 WHERE Supercode = 1 AND categcode = 1")},
         "tbl_SuperCategories, κατάστημα 1 στην κατηγορία 1: το πεδίο prec3 έχει «inf», που δεν είναι αριθμός."},
        {"percentage over 100",
         {QStringLiteral("UPDATE tbl_SuperCategories SET prec2 = 120 WHERE Supercode = 2 AND categcode = 1")},
         "tbl_SuperCategories, κατάστημα 2 στην κατηγορία 1: το ποσοστό prec2 είναι 120"},
        {"neighbourhood served more than whole",
         {QStringLiteral("UPDATE tbl_SuperCategories SET prec7 = 95 WHERE Supercode = 5 AND categcode = 2")},
         "Η γειτονιά 7 εξυπηρετείται συνολικά 105 %"},
        {"category outside 1 to 3",
         {QStringLiteral("UPDATE tbl_Super SET categ1 = 4 WHERE code = 2")},
         "tbl_Super, κατάστημα 2: η κατηγορία categ1 είναι 4"},
        {"zero price",
         {QStringLiteral("UPDATE tbl_Super SET price1 = 0 WHERE code = 4")},
         "tbl_Super, κατάστημα 4: η τιμή price1 πρέπει να είναι θετική, είναι 0."},
        {"zero income",
         {QStringLiteral("UPDATE tbl_Neighborhood SET income2 = 0 WHERE Code = 1")},
         "tbl_Neighborhood, γειτονιά 1: το εισόδημα income2 πρέπει να είναι θετικό, είναι 0."},
        {"overlapping classes",
         {QStringLiteral("UPDATE tbl_ColorLimits SET l2 = 2500 WHERE colid = 1")},
         "Η κλίμακα του πληθυσμού: οι κλάσεις 1 (0 έως 2500) και 2 (2000 έως 2999) επικαλύπτονται."},
        {"gap between classes",
         {QStringLiteral("UPDATE tbl_ColorCircleLim SET l1 = 12 WHERE colid = 2")},
         "Η κλίμακα του μεριδίου εξυπηρέτησης: οι τιμές 10 έως 11 δεν ανήκουν σε καμία κλάση."},
        {"no open class",
         {QStringLiteral("UPDATE tbl_ColorlimIncome SET l1 = 600, l2 = 900 WHERE colid = 6")},
         "Η κλίμακα του εισοδήματος δεν έχει ανοιχτή πάνω κλάση"},
        {"two open classes",
         {QStringLiteral("UPDATE tbl_ColorLimits SET l1 = -1 WHERE colid = 7")},
         "Η κλίμακα του πληθυσμού έχει 2 ανοιχτές πάνω κλάσεις"},
        {"colour part out of range",
         {QStringLiteral("UPDATE tbl_Colors SET red = 300 WHERE id = 2")},
         "tbl_Colors, χρώμα 2: το red είναι 300"},
        {"class without a colour",
         {QStringLiteral("DELETE FROM tbl_ColorCircle WHERE id = 3")},
         "tbl_ColorCircleLim, κλάση 3: δεν έχει χρώμα στον πίνακα tbl_ColorCircle."},
    };
    // The counter gives each case its own file, broken1.mdb, broken2.mdb and so on, so the damage
    // from one case never leaks into the next.
    int i = 0;
    for (const auto& c : cases) {
        const QString path = m_dir.path() + QStringLiteral("/broken%1.mdb").arg(++i);
        CopyWith(path, c.sql);
        // The digest is taken before check runs, so the comparison below catches any write check
        // makes, even one that leaves the content looking the same.
        const QByteArray before = Digest(path);
        const ToolRun r = Tool({QStringLiteral("check"), path});
        // Exit code 1 means check ran and found problems, unlike code 2, which the later tests use
        // for bad calls and files that cannot be found.
        EXPECT_EQ(r.code, 1) << c.what << "\n" << r.out.toStdString() << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(QString::fromUtf8(c.expected))) << c.what << ":\n" << r.out.toStdString();
        // check must only read the scenario; a changed digest fails the case by name.
        EXPECT_EQ(Digest(path), before) << c.what << ": check changed the file";
    }
}

// Two kinds of unusable input are tested here: a file that exists but is not a readable SQLite
// database, and a path that does not exist at all.
TEST_F(ScenarioTool, CheckOfSomethingThatIsNoScenario)
{
    QFile junk(m_dir.path() + QStringLiteral("/junk.mdb"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // The bytes only need to be something SQLite cannot open; the text itself plays no part.
    junk.write("Standard Jet DB, or so it says");
    junk.close();
    ToolRun r = Tool({QStringLiteral("check"), junk.fileName()});
    // A file that exists but cannot be read as a database counts as a problem found (code 1) and
    // is reported on stdout like the other problems.
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.contains(QStringLiteral("δεν είναι βάση δεδομένων SQLite που διαβάζεται")))
        << r.out.toStdString();

    r = Tool({QStringLiteral("check"), m_dir.path() + QStringLiteral("/absent.mdb")});
    // A path that does not exist is a usage error (code 2), reported on stderr with the file's
    // name in it.
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("absent.mdb"))) << r.err.toStdString();
    // Opening for check must not create the missing file as a side effect.
    EXPECT_FALSE(QFile::exists(m_dir.path() + QStringLiteral("/absent.mdb")));
}

// solve prints store, value before and value after for each store, separated by tabs, then a total
// line. On the untouched file both columns match, and the total is the sum of the store values:
// 1858+852+3434+924+2839 = 9907.
TEST_F(ScenarioTool, SolvePrintsOneLinePerStoreAndTheTotal)
{
    ToolRun r = Tool({QStringLiteral("solve"), m_file, QStringLiteral("population")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out,
              QStringLiteral("1\t1858\t1858\n2\t852\t852\n3\t3434\t3434\n4\t924\t924\n5\t2839\t2839\ntotal\t9907\n"));

    // The file as it is, current values included, and left as it is.
    Exec(QStringLiteral("UPDATE tbl_Neighborhood SET population2 = 7480 WHERE Code = 4"));
    // These edits go to m_file, which the following solves read, so their changed "after" figures
    // show that solve uses the values currently in the file.
    Exec(QStringLiteral("UPDATE tbl_Super SET categ2 = 3 WHERE code = 2"));
    // The digest is taken after the edits, so the three solves below are required to leave the
    // edited file byte for byte as they found it.
    const QByteArray before = Digest(m_file);
    r = Tool({QStringLiteral("solve"), m_file, QStringLiteral("population")});
    // After neighbourhood 4's population2 is raised, store 4 moves from 924 to 1006 while its
    // before value stays 924.
    EXPECT_TRUE(r.out.contains(QStringLiteral("4\t924\t1006\n"))) << r.out.toStdString();
    r = Tool(
        {QStringLiteral("solve"), m_file, QStringLiteral("supercat"), QStringLiteral("--answer"), QStringLiteral("0")});
    // Moving store 2 to category 3 and answering 0 takes store 2 from 852 to 4926; store 1's line
    // is unchanged.
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("1\t1858\t1858\n2\t852\t4926\n"))) << r.out.toStdString();
    r = Tool({QStringLiteral("solve"), m_file, QStringLiteral("season"), QStringLiteral("--option"),
              QStringLiteral("2"), QStringLiteral("--area-perc"), QStringLiteral("0,0,0,0,0,0,10")});
    // With option 2 and a 10 % rise only in neighbourhood 7, store 5 goes from 2839 to 3049.
    EXPECT_TRUE(r.out.contains(QStringLiteral("5\t2839\t3049\n"))) << r.out.toStdString();
    EXPECT_EQ(Digest(m_file), before);

    // A price far above twice the initial one serves nobody, never fewer, as
    // on the program's screens.
    Exec(QStringLiteral("UPDATE tbl_Super SET price2 = 61000 WHERE code = 5"));
    // Store 5's after value drops to 0, so the total becomes 1858+852+3434+924+0 = 7068, and no
    // store goes below zero.
    r = Tool({QStringLiteral("solve"), m_file, QStringLiteral("price")});
    EXPECT_TRUE(r.out.endsWith(QStringLiteral("4\t924\t924\n5\t2839\t0\ntotal\t7068\n"))) << r.out.toStdString();
}

// Every case is a call that must fail before printing anything to stdout. Code 2 is for a
// malformed call or a missing file; code 1 is for a calculation that started and then failed.
TEST_F(ScenarioTool, BadCallsAndFailedCalculations)
{
    // The message is matched as a part of stderr, so only the key phrase of each error has to
    // appear.
    const struct {
        QStringList args;
        int code;
        const char* message;
    } cases[] = {
        {{}, 2, "δεν δόθηκε εντολή"},
        {{QStringLiteral("mend"), m_file}, 2, "άγνωστη εντολή «mend»"},
        {{QStringLiteral("solve"), m_file}, 2, "το solve θέλει ένα ΑΡΧΕΙΟ και ένα ΜΟΝΤΕΛΟ"},
        {{QStringLiteral("solve"), m_file, QStringLiteral("weather")}, 2, "άγνωστο μοντέλο «weather»"},
        {{QStringLiteral("solve"), m_file, QStringLiteral("season"), QStringLiteral("--perc"), QStringLiteral("ten")},
         2,
         "το --perc θέλει αριθμό, όχι «ten»"},
        {{QStringLiteral("solve"), m_file, QStringLiteral("season"), QStringLiteral("--area-perc"),
          QStringLiteral("1,2,3")},
         2,
         "το --area-perc θέλει επτά αριθμούς"},
        {{QStringLiteral("solve"), m_file, QStringLiteral("season"), QStringLiteral("--option"), QStringLiteral("3")},
         2,
         "το --option είναι 0, 1 ή 2"},
        {{QStringLiteral("solve"), m_file, QStringLiteral("price"), QStringLiteral("--perc"), QStringLiteral("5")},
         2,
         "η επιλογή «--perc» δεν ταιριάζει στο μοντέλο price"},
        {{QStringLiteral("solve"), m_file, QStringLiteral("supercat"), QStringLiteral("--answer")},
         2,
         "το --answer θέλει μια τιμή"},
        {{QStringLiteral("solve"), m_dir.path() + QStringLiteral("/none.mdb"), QStringLiteral("income")},
         2,
         "δεν βρέθηκε το αρχείο του σεναρίου"},
        // Demand falls at most by all of it, as the analysis screen says.
        {{QStringLiteral("solve"), m_file, QStringLiteral("season"), QStringLiteral("--perc"),
          QStringLiteral("-100.5")},
         2,
         "η ζήτηση μειώνεται το πολύ κατά 100 %· το --perc δεν μπορεί να είναι κάτω από -100, όχι «-100.5»"},
        {{QStringLiteral("solve"), m_file, QStringLiteral("season"), QStringLiteral("--option"), QStringLiteral("2"),
          QStringLiteral("--area-perc"), QStringLiteral("0,0,0,-101,0,0,0")},
         2,
         "το --area-perc δεν μπορεί να είναι κάτω από -100, όχι «-101»"},
        {{QStringLiteral("solve"), m_file, QStringLiteral("season"), QStringLiteral("--perc"), QStringLiteral("1e300")},
         1,
         "σφάλμα 6"},
    };
    // Each case runs the tool on its own, with its own arguments, so one failed case does not
    // disturb the next.
    for (const auto& c : cases) {
        const ToolRun r = Tool(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(QLatin1Char(' ')).toStdString() << "\n" << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message)))
            << c.args.join(QLatin1Char(' ')).toStdString() << ":\n"
            << r.err.toStdString();
        // A failed call must leave stdout empty, so a script that reads the table never gets a
        // partial one.
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }

    // A zero price for store 2 passes argument parsing but makes the price model fail with exit
    // code 1 and error 11 on stderr.
    Exec(QStringLiteral("UPDATE tbl_Super SET price1 = 0 WHERE code = 2"));
    ToolRun r = Tool({QStringLiteral("solve"), m_file, QStringLiteral("price")});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("σφάλμα 11"))) << r.err.toStdString();

    // --help is the one call here that succeeds: it prints usage on stdout and exits with 0.
    r = Tool({QStringLiteral("--help")});
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.out.contains(QStringLiteral("telvor2-scenario check ΑΡΧΕΙΟ")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("--area-perc")));
}

// breakdown: one line per neighbourhood a store serves, then the store's
// figures exactly as solve prints them, in every model; a store that serves
// no neighbourhood has its total line only.
TEST_F(ScenarioTool, BreakdownAddsUpToWhatSolvePrints)
{
    // breakdown rows are store, neighbourhood, before, after. For store 1 the parts are
    // 1120+270+468 = 1858, which is the store's total row and the figure solve prints for it.
    ToolRun r = Tool({QStringLiteral("breakdown"), m_file, QStringLiteral("population")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(
        r.out.startsWith(QStringLiteral("1\t1\t1120\t1120\n1\t2\t270\t270\n1\t3\t468\t468\n1\ttotal\t1858\t1858\n")))
        << r.out.toStdString();

    // These edits make the models give different before and after values, so the sums below are
    // checked on more than identical columns.
    Exec(QStringLiteral("UPDATE tbl_Neighborhood SET population2 = 7481, income2 = 123457 WHERE Code = 4"));
    Exec(QStringLiteral("UPDATE tbl_Super SET categ2 = 3, price2 = 16001 WHERE code = 2"));
    // Setting every share of store 4 to zero leaves it serving no neighbourhood, which the check
    // after the loop relies on.
    Exec(QStringLiteral("UPDATE tbl_SuperCategories SET prec1 = 0, prec2 = 0, prec3 = 0, prec4 = 0, prec5 = 0, "
                        "prec6 = 0, prec7 = 0 WHERE Supercode = 4"));
    // Every model is tried, with options where the model takes them, because breakdown has to
    // agree with solve under each one.
    const QList<QStringList> models = {
        {QStringLiteral("population")},
        {QStringLiteral("income")},
        {QStringLiteral("supercat"), QStringLiteral("--answer"), QStringLiteral("1")},
        {QStringLiteral("price")},
        {QStringLiteral("season"), QStringLiteral("--option"), QStringLiteral("1")},
        {QStringLiteral("season"), QStringLiteral("--perc"), QStringLiteral("7.5")},
    };
    for (const QStringList& model : models) {
        SCOPED_TRACE(model.join(QLatin1Char(' ')).toStdString());
        // Both commands get the same model arguments after the file, so their results can be
        // compared line by line.
        const ToolRun solved = Tool(QStringList{QStringLiteral("solve"), m_file} + model);
        const ToolRun split = Tool(QStringList{QStringLiteral("breakdown"), m_file} + model);
        ASSERT_EQ(split.code, 0) << split.err.toStdString();
        const QStringList solveLines = solved.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The arrays are indexed by store number 1 to 5; slot 0 is never used.
        std::array<double, 6> before{}, after{};
        std::array<int, 6> parts{};
        for (const QString& line : split.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList f = line.split(QLatin1Char('\t'));
            ASSERT_EQ(f.size(), 4) << line.toStdString();
            // The first field must be a store from 1 to 5, which also keeps the array indexes and
            // solveLines[s - 1] within bounds.
            const int s = f[0].toInt();
            ASSERT_TRUE(s >= 1 && s <= 5) << line.toStdString();
            if (f[1] == QLatin1String("total")) {
                // The store's figures, as solve prints them and as its
                // parts add up to.
                EXPECT_EQ(QStringLiteral("%1\t%2\t%3").arg(s).arg(f[2], f[3]), solveLines[s - 1]);
                // The parts are summed as printed and then rounded, so a store's total row must
                // equal the rounded sum of its neighbourhood rows. The summing assumes each
                // store's parts come before its total row.
                EXPECT_EQ(std::nearbyint(before[s]), f[2].toDouble()) << "store " << s;
                EXPECT_EQ(std::nearbyint(after[s]), f[3].toDouble()) << "store " << s;
            } else {
                const int n = f[1].toInt();
                EXPECT_TRUE(n >= 1 && n <= 7) << line.toStdString();
                bool ok1 = false, ok2 = false;
                before[s] += f[2].toDouble(&ok1);
                after[s] += f[3].toDouble(&ok2);
                EXPECT_TRUE(ok1 && ok2) << line.toStdString();
                ++parts[s];
            }
        }
        // Store 4's shares were all set to 0 above, so it gets only its total row, and that row is
        // still compared with solve.
        EXPECT_EQ(parts[4], 0) << "store 4 serves no neighbourhood";
        EXPECT_GT(parts[1], 0);
    }
}

// curve: price<TAB>served from FROM to TO, through the price model; the
// consumers fall as the price rises, and twice the initial price serves
// nobody.
TEST_F(ScenarioTool, CurvePrintsTheConsumersAtEachPrice)
{
    // The digest covers both curve runs, so neither may write to the scenario.
    const QByteArray before = Digest(m_file);
    // The arguments are store 2 and prices from 7450 to 29800 in steps of 7450. The served count
    // falls by 426 at each step (1278, 852, 426) and reaches 0 at 29800, which is twice 14900.
    ToolRun r = Tool({QStringLiteral("curve"), m_file, QStringLiteral("2"), QStringLiteral("7450"),
                      QStringLiteral("29800"), QStringLiteral("7450")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("7450\t1278\n14900\t852\n22350\t426\n29800\t0\n"));
    // The last price is printed even when the steps pass it by.
    r = Tool({QStringLiteral("curve"), m_file, QStringLiteral("2"), QStringLiteral("14900"), QStringLiteral("15000"),
              QStringLiteral("60")});
    // Steps of 60 from 14900 give 14900 and 14960. The next step would be 15020, past 15000, so
    // 15000 is printed as the last row.
    EXPECT_EQ(r.out, QStringLiteral("14900\t852\n14960\t849\n15000\t846\n"));
    EXPECT_EQ(Digest(m_file), before);

    // Each entry is one wrong curve call, all expected to exit with code 2: a missing argument, a
    // store outside 1 to 5 or not an integer, a start price of zero or below the end, a zero step,
    // a start price that is not an integer, too many prices, or a missing file.
    const struct {
        QStringList args;
        const char* message;
    } bad[] = {
        {{m_file, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("2")},
         "το curve θέλει ΑΡΧΕΙΟ ΚΑΤΑΣΤΗΜΑ ΑΠΟ ΕΩΣ ΒΗΜΑ"},
        {{m_file, QStringLiteral("6"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1")},
         "το ΚΑΤΑΣΤΗΜΑ είναι από 1 έως 5"},
        {{m_file, QStringLiteral("Π2"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1")},
         "το ΚΑΤΑΣΤΗΜΑ πρέπει να είναι ακέραιος αριθμός"},
        {{m_file, QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("1")},
         "το ΑΠΟ πρέπει να είναι τιμή πάνω από 0"},
        {{m_file, QStringLiteral("2"), QStringLiteral("9"), QStringLiteral("2"), QStringLiteral("1")},
         "το ΕΩΣ (2) δεν μπορεί να είναι κάτω από το ΑΠΟ (9)"},
        {{m_file, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0")},
         "το ΒΗΜΑ πρέπει να είναι 1 ή περισσότερο"},
        {{m_file, QStringLiteral("2"), QStringLiteral("1.5"), QStringLiteral("2"), QStringLiteral("1")},
         "το ΑΠΟ πρέπει να είναι ακέραιος αριθμός"},
        {{m_file, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("2000000"), QStringLiteral("1")},
         "το πολύ 100000 τιμές"},
        {{m_dir.path() + QStringLiteral("/none.mdb"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("2"),
          QStringLiteral("1")},
         "δεν βρέθηκε το αρχείο του σεναρίου"},
    };
    // As with solve, a rejected curve call writes nothing to stdout.
    for (const auto& c : bad) {
        r = Tool(QStringList{QStringLiteral("curve")} + c.args);
        EXPECT_EQ(r.code, 2) << c.message;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
    // breakdown rejects the same calls solve does: no model, an unknown model, and --answer given
    // to a model that does not take it.
    for (const QStringList& args : {QStringList{QStringLiteral("breakdown"), m_file},
                                    QStringList{QStringLiteral("breakdown"), m_file, QStringLiteral("weather")},
                                    QStringList{QStringLiteral("breakdown"), m_file, QStringLiteral("price"),
                                                QStringLiteral("--answer"), QStringLiteral("1")}}) {
        r = Tool(args);
        EXPECT_EQ(r.code, 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
    // This reuses the zero price that makes the price model fail; breakdown must then print
    // nothing at all, rather than the rows it had finished before the failure.
    Exec(QStringLiteral("UPDATE tbl_Super SET price1 = 0 WHERE code = 2"));
    r = Tool({QStringLiteral("breakdown"), m_file, QStringLiteral("price")});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.isEmpty()) << "no half table on a failure";

    // The help must describe breakdown and curve, and the breakdown column layout, with the column
    // names as printed there.
    r = Tool({QStringLiteral("--help")});
    EXPECT_TRUE(r.out.contains(QStringLiteral("telvor2-scenario breakdown ΑΡΧΕΙΟ ΜΟΝΤΕΛΟ [επιλογές]")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("telvor2-scenario curve ΑΡΧΕΙΟ ΚΑΤΑΣΤΗΜΑ ΑΠΟ ΕΩΣ ΒΗΜΑ")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("κατάστημα<TAB>γειτονιά<TAB>πριν<TAB>μετά")));
}

// A teacher reads every text of the tool in Greek: the help, the usage
// errors and check's problems. Latin words stand alone, as names the
// teacher types or reads in the file (commands, options, models, tables,
// fields), never two in a row as an English sentence would have them.
TEST_F(ScenarioTool, EveryTextATeacherReadsIsGreek)
{
    // The texts to check are the help output plus every error collected below.
    QStringList texts{Tool({QStringLiteral("--help")}).out};
    const QString absent = m_dir.path() + QStringLiteral("/absent.mdb");
    // Each call is meant to fail: no command, an unknown command, check without a file or on a
    // missing one, bad solve options, a calculation error, a zero curve step, and wrong export and
    // import calls.
    const QList<QStringList> calls = {
        {},
        {QStringLiteral("mend")},
        {QStringLiteral("check")},
        {QStringLiteral("check"), absent},
        {QStringLiteral("solve"), m_file},
        {QStringLiteral("solve"), m_file, QStringLiteral("weather")},
        {QStringLiteral("solve"), m_file, QStringLiteral("season"), QStringLiteral("--perc")},
        {QStringLiteral("solve"), m_file, QStringLiteral("price"), QStringLiteral("--answer"), QStringLiteral("1")},
        {QStringLiteral("solve"), m_file, QStringLiteral("season"), QStringLiteral("--perc"), QStringLiteral("1e300")},
        {QStringLiteral("curve"), m_file, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("2"),
         QStringLiteral("0")},
        {QStringLiteral("export"), m_file},
        {QStringLiteral("export"), m_file, m_file},
        {QStringLiteral("import"), absent, m_file},
    };
    for (const QStringList& args : calls) {
        const ToolRun r = Tool(args);
        // A nonzero code confirms that the call failed, so its stderr holds an error text for the
        // checks below.
        EXPECT_NE(r.code, 0) << args.join(QLatin1Char(' ')).toStdString();
        texts << r.err;
    }
    // One copy is given many kinds of damage at once, so that check's whole list of problems can
    // be searched for English.
    const QString broken = m_dir.path() + QStringLiteral("/everything.mdb");
    CopyWith(broken,
             {QStringLiteral("DELETE FROM tbl_Neighborhood WHERE Code = 6"),
              QStringLiteral("INSERT INTO tbl_Neighborhood VALUES (8, 100, 100, 100, 100)"),
              QStringLiteral("UPDATE tbl_Neighborhood SET population2 = NULL WHERE Code = 3"),
              QStringLiteral("UPDATE tbl_Super SET x = 'left', categ1 = 4 WHERE code = 1"),
              QStringLiteral("UPDATE tbl_Super SET price1 = 0 WHERE code = 4"),
              QStringLiteral("UPDATE tbl_SuperCategories SET prec2 = 120 WHERE Supercode = 2 AND categcode = 1"),
              QStringLiteral("DELETE FROM tbl_SuperCategories WHERE Supercode = 2 AND categcode = 3"),
              QStringLiteral("UPDATE tbl_ColorLimits SET l2 = 2500 WHERE colid = 1"),
              QStringLiteral("UPDATE tbl_ColorLimits SET l1 = -1 WHERE colid = 7"),
              QStringLiteral("UPDATE tbl_ColorCircleLim SET l1 = 12 WHERE colid = 2"),
              QStringLiteral("UPDATE tbl_ColorlimIncome SET l1 = 600, l2 = 900 WHERE colid = 6"),
              QStringLiteral("UPDATE tbl_Colors SET red = 300 WHERE id = 2"),
              QStringLiteral("DELETE FROM tbl_ColorCircle WHERE id = 3"),
              QStringLiteral("UPDATE tbl_Levels SET level = 0 WHERE categ = 3")});
    const ToolRun checked = Tool({QStringLiteral("check"), broken});
    // At least 12 lines are required, so that check is shown to report many of these problems
    // rather than stopping at the first.
    EXPECT_GE(checked.out.count(QLatin1Char('\n')), 12) << checked.out.toStdString();
    texts << checked.out;

    // Two Latin words in a row, each standing on its own (not part of a
    // name such as telvor2-scenario or data2000.mdb).
    const QRegularExpression english(QStringLiteral(R"((?<![\w./=<-])[A-Za-z]{2,}[ \t]+[A-Za-z]{2,}(?![\w./>-]))"));
    for (const QString& text : texts) {
        for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            QString rest = line;
            // The program's two-word name is removed before matching, since it would otherwise
            // count as two Latin words in a row.
            rest.remove(QStringLiteral("LibreOffice Calc")); // the program's name
            const QRegularExpressionMatch m = english.match(rest);
            EXPECT_FALSE(m.hasMatch()) << "English «" << m.captured(0).toStdString() << "» in: " << line.toStdString();
            // Each line must also contain a Greek letter; the one exception is a line naming the
            // tool, such as a usage line.
            EXPECT_TRUE(line.contains(QRegularExpression(QStringLiteral("[α-ωΑ-Ωά-ώΆ-Ώ]")))
                        || line.contains(QStringLiteral("telvor2-scenario")))
                << "no Greek in: " << line.toStdString();
        }
    }
}
