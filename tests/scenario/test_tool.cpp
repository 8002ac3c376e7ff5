// telvor2-scenario: the checker on the shipped file and on broken copies,
// and the solve command with its options and errors.
#include "ScenarioFixture.h"

#include <QCryptographicHash>
#include <QProcess>

namespace {
struct ToolRun {
    int code = -1;
    QString out;
    QString err;
};

ToolRun Tool(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(TELVOR2_PROGRAM_DIR "/telvor2-scenario"), args);
    ToolRun r;
    if (!p.waitForFinished(30000)) {
        ADD_FAILURE() << "telvor2-scenario did not finish";
        return r;
    }
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QByteArray Digest(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}
}

using ScenarioTool = ScenarioFixture;

TEST_F(ScenarioTool, ShippedFileIsClean)
{
    const ToolRun r = Tool({QStringLiteral("check"), QStringLiteral(TELVOR2_SCENARIO_DB)});
    EXPECT_EQ(r.code, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("no problems"))) << r.out.toStdString();
}

TEST_F(ScenarioTool, EachKindOfProblemIsNamed)
{
    const struct {
        const char* what;
        QStringList sql;
        const char* expected;
    } cases[] = {
        {"missing table", {QStringLiteral("DROP TABLE tbl_ColorsIncome")}, "The table tbl_ColorsIncome is missing."},
        {"missing column",
         {QStringLiteral("CREATE TABLE n AS SELECT Code, population1, population2, income1 FROM tbl_Neighborhood"),
          QStringLiteral("DROP TABLE tbl_Neighborhood"), QStringLiteral("ALTER TABLE n RENAME TO tbl_Neighborhood")},
         "The table tbl_Neighborhood has no column income2."},
        {"missing neighbourhood", {QStringLiteral("DELETE FROM tbl_Neighborhood WHERE Code = 6")},
         "The table tbl_Neighborhood has no row for neighbourhood 6."},
        {"an eighth neighbourhood",
         {QStringLiteral("INSERT INTO tbl_Neighborhood VALUES (8, 100, 100, 100, 100)")},
         "The table tbl_Neighborhood has a row for neighbourhood 8"},
        {"missing store", {QStringLiteral("DELETE FROM tbl_Super WHERE code = 5")},
         "The table tbl_Super has no row for store 5."},
        {"missing category row", {QStringLiteral("DELETE FROM tbl_SuperCategories WHERE Supercode = 2 AND categcode = 3")},
         "The table tbl_SuperCategories has no row for store 2 in category 3."},
        {"empty field", {QStringLiteral("UPDATE tbl_Neighborhood SET population2 = NULL WHERE Code = 3")},
         "tbl_Neighborhood, neighbourhood 3: the field population2 is empty."},
        {"text in a number", {QStringLiteral("UPDATE tbl_Super SET x = 'left' WHERE code = 1")},
         "tbl_Super, store 1: the field x holds \"left\", which is not a whole number."},
        {"number beyond 64 bits", {QStringLiteral("UPDATE tbl_Super SET x = '1e300' WHERE code = 1")},
         "tbl_Super, store 1: the field x holds 1e+300, which is too large for the program."},
        {"infinite percentage", {QStringLiteral("UPDATE tbl_SuperCategories SET prec3 = 9e999 WHERE Supercode = 1 AND categcode = 1")},
         "tbl_SuperCategories, store 1 in category 1: the field prec3 holds \"inf\", which is not a number."},
        {"percentage over 100", {QStringLiteral("UPDATE tbl_SuperCategories SET prec2 = 120 WHERE Supercode = 2 AND categcode = 1")},
         "tbl_SuperCategories, store 2 in category 1: the percentage prec2 is 120"},
        {"neighbourhood served more than whole",
         {QStringLiteral("UPDATE tbl_SuperCategories SET prec7 = 95 WHERE Supercode = 5 AND categcode = 2")},
         "Neighbourhood 7 is served 105 % in total"},
        {"category outside 1 to 3", {QStringLiteral("UPDATE tbl_Super SET categ1 = 4 WHERE code = 2")},
         "tbl_Super, store 2: the category categ1 is 4"},
        {"zero price", {QStringLiteral("UPDATE tbl_Super SET price1 = 0 WHERE code = 4")},
         "tbl_Super, store 4: the price price1 must be positive, it is 0."},
        {"zero income", {QStringLiteral("UPDATE tbl_Neighborhood SET income2 = 0 WHERE Code = 1")},
         "tbl_Neighborhood, neighbourhood 1: the income income2 must be positive, it is 0."},
        {"overlapping classes", {QStringLiteral("UPDATE tbl_ColorLimits SET l2 = 2500 WHERE colid = 1")},
         "The population scale: the classes 1 (0 to 2500) and 2 (2000 to 2999) overlap."},
        {"gap between classes", {QStringLiteral("UPDATE tbl_ColorCircleLim SET l1 = 12 WHERE colid = 2")},
         "The service share scale: the values 10 to 11 fall in no class."},
        {"no open class", {QStringLiteral("UPDATE tbl_ColorlimIncome SET l1 = 600, l2 = 900 WHERE colid = 6")},
         "The income scale has no open top class"},
        {"two open classes",
         {QStringLiteral("UPDATE tbl_ColorLimits SET l1 = -1 WHERE colid = 7")},
         "The population scale has 2 open top classes"},
        {"colour part out of range", {QStringLiteral("UPDATE tbl_Colors SET red = 300 WHERE id = 2")},
         "tbl_Colors, colour 2: red is 300"},
        {"class without a colour", {QStringLiteral("DELETE FROM tbl_ColorCircle WHERE id = 3")},
         "tbl_ColorCircleLim, class 3 has no colour in tbl_ColorCircle."},
    };
    int i = 0;
    for (const auto& c : cases) {
        const QString path = m_dir.path() + QStringLiteral("/broken%1.mdb").arg(++i);
        CopyWith(path, c.sql);
        const QByteArray before = Digest(path);
        const ToolRun r = Tool({QStringLiteral("check"), path});
        EXPECT_EQ(r.code, 1) << c.what << "\n" << r.out.toStdString() << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(QString::fromUtf8(c.expected))) << c.what << ":\n" << r.out.toStdString();
        EXPECT_EQ(Digest(path), before) << c.what << ": check changed the file";
    }
}

TEST_F(ScenarioTool, CheckOfSomethingThatIsNoScenario)
{
    QFile junk(m_dir.path() + QStringLiteral("/junk.mdb"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("Standard Jet DB, or so it says");
    junk.close();
    ToolRun r = Tool({QStringLiteral("check"), junk.fileName()});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.contains(QStringLiteral("not a readable SQLite database"))) << r.out.toStdString();

    r = Tool({QStringLiteral("check"), m_dir.path() + QStringLiteral("/absent.mdb")});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("absent.mdb"))) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(m_dir.path() + QStringLiteral("/absent.mdb")));
}

TEST_F(ScenarioTool, SolvePrintsOneLinePerStoreAndTheTotal)
{
    ToolRun r = Tool({QStringLiteral("solve"), m_file, QStringLiteral("population")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("1\t1858\t1858\n2\t852\t852\n3\t3434\t3434\n4\t924\t924\n5\t2839\t2839\ntotal\t9907\n"));

    // The file as it is, current values included, and left as it is.
    Exec(QStringLiteral("UPDATE tbl_Neighborhood SET population2 = 7480 WHERE Code = 4"));
    Exec(QStringLiteral("UPDATE tbl_Super SET categ2 = 3 WHERE code = 2"));
    const QByteArray before = Digest(m_file);
    r = Tool({QStringLiteral("solve"), m_file, QStringLiteral("population")});
    EXPECT_TRUE(r.out.contains(QStringLiteral("4\t924\t1006\n"))) << r.out.toStdString();
    r = Tool({QStringLiteral("solve"), m_file, QStringLiteral("supercat"), QStringLiteral("--answer"), QStringLiteral("0")});
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("1\t1858\t1858\n2\t852\t4926\n"))) << r.out.toStdString();
    r = Tool({QStringLiteral("solve"), m_file, QStringLiteral("season"), QStringLiteral("--option"), QStringLiteral("2"),
              QStringLiteral("--area-perc"), QStringLiteral("0,0,0,0,0,0,10")});
    EXPECT_TRUE(r.out.contains(QStringLiteral("5\t2839\t3049\n"))) << r.out.toStdString();
    EXPECT_EQ(Digest(m_file), before);

    // A price far above twice the initial one serves nobody, never fewer, as
    // on the program's screens.
    Exec(QStringLiteral("UPDATE tbl_Super SET price2 = 61000 WHERE code = 5"));
    r = Tool({QStringLiteral("solve"), m_file, QStringLiteral("price")});
    EXPECT_TRUE(r.out.endsWith(QStringLiteral("4\t924\t924\n5\t2839\t0\ntotal\t7068\n"))) << r.out.toStdString();
}

TEST_F(ScenarioTool, BadCallsAndFailedCalculations)
{
    const struct {
        QStringList args;
        int code;
        const char* message;
    } cases[] = {
        {{}, 2, "no command given"},
        {{QStringLiteral("mend"), m_file}, 2, "unknown command 'mend'"},
        {{QStringLiteral("solve"), m_file}, 2, "solve needs a FILE and a MODEL"},
        {{QStringLiteral("solve"), m_file, QStringLiteral("weather")}, 2, "unknown model 'weather'"},
        {{QStringLiteral("solve"), m_file, QStringLiteral("season"), QStringLiteral("--perc"), QStringLiteral("ten")}, 2,
         "--perc needs a number, not 'ten'"},
        {{QStringLiteral("solve"), m_file, QStringLiteral("season"), QStringLiteral("--area-perc"), QStringLiteral("1,2,3")},
         2, "--area-perc needs seven numbers"},
        {{QStringLiteral("solve"), m_file, QStringLiteral("season"), QStringLiteral("--option"), QStringLiteral("3")}, 2,
         "--option must be 0, 1 or 2"},
        {{QStringLiteral("solve"), m_file, QStringLiteral("price"), QStringLiteral("--perc"), QStringLiteral("5")}, 2,
         "option '--perc' does not apply to the model price"},
        {{QStringLiteral("solve"), m_file, QStringLiteral("supercat"), QStringLiteral("--answer")}, 2, "--answer needs a value"},
        {{QStringLiteral("solve"), m_dir.path() + QStringLiteral("/none.mdb"), QStringLiteral("income")}, 2,
         "was not found"},
        {{QStringLiteral("solve"), m_file, QStringLiteral("season"), QStringLiteral("--perc"), QStringLiteral("1e300")}, 1,
         "error 6"},
    };
    for (const auto& c : cases) {
        const ToolRun r = Tool(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(QLatin1Char(' ')).toStdString() << "\n" << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << c.args.join(QLatin1Char(' ')).toStdString()
                                                                   << ":\n" << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }

    Exec(QStringLiteral("UPDATE tbl_Super SET price1 = 0 WHERE code = 2"));
    ToolRun r = Tool({QStringLiteral("solve"), m_file, QStringLiteral("price")});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("error 11"))) << r.err.toStdString();

    r = Tool({QStringLiteral("--help")});
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.out.contains(QStringLiteral("telvor2-scenario check FILE")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("--area-perc")));
}

// breakdown: one line per neighbourhood a store serves, then the store's
// figures exactly as solve prints them, in every model; a store that serves
// no neighbourhood has its total line only.
TEST_F(ScenarioTool, BreakdownAddsUpToWhatSolvePrints)
{
    ToolRun r = Tool({QStringLiteral("breakdown"), m_file, QStringLiteral("population")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("1\t1\t1120\t1120\n1\t2\t270\t270\n1\t3\t468\t468\n1\ttotal\t1858\t1858\n")))
        << r.out.toStdString();

    Exec(QStringLiteral("UPDATE tbl_Neighborhood SET population2 = 7481, income2 = 123457 WHERE Code = 4"));
    Exec(QStringLiteral("UPDATE tbl_Super SET categ2 = 3, price2 = 16001 WHERE code = 2"));
    Exec(QStringLiteral("UPDATE tbl_SuperCategories SET prec1 = 0, prec2 = 0, prec3 = 0, prec4 = 0, prec5 = 0, "
                        "prec6 = 0, prec7 = 0 WHERE Supercode = 4"));
    const QList<QStringList> models = {
        {QStringLiteral("population")}, {QStringLiteral("income")},
        {QStringLiteral("supercat"), QStringLiteral("--answer"), QStringLiteral("1")}, {QStringLiteral("price")},
        {QStringLiteral("season"), QStringLiteral("--option"), QStringLiteral("1")},
        {QStringLiteral("season"), QStringLiteral("--perc"), QStringLiteral("7.5")},
    };
    for (const QStringList& model : models) {
        SCOPED_TRACE(model.join(QLatin1Char(' ')).toStdString());
        const ToolRun solved = Tool(QStringList{QStringLiteral("solve"), m_file} + model);
        const ToolRun split = Tool(QStringList{QStringLiteral("breakdown"), m_file} + model);
        ASSERT_EQ(split.code, 0) << split.err.toStdString();
        const QStringList solveLines = solved.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        std::array<double, 6> before{}, after{};
        std::array<int, 6> parts{};
        for (const QString& line : split.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList f = line.split(QLatin1Char('\t'));
            ASSERT_EQ(f.size(), 4) << line.toStdString();
            const int s = f[0].toInt();
            ASSERT_TRUE(s >= 1 && s <= 5) << line.toStdString();
            if (f[1] == QLatin1String("total")) {
                // The store's figures, as solve prints them and as its
                // parts add up to.
                EXPECT_EQ(QStringLiteral("%1\t%2\t%3").arg(s).arg(f[2], f[3]), solveLines[s - 1]);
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
        EXPECT_EQ(parts[4], 0) << "store 4 serves no neighbourhood";
        EXPECT_GT(parts[1], 0);
    }
}

// curve: price<TAB>served from FROM to TO, through the price model; the
// consumers fall as the price rises, and twice the initial price serves
// nobody.
TEST_F(ScenarioTool, CurvePrintsTheConsumersAtEachPrice)
{
    const QByteArray before = Digest(m_file);
    ToolRun r = Tool({QStringLiteral("curve"), m_file, QStringLiteral("2"), QStringLiteral("7450"),
                      QStringLiteral("29800"), QStringLiteral("7450")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("7450\t1278\n14900\t852\n22350\t426\n29800\t0\n"));
    // The last price is printed even when the steps pass it by.
    r = Tool({QStringLiteral("curve"), m_file, QStringLiteral("2"), QStringLiteral("14900"), QStringLiteral("15000"),
              QStringLiteral("60")});
    EXPECT_EQ(r.out, QStringLiteral("14900\t852\n14960\t849\n15000\t846\n"));
    EXPECT_EQ(Digest(m_file), before);

    const struct {
        QStringList args;
        const char* message;
    } bad[] = {
        {{m_file, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("2")}, "curve needs FILE STORE FROM TO STEP"},
        {{m_file, QStringLiteral("6"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1")}, "STORE must be 1 to 5"},
        {{m_file, QStringLiteral("Π2"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1")}, "STORE must be a whole number"},
        {{m_file, QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("1")}, "FROM must be a price above 0"},
        {{m_file, QStringLiteral("2"), QStringLiteral("9"), QStringLiteral("2"), QStringLiteral("1")}, "TO (2) must not be below FROM (9)"},
        {{m_file, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0")}, "STEP must be 1 or more"},
        {{m_file, QStringLiteral("2"), QStringLiteral("1.5"), QStringLiteral("2"), QStringLiteral("1")}, "FROM must be a whole number"},
        {{m_file, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("2000000"), QStringLiteral("1")}, "at most 100000 prices"},
        {{m_dir.path() + QStringLiteral("/none.mdb"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("2"),
          QStringLiteral("1")}, "was not found"},
    };
    for (const auto& c : bad) {
        r = Tool(QStringList{QStringLiteral("curve")} + c.args);
        EXPECT_EQ(r.code, 2) << c.message;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
    for (const QStringList& args : {QStringList{QStringLiteral("breakdown"), m_file},
                                    QStringList{QStringLiteral("breakdown"), m_file, QStringLiteral("weather")},
                                    QStringList{QStringLiteral("breakdown"), m_file, QStringLiteral("price"),
                                                QStringLiteral("--answer"), QStringLiteral("1")}}) {
        r = Tool(args);
        EXPECT_EQ(r.code, 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
    Exec(QStringLiteral("UPDATE tbl_Super SET price1 = 0 WHERE code = 2"));
    r = Tool({QStringLiteral("breakdown"), m_file, QStringLiteral("price")});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.isEmpty()) << "no half table on a failure";

    r = Tool({QStringLiteral("--help")});
    EXPECT_TRUE(r.out.contains(QStringLiteral("telvor2-scenario breakdown FILE MODEL [options]")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("telvor2-scenario curve FILE STORE FROM TO STEP")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("store<TAB>neighbourhood<TAB>before<TAB>after")));
}
