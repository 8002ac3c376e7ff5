// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// telvor2-scenario worksheet and class: a pupil's worksheet printed again
// from kept records, and the class overview over several pupils' folders,
// one of them holding a damaged record.
#include "WorkRecord.h"
#include "XlsxReader.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace {
struct ToolRun {
    int code = -1;
    QString out;
    QString err;
};

ToolRun Run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    ToolRun r;
    if (!p.waitForFinished(30000)) {
        ADD_FAILURE() << program.toStdString() << " did not finish";
        return r;
    }
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}
ToolRun Tool(const QStringList& args)
{
    return Run(QStringLiteral(TELVOR2_PROGRAM_DIR "/telvor2-scenario"), args);
}

QString PdfText(const QString& pdf)
{
    return Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).out.simplified();
}
int PdfPages(const QString& pdf)
{
    const auto m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Run(QStringLiteral("pdfinfo"), {pdf}).out);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A record as the program keeps it: every store serves one neighbourhood.
WorkRecord Record(int analysis, const QString& pupil, const QString& login, std::array<std::int32_t, 5> final,
                  int changes)
{
    WorkRecord r;
    r.analysis = analysis;
    r.pupil = pupil;
    r.login = login;
    r.saved = QDateTime(QDate(2026, 11, 3), QTime(10, 15));
    r.initial = {1000, 2000, 3000, 4000, 5000};
    r.final = final;
    r.categories = {2, 1, 3, 1, 2};
    r.levels = {0, 1000, 3000, 5000};
    for (int i = 0; i < changes; ++i)
        r.changes.push_back({QStringLiteral("Πληθυσμός Γ%1").arg(i + 1), 2600.0 + i, 4200.0 + i, final, 12345 + i});
    for (std::size_t s = 0; s < 5; ++s)
        r.terms[s][s] = {true, double(r.initial[s]), double(final[s])};
    return r;
}

class WorkTool : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Home(const char* who) const { return dir.path() + "/home/" + who; }
    QString Work(const char* who) const { return Home(who) + "/.local/share/telvor2/work"; }
    // Keeps r as the program does; its file.
    QString Keep(const char* who, const WorkRecord& r)
    {
        const NewRecord saved = SaveNewRecord(r, Work(who));
        EXPECT_FALSE(saved.path.isEmpty()) << saved.error.toStdString();
        return saved.path;
    }
    void Damage(const QString& path)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const QByteArray all = f.readAll();
        f.resize(0);
        f.write(all.left(all.size() / 3)); // cut short, as by a full disk
    }
};

} // namespace

TEST_F(WorkTool, WorksheetFromARecordAndFromAFolder)
{
    const QString population =
        Keep("anna",
             Record(0, QStringLiteral("Άννα Κωνσταντίνου"), QStringLiteral("anna"), {1200, 1900, 3500, 3999, 5000}, 2));
    const QString income =
        Keep("anna",
             Record(1, QStringLiteral("Άννα Κωνσταντίνου"), QStringLiteral("anna"), {900, 2100, 3000, 4000, 5100}, 1));
    const QString one = dir.path() + "/one.pdf";
    ToolRun r = Tool({QStringLiteral("worksheet"), population, QStringLiteral("--pdf"), one});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(PdfPages(one), 1);
    const QString text = PdfText(one);
    for (const char* line : {"Π1 1000 1200 200", "Π2 2000 1900 -100", "Π3 3000 3500 500", "Π4 4000 3999 -1",
                             "Π5 5000 5000 0", "Σύνολο 15000 15599 599", "Άννα Κωνσταντίνου", "03/11/2026 10:15",
                             "1 Πληθυσμός Γ1 2600 4200 1200 1900 3500 3999 5000 12345",
                             "2 Πληθυσμός Γ2 2601 4201 1200 1900 3500 3999 5000 12346", "Οι αλλαγές μου (2)"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();

    // A folder: a page per record; a damaged file beside them is named and
    // left out.
    QFile::copy(income, Work("anna") + "/zz-broken.json");
    Damage(Work("anna") + "/zz-broken.json");
    const QString all = dir.path() + "/all.pdf";
    r = Tool({QStringLiteral("worksheet"), Work("anna"), QStringLiteral("--pdf"), all});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(PdfPages(all), 2);
    EXPECT_TRUE(r.err.contains(QDir::toNativeSeparators(Work("anna") + "/zz-broken.json"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("είναι κατεστραμμένο"))) << r.err.toStdString();

    // Only a damaged record: nothing written, exit code 1, in Greek.
    const QString none = dir.path() + "/none.pdf";
    r = Tool({QStringLiteral("worksheet"), Work("anna") + "/zz-broken.json", QStringLiteral("--pdf"), none});
    EXPECT_EQ(r.code, 1);
    EXPECT_FALSE(QFileInfo::exists(none));
    EXPECT_TRUE(r.err.contains(QStringLiteral("δεν γράφτηκε τίποτα"))) << r.err.toStdString();
    // A bad argument: exit code 2.
    EXPECT_EQ(Tool({QStringLiteral("worksheet"), Work("anna")}).code, 2);
}

TEST_F(WorkTool, ClassOverviewOfThreePupilsOneRecordDamaged)
{
    Keep("anna", Record(0, QStringLiteral("Άννα"), QStringLiteral("anna"), {1200, 1900, 3500, 3999, 5000}, 2));
    Keep("anna", Record(3, QStringLiteral("Άννα"), QStringLiteral("anna"), {800, 2000, 3000, 4000, 5000}, 1));
    // Anna's history holds an earlier population analysis, in a record of
    // its own and in the one file of an earlier version: her latest counts.
    WorkRecord earlier = Record(0, QStringLiteral("Άννα"), QStringLiteral("anna"), {1, 2, 3, 4, 5}, 7);
    earlier.saved = earlier.saved.addSecs(-3600);
    Keep("anna", earlier);
    earlier.saved = earlier.saved.addDays(-7);
    QFile::copy(Keep("anna", earlier), Work("anna") + "/population.json");
    Keep("bill", Record(0, QStringLiteral("Βασίλης"), QStringLiteral("bill"), {1100, 2500, 2900, 4000, 5200}, 3));
    const QString damaged =
        Keep("chris", Record(0, QStringLiteral("Χρήστος"), QStringLiteral("chris"), {1000, 2000, 3000, 4000, 5000}, 0));
    Keep("chris", Record(3, QStringLiteral("Χρήστος"), QStringLiteral("chris"), {700, 2100, 3000, 4000, 5000}, 4));
    Damage(damaged);

    const QString out = dir.path() + "/class.xlsx";
    const ToolRun r =
        Tool({QStringLiteral("class"), Home("anna"), Home("bill"), Home("chris"), QStringLiteral("--out"), out});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("παραλείπεται το αρχείο %1").arg(QDir::toNativeSeparators(damaged))))
        << r.err.toStdString();

    std::vector<XlsxProblem> problems;
    const std::vector<XlsxSheet> sheets = ReadXlsx(out, problems);
    ASSERT_TRUE(problems.empty());
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_EQ(sheets[0].name, QStringLiteral("Σύνοψη"));
    EXPECT_EQ(sheets[1].name, QStringLiteral("Πληθυσμός"));
    EXPECT_EQ(sheets[2].name, QStringLiteral("Τιμή Προϊόντος"));
    auto row = [](const XlsxSheet& s, int line) {
        QStringList cells;
        for (int c = 0; c <= 8; ++c) {
            const XlsxCell& cell = s.At(line, c);
            cells << (cell.kind == XlsxCell::Kind::Number ? QString::number(cell.number) : cell.text);
        }
        return cells.join(QLatin1Char('|'));
    };
    EXPECT_EQ(row(sheets[1], 0), QStringLiteral("Όνομα|Χρήστης|Αλλαγές|Π1|Π2|Π3|Π4|Π5|Μεταβολή συνόλου"));
    // The damaged record's pupil is missing from its sheet, nobody else.
    EXPECT_EQ(sheets[1].LastRow(), 2);
    EXPECT_EQ(row(sheets[1], 1), QStringLiteral("Άννα|anna|2|1200|1900|3500|3999|5000|599"));
    EXPECT_EQ(row(sheets[1], 2), QStringLiteral("Βασίλης|bill|3|1100|2500|2900|4000|5200|700"));
    EXPECT_EQ(sheets[2].LastRow(), 2);
    EXPECT_EQ(row(sheets[2], 1), QStringLiteral("Άννα|anna|1|800|2000|3000|4000|5000|-200"));
    EXPECT_EQ(row(sheets[2], 2), QStringLiteral("Χρήστος|chris|4|700|2100|3000|4000|5000|-200"));
    // The summary: per analysis and store, pupils, min, median, max.
    const XlsxSheet& sum = sheets[0];
    auto srow = [&](int line) {
        QStringList cells;
        for (int c = 0; c <= 5; ++c)
            cells << (sum.At(line, c).kind == XlsxCell::Kind::Number ? QString::number(sum.At(line, c).number)
                                                                     : sum.At(line, c).text);
        return cells.join(QLatin1Char('|'));
    };
    EXPECT_EQ(srow(0), QStringLiteral("Ανάλυση|Πολυκατάστημα|Μαθητές|Ελάχιστο|Διάμεσος|Μέγιστο"));
    EXPECT_EQ(srow(1), QStringLiteral("Πληθυσμός|Π1|2|1100|1150|1200"));
    EXPECT_EQ(srow(2), QStringLiteral("Πληθυσμός|Π2|2|1900|2200|2500"));
    EXPECT_EQ(srow(6), QStringLiteral("Τιμή Προϊόντος|Π1|2|700|750|800"));
    EXPECT_EQ(sum.LastRow(), 10);

    // The same folders through a quoted glob, as a PDF.
    const QString pdf = dir.path() + "/class.pdf";
    const ToolRun g = Tool({QStringLiteral("class"), dir.path() + "/home/*", QStringLiteral("--out"), pdf});
    ASSERT_EQ(g.code, 0) << g.err.toStdString();
    const QString text = PdfText(pdf);
    for (const char* part :
         {"Σύνοψη της τάξης", "Πληθυσμός Π1 2 1100 1150 1200", "Άννα anna 2 1200 1900 3500 3999 5000 599",
          "Χρήστος chris 4 700 2100 3000 4000 5000 -200", "Αλλαγές", "Μεταβολή συνόλου"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
}

TEST_F(WorkTool, ClassOverviewIsNotWrittenWhenAPupilsFolderIsMissing)
{
    Keep("anna", Record(0, QStringLiteral("Άννα"), QStringLiteral("anna"), {1200, 1900, 3500, 3999, 5000}, 2));
    const QString out = dir.path() + "/class.xlsx";
    {
        QFile before(out);
        ASSERT_TRUE(before.open(QIODevice::WriteOnly));
        before.write("last week's overview");
    }
    const ToolRun r = Tool({QStringLiteral("class"), Home("anna"), Home("nobody"), QStringLiteral("--out"), out,
                            QStringLiteral("--force")});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(
        QStringLiteral("δεν βρέθηκε ο φάκελος ή το αρχείο %1").arg(QDir::toNativeSeparators(Home("nobody")))))
        << r.err.toStdString();
    QFile after(out);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), QByteArray("last week's overview"));
    EXPECT_EQ(QDir(dir.path())
                  .entryList({QStringLiteral("*.xlsx*"), QStringLiteral(".class-*")}, QDir::Files | QDir::Hidden)
                  .size(),
              1);
    // Folders without any record: nothing written either.
    const ToolRun empty = Tool({QStringLiteral("class"), dir.path(), QStringLiteral("--out"), dir.path() + "/x.xlsx"});
    EXPECT_EQ(empty.code, 1);
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/x.xlsx"));
}

// What the teacher reads from worksheet and class is Greek, as everything
// else the tool says: Latin words stand alone (commands, options, file
// names), never two in a row as an English sentence would have them.
TEST_F(WorkTool, EveryTextOfWorksheetAndClassIsGreek)
{
    const QString kept =
        Keep("anna", Record(0, QStringLiteral("Άννα"), QStringLiteral("anna"), {1200, 1900, 3500, 3999, 5000}, 2));
    QFile::copy(kept, Work("anna") + "/broken.json");
    Damage(Work("anna") + "/broken.json");
    {
        QFile foreign(Work("anna") + "/other.json");
        ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
        foreign.write(R"({"name": "something else"})");
    }
    QStringList texts;
    const QString help = Tool({QStringLiteral("--help")}).out;
    const qsizetype from = help.indexOf(QStringLiteral("worksheet  "));
    ASSERT_GE(from, 0);
    texts << help.mid(from, help.indexOf(QStringLiteral("\n\n"), help.indexOf(QStringLiteral("class  "), from)) - from);
    const QString out = dir.path() + "/x.pdf";
    const QList<QStringList> calls = {
        {QStringLiteral("worksheet")},
        {QStringLiteral("worksheet"), Work("anna")},
        {QStringLiteral("worksheet"), Home("nobody"), QStringLiteral("--pdf"), out},
        {QStringLiteral("worksheet"), Work("anna") + "/broken.json", QStringLiteral("--pdf"), out},
        {QStringLiteral("worksheet"), Work("anna"), QStringLiteral("--pdf"), dir.path() + "/no/such/folder/x.pdf"},
        {QStringLiteral("class")},
        {QStringLiteral("class"), Home("anna"), QStringLiteral("--out"), dir.path() + "/x.txt"},
        {QStringLiteral("class"), Home("anna"), Home("nobody"), QStringLiteral("--out"), dir.path() + "/x.xlsx"},
        {QStringLiteral("class"), dir.path() + "/empty-*", QStringLiteral("--out"), dir.path() + "/x.xlsx"},
        {QStringLiteral("class"), Home("anna"), QStringLiteral("--out"), dir.path() + "/no/such/folder/x.xlsx"},
    };
    for (const QStringList& args : calls) {
        const ToolRun r = Tool(args);
        EXPECT_NE(r.code, 0) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(r.err.isEmpty()) << args.join(QLatin1Char(' ')).toStdString();
        texts << r.err;
    }
    const ToolRun done = Tool({QStringLiteral("class"), Home("anna"), QStringLiteral("--out"), dir.path() + "/c.xlsx"});
    EXPECT_EQ(done.code, 0);
    EXPECT_EQ(done.err.count(QStringLiteral("παραλείπεται")), 2) << done.err.toStdString();
    texts << done.out << done.err;

    const QRegularExpression english(QStringLiteral(R"((?<![\w./=<-])[A-Za-z]{2,}[ \t]+[A-Za-z]{2,}(?![\w./>-]))"));
    for (const QString& text : texts)
        for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch m = english.match(line);
            EXPECT_FALSE(m.hasMatch()) << "English «" << m.captured(0).toStdString() << "» in: " << line.toStdString();
            EXPECT_TRUE(line.contains(QRegularExpression(QStringLiteral("[α-ωΑ-Ωά-ώΆ-Ώ]"))))
                << "no Greek in: " << line.toStdString();
        }
}

namespace {
// What stands at an output's name before the tool runs.
enum class AtName { Nothing, File, LinkToFile, DanglingLink };

struct Output {
    const char* what;
    const char* name; // the output's file name
    // The tool's arguments that write the output at out.
    QStringList (*args)(const QString& work, const QString& scenario, const QString& out);
    // Whether the file at path is a complete output of its kind.
    bool (*complete)(const QString& path);
};

bool CompleteWorkbook(const QString& path)
{
    std::vector<XlsxProblem> problems;
    return !ReadXlsx(path, problems).empty() && problems.empty();
}
bool CompletePdf(const QString& path)
{
    return PdfPages(path) >= 1;
}

const Output kOutputs[] = {
    {"class xlsx", "class.xlsx",
     [](const QString& work, const QString&, const QString& out) {
         return QStringList{QStringLiteral("class"), work, QStringLiteral("--out"), out};
     },
     CompleteWorkbook},
    {"class pdf", "class.pdf",
     [](const QString& work, const QString&, const QString& out) {
         return QStringList{QStringLiteral("class"), work, QStringLiteral("--out"), out};
     },
     CompletePdf},
    {"worksheet pdf", "sheet.pdf",
     [](const QString& work, const QString&, const QString& out) {
         return QStringList{QStringLiteral("worksheet"), work, QStringLiteral("--pdf"), out};
     },
     CompletePdf},
    {"export xlsx", "town.xlsx",
     [](const QString&, const QString& scenario, const QString& out) {
         return QStringList{QStringLiteral("export"), scenario, out};
     },
     CompleteWorkbook},
};

// The permissions a new file of the teacher gets under the tests' umask.
constexpr QFileDevice::Permissions kUmask022 = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
    | QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;

class UmaskFor {
public:
    explicit UmaskFor(mode_t mask) : m_old(::umask(mask)) {}
    ~UmaskFor() { ::umask(m_old); }

private:
    mode_t m_old;
};

// The hidden files the tool left beside its outputs (none, ever).
std::string Leftovers(const QString& folder)
{
    QStringList left;
    for (const QString& f : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (f.startsWith(QLatin1Char('.')))
            left << f;
    return left.join(QLatin1Char(' ')).toStdString();
}

std::string Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "<missing>";
}
} // namespace

// Every file the tool writes for a teacher: a link at the name is never
// written through, an entry at the name is replaced only with --force (the
// link itself then, never what it points at), the file appears whole or not
// at all, and it gets the permissions of any new file of the teacher.
TEST_F(WorkTool, OutputsNeverWriteThroughLinksNorReplaceUnasked)
{
    Keep("anna", Record(0, QStringLiteral("Άννα"), QStringLiteral("anna"), {1200, 1900, 3500, 3999, 5000}, 2));
    const QString scenario = dir.path() + "/data2000.mdb";
    ASSERT_TRUE(QFile::copy(QStringLiteral(TELVOR2_SCENARIO_DB), scenario));
    const UmaskFor umask(022);
    const std::string own = "the teacher's own file";

    const struct {
        AtName at;
        bool force;
        int code;
    } cases[] = {
        {AtName::Nothing, false, 0},     {AtName::File, false, 2},      {AtName::File, true, 0},
        {AtName::LinkToFile, false, 2},  {AtName::LinkToFile, true, 0}, {AtName::DanglingLink, false, 2},
        {AtName::DanglingLink, true, 0},
    };
    int run = 0;
    for (const Output& output : kOutputs) {
        for (const auto& c : cases) {
            const QString folder = dir.path() + QStringLiteral("/run%1").arg(++run);
            ASSERT_TRUE(QDir().mkpath(folder));
            const QString out = folder + "/" + output.name;
            const QString pointed = folder + "/pointed-at.txt";
            switch (c.at) {
            case AtName::Nothing:
                break;
            case AtName::File: {
                QFile f(out);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(own.c_str());
                break;
            }
            case AtName::LinkToFile: {
                QFile f(pointed);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(own.c_str());
                f.close();
                ASSERT_TRUE(QFile::link(pointed, out));
                break;
            }
            case AtName::DanglingLink:
                ASSERT_TRUE(QFile::link(pointed, out));
                break;
            }
            QStringList args = output.args(Work("anna"), scenario, out);
            if (c.force)
                args << QStringLiteral("--force");
            const ToolRun r = Tool(args);
            const std::string label = std::string(output.what) + " at " + std::to_string(int(c.at))
                + (c.force ? " --force" : "") + "\n" + r.err.toStdString();

            EXPECT_EQ(r.code, c.code) << label;
            // What a link pointed at is never touched, nor created.
            if (c.at == AtName::LinkToFile) {
                EXPECT_EQ(Read(pointed), own) << label;
            }
            if (c.at == AtName::DanglingLink) {
                EXPECT_FALSE(QFileInfo::exists(pointed)) << label;
            }
            EXPECT_EQ(Leftovers(folder), "") << label;
            const QFileInfo at(out);
            if (c.code == 0) {
                EXPECT_FALSE(at.isSymLink()) << label;
                EXPECT_TRUE(output.complete(out)) << label;
                EXPECT_EQ(QFile::permissions(out), kUmask022) << label;
            } else {
                // Refused before anything was written, naming the file and
                // the way to replace it.
                if (c.at == AtName::File) {
                    EXPECT_EQ(Read(out), own) << label;
                } else {
                    EXPECT_EQ(at.symLinkTarget().toStdString(), pointed.toStdString()) << label;
                }
                EXPECT_TRUE(r.err.contains(QDir::toNativeSeparators(out))) << label;
                EXPECT_TRUE(r.err.contains(QStringLiteral("--force"))) << label;
            }
        }
    }
}

// A write that fails half-way (here the file size limit a school server may
// set, which fails as a full disk does) names the file the teacher asked
// for, never the temporary one, in the tool's own words only, and leaves
// what was at the name as it was.
TEST_F(WorkTool, AFailedWriteNamesTheTargetAndLeavesItAsItWas)
{
    Keep("anna", Record(0, QStringLiteral("Άννα"), QStringLiteral("anna"), {1200, 1900, 3500, 3999, 5000}, 2));
    const QString scenario = dir.path() + "/data2000.mdb";
    ASSERT_TRUE(QFile::copy(QStringLiteral(TELVOR2_SCENARIO_DB), scenario));
    const QRegularExpression english(QStringLiteral(R"((?<![\w./=<-])[A-Za-z]{2,}[ \t]+[A-Za-z]{2,}(?![\w./>-]))"));
    int run = 0;
    for (const Output& output : kOutputs) {
        const QString folder = dir.path() + QStringLiteral("/full%1").arg(++run);
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString out = folder + "/" + output.name;
        {
            QFile f(out);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("last week's");
        }
        QStringList args{QStringLiteral("--fsize=2048"), QStringLiteral("--"),
                         QStringLiteral(TELVOR2_PROGRAM_DIR "/telvor2-scenario")};
        args << output.args(Work("anna"), scenario, out) << QStringLiteral("--force");
        const ToolRun r = ::Run(QStringLiteral("prlimit"), args);
        const std::string label = std::string(output.what) + "\n" + r.err.toStdString();
        EXPECT_EQ(r.code, 1) << label;
        EXPECT_EQ(Read(out), "last week's") << label;
        EXPECT_EQ(Leftovers(folder), "") << label;
        EXPECT_TRUE(r.err.contains(QDir::toNativeSeparators(out))) << label;
        EXPECT_TRUE(r.err.contains(QStringLiteral("μεγαλύτερο μέγεθος αρχείου"))) << label;
        EXPECT_FALSE(r.err.contains(QStringLiteral(".part"))) << label;
        for (const QString& line : r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            EXPECT_FALSE(english.match(line).hasMatch()) << "English in: " << line.toStdString();
    }
}

// A name longer than a spreadsheet cell holds is cut to fit, with "…" at the
// end, and the cut is told; the rest of the class is written as ever.
TEST_F(WorkTool, ALongNameIsCutToACellAndTheCutIsTold)
{
    const QString longName = QString(40000, QChar(0x0391));
    Keep("anna", Record(0, longName, QStringLiteral("anna"), {1200, 1900, 3500, 3999, 5000}, 2));
    Keep("bill", Record(0, QStringLiteral("Βασίλης"), QStringLiteral("bill"), {1100, 2500, 2900, 4000, 5200}, 3));
    // A hostile one: a terminal's escape sequence and placeholders up front.
    Keep("chris",
         Record(3, QStringLiteral("\x1b[2J%4%5") + QString(33000, QLatin1Char('x')), QStringLiteral("chris"),
                {1100, 2500, 2900, 4000, 5200}, 1));
    const QString out = dir.path() + "/class.xlsx";
    const ToolRun r =
        Tool({QStringLiteral("class"), Home("anna"), Home("bill"), Home("chris"), QStringLiteral("--out"), out});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("στο φύλλο «Πληθυσμός», κελί A2: το κείμενο «ΑΑΑΑ")))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("40000 χαρακτήρες"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(
        QStringLiteral("στο φύλλο «Τιμή Προϊόντος», κελί A2: το κείμενο «?[2J%4%5xxxxxxxxxxxxxxxx…» έχει 33008")))
        << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QLatin1Char('\x1b')));
    EXPECT_EQ(r.err.count(QLatin1Char('\n')), 2) << r.err.toStdString();

    std::vector<XlsxProblem> problems;
    const std::vector<XlsxSheet> sheets = ReadXlsx(out, problems);
    ASSERT_TRUE(problems.empty());
    ASSERT_EQ(sheets.size(), 3u);
    const QString cut = sheets[1].At(1, 0).text;
    EXPECT_EQ(cut.size(), 32767);
    EXPECT_EQ(cut, longName.left(32766) + QChar(0x2026));
    EXPECT_EQ(sheets[1].At(1, 1).text, QStringLiteral("anna"));
    EXPECT_EQ(sheets[1].At(2, 0).text, QStringLiteral("Βασίλης"));

    // The PDF of the same class has no such limit to meet.
    const ToolRun pdf = Tool({QStringLiteral("class"), Home("anna"), Home("bill"), Home("chris"),
                              QStringLiteral("--out"), dir.path() + "/c.pdf"});
    EXPECT_EQ(pdf.code, 0) << pdf.err.toStdString();
}

// A record never replaces a file: two of one kind and one second get names
// of their own, and a name someone else took first is left as it was.
TEST_F(WorkTool, NewRecordsNeverReplaceAFile)
{
    const WorkRecord r = Record(0, QStringLiteral("Άννα"), QStringLiteral("anna"), {1200, 1900, 3500, 3999, 5000}, 1);
    const mode_t mask = umask(027);
    const QString a = Keep("anna", r);
    umask(mask);
    const QString b = Keep("anna", r);
    // Readable as any new file of the pupil is (by a teacher of the group).
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(a).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(QFileInfo(a).fileName(), QStringLiteral("population-20261103-101500.json"));
    EXPECT_EQ(QFileInfo(b).fileName(), QStringLiteral("population-20261103-101500-2.json"));
    const QString taken = Work("anna") + "/population-20261103-101500-3.json";
    {
        QFile f(taken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("someone else's");
    }
    const QString c = Keep("anna", r);
    EXPECT_EQ(QFileInfo(c).fileName(), QStringLiteral("population-20261103-101500-4.json"));
    QFile f(taken);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("someone else's"));
    // Nothing else is left in the folder (no temporary file), and each
    // record reads back whole.
    EXPECT_EQ(QDir(Work("anna")).entryList(QDir::Files | QDir::Hidden).size(), 4);
    for (const QString& path : {a, b, c}) {
        const auto read = ReadRecord(path);
        ASSERT_TRUE(std::holds_alternative<WorkRecord>(read)) << std::get<QString>(read).toStdString();
        EXPECT_EQ(std::get<WorkRecord>(read).final, r.final);
        EXPECT_EQ(std::get<WorkRecord>(read).saved, r.saved);
    }
}

// Hostile files in a pupil's folder: a link to a pipe (which would block a
// reader), a link to /dev/zero (which never ends), a folder, a term no page
// can print and a name that is not UTF-8. worksheet and class name each with
// its reason, leave it out and go on with the good record; a pipe named on
// the command line is named too and nothing is written.
TEST_F(WorkTool, PipesDevicesHugeNumbersAndUndecodableNamesAreNamedAndSkipped)
{
    const QString good =
        Keep("anna", Record(0, QStringLiteral("Άννα"), QStringLiteral("anna"), {1200, 1900, 3500, 3999, 5000}, 2));
    const QByteArray w = QFile::encodeName(Work("anna"));
    QJsonObject o;
    {
        QFile f(good);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        o = QJsonDocument::fromJson(f.readAll()).object();
    }
    const auto write = [](const QByteArray& path, const QByteArray& bytes) {
        FILE* f = std::fopen(path.constData(), "wb");
        ASSERT_TRUE(f);
        std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), f);
        std::fclose(f);
    };
    const QByteArray pipe = QFile::encodeName(dir.path()) + "/pipe";
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    ASSERT_EQ(symlink(pipe.constData(), (w + "/pipe.json").constData()), 0);
    ASSERT_EQ(symlink("/dev/zero", (w + "/zero.json").constData()), 0);
    ASSERT_EQ(mkdir((w + "/folder.json").constData(), 0700), 0);
    QJsonArray terms = o["terms"].toArray();
    terms[0] = QJsonArray{QJsonArray{1e308, 1200}, {}, {}, {}, {}, {}, {}};
    QJsonObject huge = o;
    huge["terms"] = terms;
    write(w + "/huge.json", QJsonDocument(huge).toJson());
    write(w + "/\xe9rgo.json", QJsonDocument(o).toJson());
    const struct {
        const char* shown;
        const char* reason;
    } rows[] = {
        {"pipe.json", "δεν είναι κανονικό αρχείο αλλά σωλήνας"},
        {"zero.json", "δεν είναι κανονικό αρχείο αλλά συσκευή"},
        {"folder.json", "δεν είναι κανονικό αρχείο αλλά φάκελος"},
        {"huge.json", "είναι κατεστραμμένο (μη αποδεκτή τιμή: ανάλυση ανά γειτονιά)"},
        {"\\xE9rgo.json", "το όνομα του αρχείου δεν είναι έγκυρο κείμενο UTF-8"},
    };
    const QString pdf = dir.path() + "/anna.pdf";
    const QString xlsx = dir.path() + "/class.xlsx";
    for (const QStringList& args :
         {QStringList{QStringLiteral("worksheet"), Work("anna"), QStringLiteral("--pdf"), pdf},
          QStringList{QStringLiteral("class"), Home("anna"), QStringLiteral("--out"), xlsx}}) {
        const ToolRun r = Tool(args);
        EXPECT_EQ(r.code, 0) << args[0].toStdString() << ": " << r.err.toStdString();
        for (const auto& row : rows)
            EXPECT_TRUE(
                r.err.contains(QStringLiteral("παραλείπεται το αρχείο %1: %2")
                                   .arg(QDir::toNativeSeparators(Work("anna") + "/" + QString::fromUtf8(row.shown)),
                                        QString::fromUtf8(row.reason))))
                << args[0].toStdString() << " " << row.shown << ":\n"
                << r.err.toStdString();
        EXPECT_EQ(r.err.count(QStringLiteral("παραλείπεται")), qsizetype(std::size(rows))) << r.err.toStdString();
    }
    EXPECT_EQ(PdfPages(pdf), 1);
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Π1 1000 1200 200")));
    std::vector<XlsxProblem> problems;
    const std::vector<XlsxSheet> sheets = ReadXlsx(xlsx, problems);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[1].LastRow(), 1);

    const QString none = dir.path() + "/none.pdf";
    const ToolRun direct =
        Tool({QStringLiteral("worksheet"), Work("anna") + "/pipe.json", QStringLiteral("--pdf"), none});
    EXPECT_EQ(direct.code, 1);
    EXPECT_TRUE(direct.err.contains(QStringLiteral("σωλήνας"))) << direct.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(none));
}
