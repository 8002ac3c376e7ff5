// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WorkCommands.h"

#include "OutputFile.h"
#include "ToolOutput.h"
#include "WorkRecord.h"
#include "WorksheetPage.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include <glob.h>
#include <xlsxwriter.h>

// Implements the worksheet and class commands, which read the work records the program keeps for
// pupils and write them out again. LoadRecords gathers records from the files and folders given,
// reporting and counting unreadable ones. Worksheet sorts the records by kind of analysis and time
// and hands them to WriteWorksheetPdf. Class reduces them with Gather to one row per pupil and
// kind, then writes that overview as xlsx or PDF. Both commands refuse an existing output unless
// --force is given, and both write through OutputFile, which fills a temporary file and renames it
// only on Commit. MakeToolApplication must run first, because it picks the application type these
// two commands need.
const char* const kWorkHelp =
    QT_TRANSLATE_NOOP("WorkCommands",
                      "worksheet  Γράφει ξανά το φύλλο εργασίας ενός μαθητή από την εργασία που\n"
                      "       κρατά το πρόγραμμα κάθε φορά που μια ανάλυση με αλλαγές έφτασε στα\n"
                      "       αποτελέσματα (στον φάκελο $XDG_DATA_HOME/telvor2/work/ του μαθητή, ένα\n"
                      "       αρχείο για κάθε φορά, με το είδος της ανάλυσης και την ώρα στο όνομα):\n"
                      "         telvor2-scenario worksheet ΕΡΓΑΣΙΑ --pdf ΕΞΟΔΟΣ.pdf\n"
                      "         telvor2-scenario worksheet ΦΑΚΕΛΟΣ --pdf ΕΞΟΔΟΣ.pdf   (μία σελίδα ανά εργασία,\n"
                      "                                       κατά είδος ανάλυσης και κατά σειρά χρόνου)\n"
                      "       Κωδικός εξόδου 0: γράφτηκε· 1: καμία εργασία που να διαβάζεται ή η\n"
                      "       εγγραφή απέτυχε (δεν γράφεται τίποτα)· 2: λάθος όρισμα ή το ΕΞΟΔΟΣ.pdf\n"
                      "       υπάρχει ήδη.\n"
                      "\n"
                      "class  Η εικόνα της τάξης: ένα βιβλίο εργασίας με ένα φύλλο για κάθε είδος\n"
                      "       ανάλυσης (μία γραμμή ανά μαθητή, από την πιο πρόσφατη εργασία του:\n"
                      "       όνομα, πλήθος αλλαγών, οι τελικές τιμές των πέντε καταστημάτων, η\n"
                      "       μεταβολή του συνόλου) και ένα φύλλο σύνοψης (για κάθε κατάστημα η\n"
                      "       μικρότερη, η διάμεση και η μεγαλύτερη τελική τιμή της τάξης):\n"
                      "         telvor2-scenario class ΦΑΚΕΛΟΣ... --out ΤΑΞΗ.xlsx   (ή ΤΑΞΗ.pdf)\n"
                      "       Κάθε ΦΑΚΕΛΟΣ είναι ο φάκελος εργασιών, ο φάκελος δεδομένων ή ο\n"
                      "       προσωπικός φάκελος ενός μαθητή (ή ένα μοτίβο σε εισαγωγικά, π.χ.\n"
                      "       '/home/*'). Κατεστραμμένα ή ξένα αρχεία, σωλήνες, συσκευές και ονόματα\n"
                      "       που δεν είναι UTF-8 αναφέρονται και παραλείπονται.\n"
                      "       Αν ένας ΦΑΚΕΛΟΣ δεν υπάρχει, αν δεν βρεθεί καμία εργασία ή αν αποτύχει\n"
                      "       η εγγραφή, δεν γράφεται τίποτα (κωδικός εξόδου 1). Ένα κείμενο μεγαλύτερο\n"
                      "       από 32 767 χαρακτήρες (όσους χωρά ένα κελί) γράφεται κομμένο, με «…» στο\n"
                      "       τέλος, και το κελί του αναφέρεται.\n"
                      "\n"
                      "       Το worksheet και το class δεν γράφουν ποτέ πάνω σε αρχείο που υπάρχει\n"
                      "       (κωδικός εξόδου 2) εκτός αν δοθεί --force· και τότε ένας σύνδεσμος σε\n"
                      "       εκείνο το όνομα αντικαθίσταται ο ίδιος, ενώ το αρχείο όπου δείχνει μένει\n"
                      "       όπως ήταν. Το αρχείο γράφεται πρώτα με προσωρινό όνομα στον ίδιο φάκελο\n"
                      "       και παίρνει το όνομά του μόνο όταν είναι πλήρες.\n"
                      "\n");

namespace {

bool NeedsGui(int argc, char** argv)
{
    // argv[1] is the command name. Only these two commands paint text into a PDF, which needs a
    // QGuiApplication; the others run with a plain QCoreApplication.
    return argc > 1 && (std::strcmp(argv[1], "worksheet") == 0 || std::strcmp(argv[1], "class") == 0);
}

void Err(const QString& text)
{
    std::fputs(qPrintable(QStringLiteral("telvor2-scenario: ") + text + QLatin1Char('\n')), stderr);
}

QString Shown(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// Takes "--flag" off the arguments; true when it was there.
bool TakeFlag(QStringList& args, const QString& flag)
{
    return args.removeAll(flag) > 0;
}

// The refusal of an output file that is there already and not to be
// replaced; nothing when the command may go on.
std::optional<QString> OutputTaken(const QString& out, Overwrite overwrite)
{
    // TargetTaken makes the decision; this only appends the advice about picking another name or
    // adding --force.
    const std::optional<QString> taken = TargetTaken(out, overwrite);
    if (!taken)
        return std::nullopt;
    return *taken + QLatin1Char(' ')
        + QCoreApplication::translate("WorkCommands", "Διαλέξτε άλλο όνομα ή δώστε --force για να αντικατασταθεί.");
}

// Splits "--flag VALUE" off the arguments; the rest stay in order.
bool TakeOption(QStringList& args, const QString& flag, QString& value)
{
    // Only the first occurrence counts. For ["dir", "--pdf", "a.pdf"], value becomes "a.pdf" and
    // args becomes ["dir"]. A flag in last place has no value, so it gives false and leaves args
    // unchanged.
    const qsizetype i = args.indexOf(flag);
    if (i < 0 || i + 1 >= args.size())
        return false;
    value = args[i + 1];
    args.remove(i, 2);
    return true;
}

// The folder of a pupil's records under what the teacher gave: the record
// folder itself, a data folder (telvor2/work inside) or a home folder.
QString RecordFolderIn(const QString& folder)
{
    // Checked deepest first: a home folder is matched through .local/share/telvor2/work before the
    // shorter forms are tried. A folder with none of these is taken as the record folder itself.
    for (const QString& sub :
         {QStringLiteral(".local/share/telvor2/work"), QStringLiteral("telvor2/work"), QStringLiteral("work")}) {
        const QString candidate = QDir(folder).filePath(sub);
        if (QFileInfo(candidate).isDir())
            return candidate;
    }
    return folder;
}

struct Loaded {
    QString path;
    WorkRecord record;
};

// Reads every record under the paths (files or folders); damaged and
// foreign files are listed and left out. False when a path does not exist.
bool LoadRecords(const QStringList& paths, std::vector<Loaded>& records, int& skipped)
{
    // A missing path clears ok but the loop goes on, so every missing path is reported in one run.
    bool ok = true;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        std::vector<KeptRecord> found;
        if (info.isDir()) {
            found = ReadRecords(RecordFolderIn(path));
        } else if (info.exists()) {
            // Whatever the teacher named, a pipe or a device too: ReadRecord
            // reads only a regular file and says what anything else is.
            auto read = ReadRecord(path);
            if (auto* r = std::get_if<WorkRecord>(&read))
                found.push_back({path, std::move(*r), {}});
            else
                found.push_back({path, std::nullopt, std::get<QString>(read)});
        } else {
            Err(QCoreApplication::translate("WorkCommands", "δεν βρέθηκε ο φάκελος ή το αρχείο %1").arg(Shown(path)));
            ok = false;
            continue;
        }
        // Each unreadable file is reported with its own problem and counted in skipped; only
        // readable ones reach records.
        for (KeptRecord& f : found) {
            if (!f.record) {
                Err(QCoreApplication::translate("WorkCommands", "παραλείπεται το αρχείο %1: %2")
                        .arg(Shown(f.path), f.problem));
                ++skipped;
                continue;
            }
            records.push_back({f.path, std::move(*f.record)});
        }
    }
    return ok;
}

// Expands a quoted glob ("/home/*") the shell left as it was; a path
// without wildcards is kept as given.
QStringList Expand(const QStringList& args)
{
    QStringList out;
    for (const QString& a : args) {
        if (!a.contains(QLatin1Char('*')) && !a.contains(QLatin1Char('?')) && !a.contains(QLatin1Char('['))) {
            out << a;
            continue;
        }
        glob_t g{};
        const QByteArray pattern = QFile::encodeName(a);
        // glob's results come back sorted. Any failure, including no match, keeps the pattern
        // itself so LoadRecords reports it as missing. g starts zeroed, so globfree is called on
        // both paths.
        if (glob(pattern.constData(), 0, nullptr, &g) == 0)
            for (std::size_t i = 0; i < g.gl_pathc; ++i)
                out << QFile::decodeName(g.gl_pathv[i]);
        else
            out << a; // matches nothing: named as missing
        globfree(&g);
    }
    return out;
}

} // namespace

std::unique_ptr<QCoreApplication> MakeToolApplication(int& argc, char** argv)
{
    if (!NeedsGui(argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
    // The offscreen platform lets the command run with no display, under cron or ssh.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own notes about the session (no XDG_RUNTIME_DIR under cron or ssh,
    // the offscreen platform's limits) are English and say nothing about
    // the teacher's files; everything the commands have to say they print
    // themselves. Only Qt's errors still reach standard error.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fputs(qPrintable(text + QLatin1Char('\n')), stderr);
    });
    return std::make_unique<QGuiApplication>(argc, argv);
}

int WorksheetCommand(const QStringList& given)
{
    QStringList args = given;
    QString out;
    // --force is removed first, so it may stand anywhere. After --pdf and its value are taken,
    // exactly one input must remain.
    const Overwrite overwrite = TakeFlag(args, QStringLiteral("--force")) ? Overwrite::Yes : Overwrite::No;
    if (!TakeOption(args, QStringLiteral("--pdf"), out) || args.size() != 1)
        return UsageError(QCoreApplication::translate(
            "WorkCommands", "το worksheet θέλει μια ΕΡΓΑΣΙΑ ή έναν ΦΑΚΕΛΟ και --pdf ΑΡΧΕΙΟ.pdf"));
    // Checked before any record is read, so an existing output is refused without touching the
    // inputs.
    if (const std::optional<QString> taken = OutputTaken(out, overwrite))
        return UsageError(*taken);
    std::vector<Loaded> loaded;
    int skipped = 0;
    // A path that does not exist counts as a wrong argument here, giving exit code 2.
    if (!LoadRecords(args, loaded, skipped))
        return kUsageError;
    if (loaded.empty()) {
        Err(QCoreApplication::translate("WorkCommands",
                                        "δεν βρέθηκε καμία εργασία που να διαβάζεται στο %1· δεν γράφτηκε τίποτα.")
                .arg(Shown(args[0])));
        return kFailed;
    }
    // By kind of analysis, each kind's history in the order it was done.
    std::stable_sort(loaded.begin(), loaded.end(), [](const Loaded& a, const Loaded& b) {
        const qsizetype ka = AnalysisKeys().indexOf(AnalysisKey(a.record));
        const qsizetype kb = AnalysisKeys().indexOf(AnalysisKey(b.record));
        return ka != kb ? ka < kb : KeptEarlier(a.record, a.path, b.record, b.path);
    });
    std::vector<WorkRecord> records;
    for (const Loaded& l : loaded)
        records.push_back(l.record);
    if (const std::optional<QString> error = WriteWorksheetPdf(out, records, overwrite)) {
        Err(*error);
        return kFailed;
    }
    Out(QCoreApplication::translate("WorkCommands", "%1: %2 σελίδες").arg(Shown(out)).arg(records.size()));
    return 0;
}

namespace {

// One row of a class sheet. final holds the five stores' final values, and totalChange is the
// record's final total minus its initial total.
struct PupilRow {
    QString name;
    QString login;
    QDateTime saved;
    int changes = 0;
    std::array<std::int32_t, 5> final{};
    std::int64_t totalChange = 0;
};

// Takes a copy so the caller's order is kept. The input must not be empty. For {3, 1, 4, 2},
// sorting gives 1 2 3 4 and the result is (2 + 3) / 2 = 2.5; for {5, 1, 3} it is 3.
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Overview {
    // Per kind of analysis, in AnalysisKeys() order, its pupils by name.
    std::map<int, std::vector<PupilRow>> sheets;

    static QStringList Headings()
    {
        return {QCoreApplication::translate("WorkCommands", "Όνομα"),
                QCoreApplication::translate("WorkCommands", "Χρήστης"),
                QCoreApplication::translate("WorkCommands", "Αλλαγές"),
                QCoreApplication::translate("WorkCommands", "Π1"),
                QCoreApplication::translate("WorkCommands", "Π2"),
                QCoreApplication::translate("WorkCommands", "Π3"),
                QCoreApplication::translate("WorkCommands", "Π4"),
                QCoreApplication::translate("WorkCommands", "Π5"),
                QCoreApplication::translate("WorkCommands", "Μεταβολή συνόλου")};
    }
    static QStringList SummaryHeadings()
    {
        return {QCoreApplication::translate("WorkCommands", "Ανάλυση"),
                QCoreApplication::translate("WorkCommands", "Πολυκατάστημα"),
                QCoreApplication::translate("WorkCommands", "Μαθητές"),
                QCoreApplication::translate("WorkCommands", "Ελάχιστο"),
                QCoreApplication::translate("WorkCommands", "Διάμεσος"),
                QCoreApplication::translate("WorkCommands", "Μέγιστο")};
    }
    // The summary's rows: analysis, store, pupils, min, median, max.
    struct Spread {
        QString analysis;
        QString store;
        int pupils = 0;
        double min = 0, median = 0, max = 0;
    };
    // Gives five rows per kind of analysis, one per store. Gather creates a sheet only by adding a
    // pupil to it, so v is never empty and min_element, Median and max_element all have values.
    // Two kinds of analysis give ten rows.
    std::vector<Spread> Summary() const
    {
        std::vector<Spread> rows;
        for (const auto& [key, pupils] : sheets) {
            for (int s = 0; s < 5; ++s) {
                std::vector<double> v;
                for (const PupilRow& p : pupils)
                    v.push_back(p.final[std::size_t(s)]);
                rows.push_back({AnalysisKeyTitle(AnalysisKeys()[key]),
                                QCoreApplication::translate("WorkCommands", "Π%1").arg(s + 1), int(v.size()),
                                *std::min_element(v.begin(), v.end()), Median(v),
                                *std::max_element(v.begin(), v.end())});
            }
        }
        return rows;
    }
};

Overview Gather(const std::vector<Loaded>& loaded)
{
    // One row per pupil and kind of analysis: the latest record wins when a
    // pupil's work was given twice.
    QHash<QString, PupilRow> latest;
    QHash<QString, int> keyOf;
    for (const Loaded& l : loaded) {
        const WorkRecord& r = l.record;
        const int key = static_cast<int>(AnalysisKeys().indexOf(AnalysisKey(r)));
        // The kind index, login and pupil name make the key, joined by line breaks. The same login
        // in two kinds gives two rows, and so does the same name under two logins.
        const QString who = QStringLiteral("%1\n%2\n%3").arg(key).arg(r.login, r.pupil);
        // Only a strictly later record replaces the stored one, so on equal times the first one
        // loaded is kept.
        if (latest.contains(who) && latest[who].saved >= r.saved)
            continue;
        // A record with no pupil name is listed under its login.
        PupilRow row{r.pupil.isEmpty() ? r.login : r.pupil, r.login, r.saved, int(r.changes.size()), r.final,
                     r.TotalFinal() - r.TotalInitial()};
        latest[who] = row;
        keyOf[who] = key;
    }
    Overview o;
    // QHash order is arbitrary; keyOf routes each row to its sheet, and the sort below fixes the
    // order.
    for (auto it = latest.cbegin(); it != latest.cend(); ++it)
        o.sheets[keyOf[it.key()]].push_back(it.value());
    for (auto& [key, rows] : o.sheets)
        std::sort(rows.begin(), rows.end(), [](const PupilRow& a, const PupilRow& b) {
            // Ties on name fall back to login, which keeps namesakes in a stable order.
            return QString::localeAwareCompare(a.name, b.name) < 0 || (a.name == b.name && a.login < b.login);
        });
    return o;
}

// A text cell's name as a spreadsheet shows it (A1 is row 0, column 0).
QString CellName(lxw_row_t row, lxw_col_t col)
{
    // Adds the column to 'A' and counts rows from 1: row 3, column 1 gives "B4".
    return QStringLiteral("%1%2").arg(QChar(QLatin1Char('A').unicode() + col)).arg(row + 1);
}

// The start of a pupil's text, fit to quote on the teacher's terminal: a
// control character (an escape sequence, a line break) is shown as "?".
QString Quoted(const QString& text)
{
    // Keeps 24 characters and always appends an ellipsis, even to shorter text.
    QString start = text.left(24);
    for (QChar& c : start)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = QLatin1Char('?');
    return start + QChar(0x2026);
}

// Writes the overview into the open file; false with the reason handed to
// the file. A text longer than a cell holds is cut, and noted.
bool WriteOverviewXlsx(OutputFile& file, const Overview& o, QStringList& notes)
{
    // libxlsxwriter prints its own English reasons; the teacher gets ours.
    const QuietStandardError quiet;
    const QByteArray name = QFile::encodeName(file.TempPath());
    // The workbook is created at the temporary path, not the final name.
    lxw_workbook* wb = workbook_new(name.constData());
    if (!wb) {
        file.WriterFailed(errno);
        return false;
    }
    lxw_format* bold = workbook_add_format(wb);
    format_set_bold(bold);
    // err holds the first failure. The text lambda and every later write check it, so nothing more
    // is written once a write has failed.
    lxw_error err = LXW_NO_ERROR;
    auto text = [&](lxw_worksheet* ws, const QString& sheet, lxw_row_t row, lxw_col_t col, const QString& t,
                    lxw_format* format) {
        if (err != LXW_NO_ERROR)
            return;
        bool cut = false;
        const QByteArray utf8 = CellText(t, &cut).toUtf8();
        if (cut)
            notes << QCoreApplication::translate("WorkCommands",
                                                 "στο φύλλο «%1», κελί %2: το κείμενο «%3» έχει %4 χαρακτήρες, "
                                                 "περισσότερους από όσους χωρά ένα κελί (%5)· γράφτηκε κομμένο.")
                         .arg(sheet, CellName(row, col), Quoted(t), QString::number(t.size()),
                              QString::number(kCellTextMax));
        err = worksheet_write_string(ws, row, col, utf8.constData(), format);
    };
    auto headings = [&](lxw_worksheet* ws, const QString& sheet, const QStringList& hs) {
        for (int c = 0; c < hs.size(); ++c)
            text(ws, sheet, 0, lxw_col_t(c), hs[c], bold);
        // Columns 0 and 1 (name and login, or analysis and store) are set to width 24; the numeric
        // columns are set to 13.
        worksheet_set_column(ws, 0, 1, 24, nullptr);
        worksheet_set_column(ws, 2, lxw_col_t(hs.size() - 1), 13, nullptr);
    };
    const QString summaryTitle = QCoreApplication::translate("WorkCommands", "Σύνοψη");
    const QByteArray summaryName = summaryTitle.toUtf8();
    // Added first so the summary is the workbook's first sheet; it is filled only after every
    // analysis sheet was written.
    lxw_worksheet* summary = workbook_add_worksheet(wb, summaryName.constData());
    if (!summary)
        err = LXW_ERROR_MEMORY_MALLOC_FAILED;
    for (const auto& [key, pupils] : o.sheets) {
        if (err != LXW_NO_ERROR)
            break;
        const QString title = AnalysisKeyTitle(AnalysisKeys()[key]);
        const QByteArray sheetName = title.toUtf8();
        lxw_worksheet* ws = workbook_add_worksheet(wb, sheetName.constData());
        if (!ws) {
            err = LXW_ERROR_MEMORY_MALLOC_FAILED;
            break;
        }
        headings(ws, title, Overview::Headings());
        // Row 0 holds the headings. The columns then run name, login, changes, the five stores in
        // 3 to 7, and the change of the total in 8, matching Headings' nine entries.
        lxw_row_t row = 1;
        for (const PupilRow& p : pupils) {
            text(ws, title, row, 0, p.name, nullptr);
            text(ws, title, row, 1, p.login, nullptr);
            if (err == LXW_NO_ERROR)
                err = worksheet_write_number(ws, row, 2, p.changes, nullptr);
            for (int s = 0; s < 5 && err == LXW_NO_ERROR; ++s)
                err = worksheet_write_number(ws, row, lxw_col_t(3 + s), p.final[std::size_t(s)], nullptr);
            if (err == LXW_NO_ERROR)
                err = worksheet_write_number(ws, row, 8, double(p.totalChange), nullptr);
            ++row;
        }
    }
    if (err == LXW_NO_ERROR) {
        headings(summary, summaryTitle, Overview::SummaryHeadings());
        lxw_row_t row = 1;
        for (const Overview::Spread& s : o.Summary()) {
            text(summary, summaryTitle, row, 0, s.analysis, nullptr);
            text(summary, summaryTitle, row, 1, s.store, nullptr);
            const double values[] = {double(s.pupils), s.min, s.median, s.max};
            for (int c = 0; c < 4 && err == LXW_NO_ERROR; ++c)
                err = worksheet_write_number(summary, row, lxw_col_t(2 + c), values[c], nullptr);
            ++row;
        }
    }
    // The file is written only now; a full disk or a size limit leaves its
    // reason in errno.
    errno = 0;
    const lxw_error closed = workbook_close(wb);
    const int why = errno;
    if (err != LXW_NO_ERROR || closed != LXW_NO_ERROR) {
        // If only an earlier write failed, errno has nothing to do with it and 0 is passed
        // instead.
        file.WriterFailed(closed != LXW_NO_ERROR ? why : 0);
        return false;
    }
    return true;
}

// The overview as PDF: a page per kind of analysis with its table and a
// summary page, in the worksheet's type.
void Table(QPainter& p, double fontScale, double y, const QString& title, const QStringList& headings,
           const QList<QStringList>& rows, const QList<double>& widths)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPointSizeF(14 * fontScale);
    p.setFont(f);
    p.setPen(QColor(0x1d, 0x3f, 0x6e));
    p.drawText(QRectF(40, y, 515, 24), Qt::AlignLeft | Qt::AlignVCenter, title);
    // The header row starts 32 below the title; each row takes 15.
    y += 32;
    const double h = 15;
    // r = -1 is the header row. After it, odd rows are shaded so rows alternate.
    for (int r = -1; r < rows.size(); ++r) {
        const QStringList& cells = r < 0 ? headings : rows[r];
        if (r < 0) {
            p.fillRect(QRectF(40, y, 515, h), QColor(0xe3, 0xec, 0xf7));
        } else if (r % 2) {
            p.fillRect(QRectF(40, y, 515, h), QColor(0xf3, 0xf7, 0xfc));
        }
        f.setBold(r < 0);
        f.setPointSizeF(8 * fontScale);
        p.setFont(f);
        p.setPen(QColor(0x22, 0x2b, 0x36));
        double x = 40;
        for (int c = 0; c < cells.size() && c < widths.size(); ++c) {
            // Text that does not fit is cut with an ellipsis, inside a padding of 3 on each side.
            const QString text = p.fontMetrics().elidedText(cells[c], Qt::ElideRight, int(widths[c] - 6));
            p.drawText(QRectF(x + 3, y, widths[c] - 6, h), (c < 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                       text);
            x += widths[c];
        }
        y += h;
        // A new page is started only when rows remain; rows there continue from the top with no
        // header row.
        if (y > 800 && r + 1 < rows.size()) {
            // The painter draws on a QPdfWriter, which is a paged device.
            static_cast<QPagedPaintDevice*>(p.device())->newPage();
            y = 40;
        }
    }
}

// Writes the overview as PDF into the open file; false with the reason
// handed to the file or a message of its own.
std::optional<QString> WriteOverviewPdf(OutputFile& file, const QString& shown, const Overview& o)
{
    QPdfWriter pdf(&file.Device());
    // Scaling the painter by dpi / 72 lets all drawing use points (about 4.17 device pixels each
    // at 300 dpi). Table is handed 1 / scale to undo that scale for font sizes.
    pdf.setResolution(300);
    pdf.setTitle(QCoreApplication::translate("WorkCommands", "Η τάξη"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter p;
    if (!p.begin(&pdf))
        return QCoreApplication::translate("WorkCommands", "δεν ήταν δυνατή η δημιουργία του PDF %1").arg(shown);
    const double scale = pdf.logicalDpiY() / 72.0;
    p.scale(scale, scale);
    QList<QStringList> summary;
    for (const Overview::Spread& s : o.Summary())
        summary << QStringList{s.analysis,
                               s.store,
                               QString::number(s.pupils),
                               QString::number(s.min),
                               QString::number(s.median),
                               QString::number(s.max)};
    Table(p, 1 / scale, 40, QCoreApplication::translate("WorkCommands", "Σύνοψη της τάξης"),
          Overview::SummaryHeadings(), summary, {150, 85, 70, 70, 70, 70});
    // A summary page comes first, then one page per kind of analysis in AnalysisKeys() order.
    for (const auto& [key, pupils] : o.sheets) {
        pdf.newPage();
        QList<QStringList> rows;
        for (const PupilRow& r : pupils) {
            QStringList cells{r.name, r.login, QString::number(r.changes)};
            for (auto v : r.final)
                cells << QString::number(v);
            cells << QString::number(r.totalChange);
            rows << cells;
        }
        Table(p, 1 / scale, 40, AnalysisKeyTitle(AnalysisKeys()[key]), Overview::Headings(), rows,
              {100, 55, 55, 40, 40, 40, 40, 40, 105});
    }
    p.end();
    return std::nullopt;
}

} // namespace

int ClassCommand(const QStringList& given)
{
    QStringList args = given;
    QString out;
    const Overwrite overwrite = TakeFlag(args, QStringLiteral("--force")) ? Overwrite::Yes : Overwrite::No;
    if (!TakeOption(args, QStringLiteral("--out"), out) || args.isEmpty())
        return UsageError(QCoreApplication::translate(
            "WorkCommands", "το class θέλει έναν ή περισσότερους ΦΑΚΕΛΟΥΣ και --out ΑΡΧΕΙΟ.xlsx ή .pdf"));
    // The format follows the output's suffix, ignoring case, and is checked before anything is
    // read.
    const QString suffix = QFileInfo(out).suffix().toLower();
    if (suffix != QLatin1String("xlsx") && suffix != QLatin1String("pdf"))
        return UsageError(
            QCoreApplication::translate("WorkCommands", "το αρχείο της τάξης πρέπει να τελειώνει σε .xlsx ή .pdf: %1")
                .arg(out));
    if (const std::optional<QString> taken = OutputTaken(out, overwrite))
        return UsageError(*taken);

    std::vector<Loaded> loaded;
    int skipped = 0;
    // Unlike worksheet, a missing folder fails with exit code 1 and writes nothing, so no pupil is
    // silently left out.
    if (!LoadRecords(Expand(args), loaded, skipped)) {
        Err(QCoreApplication::translate("WorkCommands",
                                        "η επισκόπηση της τάξης δεν γράφτηκε, για να μη λείπουν μαθητές."));
        return kFailed;
    }
    if (loaded.empty()) {
        Err(QCoreApplication::translate("WorkCommands",
                                        "δεν βρέθηκε καμία εργασία που να διαβάζεται· δεν γράφτηκε τίποτα."));
        return kFailed;
    }
    const Overview overview = Gather(loaded);

    // Written beside the target under a temporary name and given the name
    // only when complete: an interrupted run leaves the last overview as it
    // was.
    QStringList notes;
    std::optional<QString> error;
    OutputFile file(out, overwrite);
    // Open, writing and Commit are tried in order; the first failure stops the chain, and its
    // message is reported.
    if (!file.Open())
        error = file.Error();
    else if (suffix == QLatin1String("pdf"))
        error = WriteOverviewPdf(file, Shown(out), overview);
    else if (!WriteOverviewXlsx(file, overview, notes))
        error = file.Error();
    if (!error && !file.Commit())
        error = file.Error();
    if (error) {
        Err(*error);
        return kFailed;
    }
    // Notes about shortened cells are printed only once the file is in place.
    for (const QString& note : notes)
        Err(note);
    int pupils = 0;
    // pupils counts rows, one per pupil and kind of analysis. loaded.size() counts the records
    // that were read, and skipped is mentioned only when it is not zero.
    for (const auto& [key, rows] : overview.sheets)
        pupils += int(rows.size());
    Out(QCoreApplication::translate("WorkCommands", "%1: %2 εργασίες από %3 αρχεία%4")
            .arg(Shown(out))
            .arg(pupils)
            .arg(loaded.size())
            .arg(skipped ? QCoreApplication::translate("WorkCommands", ", %1 αρχεία παραλείφθηκαν").arg(skipped)
                         : QString()));
    return 0;
}
