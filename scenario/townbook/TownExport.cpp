// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TownExport.h"
#include "OutputFile.h"
#include "ToolOutput.h"

#include "RunTimeError.h"
#include "ScenarioCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>

#include <cerrno>
#include <cstdio>

#include <xlsxwriter.h>

namespace {
// One row of the guide table: the sheet's name, what it holds and the rules import checks. The
// strings are only marked for translation here; WriteGuide looks each one up with
// QCoreApplication::translate under the "TownExport" context when it writes the row.
struct Row {
    const char* sheet;
    const char* holds;
    const char* rules;
};

// The guide: what each sheet holds and the rules import checks.
const Row kGuide[] = {
    {QT_TRANSLATE_NOOP("TownExport", "Γειτονιές"),
     QT_TRANSLATE_NOOP(
         "TownExport",
         "Μία γραμμή για κάθε γειτονιά Γ1 έως Γ7: ο πληθυσμός της (κάτοικοι) και το μέσο μηνιαίο εισόδημα ενός "
         "νοικοκυριού σε χιλιάδες δραχμές, όπως είναι στην αρχή του μαθήματος."),
     QT_TRANSLATE_NOOP(
         "TownExport",
         "Ακέραιοι αριθμοί. Πληθυσμός 0 ή περισσότερο, εισόδημα μεγαλύτερο από 0. Κάθε γειτονιά ακριβώς μία φορά "
         "(στη στήλη «Γειτονιά» ο αριθμός 1 έως 7).")},
    {QT_TRANSLATE_NOOP("TownExport", "Καταστήματα"),
     QT_TRANSLATE_NOOP(
         "TownExport",
         "Μία γραμμή για κάθε κατάστημα Π1 έως Π5: η κατηγορία του και η τιμή του προϊόντος σε δραχμές, στην αρχή "
         "του μαθήματος."),
     QT_TRANSLATE_NOOP(
         "TownExport",
         "Ακέραιοι αριθμοί. Κατηγορία 1, 2 ή 3· τιμή μεγαλύτερη από 0. Κάθε κατάστημα ακριβώς μία φορά (στη στήλη "
         "«Κατάστημα» ο αριθμός 1 έως 5).")},
    {QT_TRANSLATE_NOOP("TownExport", "Μερίδια"),
     QT_TRANSLATE_NOOP(
         "TownExport",
         "Για κάθε κατάστημα και κάθε κατηγορία 1 έως 3 (15 γραμμές): το ποσοστό κάθε γειτονιάς Γ1 έως Γ7 που "
         "εξυπηρετεί το κατάστημα όταν είναι αυτής της κατηγορίας. 0 σημαίνει ότι δεν την εξυπηρετεί."),
     QT_TRANSLATE_NOOP(
         "TownExport",
         "Ποσοστά από 0 έως 100· επιτρέπονται δεκαδικά. Με κάθε κατάστημα στην αρχική του κατηγορία, καμία γειτονιά "
         "δεν εξυπηρετείται πάνω από 100 % συνολικά. Κάθε ζεύγος καταστήματος και κατηγορίας ακριβώς μία φορά.")},
    {QT_TRANSLATE_NOOP("TownExport", "Χρώματα πληθυσμού, Χρώματα εισοδήματος, Χρώματα μεριδίου"),
     QT_TRANSLATE_NOOP(
         "TownExport",
         "Οι κλάσεις χρωμάτων του χάρτη: για τον πληθυσμό των γειτονιών (κάτοικοι), για το εισόδημά τους (χιλ. "
         "δρχ.) και για το μερίδιο κάθε καταστήματος στο σύνολο των εξυπηρετούμενων (ακέραιο ποσοστό). Κάθε κλάση "
         "κρατά τις τιμές από «Από» έως «Έως», και τις δύο μαζί, και έχει το χρώμα των στηλών Κόκκινο, Πράσινο, "
         "Μπλε. Η στήλη «Δείγμα» δείχνει το χρώμα όπως ήταν κατά την εξαγωγή και δεν διαβάζεται πίσω."),
     QT_TRANSLATE_NOOP(
         "TownExport",
         "Ακέραιοι αριθμοί· χρώματα από 0 έως 255. Οι κλάσεις δεν επικαλύπτονται και δεν αφήνουν κενά ανάμεσά "
         "τους· η πρώτη αρχίζει από 0. Ακριβώς μία ανοιχτή κλάση, με «Από» = -1: κρατά όλες τις τιμές πάνω από το "
         "δικό της «Έως», που πρέπει να είναι ίσο με το μεγαλύτερο «Έως» των άλλων κλάσεων. Το πολύ 9 κλάσεις για "
         "τον πληθυσμό και το εισόδημα, 10 για το μερίδιο. Κάθε αριθμός κλάσης μία φορά.")},
    {QT_TRANSLATE_NOOP("TownExport", "Όρια επιπέδου"),
     QT_TRANSLATE_NOOP(
         "TownExport",
         "Για κάθε κατηγορία καταστήματος: πόσους καταναλωτές μπορεί να εξυπηρετήσει ένα κατάστημα αυτής της "
         "κατηγορίας. Τα αποτελέσματα σημαδεύουν με κόκκινο το κατάστημα που εξυπηρετεί περισσότερους."),
     QT_TRANSLATE_NOOP("TownExport", "Ακέραιοι μεγαλύτεροι από 0. Κάθε κατηγορία 1, 2 και 3 ακριβώς μία φορά.")},
};

// Writer builds the workbook at one path through libxlsxwriter. Write is meant to run once: it
// creates the shared formats, writes every sheet, closes the workbook itself and clears m_wb.
// Individual call failures do not stop the writing; Check keeps the first one, and Write reports
// it after close.
class Writer {
public:
    // The path is converted with QFile::encodeName, because the C library opens a byte path rather
    // than a QString.
    explicit Writer(const QString& path) : m_file(QFile::encodeName(path))
    {
        // The options start zeroed. With constant_memory off, cells stay in memory until close
        // instead of being flushed row by row.
        lxw_workbook_options options{};
        options.constant_memory = LXW_FALSE;
        m_wb = workbook_new_opt(m_file.constData(), &options);
        // When the workbook cannot be created, errno is saved now, because later calls may change
        // it. Write returns this value, which may be 0.
        if (!m_wb)
            m_openErrno = errno;
    }
    // This closes only a workbook that Write never closed; Write sets m_wb to null after its own
    // close.
    ~Writer()
    {
        if (m_wb)
            workbook_close(m_wb);
    }
    // A copy would hold the same workbook pointer, and both destructors would then close it.
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Nothing on success, else the system's reason (0 when there is none).
    std::optional<int> Write(const Town::Figures& f)
    {
        // Creating the workbook failed, so nothing is written and the saved reason is returned.
        if (!m_wb)
            return m_openErrno;
        // The formats are created once on the workbook and shared by every sheet. They must exist
        // before the sheet writers below run, because those writers pass them to cells.
        m_heading = workbook_add_format(m_wb);
        format_set_bold(m_heading);
        // The background colour is given as 0xRRGGBB.
        format_set_bg_color(m_heading, 0xDCE6F1);
        format_set_border(m_heading, LXW_BORDER_THIN);
        format_set_text_wrap(m_heading);
        format_set_align(m_heading, LXW_ALIGN_VERTICAL_TOP);
        m_wrap = workbook_add_format(m_wb);
        format_set_text_wrap(m_wrap);
        format_set_align(m_wrap, LXW_ALIGN_VERTICAL_TOP);
        m_title = workbook_add_format(m_wb);
        format_set_bold(m_title);
        format_set_font_size(m_title, 14);
        m_neighbourhoodKey = workbook_add_format(m_wb);
        // A key is a number shown with its letter (Γ3, Π2 in Greek).
        const QByteArray neighbourhoodKey =
            QStringLiteral("\"%1\"0").arg(Town::CurrentLayout().neighbourhoodLetter).toUtf8();
        format_set_num_format(m_neighbourhoodKey, neighbourhoodKey.constData());
        m_storeKey = workbook_add_format(m_wb);
        const QByteArray storeKey = QStringLiteral("\"%1\"0").arg(Town::CurrentLayout().storeLetter).toUtf8();
        format_set_num_format(m_storeKey, storeKey.constData());

        // The properties start zeroed, so unset fields stay null. The title and subject byte
        // arrays stay alive until the end of Write, which includes the close.
        lxw_doc_properties props{};
        QByteArray title = QCoreApplication::translate("TownExport", "Η πόλη του σεναρίου").toUtf8();
        QByteArray subject = QCoreApplication::translate("TownExport", "Telvor 2ο (Προσφορά - Ζήτηση)").toUtf8();
        props.title = title.data();
        props.subject = subject.data();
        Check(workbook_set_properties(m_wb, &props));

        // Sheets are added in the order they appear in the workbook: the guide, then the data
        // sheets. The three colour sheets pair ColourSheets()[k] with f.scales[k] by index.
        WriteGuide();
        WriteNeighborhoods(f);
        WriteStores(f);
        WriteShares(f);
        for (std::size_t k = 0; k < 3; ++k)
            WriteScale(Town::ColourSheets()[k], f.scales[k]);
        WriteLevels(f);

        // The file is written only now; a full disk or a size limit leaves
        // its reason in errno.
        errno = 0;
        // errno was cleared just before the close and is read right after it, so `why` holds only
        // the close's own reason. m_wb is cleared even when the close fails, so the destructor
        // never closes a second time.
        const lxw_error closed = workbook_close(m_wb);
        const int why = errno;
        m_wb = nullptr;
        // The close failed, so the system's reason is returned, or 0 if it left none.
        if (closed != LXW_NO_ERROR)
            return why;
        // An earlier library call failed without a system reason, so 0 is returned.
        if (m_error != LXW_NO_ERROR)
            return 0;
        return std::nullopt;
    }

private:
    // Only the first error is kept, so the failure that gets reported is the earliest one.
    void Check(lxw_error e)
    {
        if (m_error == LXW_NO_ERROR)
            m_error = e;
    }

    // A null worksheet is recorded as a memory failure, unless an earlier error is already stored.
    // The caller gets the null back, and every writer below skips a null sheet.
    lxw_worksheet* Sheet(const QString& name)
    {
        const QByteArray n = name.toUtf8();
        lxw_worksheet* ws = workbook_add_worksheet(m_wb, n.constData());
        if (!ws && m_error == LXW_NO_ERROR)
            m_error = LXW_ERROR_MEMORY_MALLOC_FAILED;
        return ws;
    }

    // A null sheet is skipped quietly, because its failure was already recorded by Sheet. The
    // UTF-8 copy lives until after the write call returns.
    void Text(lxw_worksheet* ws, int row, int col, const QString& text, lxw_format* format = nullptr)
    {
        if (!ws)
            return;
        const QByteArray t = text.toUtf8();
        Check(worksheet_write_string(ws, lxw_row_t(row), lxw_col_t(col), t.constData(), format));
    }

    void Number(lxw_worksheet* ws, int row, int col, double value, lxw_format* format = nullptr)
    {
        if (ws)
            Check(worksheet_write_number(ws, lxw_row_t(row), lxw_col_t(col), value, format));
    }

    // The headings row, frozen so it stays in view, and column widths.
    lxw_worksheet* DataSheet(const Town::Sheet& s, double firstWidth, double otherWidth)
    {
        // Column 0 gets firstWidth and columns 1 through the last heading get otherWidth. Row 0 is
        // 32 points tall, so a wrapped heading can show on two lines.
        lxw_worksheet* ws = Sheet(s.name);
        if (!ws)
            return ws;
        Check(worksheet_set_column(ws, 0, 0, firstWidth, nullptr));
        Check(worksheet_set_column(ws, 1, lxw_col_t(s.headings.size() - 1), otherWidth, nullptr));
        Check(worksheet_set_row(ws, 0, 32, nullptr));
        for (int c = 0; c < s.headings.size(); ++c)
            Text(ws, 0, c, s.headings[c], m_heading);
        // Freezing at row 1, column 0 keeps row 0 in view while the data scrolls.
        worksheet_freeze_panes(ws, 1, 0);
        worksheet_fit_to_pages(ws, 1, 0); // printed one page wide
        return ws;
    }

    // A row's height in points for wrapped text in a column about
    // charsPerLine characters wide: spreadsheet programs do not grow rows
    // that a file gives, and merged cells not at all.
    static double Height(const QString& text, int charsPerLine)
    {
        // This is ceiling division. For example, 300 characters at 140 per line gives
        // (300+139)/140 = 3 lines, so the height is 15*3+4 = 49 points. Empty text gives 0 lines
        // and a height of 4 points.
        const auto lines = (text.size() + charsPerLine - 1) / charsPerLine;
        return 15.0 * static_cast<double>(lines) + 4.0;
    }

    // The guide layout is: the title in row 0, then one merged A–C row per intro paragraph, a
    // blank row, a heading row, and one row per kGuide entry.
    void WriteGuide()
    {
        lxw_worksheet* ws = Sheet(Town::GuideSheetName());
        if (!ws)
            return;
        worksheet_set_landscape(ws);
        worksheet_fit_to_pages(ws, 1, 0);
        // These column formats apply to cells written without their own format, so all guide text
        // wraps and aligns to the top.
        Check(worksheet_set_column(ws, 0, 0, 24, m_wrap));
        Check(worksheet_set_column(ws, 1, 2, 60, m_wrap));
        int row = 0;
        Text(ws, row++, 0, QCoreApplication::translate("TownExport", "Η πόλη του σεναρίου"), m_title);
        const QStringList intro = {
            QCoreApplication::translate(
                "TownExport",
                "Αυτό το βιβλίο εργασίας κρατά τα στοιχεία της πόλης που βλέπουν οι μαθητές. Αλλάξτε "
                "τους αριθμούς στα φύλλα που ακολουθούν, αποθηκεύστε ως .xlsx και φέρτε το πίσω με την "
                "εντολή: telvor2-scenario import ΒΙΒΛΙΟ.xlsx ΣΕΝΑΡΙΟ.mdb"),
            QCoreApplication::translate(
                "TownExport",
                "Μην αλλάζετε τα ονόματα των φύλλων, τις επικεφαλίδες της πρώτης γραμμής ή τη σειρά "
                "των στηλών, και μην προσθέτετε φύλλα. Γράφετε μόνο αριθμούς: όχι τύπους, όχι κείμενο. "
                "Αν κάτι δεν είναι σωστό, η εντολή τα λέει όλα μαζί, με φύλλο και κελί, και δεν αλλάζει "
                "τίποτα."),
            QCoreApplication::translate(
                "TownExport",
                "Οι θέσεις των καταστημάτων στον χάρτη και οι ακτίνες των κύκλων εξυπηρέτησης δεν "
                "είναι εδώ: μένουν όπως είναι στο σενάριο. Όλες οι τιμές εδώ είναι οι αρχικές· όταν "
                "ανοίγει η ανάλυση, οι τρέχουσες τιμές ξεκινούν ίσες με αυτές."),
        };
        for (const QString& line : intro) {
            // The paragraphs span the three merged columns, about 24+60+60 characters wide, so
            // heights are estimated at 140 characters per line.
            Check(worksheet_set_row(ws, lxw_row_t(row), Height(line, 140), nullptr));
            // The text goes into the first cell of the merged range. The temporary UTF-8 array
            // lasts until the end of this statement, which covers the call.
            Check(worksheet_merge_range(ws, lxw_row_t(row), 0, lxw_row_t(row), 2, line.toUtf8().constData(), m_wrap));
            ++row;
        }
        // This leaves one empty row between the intro and the table.
        ++row;
        Text(ws, row, 0, QCoreApplication::translate("TownExport", "Φύλλο"), m_heading);
        Text(ws, row, 1, QCoreApplication::translate("TownExport", "Τι κρατά"), m_heading);
        Text(ws, row, 2, QCoreApplication::translate("TownExport", "Κανόνες"), m_heading);
        ++row;
        for (const Row& r : kGuide) {
            const QString holds = QCoreApplication::translate("TownExport", r.holds);
            const QString rules = QCoreApplication::translate("TownExport", r.rules);
            // The sheet, holds and rules texts share one row, so the row takes the taller of the
            // two 62-character estimates for the 60-wide columns.
            Check(worksheet_set_row(ws, lxw_row_t(row), qMax(Height(holds, 62), Height(rules, 62)), nullptr));
            Text(ws, row, 0, QCoreApplication::translate("TownExport", r.sheet), m_wrap);
            Text(ws, row, 1, holds, m_wrap);
            Text(ws, row, 2, rules, m_wrap);
            ++row;
        }
    }

    void WriteNeighborhoods(const Town::Figures& f)
    {
        // Neighbourhood n goes in row n+1 below the headings. For example, n=0 writes key 1 in row
        // 1, shown with the neighbourhood letter, then its population and income.
        lxw_worksheet* ws = DataSheet(Town::Neighborhoods(), 12, 20);
        for (int n = 0; n < Town::kNeighborhoods; ++n) {
            const auto i = static_cast<std::size_t>(n);
            Number(ws, n + 1, 0, n + 1, m_neighbourhoodKey);
            Number(ws, n + 1, 1, f.population[i]);
            Number(ws, n + 1, 2, f.income[i]);
        }
    }

    void WriteStores(const Town::Figures& f)
    {
        lxw_worksheet* ws = DataSheet(Town::Stores(), 12, 20);
        for (int s = 0; s < Town::kStores; ++s) {
            const auto i = static_cast<std::size_t>(s);
            Number(ws, s + 1, 0, s + 1, m_storeKey);
            Number(ws, s + 1, 1, f.category[i]);
            Number(ws, s + 1, 2, f.price[i]);
        }
    }

    void WriteShares(const Town::Figures& f)
    {
        // This writes one row per entry of f.shares, in that container's iteration order. Column 0
        // holds the store number, shown with the store letter, and column 1 holds the category.
        // Columns 2 onward hold the percentages for neighbourhoods 1 to kNeighborhoods.
        lxw_worksheet* ws = DataSheet(Town::Shares(), 12, 10);
        int row = 1;
        for (const auto& [key, percentages] : f.shares) {
            Number(ws, row, 0, key.first, m_storeKey);
            Number(ws, row, 1, key.second);
            for (int n = 0; n < Town::kNeighborhoods; ++n)
                Number(ws, row, n + 2, percentages[static_cast<std::size_t>(n)]);
            ++row;
        }
    }

    void WriteScale(const Town::Sheet& s, const std::vector<Town::ColourClass>& classes)
    {
        lxw_worksheet* ws = DataSheet(s, 10, 10);
        int row = 1;
        for (const Town::ColourClass& c : classes) {
            // The cells are written as doubles in column order: class number, from, to, red,
            // green, blue.
            const double values[] = {double(c.id),  double(c.l1),    double(c.l2),
                                     double(c.red), double(c.green), double(c.blue)};
            for (int col = 0; col < 6; ++col)
                Number(ws, row, col, values[col]);
            // Each class gets its own format because each sample cell needs its own fill. The
            // components are masked to 0–255 and packed as 0xRRGGBB; for example, red 255, green
            // 128, blue 0 gives 0xFF8000. The sample is a blank cell with a solid fill.
            lxw_format* sample = workbook_add_format(m_wb);
            format_set_bg_color(sample, lxw_color_t((c.red & 0xFF) << 16 | (c.green & 0xFF) << 8 | (c.blue & 0xFF)));
            format_set_pattern(sample, LXW_PATTERN_SOLID);
            if (ws)
                Check(worksheet_write_blank(ws, lxw_row_t(row), Town::kColourSampleColumn, sample));
            ++row;
        }
    }

    void WriteLevels(const Town::Figures& f)
    {
        // Category c+1 goes in row c+1. The number is plain here, with no letter format, and the
        // threshold goes in column 1.
        lxw_worksheet* ws = DataSheet(Town::Levels(), 12, 20);
        for (int c = 0; c < Town::kCategories; ++c) {
            Number(ws, c + 1, 0, c + 1);
            Number(ws, c + 1, 1, f.levels[static_cast<std::size_t>(c)]);
        }
    }

    // The encoded path, kept for the life of the Writer.
    QByteArray m_file;
    lxw_workbook* m_wb = nullptr;
    // errno from a failed workbook creation, returned by Write.
    int m_openErrno = 0;
    // The first library error seen while writing; LXW_NO_ERROR while all calls have succeeded.
    lxw_error m_error = LXW_NO_ERROR;
    // The formats are created by Write on the workbook, and their pointers are used only while it
    // is open.
    lxw_format* m_heading = nullptr;
    lxw_format* m_wrap = nullptr;
    lxw_format* m_title = nullptr;
    lxw_format* m_neighbourhoodKey = nullptr;
    lxw_format* m_storeKey = nullptr;
};
}

// The workbook goes to the output file's temporary path. Any failure reason is passed to
// file.WriterFailed, and the function returns true only when Write returned nothing. The Writer
// temporary is destroyed at the end of the statement, after Write has already closed the workbook.
bool WriteTownWorkbook(const Town::Figures& figures, OutputFile& file)
{
    // libxlsxwriter prints its own English reasons; the teacher gets ours.
    const QuietStandardError quiet;
    const std::optional<int> failed = Writer(file.TempPath()).Write(figures);
    if (failed)
        file.WriterFailed(*failed);
    return !failed;
}

int RunExport(const QStringList& given)
{
    QStringList args = given;
    // Every "--force" is removed wherever it appears, and any one of them allows overwriting.
    // Exactly two arguments must remain: the scenario and then the target.
    const Overwrite overwrite = args.removeAll(QStringLiteral("--force")) > 0 ? Overwrite::Yes : Overwrite::No;
    if (args.size() != 2)
        return UsageError(QCoreApplication::translate("TownExport", "το export θέλει ένα ΣΕΝΑΡΙΟ και ένα ΠΟΛΗ.xlsx"));
    const QString scenario = args[0];
    const QString target = args[1];
    if (!QFileInfo(scenario).isFile())
        return UsageError(
            QCoreApplication::translate("TownExport", "δεν βρέθηκε το αρχείο του σεναρίου: %1").arg(scenario));
    // The checks run before anything is read or written: the scenario must exist, and the target
    // must not be taken unless overwriting is allowed.
    if (TargetTaken(target, overwrite))
        return UsageError(
            QCoreApplication::translate("TownExport",
                                        "το %1 υπάρχει ήδη· το export δεν γράφει ποτέ πάνω σε βιβλίο εργασίας "
                                        "(μπορεί να έχει αλλαγές σας) χωρίς --force: διαλέξτε άλλο όνομα ή σβήστε το")
                .arg(target));

    // A scenario the program would trip over would not come back in either.
    const QStringList problems = CheckScenarioFile(scenario);
    // Each scenario problem goes to standard output on its own line, and the summary goes to
    // standard error. The function then fails without creating an output file.
    if (!problems.isEmpty()) {
        for (const QString& p : problems)
            std::fputs(qPrintable(p + QLatin1Char('\n')), stdout);
        std::fputs(qPrintable(QCoreApplication::translate(
                                  "TownExport", "%1: το σενάριο έχει προβλήματα· δεν γράφτηκε βιβλίο εργασίας.\n")
                                  .arg(scenario)),
                   stderr);
        return kFailed;
    }
    Town::Figures figures;
    // Reading the figures may throw RunTimeError; its description is printed with the tool's
    // prefix, and the export fails.
    try {
        figures = Town::ReadFigures(scenario);
    } catch (const RunTimeError& e) {
        std::fputs(qPrintable(QStringLiteral("telvor2-scenario: %1\n").arg(e.Description())), stderr);
        return kFailed;
    }

    // Written beside the target under a temporary name and given the name
    // when complete, so an interrupted export leaves no half-written
    // workbook under the name the teacher asked for.
    OutputFile file(target, overwrite);
    // The steps short-circuit: a failed Open skips the write, and a failed write skips the Commit.
    // In each case file.Error() supplies the message that is printed.
    if (!file.Open() || !WriteTownWorkbook(figures, file) || !file.Commit()) {
        std::fputs(qPrintable(QStringLiteral("telvor2-scenario: %1\n").arg(file.Error())), stderr);
        return kFailed;
    }
    // On success, a confirmation naming the target and the scenario goes to standard output, and
    // the function returns 0.
    std::fputs(
        qPrintable(QCoreApplication::translate("TownExport", "Το %1 γράφτηκε από το %2.\n").arg(target, scenario)),
        stdout);
    return 0;
}
