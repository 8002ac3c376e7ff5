// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// telvor2-scenario export and import: the town out to a workbook and back,
// the same workbook after LibreOffice Calc has edited and saved it, and a
// table of broken and hostile workbooks, each with the message it must give
// and the scenario left byte for byte as it was.
#include "LevelMarks.h"
#include "RunLock.h"
#include "ToolRun.h"
#include "ScenarioFixture.h"
#include "XlsxReader.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QUrl>

#include <functional>
#include <list>
#include <map>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

namespace {

using Parts = std::map<QString, QByteArray>;

// Every part of a zip container, by name.
Parts Unzip(const QString& path)
{
    // On an archive that cannot be opened the test is marked failed and an empty map comes back
    // instead of aborting, so a caller's later parts.at() on it finds nothing.
    Parts parts;
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!z) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return parts;
    }
    // Each entry is read whole; with flags 0 libzip reports the entries as they stand in the file,
    // in archive order.
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        // The buffer is sized from the entry's uncompressed size, so a read returning exactly that
        // count shows the whole part was inflated.
        QByteArray data(static_cast<qsizetype>(st.size), '\0');
        EXPECT_EQ(zip_fread(f, data.data(), st.size), static_cast<zip_int64_t>(st.size));
        zip_fclose(f);
        parts[QString::fromUtf8(st.name)] = data;
    }
    // The archive was opened read-only, so zip_discard only frees it and writes nothing back.
    zip_discard(z);
    return parts;
}

// Writes parts as a new archive at path, truncating any file already there; the ASSERTs return
// from this function only, so a caller sees a failure as a missing or stale archive. Because parts
// is a std::map, entries are added in name order, not in the order the exporter wrote them.
void Zip(const QString& path, const Parts& parts)
{
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_TRUE(z);
    for (const auto& [name, data] : parts) {
        // With freep 0 libzip does not own the buffer; it reads the data only at zip_close, so
        // parts must stay alive until then, which holding the const reference through the call
        // ensures.
        zip_source_t* src = zip_source_buffer(z, data.constData(), static_cast<zip_uint64_t>(data.size()), 0);
        ASSERT_GE(zip_file_add(z, name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8), 0);
    }
    // zip_close is where libzip compresses and writes every entry; a non-zero result means the
    // archive on disk is incomplete.
    ASSERT_EQ(zip_close(z), 0);
}

// libxlsxwriter's part names: the guide first, then the data sheets.
const char* const kNeighborhoods = "xl/worksheets/sheet2.xml";
const char* const kStores = "xl/worksheets/sheet3.xml";
const char* const kShares = "xl/worksheets/sheet4.xml";
const char* const kPopulationColours = "xl/worksheets/sheet5.xml";
// The workbook part lists each sheet's name in tab order, so sheet order and names are read from
// it as text.
const char* const kWorkbook = "xl/workbook.xml";

// Replaces only the first occurrence of from: it finds its index and replaces that span.
// operator[] would create an empty part for a name the archive lacks; the ASSERT then fails the
// test and returns before anything is replaced.
void Replace(Parts& parts, const char* part, const QString& from, const QString& to)
{
    QByteArray& data = parts[QString::fromLatin1(part)];
    const QByteArray f = from.toUtf8();
    ASSERT_TRUE(data.contains(f)) << part << " lacks " << from.toStdString();
    data.replace(data.indexOf(f), f.size(), to.toUtf8());
}

// Every row of every table, for comparing two scenario files.
QStringList Contents(const QString& path)
{
    // The inner block makes db and every query on it go out of scope before removeDatabase, as Qt
    // needs for a connection to be removed while no object still uses it.
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("contents"));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery tables(db);
        // Tables are visited by name so two files list their rows in the same order.
        EXPECT_TRUE(tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")));
        QStringList names;
        while (tables.next())
            names << tables.value(0).toString();
        for (const QString& t : names) {
            QSqlQuery q(db);
            // Sorting by the first two columns makes the row order independent of how SQLite
            // stored the rows; a table with a single column makes this query fail, and the EXPECT
            // reports it.
            EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1, 2").arg(t)));
            while (q.next()) {
                // Each row becomes "table|field|field|…", for example
                // "tbl_Neighborhood|1|1234|1234|420|420"; values go through QVariant::toString, so
                // a NULL and an empty text give the same field.
                QStringList fields{t};
                for (int i = 0; i < q.record().count(); ++i)
                    fields << q.value(i).toString();
                rows << fields.join(QLatin1Char('|'));
            }
        }
        db.close();
    }
    // The named connection is removed only after the scope above has closed, so the next call can
    // add "contents" again.
    QSqlDatabase::removeDatabase(QStringLiteral("contents"));
    return rows;
}

// Runs the tool's solve subcommand with the model's arguments and returns what it printed; a
// non-zero exit is recorded but the output is still returned for the comparison.
QString Solve(const QString& file, const QStringList& model)
{
    const ToolRun r = Tool(QStringList{QStringLiteral("solve"), file} + model);
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    return r.out;
}
}

// Adds workbook paths inside the fixture's directory and an export step to ScenarioFixture.
class TownBook : public ScenarioFixture {
protected:
    QString Path(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }

    // The path is returned even when the export failed, so later steps meet a missing or old file.
    // Export refuses to overwrite, so a second export in the same test needs another name.
    QString Export(const QString& scenario, const QString& name = QStringLiteral("town.xlsx"))
    {
        const ToolRun r = Tool({QStringLiteral("export"), scenario, Path(name)});
        EXPECT_EQ(r.code, 0) << r.out.toStdString() << r.err.toStdString();
        return Path(name);
    }
};

TEST_F(TownBook, RoundTripCarriesEveryFigureAndTheCalculationsAgree)
{
    // A teacher's town that differs from the shipped one in every sheet.
    const QString edited = Path(QStringLiteral("edited.mdb"));
    // The edits touch every kind of row the sheets carry: neighbourhood, store, share, the three
    // colour tables and level marks. The two tbl_ColorLimits edits move the boundary between
    // classes 1 and 2 together, and colour 5 is deleted from both circle tables, so the check
    // below still passes.
    CopyWith(
        edited,
        {QStringLiteral("UPDATE tbl_Neighborhood SET population1 = 7480, population2 = 7480 WHERE Code = 4"),
         QStringLiteral("UPDATE tbl_Neighborhood SET income1 = 455, income2 = 455 WHERE Code = 1"),
         QStringLiteral("UPDATE tbl_Super SET categ1 = 3, categ2 = 3, price1 = 9900, price2 = 9900 WHERE code = 2"),
         QStringLiteral("UPDATE tbl_SuperCategories SET prec4 = 12.5 WHERE Supercode = 2 AND categcode = 3"),
         QStringLiteral("UPDATE tbl_ColorLimits SET l2 = 2499 WHERE colid = 1"),
         QStringLiteral("UPDATE tbl_ColorLimits SET l1 = 2500 WHERE colid = 2"),
         QStringLiteral("UPDATE tbl_ColorsIncome SET red = 10, green = 20, blue = 30 WHERE id = 3"),
         QStringLiteral("DELETE FROM tbl_ColorCircle WHERE id = 5"),
         QStringLiteral("DELETE FROM tbl_ColorCircleLim WHERE colid = 5"),
         QStringLiteral("UPDATE tbl_ColorCircleLim SET l2 = 49 WHERE colid = 4"),
         QStringLiteral("UPDATE tbl_Levels SET level = 1200 WHERE categ = 1")});
    // Checking the edited scenario before export means any later difference comes from export or
    // import, not from a broken starting file.
    ASSERT_EQ(Tool({QStringLiteral("check"), edited}).code, 0);
    const QString book = Export(edited);

    // Imported over a scenario whose current values are off: they come back
    // equal to the initial ones; positions and radii stay the target's.
    const QString target = Path(QStringLiteral("target.mdb"));
    CopyWith(target,
             {QStringLiteral("UPDATE tbl_Neighborhood SET population2 = 1, income2 = 1"),
              QStringLiteral("UPDATE tbl_Super SET categ2 = 1, price2 = 1")});
    // The target starts from the same scenario as edited, so positions and radii agree, and
    // Contents can compare every row of both files.
    const ToolRun r = Tool({QStringLiteral("import"), book, target});
    ASSERT_EQ(r.code, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_EQ(Contents(target), Contents(edited));
    EXPECT_EQ(Tool({QStringLiteral("check"), target}).code, 0);
    // Each model is compared by the tool's printed result; supercat needs an answer and season a
    // percentage, so those two carry extra arguments.
    for (const QStringList& model :
         {QStringList{QStringLiteral("population")}, QStringList{QStringLiteral("income")},
          QStringList{QStringLiteral("supercat"), QStringLiteral("--answer"), QStringLiteral("1")},
          QStringList{QStringLiteral("price")},
          QStringList{QStringLiteral("season"), QStringLiteral("--perc"), QStringLiteral("10")}})
        EXPECT_EQ(Solve(target, model), Solve(edited, model)) << model.join(' ').toStdString();
    // Only category 1's mark was edited (to 1200); the other marks are the shipped ones.
    std::array<std::int32_t, 4> marks{0, 1200, 3000, 5000};
    EXPECT_EQ(ReadLevelMarks(target), marks);

    // The workbook export writes, read back unchanged, gives the same file;
    // a scenario that does not exist yet starts from the shipped one.
    const QString fresh = Path(QStringLiteral("fresh.mdb"));
    // A second name is needed because town.xlsx already exists from the export above. fresh.mdb
    // does not exist, so this import creates it.
    ASSERT_EQ(Tool({QStringLiteral("import"), Export(m_file, QStringLiteral("shipped.xlsx")), fresh}).code, 0);
    // The fresh file is compared with the compiled-in shipped scenario rather than with m_file.
    EXPECT_EQ(Contents(fresh), Contents(QStringLiteral(TELVOR2_SCENARIO_DB)));
}

TEST_F(TownBook, ExportWritesItsSheetsInOrderAndNeverOverwrites)
{
    const QString book = Export(m_file);
    const Parts parts = Unzip(book);
    const QString workbook = QString::fromUtf8(parts.at(QString::fromLatin1(kWorkbook)));
    // Each sheet's name must be found strictly after the previous one. Starting at 0 means a
    // missing name (indexOf gives -1) fails too, as does a sheet out of order.
    int at = 0;
    for (const char* sheet : {"Οδηγίες", "Γειτονιές", "Καταστήματα", "Μερίδια", "Χρώματα πληθυσμού",
                              "Χρώματα εισοδήματος", "Χρώματα μεριδίου", "Όρια επιπέδου"}) {
        const int next = workbook.indexOf(QStringLiteral("name=\"%1\"").arg(QString::fromUtf8(sheet)));
        EXPECT_GT(next, at) << sheet;
        at = next;
    }
    // Numbers are stored as numbers: population 3200 of Γ1 in B2.
    EXPECT_TRUE(parts.at(QString::fromLatin1(kNeighborhoods)).contains("<c r=\"B2\"><v>3200</v></c>"));

    // The workbook's digest before the refused export is compared after it to show the refusal
    // touched nothing.
    const QByteArray before = Digest(book);
    const ToolRun again = Tool({QStringLiteral("export"), m_file, book});
    // A refused export exits with 2, unlike a refused import, which exits with 1 in the tests
    // below.
    EXPECT_EQ(again.code, 2);
    EXPECT_TRUE(again.err.contains(QStringLiteral("υπάρχει ήδη· το export δεν γράφει ποτέ πάνω σε βιβλίο εργασίας")))
        << again.err.toStdString();
    EXPECT_EQ(Digest(book), before);
    // QDir::Hidden is needed because names starting with a dot are hidden on Unix and entryList
    // would skip them otherwise.
    EXPECT_TRUE(QDir(m_dir.path()).entryList({QStringLiteral(".town*")}, QDir::Files | QDir::Hidden).isEmpty());
}

// The desktop's language for the tool runs of one scope (the tool follows
// LANGUAGE and LANG as the program does).
class ToolLanguage {
public:
    // Both variables are saved first so the destructor can put them back; qgetenv gives an empty
    // value for an unset variable.
    explicit ToolLanguage(const char* lang) : m_language(qgetenv("LANGUAGE")), m_lang(qgetenv("LANG"))
    {
        qputenv("LANGUAGE", lang);
        // LANG is built from the language code, so "en" gives "en_GB.UTF-8" and "el" gives
        // "el_GB.UTF-8".
        qputenv("LANG", QByteArray(lang) + "_GB.UTF-8");
    }
    // Restores the saved values when the scope ends, so later tool runs use the earlier language
    // again.
    ~ToolLanguage()
    {
        qputenv("LANGUAGE", m_language);
        qputenv("LANG", m_lang);
    }

private:
    QByteArray m_language;
    QByteArray m_lang;
};

TEST_F(TownBook, AnEnglishTeachersWorkbookIsEnglishAndComesBackInEitherLanguage)
{
    QString book;
    {
        // english lives only in this block, so the tool runs after it use the language the test
        // started with.
        const ToolLanguage english("en");
        book = Export(m_file, QStringLiteral("english.xlsx"));
        // The tool itself speaks English: its usage and its refusals.
        const ToolRun help = Tool({QStringLiteral("--help")});
        EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage:"))) << help.out.toStdString();
        const ToolRun again = Tool({QStringLiteral("export"), m_file, book});
        EXPECT_EQ(again.code, 2);
        EXPECT_TRUE(again.err.contains(QStringLiteral("already exists; export never writes over a workbook")))
            << again.err.toStdString();
        // No letter from the Greek and Coptic block (U+0370 to U+03FF) may appear in the help text
        // or in the refusal.
        for (const QString& text : {help.out, again.err})
            EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[\\x{0370}-\\x{03ff}]"))))
                << text.toStdString();
    }
    std::vector<XlsxProblem> problems;
    // The workbook is read back with the program's own reader; any problem it reports would make
    // the sheet names below meaningless, hence the ASSERT.
    const std::vector<XlsxSheet> sheets = ReadXlsx(book, problems);
    ASSERT_TRUE(problems.empty());
    QStringList names;
    for (const XlsxSheet& sheet : sheets)
        names << sheet.name;
    EXPECT_EQ(names,
              (QStringList{"Instructions", "Neighbourhoods", "Stores", "Shares", "Population colours", "Income colours",
                           "Share colours", "Level limits"}));
    const QRegularExpression greek(QStringLiteral("[\\x{0370}-\\x{03ff}]"));
    // Every cell of every sheet is checked, and a failure names the sheet and the cell.
    for (const XlsxSheet& sheet : sheets)
        for (const auto& [at, cell] : sheet.cells)
            EXPECT_FALSE(cell.text.contains(greek))
                << sheet.name.toStdString() << " " << XlsxCellName(at.first, at.second).toStdString() << ": "
                << cell.text.toStdString();

    // Imported by a Greek teacher and by an English one: the same town.
    for (const char* lang : {"el", "en"}) {
        // The same English workbook is imported once under each language. Both must give the
        // shipped town, so import accepts English sheets whatever language the tool speaks.
        const ToolLanguage language(lang);
        const QString target = Path(QStringLiteral("from-english-%1.mdb").arg(QLatin1String(lang)));
        const ToolRun r = Tool({QStringLiteral("import"), book, target});
        ASSERT_EQ(r.code, 0) << lang << " " << r.out.toStdString() << r.err.toStdString();
        EXPECT_EQ(Contents(target), Contents(QStringLiteral(TELVOR2_SCENARIO_DB))) << lang;
    }
    // A Greek teacher's workbook comes back with the tool in English.
    const QString greekBook = Export(m_file, QStringLiteral("greek.xlsx"));
    // Declared after the Greek export and left in scope to the end, so only the import runs in
    // English.
    const ToolLanguage english("en");
    const QString target = Path(QStringLiteral("from-greek.mdb"));
    const ToolRun r = Tool({QStringLiteral("import"), greekBook, target});
    ASSERT_EQ(r.code, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_EQ(Contents(target), Contents(QStringLiteral(TELVOR2_SCENARIO_DB)));
}

TEST_F(TownBook, WorkbookEditedAndSavedByLibreOfficeCalcImports)
{
    // findExecutable searches PATH and returns an empty string when soffice is not found.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        // Under CI a missing soffice is a failure. FAIL returns from the test, so the skip below
        // is reached only outside CI.
        if (qEnvironmentVariableIsSet("CI"))
            FAIL() << "soffice is missing (scripts/install-deps installs libreoffice-calc-nogui)";
        GTEST_SKIP() << "soffice is missing: scripts/install-deps installs libreoffice-calc-nogui";
    }
    const QString book = Export(m_file);
    // -env:UserInstallation takes a URL, so the profile folder in the test directory is given as a
    // file URL. Calc then uses its own profile there instead of the user's.
    const QString profile = QUrl::fromLocalFile(Path(QStringLiteral("lo-profile"))).toString();
    // An ASSERT inside this lambda returns from the lambda only; the test goes on, and the missing
    // output file fails the next step.
    const auto convert = [&](const QString& file, const QString& format, const QString& outdir) {
        QProcess p;
        p.start(soffice,
                {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                 QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"), outdir, file});
        // 180000 ms is three minutes.
        ASSERT_TRUE(p.waitForFinished(180000)) << "soffice did not finish";
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    };
    // Calc opens the workbook and keeps it as its own flat document; the
    // edit is made there (Γ4's population 6800 -> 7480), and Calc saves the
    // result as .xlsx, its own way (inline styles, its own part layout).
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("calc"))));
    // Calc names its output after the input, so town.xlsx becomes calc/town.fods.
    convert(book, QStringLiteral("fods"), Path(QStringLiteral("calc")));
    const QString fods = Path(QStringLiteral("calc/town.fods"));
    QFile f(fods);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray doc = f.readAll();
    f.close();
    // Both the stored value and the shown text of the cell are changed. Requiring exactly one
    // occurrence of each makes sure only Γ4's cell carries 6800, so the edit cannot land
    // elsewhere.
    for (const auto& [from, to] :
         {std::pair<QByteArray, QByteArray>{"office:value=\"6800\"", "office:value=\"7480\""},
          std::pair<QByteArray, QByteArray>{"<text:p>6800</text:p>", "<text:p>7480</text:p>"}}) {
        ASSERT_EQ(doc.count(from), 1) << "Calc's document does not hold Γ4's population as expected";
        doc.replace(from, to);
    }
    // The edited document replaces the flat file in place before Calc converts it back.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(doc);
    f.close();
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("saved"))));
    convert(fods, QStringLiteral("xlsx"), Path(QStringLiteral("saved")));
    const QString saved = Path(QStringLiteral("saved/town.xlsx"));
    // A different workbook part shows Calc wrote its own layout rather than passing the exporter's
    // through.
    EXPECT_NE(Unzip(saved).at(QString::fromLatin1(kWorkbook)), Unzip(book).at(QString::fromLatin1(kWorkbook)));

    const QString target = Path(QStringLiteral("target.mdb"));
    ASSERT_TRUE(QFile::copy(m_file, target));
    const ToolRun r = Tool({QStringLiteral("import"), saved, target});
    ASSERT_EQ(r.code, 0) << r.out.toStdString() << r.err.toStdString();
    // The expected rows are the scenario's own with one change: the row
    // "tbl_Neighborhood|4|6800|6800|…" becomes "…|4|7480|7480|…". Both columns change because
    // import sets the current value equal to the initial one.
    QStringList expected = Contents(m_file);
    expected.replaceInStrings(QStringLiteral("tbl_Neighborhood|4|6800|6800|"),
                              QStringLiteral("tbl_Neighborhood|4|7480|7480|"));
    EXPECT_EQ(Contents(target), expected);
    // Γ4 up by a tenth takes Π4 over its level mark of 1000 (924 -> 1006
    // consumers against the shipped town).
    EXPECT_TRUE(Solve(target, {QStringLiteral("population")}).contains(QStringLiteral("4\t1006\t1006")));

    // What a teacher types in Calc: Π1's share of Γ1 typed as «18%» (Calc
    // keeps 0.18 with a percent format) is read as the 18 it shows; a date
    // typed into Π1's price (Calc keeps 45366 with a date format) is
    // refused, naming the cell, and the scenario stays as it was.
    const auto typed = [&](QByteArray text, const QByteArray& after, const QByteArray& from, const QByteArray& to) {
        const qsizetype at = text.indexOf(from, text.indexOf(after));
        EXPECT_GE(text.indexOf(after), 0) << after.toStdString();
        EXPECT_GE(at, 0) << from.toStdString();
        if (at >= 0)
            text.replace(at, from.size(), to);
        return text;
    };
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("typed"))));
    // The share 18 is rewritten as Calc keeps a typed "18%": the value 0.18 with a percentage
    // type.
    const QByteArray percent = typed(doc, "table:name=\"Μερίδια\"",
                                     "office:value-type=\"float\" office:value=\"18\" calcext:value-type=\"float\">"
                                     "\n      <text:p>18</text:p>",
                                     "office:value-type=\"percentage\" office:value=\"0.18\" "
                                     "calcext:value-type=\"percentage\">\n      <text:p>18%</text:p>");
    // Π1's price 13800 in the stores sheet is rewritten as a date-typed cell, so the import must
    // refuse C2.
    const QByteArray date = typed(doc, "table:name=\"Καταστήματα\"",
                                  "office:value-type=\"float\" office:value=\"13800\" calcext:value-type=\"float\">"
                                  "\n      <text:p>13800</text:p>",
                                  "office:value-type=\"date\" office:date-value=\"2024-03-15\" "
                                  "calcext:value-type=\"date\">\n      <text:p>15/03/24</text:p>");
    // Each QFile closes when it is destroyed at the end of its iteration, before soffice reads the
    // files.
    for (const auto& [name, text] : {std::pair<QString, QByteArray>{QStringLiteral("percent"), percent},
                                     std::pair<QString, QByteArray>{QStringLiteral("date"), date}}) {
        QFile out(Path(QStringLiteral("typed/%1.fods").arg(name)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    }
    {
        // One soffice run converts both files into typed/, so the convert lambda, which takes a
        // single file, is not used here.
        QProcess p;
        p.start(soffice,
                {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                 QStringLiteral("--convert-to"), QStringLiteral("xlsx"), QStringLiteral("--outdir"),
                 Path(QStringLiteral("typed")), Path(QStringLiteral("typed/percent.fods")),
                 Path(QStringLiteral("typed/date.fods"))});
        ASSERT_TRUE(p.waitForFinished(180000)) << "soffice did not finish";
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    // The target already holds expected from the import of the saved workbook, so equality after
    // this import shows 0.18 was read as 18.
    const ToolRun asPercent = Tool({QStringLiteral("import"), Path(QStringLiteral("typed/percent.xlsx")), target});
    ASSERT_EQ(asPercent.code, 0) << asPercent.out.toStdString() << asPercent.err.toStdString();
    EXPECT_EQ(Contents(target), expected) << "18 % must come in as the share 18";

    // The digest is taken after the percent import, so it is the state the refused date import
    // must keep.
    const QByteArray before = Digest(target);
    const ToolRun asDate = Tool({QStringLiteral("import"), Path(QStringLiteral("typed/date.xlsx")), target});
    EXPECT_EQ(asDate.code, 1);
    EXPECT_TRUE(asDate.out.startsWith(QStringLiteral("Φύλλο «Καταστήματα», κελί C2: Το κελί έχει μορφή ημερομηνίας ή "
                                                     "ώρας")))
        << asDate.out.toStdString();
    // Exactly one line of output means the date cell is the only problem reported.
    EXPECT_EQ(asDate.out.count(QLatin1Char('\n')), 1) << asDate.out.toStdString();
    EXPECT_EQ(Digest(target), before);

    // A workbook kept in Calc's own format and given the name .xlsx.
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("ods"))));
    // The workbook is converted to Calc's own format and renamed to .xlsx, so import must tell the
    // format from the content, not from the name.
    convert(book, QStringLiteral("ods"), Path(QStringLiteral("ods")));
    ASSERT_TRUE(QFile::rename(Path(QStringLiteral("ods/town.ods")), Path(QStringLiteral("ods/town.xlsx"))));
    const ToolRun asOds = Tool({QStringLiteral("import"), Path(QStringLiteral("ods/town.xlsx")), target});
    EXPECT_EQ(asOds.code, 1);
    EXPECT_EQ(asOds.out,
              QStringLiteral("Το αρχείο είναι υπολογιστικό φύλλο OpenDocument (.ods) με όνομα .xlsx, όχι "
                             "βιβλίο εργασίας .xlsx. Ανοίξτε το στο LibreOffice Calc και αποθηκεύστε το με "
                             "«Αποθήκευση ως», τύπος «Excel 2007-365 (.xlsx)».\n"));
    EXPECT_EQ(Digest(target), before);
}

namespace {
// Runs the statements on path in a child process that then dies without
// closing the file, as a killed program does: what it leaves beside the
// file (a log, a hot journal) stays there.
void KilledWriter(const QString& path, const char* statements)
{
    // The name is encoded before fork so the child needs no Qt call. The child never calls
    // sqlite3_close, so SQLite runs no checkpoint or journal cleanup. _exit also skips the test
    // process's atexit handlers and static destructors in the child.
    const QByteArray name = QFile::encodeName(path);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sqlite3* db = nullptr;
        // Exit status 1 tells the parent that opening the file or running the statements failed.
        if (sqlite3_open(name.constData(), &db) != SQLITE_OK
            || sqlite3_exec(db, statements, nullptr, nullptr, nullptr) != SQLITE_OK)
            ::_exit(1);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Only a normal exit with status 0 proves the statements ran; a crash or status 1 fails the
    // test.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << statements;
}

// Sets an environment variable for the life of the object.
class EnvFor {
public:
    // m_name keeps the pointer, not a copy, so the name must outlive the object; string literals
    // do. m_had records whether the variable existed, so the destructor can remove it again rather
    // than leave it set to an empty value.
    EnvFor(const char* name, const QByteArray& value)
        : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~EnvFor()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    QByteArray m_old;
    bool m_had;
};
}

// Whatever lies beside the target (the log of a killed or running program,
// the hot journal of an unfinished write, the log of a file that was
// deleted), the imported file holds exactly the workbook's figures, and
// nothing is left beside it that SQLite would read over them.
TEST_F(TownBook, ImportHoldsExactlyTheWorkbookWhateverJournalLayBesideTheTarget)
{
    // The book path is the same as Export's default name. Export writes town.xlsx, Unzip reads it
    // whole, and Zip then truncates that file and writes the edited parts. Γ1's population becomes
    // 1234, unlike the shipped 3200 and the killed writer's 3199.
    const QString book = Path(QStringLiteral("town.xlsx"));
    {
        Parts parts = Unzip(Export(m_file));
        Replace(parts, kNeighborhoods, QStringLiteral("<c r=\"B2\"><v>3200</v>"),
                QStringLiteral("<c r=\"B2\"><v>1234</v>"));
        Zip(book, parts);
    }
    const QString reference = Path(QStringLiteral("reference.mdb"));
    // An import into a file that does not exist yet gives the reference rows every case must
    // match.
    ASSERT_EQ(Tool({QStringLiteral("import"), book, reference}).code, 0);
    const std::string expected = Contents(reference).join(QLatin1Char('\n')).toStdString();
    // Both population columns of Γ1 must show 1234, proving the edit reached the workbook.
    ASSERT_NE(expected.find("tbl_Neighborhood|1|1234|1234|420|420"), std::string::npos) << expected;

    // First case: a committed update left in a write-ahead log that was never checkpointed.
    // Second: a transaction that is never committed; with a one-page cache, 400 blobs of 3000
    // bytes (about 1.2 MB) force pages out to the file, leaving a hot rollback journal. Third: a
    // log whose database file is deleted afterwards.
    const struct {
        const char* what;
        const char* statements;
        bool deleteFile;
    } cases[] = {
        {"write-ahead log of a killed run",
         "PRAGMA journal_mode=WAL; UPDATE tbl_Neighborhood SET population1 = 3199, population2 = 3199 WHERE Code = 1;",
         false},
        {"hot journal of an unfinished write",
         "PRAGMA cache_size=1; BEGIN; UPDATE tbl_Neighborhood SET population1 = 3199 WHERE Code = 1; "
         "CREATE TABLE pad (x); WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < 400) "
         "INSERT INTO pad SELECT randomblob(3000) FROM r;",
         false},
        {"write-ahead log of a file deleted since",
         "PRAGMA journal_mode=WAL; UPDATE tbl_Neighborhood SET population1 = 3199, population2 = 3199 WHERE Code = 1;",
         true},
    };
    // n gives each case a file of its own, target1.mdb to target3.mdb.
    int n = 0;
    for (const auto& c : cases) {
        const QString target = Path(QStringLiteral("target%1.mdb").arg(++n));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TELVOR2_SCENARIO_DB), target));
        // QFile::copy carries over the source's permissions, so the copy is made readable and
        // writable for its owner before the child writes to it.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        KilledWriter(target, c.statements);
        // Without a -wal or -journal file beside the target, the case would prove nothing, so it
        // stops here.
        const bool leftSomething =
            QFile::exists(target + QStringLiteral("-wal")) || QFile::exists(target + QStringLiteral("-journal"));
        ASSERT_TRUE(leftSomething) << c.what << ": the killed writer left nothing beside the file";
        // With the file removed, only the orphan log remains, and the import must create the
        // target anew beside it.
        if (c.deleteFile) {
            ASSERT_TRUE(QFile::remove(target));
        }

        const ToolRun r = Tool({QStringLiteral("import"), book, target});
        EXPECT_EQ(r.code, 0) << c.what << ": " << r.out.toStdString() << r.err.toStdString();
        // The shared-memory file of WAL mode is checked too, so no file SQLite would read together
        // with the target remains.
        for (const char* side : {"-wal", "-shm", "-journal"})
            EXPECT_FALSE(QFile::exists(target + QLatin1String(side))) << c.what << ": " << side << " left";
        EXPECT_EQ(Contents(target).join(QLatin1Char('\n')).toStdString(), expected) << c.what;
    }
}

// A program running on the scenario holds its lock: the import refuses,
// names the program, and leaves the file as it was; once the program has
// ended the same import goes through.
TEST_F(TownBook, ImportRefusesAScenarioARunningProgramHolds)
{
    const QString book = Export(m_file);
    // The tool inherits this variable, so the working copy's folder data/telvor2 lies in the test
    // directory. EnvFor restores the variable when the test ends.
    const EnvFor data("XDG_DATA_HOME", QFile::encodeName(Path(QStringLiteral("data"))));
    const QString folder = Path(QStringLiteral("data/telvor2"));
    const QString copy = folder + QStringLiteral("/data2000.mdb");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(m_file, copy));
    // The copied file gets owner read and write whatever permissions m_file had.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

    // The lock of a run with --scenario FILE, and of the working copy's run,
    // reached by the import through another path to the same file.
    const struct {
        const char* what;
        QString target;
        QString lock;
    } cases[] = {
        {"--scenario FILE", m_file, RunLockPath(folder, m_file, false)},
        {"the working copy", Path(QStringLiteral("data/./telvor2/data2000.mdb")), RunLockPath(folder, copy, true)},
    };
    for (const auto& c : cases) {
        const QByteArray before = Digest(c.target);
        {
            // This process holds the lock, so the message must name the test's own pid.
            const RunLockHold program({c.lock});
            ASSERT_TRUE(program.Held());
            const ToolRun r = Tool({QStringLiteral("import"), book, c.target});
            // A refused import exits with 1, and the digest shows the file was not touched.
            EXPECT_EQ(r.code, 1) << c.what;
            EXPECT_TRUE(r.err.contains(QStringLiteral("το telvor2 (διεργασία %1)").arg(::getpid())))
                << c.what << ": " << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(QStringLiteral("Κλείστε το πρόγραμμα"))) << c.what;
            EXPECT_EQ(Digest(c.target), before) << c.what;
        }
        // The hold was released when its block ended, so the same import now succeeds.
        const ToolRun r = Tool({QStringLiteral("import"), book, c.target});
        EXPECT_EQ(r.code, 0) << c.what << ": " << r.err.toStdString();
    }

    // While the import runs it holds the lock itself, so no program can
    // start on the file; it leaves the lock free when it ends.
    EXPECT_TRUE(RunLockHold(RunLocksOf(folder, m_file)).Held());
}

// What a cell's number format shows decides how its number is read: as it
// is, as the percentage it shows, or not at all.
TEST(NumberFormats, EachFormatSaysWhatItShows)
{
    using F = XlsxCell::Format;
    // The table shows where the classes part. A backslash-escaped % is plain, an unescaped one a
    // percentage. Quoted text and a currency tag stay plain. Any date or time part, including
    // elapsed [h], makes a date. A fraction, a comma at the end (scaling by a thousand or,
    // doubled, a million) or an unquoted letter such as L is unknown, while a comma inside #,##0
    // is plain.
    const struct {
        const char* code;
        F format;
    } cases[] = {
        {"General", F::Plain},
        {"0", F::Plain},
        {"#,##0.00", F::Plain},
        {"0.0E+00", F::Plain},
        {"#,##0 ;[Red](#,##0)", F::Plain},
        {"#,##0\" Δρχ\"", F::Plain},
        {"[$€-408]\\ #,##0.00", F::Plain},
        {"0\\%", F::Plain},
        {"@", F::Plain},
        {"0%", F::Percent},
        {"0.00%", F::Percent},
        {"[Red]-0.0%", F::Percent},
        {"mm/dd/yy\\ hh:mm\\ AM/PM", F::Date},
        {"DD/MM/YYYY", F::Date},
        {"[$-408]D MMMM YYYY", F::Date},
        {"HH:MM:SS", F::Date},
        {"[h]:mm", F::Date},
        {"NN", F::Date},
        {"# ?/?", F::Unknown},
        {"#,##0,", F::Unknown},
        {"0.0,,\" εκ.\"", F::Unknown},
        {"0 L", F::Unknown},
    };
    // The code is converted from UTF-8 because some formats carry Greek text.
    for (const auto& c : cases)
        EXPECT_EQ(ClassifyNumberFormat(QString::fromUtf8(c.code)), c.format) << c.code;
}

TEST_F(TownBook, BrokenAndHostileWorkbooksAreRefusedWithEveryProblemNamed)
{
    const QString book = Export(m_file);
    const Parts exported = Unzip(book);
    const QString bomb(QStringLiteral("bomb"));

    // A workbook saved with a password: a compound document (its signature,
    // then its directory) holding the encrypted package instead of a zip.
    QByteArray encrypted("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    // 8 signature bytes plus 1016 zeros fill the first 1024 bytes. Each name's UTF-16 units then
    // start an entry of 128 bytes: "EncryptionInfo" is 14 units, 28 bytes, followed by 100 zeros.
    encrypted.append(1024 - encrypted.size(), '\0');
    for (const QString& stream : {QStringLiteral("EncryptionInfo"), QStringLiteral("EncryptedPackage")}) {
        encrypted.append(reinterpret_cast<const char*>(stream.utf16()), stream.size() * 2);
        encrypted.append(128 - stream.size() * 2, '\0');
    }
    // Cell styles added to the exported ones: a date, a fraction, a number
    // divided by a thousand and a percentage.
    const QByteArray styles = exported.at(QStringLiteral("xl/styles.xml"));
    // A cell's s attribute is a zero-based index into cellXfs, so the four styles appended after
    // the existing xfs entries get indexes xfs to xfs + 3.
    const int xfs = QRegularExpression(QStringLiteral("<cellXfs count=\"(\\d+)\""))
                        .match(QString::fromUtf8(styles))
                        .captured(1)
                        .toInt();
    ASSERT_GT(xfs, 0);
    // Four xf entries are appended and the count raised to match. Ids 14, 12 and 9 are built-in
    // formats; the expected messages show 14 as «mm-dd-yy» and 12 as «# ?/?». Id 200 is defined
    // only when the styles part has no numFmts element.
    const auto withStyles = [xfs](Parts& p) {
        Replace(p, "xl/styles.xml", QStringLiteral("<cellXfs count=\"%1\">").arg(xfs),
                QStringLiteral("<cellXfs count=\"%1\">").arg(xfs + 4));
        Replace(p, "xl/styles.xml", QStringLiteral("</cellXfs>"),
                QStringLiteral("<xf numFmtId=\"14\"/><xf numFmtId=\"12\"/><xf numFmtId=\"200\"/>"
                               "<xf numFmtId=\"9\"/></cellXfs>"));
        QByteArray& st = p[QStringLiteral("xl/styles.xml")];
        // Format 200 ends its number part with a comma, scaling by a thousand, so it classifies as
        // unknown.
        if (!st.contains("<numFmts"))
            st.replace("<fonts",
                       "<numFmts count=\"1\"><numFmt numFmtId=\"200\" formatCode=\"#,##0,&quot; "
                       "χιλ.&quot;\"/></numFmts><fonts");
    };
    // The style indexes in the order the xf entries were appended.
    const QString date = QString::number(xfs), fraction = QString::number(xfs + 1),
                  thousands = QString::number(xfs + 2), percent = QString::number(xfs + 3);

    const struct {
        const char* what;
        std::function<void(Parts&)> change; // on the exported parts; null: the file is raw (or a CSV text)
        std::vector<const char*> expected;
        int lines = 0; // the number of problems, where it matters
        QByteArray raw = {};
    } cases[] = {
        {"not a zip", nullptr, {"Το αρχείο δεν είναι βιβλίο εργασίας .xlsx: δεν ανοίγει ως αρχείο zip."}, 1},
        {"a workbook with a password",
         nullptr,
         {"Το βιβλίο εργασίας έχει κωδικό πρόσβασης (password) και είναι κρυπτογραφημένο"},
         1,
         encrypted},
        {"an OpenDocument spreadsheet named .xlsx",
         [](Parts& p) {
             // Every part is replaced by an OpenDocument layout, so the zip opens but holds no
             // workbook.
             p = {{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet"},
                  {QStringLiteral("content.xml"), "<?xml version=\"1.0\"?><office:document-content/>"},
                  {QStringLiteral("META-INF/manifest.xml"), "<manifest/>"}};
         },
         {"Το αρχείο είναι υπολογιστικό φύλλο OpenDocument (.ods) με όνομα .xlsx, όχι βιβλίο εργασίας .xlsx."},
         1},
        {"a date, a fraction, thousands and a percentage where whole numbers are kept",
         [&](Parts& p) {
             withStyles(p);
             // C2 to C4 of the stores sheet get the date, fraction and thousands styles.
             // Neighbourhoods B2 gets 0.45 in percent style, which shows 45 %.
             Replace(p, kStores, QStringLiteral("<c r=\"C2\">"), QStringLiteral("<c r=\"C2\" s=\"%1\">").arg(date));
             Replace(p, kStores, QStringLiteral("<c r=\"C3\">"), QStringLiteral("<c r=\"C3\" s=\"%1\">").arg(fraction));
             Replace(p, kStores, QStringLiteral("<c r=\"C4\">"),
                     QStringLiteral("<c r=\"C4\" s=\"%1\">").arg(thousands));
             Replace(p, kNeighborhoods, QStringLiteral("<c r=\"B2\"><v>3200</v>"),
                     QStringLiteral("<c r=\"B2\" s=\"%1\"><v>0.45</v>").arg(percent));
         },
         {"Φύλλο «Καταστήματα», κελί C2: Το κελί έχει μορφή ημερομηνίας ή ώρας («mm-dd-yy»)",
          "Φύλλο «Καταστήματα», κελί C3: Το κελί έχει μορφή αριθμού που το πρόγραμμα δεν διαβάζει («# ?/?»)",
          "Φύλλο «Καταστήματα», κελί C4: Το κελί έχει μορφή αριθμού που το πρόγραμμα δεν διαβάζει",
          "Φύλλο «Γειτονιές», κελί B2: Το κελί έχει μορφή ποσοστού (δείχνει 45 %), αλλά εδώ χρειάζεται αριθμός"},
         4},
        {"a Latin look-alike letter in a heading and in a sheet's name",
         [](Parts& p) {
             // Only the opening of A1, up to its <v>, is replaced. The old value and closing tags
             // then belong to a new cell Z1, which keeps the XML well formed while A1 becomes an
             // inline heading with a Latin K.
             Replace(p, kStores, QStringLiteral("<c r=\"A1\" s=\"3\" t=\"s\"><v>"),
                     QStringLiteral("<c r=\"A1\" t=\"inlineStr\"><is><t>Kατάστημα</t></is></c><c r=\"Z1\"><v>"));
             // One Latin o is put in place of the Greek one in the last sheet's name.
             Replace(p, kWorkbook, QStringLiteral("name=\"Όρια επιπέδου\""), QStringLiteral("name=\"Όρια επιπέδoυ\""));
         },
         {"Φύλλο «Καταστήματα», κελί A1: Η επικεφαλίδα μοιάζει με «Κατάστημα», αλλά το K του «Kατάστημα» είναι "
          "λατινικό· γράψτε τη με ελληνικά γράμματα.",
          "Φύλλο «Όρια επιπέδoυ»: Το όνομα του φύλλου μοιάζει με «Όρια επιπέδου», αλλά το o του «επιπέδoυ» είναι "
          "λατινικό"}},
        {"not a workbook",
         [](Parts& p) { p.erase(QString::fromLatin1(kWorkbook)); },
         {"Το βιβλίο εργασίας δεν έχει το μέρος xl/workbook.xml"}},
        {"zip bomb: a sheet that inflates to 40 MB",
         [](Parts& p) { p[QString::fromLatin1(kNeighborhoods)] = QByteArray(40 * 1024 * 1024, ' '); },
         {"Το βιβλίο εργασίας ξεπερνά τα 8 MB όταν αποσυμπιεστεί"},
         1},
        {"external entity",
         [](Parts& p) {
             // The document type declaration defines an external entity; the refusal names the
             // DTD, so the entity is never expanded into the cell.
             QByteArray& s = p[QString::fromLatin1(kStores)];
             s.replace("standalone=\"yes\"?>",
                       "standalone=\"no\"?><!DOCTYPE worksheet [<!ENTITY x SYSTEM "
                       "\"file:///etc/passwd\">]>");
             s.replace("<v>13800</v>", "<v>&x;</v>");
         },
         {"Φύλλο «Καταστήματα»: Το μέρος xl/worksheets/sheet3.xml περιέχει ορισμό τύπου εγγράφου (DTD)"}},
        {"huge sheet: data far down",
         [](Parts& p) {
             // One cell at row 50000 is enough to pass the 1000-row limit.
             Replace(p, kShares, QStringLiteral("</sheetData>"),
                     QStringLiteral("<row r=\"50000\"><c r=\"A50000\"><v>1</v></c></row></sheetData>"));
         },
         {"Φύλλο «Μερίδια», κελί A50000: Το φύλλο έχει στοιχεία πέρα από τη γραμμή 1000"}},
        {"missing sheet",
         [](Parts& p) {
             // Only the sheet's entry in the workbook part is removed; its worksheet part stays in
             // the zip.
             Replace(p, kWorkbook, QStringLiteral("<sheet name=\"Όρια επιπέδου\" sheetId=\"8\" r:id=\"rId8\"/>"), {});
         },
         {"Φύλλο «Όρια επιπέδου»: Το φύλλο λείπει από το βιβλίο εργασίας."}},
        {"extra sheet",
         [](Parts& p) {
             // A ninth sheet entry with a name the scenario does not know.
             Replace(p, kWorkbook, QStringLiteral("</sheets>"),
                     QStringLiteral("<sheet name=\"Φύλλο1\" sheetId=\"9\" r:id=\"rId2\"/></sheets>"));
         },
         {"Φύλλο «Φύλλο1»: Αυτό το φύλλο δεν ανήκει στο σενάριο"}},
        {"heading changed",
         [](Parts& p) {
             // As with A1 above, the old B1 value moves to Z1 and B1 becomes the wrong heading
             // «Αρχή».
             Replace(p, kPopulationColours, QStringLiteral("<c r=\"B1\" s=\"3\" t=\"s\"><v>"),
                     QStringLiteral("<c r=\"B1\" t=\"inlineStr\"><is><t>Αρχή</t></is></c><c r=\"Z1\"><v>"));
         },
         {"Φύλλο «Χρώματα πληθυσμού», κελί B1: Η επικεφαλίδα πρέπει να είναι «Από», όχι «Αρχή»."}},
        {"formula, text, fraction, empty cell and a wrong category, all at once",
         [](Parts& p) {
             // Five different defects in two sheets; every one must be named, so the import does
             // not stop at the first problem.
             Replace(p, kNeighborhoods, QStringLiteral("<c r=\"B2\"><v>3200</v></c>"),
                     QStringLiteral("<c r=\"B2\"><f>3000+200</f><v>3200</v></c>"));
             Replace(p, kNeighborhoods, QStringLiteral("<c r=\"C3\"><v>260</v></c>"),
                     QStringLiteral("<c r=\"C3\" t=\"inlineStr\"><is><t>πολύ</t></is></c>"));
             Replace(p, kNeighborhoods, QStringLiteral("<c r=\"B4\"><v>2600</v></c>"),
                     QStringLiteral("<c r=\"B4\"><v>2600.5</v></c>"));
             // Removing C5's whole element leaves the cell absent, which is reported as empty.
             Replace(p, kNeighborhoods, QStringLiteral("<c r=\"C5\"><v>190</v></c>"), {});
             Replace(p, kStores, QStringLiteral("<c r=\"B3\"><v>1</v></c>"),
                     QStringLiteral("<c r=\"B3\"><v>4</v></c>"));
         },
         {"Φύλλο «Γειτονιές», κελί B2: Το κελί έχει τύπο (=3000+200) αντί για αριθμό· γράψτε τον ίδιο τον αριθμό.",
          "Φύλλο «Γειτονιές», κελί C3: Το κελί έχει κείμενο («πολύ») αντί για αριθμό.",
          "Φύλλο «Γειτονιές», κελί B4: Ο αριθμός 2600,5 δεν είναι ακέραιος",
          "Φύλλο «Γειτονιές», κελί C5: Το κελί είναι κενό· χρειάζεται αριθμός.",
          "Φύλλο «Καταστήματα», κελί B3: Ο αριθμός 4 δεν επιτρέπεται εδώ: η κατηγορία είναι 1, 2 ή 3."}},
        // A spreadsheet keeps TRUE and FALSE as 1 and 0 and an error as its
        // code: none of them is the number the teacher meant.
        {"TRUE, FALSE and an error value where numbers belong",
         [](Parts& p) {
             // t="b" marks a boolean and t="e" an error value; their stored values (1, 0, the
             // error's code) are numbers or text the import must not take as figures.
             Replace(p, kNeighborhoods, QStringLiteral("<c r=\"B2\"><v>3200</v></c>"),
                     QStringLiteral("<c r=\"B2\" t=\"b\"><v>1</v></c>"));
             Replace(p, kNeighborhoods, QStringLiteral("<c r=\"C3\"><v>260</v></c>"),
                     QStringLiteral("<c r=\"C3\" t=\"e\"><v>#DIV/0!</v></c>"));
             Replace(p, kShares, QStringLiteral("<c r=\"C2\"><v>18</v></c>"),
                     QStringLiteral("<c r=\"C2\" t=\"b\"><v>0</v></c>"));
         },
         {"Φύλλο «Γειτονιές», κελί B2: Το κελί έχει λογική τιμή (TRUE) αντί για αριθμό.",
          "Φύλλο «Γειτονιές», κελί C3: Το κελί έχει σφάλμα (#DIV/0!) αντί για αριθμό.",
          "Φύλλο «Μερίδια», κελί C2: Το κελί έχει λογική τιμή (FALSE) αντί για αριθμό."},
         3},
        {"a neighbourhood twice, another missing",
         [](Parts& p) {
             // Row 3's code cell becomes the text Γ1, so Γ1 appears twice and Γ2 not at all; both
             // problems are reported.
             Replace(p, kNeighborhoods, QStringLiteral("<c r=\"A3\" s=\"4\"><v>2</v></c>"),
                     QStringLiteral("<c r=\"A3\" t=\"inlineStr\"><is><t>Γ1</t></is></c>"));
         },
         {"Φύλλο «Γειτονιές», κελί A3: Η γειτονιά Γ1 υπάρχει ήδη στη γραμμή 2",
          "Φύλλο «Γειτονιές»: Λείπει η γραμμή για τη γειτονιά Γ2."}},
        {"a neighbourhood served more than whole, a share over 100",
         [](Parts& p) {
             // Π5 starts in category 2: its row is 15 (store 5, category 2).
             Replace(p, kShares, QStringLiteral("<c r=\"I15\"><v>28</v></c>"),
                     QStringLiteral("<c r=\"I15\"><v>95</v></c>"));
             // Raising I15 from 28 to 95 adds 67 points to Γ7, so the reported 105 % means its
             // other current shares add up to 10. C2's share of 180 is out of range by itself.
             Replace(p, kShares, QStringLiteral("<c r=\"C2\"><v>18</v></c>"),
                     QStringLiteral("<c r=\"C2\"><v>180</v></c>"));
         },
         {"Φύλλο «Μερίδια»: Η γειτονιά Γ7 εξυπηρετείται συνολικά 105 %",
          "Φύλλο «Μερίδια», κελί C2: Το ποσοστό 180 δεν επιτρέπεται: είναι από 0 έως 100."}},
        {"overlapping colour classes and a second open class",
         [](Parts& p) {
             // Row 4 now starts at 2500, inside row 3's class 2000 to 2999. Row 8's start of -1
             // makes a second open class next to row 9's.
             Replace(p, kPopulationColours, QStringLiteral("<c r=\"B4\"><v>3000</v></c>"),
                     QStringLiteral("<c r=\"B4\"><v>2500</v></c>"));
             Replace(p, kPopulationColours, QStringLiteral("<c r=\"B8\"><v>7000</v></c>"),
                     QStringLiteral("<c r=\"B8\"><v>-1</v></c>"));
         },
         {"Φύλλο «Χρώματα πληθυσμού», κελί B4: Οι κλάσεις των γραμμών 3 (2000 έως 2999) και 4 (2500 έως 3999) "
          "επικαλύπτονται.",
          "Φύλλο «Χρώματα πληθυσμού»: Υπάρχουν 2 ανοιχτές κλάσεις (με «Από» = -1, γραμμές 8, 9)"}},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString broken = Path(QStringLiteral("broken.xlsx"));
        // The broken file is removed first so no earlier case's archive can be imported by
        // mistake.
        QFile::remove(broken);
        if (c.change) {
            // Each case changes its own copy of the exported parts, so changes never pile up from
            // case to case.
            Parts parts = exported;
            c.change(parts);
            Zip(broken, parts);
        } else {
            QFile f(broken);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // f closes when the else block ends, before the tool reads the file.
            f.write(c.raw.isEmpty() ? QByteArray("Γειτονιά;Πληθυσμός\n1;3200\n") : c.raw);
        }
        const QByteArray before = Digest(m_file);
        // The import goes onto m_file itself, so the digest and the listing below show that every
        // refusal leaves the scenario as it was.
        const ToolRun r = Tool({QStringLiteral("import"), broken, m_file});
        EXPECT_EQ(r.code, 1) << r.out.toStdString() << r.err.toStdString();
        for (const char* e : c.expected)
            EXPECT_TRUE(r.out.contains(QString::fromUtf8(e))) << "missing: " << e << "\nin:\n" << r.out.toStdString();
        if (c.lines > 0) {
            EXPECT_EQ(r.out.count(QLatin1Char('\n')), c.lines) << r.out.toStdString();
        }
        EXPECT_TRUE(r.err.contains(QStringLiteral("δεν άλλαξε"))) << r.err.toStdString();
        EXPECT_EQ(Digest(m_file), before);
        // No hidden file whose name starts with .data2000 may be left in the directory after a
        // refusal.
        EXPECT_EQ(QDir(m_dir.path()).entryList({QStringLiteral(".data2000*")}, QDir::Files | QDir::Hidden),
                  QStringList());
    }
}

TEST_F(TownBook, LevelMarksComeFromTheScenarioWhenItHasSoundOnes)
{
    // The shipped marks for categories 0 to 3.
    std::array<std::int32_t, 4> shipped{0, 1000, 3000, 5000};
    EXPECT_EQ(ReadLevelMarks(m_file), shipped);
    const struct {
        const char* what;
        const char* sql;
        const char* problem; // what check says
    } cases[] = {
        {"no table (an older scenario)", "DROP TABLE tbl_Levels", nullptr},
        {"a category missing", "DELETE FROM tbl_Levels WHERE categ = 2",
         "Ο πίνακας tbl_Levels δεν έχει γραμμή για την κατηγορία 2."},
        {"a mark of zero", "UPDATE tbl_Levels SET level = 0 WHERE categ = 3",
         "tbl_Levels, κατηγορία 3: το όριο επιπέδου πρέπει να είναι θετικό, είναι 0."},
        {"a fraction", "UPDATE tbl_Levels SET level = 999.5 WHERE categ = 1",
         "tbl_Levels, κατηγορία 1: το πεδίο level έχει «999.5», που δεν είναι ακέραιος αριθμός."},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = Path(QStringLiteral("levels%1.mdb").arg(++n));
        CopyWith(file, {QString::fromUtf8(c.sql)});
        // A scenario with no table or with a defective one yields no marks from ReadLevelMarks.
        EXPECT_EQ(ReadLevelMarks(file), std::nullopt);
        const ToolRun r = Tool({QStringLiteral("check"), file});
        // Only a defective table fails the check. A scenario with no table passes it, yet still
        // gives no marks.
        if (c.problem) {
            EXPECT_EQ(r.code, 1);
            EXPECT_TRUE(r.out.contains(QString::fromUtf8(c.problem))) << r.out.toStdString();
        } else {
            EXPECT_EQ(r.code, 0) << r.out.toStdString();
        }
    }
}
