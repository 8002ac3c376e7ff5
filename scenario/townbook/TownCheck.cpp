// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TownCheck.h"

#include "ScenarioCheck.h"
#include "TownWorkbook.h"
#include "Language.h"
#include "Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <limits>
#include <optional>
#include <set>

#include <fcntl.h>
#include <unistd.h>

namespace {
using Kind = XlsxCell::Kind;

QString Quoted(const QString& s)
{
    return QStringLiteral("«%1»").arg(s);
}
// Uses the interface language's decimal separator with no thousands grouping and 15 significant
// digits, so 1234567.5 prints as 1234567.5 in English and 1234567,5 in Greek.
QString Num(double v)
{
    QLocale locale = LocaleOf(UiLanguage());
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(v, 'g', 15);
}

// Latin letters that look like Greek ones, and the Greek letter each is
// taken for.
QChar GreekLookAlike(QChar c)
{
    // Keys are Latin characters and values their Greek look-alikes. A character not in the table
    // maps to 0, which becomes a null QChar.
    static const QHash<char16_t, char16_t> letters = {
        {u'A', u'Α'}, {u'B', u'Β'}, {u'E', u'Ε'}, {u'Z', u'Ζ'}, {u'H', u'Η'}, {u'I', u'Ι'}, {u'K', u'Κ'},
        {u'M', u'Μ'}, {u'N', u'Ν'}, {u'O', u'Ο'}, {u'P', u'Ρ'}, {u'T', u'Τ'}, {u'X', u'Χ'}, {u'Y', u'Υ'},
        {u'a', u'α'}, {u'o', u'ο'}, {u'v', u'ν'}, {u'u', u'υ'}, {u'k', u'κ'}, {u'x', u'χ'}, {u'p', u'ρ'},
        {u'i', u'ι'}, {u'y', u'γ'}, {u't', u'τ'}, {u'n', u'η'},
    };
    return QChar(letters.value(c.unicode(), 0));
}

// When found reads as expected once its Latin look-alike letters are taken
// as the Greek ones, says which letters of which words are Latin
// («το K του «Kατάστημα» είναι λατινικό»); otherwise empty.
QString LatinLookAlikes(const QString& found, const QString& expected)
{
    // Every look-alike is swapped. If nothing changed, found had no Latin look-alikes. If the
    // swapped text still differs from expected (case-insensitive), it is a different word. Either
    // way the result is empty.
    QString greek = found;
    for (QChar& c : greek)
        if (const QChar g = GreekLookAlike(c); !g.isNull())
            c = g;
    if (greek == found || greek.compare(expected, Qt::CaseInsensitive) != 0)
        return {};
    QStringList said;
    // Each letter is listed once per word. A word with one Latin letter takes the singular form; a
    // word with several takes the plural, with the letters joined by commas.
    for (const QString& word : found.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QStringList latin;
        for (const QChar c : word)
            if (!GreekLookAlike(c).isNull() && !latin.contains(QString(c)))
                latin << QString(c);
        if (latin.isEmpty())
            continue;
        said
            << (latin.size() == 1
                    ? QCoreApplication::translate("TownCheck", "το %1 του «%2» είναι λατινικό").arg(latin.front(), word)
                    : QCoreApplication::translate("TownCheck", "τα %1 του «%2» είναι λατινικά")
                          .arg(latin.join(QStringLiteral(", ")), word));
    }
    return said.join(QStringLiteral(", "));
}

// Run reads the workbook, and every problem goes into problems while the figures fill figures. The
// stores and shares readers also leave behind each store's initial category and each share row's
// position, and CheckTotals combines these once all sheets are read. A cell that fails leaves 0 in
// figures, so the figures are complete only when problems is empty.
class Importer {
public:
    std::vector<XlsxProblem> problems;
    Town::Figures figures;

    void Run(const QString& path)
    {
        // A problem with no sheet is about the file as a whole, and reading stops at once.
        const std::vector<XlsxSheet> sheets = ReadXlsx(path, problems);
        // A workbook that cannot be opened at all has nothing more to say.
        for (const XlsxProblem& p : problems)
            if (p.sheet.isEmpty())
                return;
        // Sheets ReadXlsx could not read are skipped later, so they are neither reported as
        // missing nor read.
        std::set<QString> unreadable;
        for (const XlsxProblem& p : problems)
            unreadable.insert(p.sheet);

        QHash<QString, const XlsxSheet*> byName;
        for (const XlsxSheet& s : sheets)
            byName.insert(s.name, &s);
        // The layout is chosen before any name or heading is compared, since the sheet lambda,
        // Shape and KeyAt all read m_layout.
        m_layout = &LayoutOf(sheets);
        QStringList expected;
        for (const Town::Sheet* s : m_layout->DataSheets())
            expected << s->name;
        // Any sheet that is neither a data sheet nor the guide is reported. Only the first
        // expected name it resembles is used for the look-alike message.
        for (const XlsxSheet& s : sheets) {
            if (expected.contains(s.name) || s.name == m_layout->guide)
                continue;
            QString latin;
            for (const QString& name : expected)
                if (latin.isEmpty())
                    if (latin = LatinLookAlikes(s.name, name); !latin.isEmpty()) {
                        // Marking the expected name as unreadable stops the sheet lambda from also
                        // reporting it as missing.
                        unreadable.insert(name); // said here; not "missing" as well
                        latin = QCoreApplication::translate(
                                    "TownCheck",
                                    "Το όνομα του φύλλου μοιάζει με «%1», αλλά %2· γράψτε το με ελληνικά "
                                    "γράμματα.")
                                    .arg(name, latin);
                    }
            Problem(s.name, {},
                    !latin.isEmpty()
                        ? latin
                        : QCoreApplication::translate("TownCheck",
                                                      "Αυτό το φύλλο δεν ανήκει στο σενάριο· αφαιρέστε το ή δώστε του "
                                                      "ξανά το όνομα που είχε. Τα φύλλα του σεναρίου είναι: %1.")
                              .arg(expected.join(QStringLiteral(", "))));
        }

        // Returns the sheet to read, or null when it is missing, unreadable or badly shaped.
        // Colour sheets are read up to the sample column; the other sheets are read across all
        // their headings.
        const auto sheet = [&](const Town::Sheet& layout) -> const XlsxSheet* {
            const XlsxSheet* s = byName.value(layout.name);
            if (!s) {
                if (!unreadable.count(layout.name))
                    Problem(layout.name, {},
                            QCoreApplication::translate("TownCheck", "Το φύλλο λείπει από το βιβλίο εργασίας."));
                return nullptr;
            }
            if (unreadable.count(layout.name))
                return nullptr;
            const int width =
                m_layout->IsColourSheet(layout) ? Town::kColourSampleColumn : static_cast<int>(layout.headings.size());
            return Shape(*s, layout, width) ? s : nullptr;
        };

        // The sheets are read in this order, and CheckTotals comes last because it needs what both
        // the stores and the shares readers recorded.
        if (const XlsxSheet* s = sheet(m_layout->neighborhoods))
            ReadNeighborhoods(*s);
        if (const XlsxSheet* s = sheet(m_layout->stores))
            ReadStores(*s);
        if (const XlsxSheet* s = sheet(m_layout->shares))
            ReadShares(*s);
        for (std::size_t k = 0; k < 3; ++k)
            if (const XlsxSheet* s = sheet(m_layout->colours[k]))
                ReadScale(*s, k);
        if (const XlsxSheet* s = sheet(m_layout->levels))
            ReadLevels(*s);
        CheckTotals();
    }

private:
    // The language the workbook is written in: the one whose sheet names it
    // has most of (Greek when it has none), so that a workbook exported in
    // any of the program's languages comes back.
    static const Town::Layout& LayoutOf(const std::vector<XlsxSheet>& sheets)
    {
        // Ties keep the earlier language, because only a strictly larger count replaces best. A
        // workbook matching no names keeps the first language's layout.
        const Town::Layout* best = &Town::LayoutIn(Languages().front());
        int bestCount = 0;
        for (const QString& language : Languages()) {
            const Town::Layout& l = Town::LayoutIn(language);
            int count = 0;
            for (const Town::Sheet* expected : l.DataSheets())
                for (const XlsxSheet& s : sheets)
                    count += s.name == expected->name ? 1 : 0;
            if (count > bestCount) {
                best = &l;
                bestCount = count;
            }
        }
        return *best;
    }

    void Problem(const QString& sheet, const QString& cell, const QString& message)
    {
        problems.push_back({sheet, cell, message});
    }

    // The headings in row 1 and nothing to the right of the table; false
    // when the columns cannot be trusted to be where they belong. The first
    // width columns are read; a colour sheet keeps one more, its sample.
    bool Shape(const XlsxSheet& s, const Town::Sheet& layout, int width)
    {
        // Each heading is compared after whitespace is collapsed and without regard to case. A
        // non-text cell compares as empty text. A heading at or beyond width may be empty, but if
        // filled it must still match.
        bool sound = true;
        for (int c = 0; c < layout.headings.size(); ++c) {
            const XlsxCell& cell = s.At(0, c);
            const QString found = cell.kind == Kind::Text ? cell.text.simplified() : QString();
            if (c >= width && cell.kind == Kind::Empty)
                continue; // the colour sample column may be left out
            if (found.compare(layout.headings[c], Qt::CaseInsensitive) != 0) {
                if (const QString latin = LatinLookAlikes(found, layout.headings[c]); !latin.isEmpty()) {
                    Problem(s.name, XlsxCellName(0, c),
                            QCoreApplication::translate(
                                "TownCheck", "Η επικεφαλίδα μοιάζει με %1, αλλά %2· γράψτε τη με ελληνικά γράμματα.")
                                .arg(Quoted(layout.headings[c]), latin));
                    sound = false;
                    continue;
                }
                Problem(s.name, XlsxCellName(0, c),
                        cell.kind == Kind::Empty
                            ? QCoreApplication::translate("TownCheck", "Η επικεφαλίδα λείπει· εδώ πρέπει να γράφει %1.")
                                  .arg(Quoted(layout.headings[c]))
                            : QCoreApplication::translate(
                                  "TownCheck",
                                  "Η επικεφαλίδα πρέπει να είναι %1, όχι %2. Οι στήλες μένουν στη σειρά "
                                  "που τις έγραψε η εξαγωγή.")
                                  .arg(Quoted(layout.headings[c]),
                                       Quoted(cell.kind == Kind::Text ? cell.text : Describe(cell))));
                sound = false;
            }
        }
        // Cells right of the last heading are reported, at most five per sheet, but they do not
        // make the sheet unsound: the table's own columns are still where they belong.
        int outside = 0;
        for (const auto& [at, cell] : s.cells) {
            if (at.second < layout.headings.size() || cell.kind == Kind::Empty)
                continue;
            if (++outside > 5)
                break; // one column typed in by mistake need not fill the list
            Problem(s.name, XlsxCellName(at.first, at.second),
                    QCoreApplication::translate(
                        "TownCheck", "Το κελί είναι έξω από τον πίνακα του φύλλου (στήλες %1 έως %2)· σβήστε το.")
                        .arg(XlsxCellName(0, 0).chopped(1),
                             XlsxCellName(0, static_cast<int>(layout.headings.size()) - 1).chopped(1)));
        }
        return sound;
    }

    // Used only in the heading message, to show a non-text cell as the user sees it, with a
    // formula shown with its leading "=".
    static QString Describe(const XlsxCell& cell)
    {
        switch (cell.kind) {
        case Kind::Formula:
            return QStringLiteral("=") + cell.text;
        case Kind::Number:
            return Num(cell.number);
        default:
            return cell.text;
        }
    }

    // A number in the cell, as its format shows it, or nothing with the
    // problem said. A percentage column reads a cell formatted as a
    // percentage as the percentage it shows (0.45 shown as 45 % is 45).
    std::optional<double> NumberAt(const XlsxSheet& s, int row, int col, bool percentage = false)
    {
        // The checks run in this order: a date or time format (which also catches text in such a
        // cell), then a number format the reader does not know, then percent format. Only after
        // these does the kind of the cell decide. A percent cell is accepted only where percentage
        // is set.
        const XlsxCell& cell = s.At(row, col);
        const QString where = XlsxCellName(row, col);
        if (cell.format == XlsxCell::Format::Date && (cell.kind == Kind::Number || cell.kind == Kind::Text)) {
            Problem(s.name, where,
                    QCoreApplication::translate("TownCheck",
                                                "Το κελί έχει μορφή ημερομηνίας ή ώρας (%1)· ο αριθμός του δεν "
                                                "είναι αυτός που δείχνει. Δώστε στο κελί μορφή «Γενική» ή «Αριθμός» "
                                                "και γράψτε τον αριθμό.")
                        .arg(Quoted(cell.formatCode)));
            return std::nullopt;
        }
        if (cell.kind == Kind::Number && cell.format == XlsxCell::Format::Unknown) {
            Problem(s.name, where,
                    QCoreApplication::translate("TownCheck",
                                                "Το κελί έχει μορφή αριθμού που το πρόγραμμα δεν διαβάζει (%1)· "
                                                "δώστε στο κελί μορφή «Γενική» ή «Αριθμός».")
                        .arg(Quoted(cell.formatCode)));
            return std::nullopt;
        }
        if (cell.kind == Kind::Number && cell.format == XlsxCell::Format::Percent) {
            // The stored fraction times 100, rounded as the digits are shown
            // (0.45 * 100 is 45.000000000000007 in binary).
            const double shown = QString::number(cell.number * 100.0, 'g', 15).toDouble();
            if (percentage)
                return shown;
            Problem(s.name, where,
                    QCoreApplication::translate("TownCheck",
                                                "Το κελί έχει μορφή ποσοστού (δείχνει %1 %), αλλά εδώ χρειάζεται "
                                                "αριθμός, όχι ποσοστό· δώστε στο κελί μορφή «Γενική» ή «Αριθμός» "
                                                "και γράψτε τον αριθμό.")
                        .arg(Num(shown)));
            return std::nullopt;
        }
        switch (cell.kind) {
        case Kind::Number:
            return cell.number;
        case Kind::Empty:
            Problem(s.name, where, QCoreApplication::translate("TownCheck", "Το κελί είναι κενό· χρειάζεται αριθμός."));
            break;
        case Kind::Formula:
            Problem(s.name, where,
                    QCoreApplication::translate("TownCheck",
                                                "Το κελί έχει τύπο (=%1) αντί για αριθμό· γράψτε τον ίδιο τον "
                                                "αριθμό.")
                        .arg(cell.text));
            break;
        case Kind::Text:
            Problem(s.name, where,
                    QCoreApplication::translate("TownCheck", "Το κελί έχει κείμενο (%1) αντί για αριθμό.")
                        .arg(Quoted(cell.text)));
            break;
        case Kind::Boolean:
            Problem(s.name, where,
                    QCoreApplication::translate("TownCheck", "Το κελί έχει λογική τιμή (%1) αντί για αριθμό.")
                        .arg(cell.text));
            break;
        case Kind::Error:
            Problem(
                s.name, where,
                QCoreApplication::translate("TownCheck", "Το κελί έχει σφάλμα (%1) αντί για αριθμό.").arg(cell.text));
            break;
        }
        return std::nullopt;
    }

    // A whole number within [low, high]; what it is named in the message.
    std::optional<std::int32_t> WholeAt(const XlsxSheet& s, int row, int col, double low, double high,
                                        const QString& rule, bool percentage = false)
    {
        // The whole-number test comes before the range test, so 2.5 is reported as not whole even
        // when out of range. A value beyond 32-bit limits, such as 3e9 for a population, gets the
        // "too large" wording. Every caller passes bounds inside the 32-bit range, so the final
        // cast keeps the value.
        const auto v = NumberAt(s, row, col, percentage);
        if (!v)
            return std::nullopt;
        const QString where = XlsxCellName(row, col);
        if (*v != std::trunc(*v)) {
            Problem(s.name, where,
                    QCoreApplication::translate("TownCheck",
                                                "Ο αριθμός %1 δεν είναι ακέραιος· εδώ χρειάζεται ακέραιος (%2).")
                        .arg(Num(*v), rule));
            return std::nullopt;
        }
        if (*v < low || *v > high) {
            const bool huge =
                *v < std::numeric_limits<std::int32_t>::min() || *v > std::numeric_limits<std::int32_t>::max();
            Problem(s.name, where,
                    huge ? QCoreApplication::translate("TownCheck",
                                                       "Ο αριθμός %1 είναι πολύ μεγάλος για το πρόγραμμα (%2).")
                               .arg(Num(*v), rule)
                         : QCoreApplication::translate("TownCheck", "Ο αριθμός %1 δεν επιτρέπεται εδώ: %2.")
                               .arg(Num(*v), rule));
            return std::nullopt;
        }
        return static_cast<std::int32_t>(*v);
    }

    // The number of a neighbourhood or store: a whole number, or its label
    // as the program shows it ("Γ3", "Π3").
    std::optional<int> KeyAt(const XlsxSheet& s, int row, int col, QChar letter, int count, const QString& what)
    {
        // Text such as "Γ3", "γ 3" or, in another language, the layout's own letter followed by 3
        // is accepted after spaces are removed. "Γ8" is rejected when count is 7. Any non-text
        // cell must be a whole number from 1 to count.
        const XlsxCell& cell = s.At(row, col);
        if (cell.kind == Kind::Text) {
            const QString t = cell.text.simplified().remove(QLatin1Char(' '));
            bool ok = false;
            // The Greek letter, or the one of the workbook's language (Γ or N).
            const QString own = letter == u'Γ' ? m_layout->neighbourhoodLetter : m_layout->storeLetter;
            const bool lettered = t.startsWith(letter, Qt::CaseInsensitive) || t.startsWith(own, Qt::CaseInsensitive);
            const int n = lettered ? t.mid(1).toInt(&ok) : 0;
            if (ok && n >= 1 && n <= count)
                return n;
            Problem(s.name, XlsxCellName(row, col),
                    QCoreApplication::translate("TownCheck", "Το %1 δεν είναι %2· γράψτε τον αριθμό 1 έως %3.")
                        .arg(Quoted(cell.text), what)
                        .arg(count));
            return std::nullopt;
        }
        return WholeAt(s, row, col, 1, count,
                       QCoreApplication::translate("TownCheck", "%1 από 1 έως %2").arg(what).arg(count));
    }

    // Rows 2 onwards that hold anything in the first width columns.
    static std::vector<int> DataRows(const XlsxSheet& s, int width)
    {
        // Row index 1 is spreadsheet row 2. A row empty in all of the first width columns is
        // skipped, so blank rows between entries are allowed, and content only to the right of
        // them is ignored.
        std::vector<int> rows;
        for (int r = 1; r <= s.LastRow(); ++r)
            for (int c = 0; c < width; ++c)
                if (s.At(r, c).kind != Kind::Empty) {
                    rows.push_back(r);
                    break;
                }
        return rows;
    }

    // Keeps the first row of each key; reports later ones and missing keys.
    bool Once(std::map<int, int>& seen, const XlsxSheet& s, int row, int key, const QString& label)
    {
        // seen maps each key to the zero-based row that first held it, so the message adds 1 to
        // give the spreadsheet row. The duplicate is reported at column A of the later row.
        const auto it = seen.find(key);
        if (it != seen.end()) {
            Problem(s.name, XlsxCellName(row, 0),
                    QCoreApplication::translate("TownCheck", "%1 υπάρχει ήδη στη γραμμή %2.")
                        .arg(label)
                        .arg(it->second + 1));
            return false;
        }
        seen.emplace(key, row);
        return true;
    }

    // label carries a %1 that receives each missing key, from 1 to count.
    void Missing(const XlsxSheet& s, const std::map<int, int>& seen, int count, const QString& label)
    {
        for (int k = 1; k <= count; ++k)
            if (!seen.count(k))
                Problem(s.name, {},
                        QCoreApplication::translate("TownCheck", "Λείπει η γραμμή για %1.").arg(label.arg(k)));
    }

    void ReadNeighborhoods(const XlsxSheet& s)
    {
        std::map<int, int> seen;
        // All three cells are read before the key is checked, so every cell of a duplicate or
        // unkeyed row is still reported before the row is dropped. A failed population or income
        // leaves 0.
        for (int r : DataRows(s, 3)) {
            const auto n =
                KeyAt(s, r, 0, u'Γ', Town::kNeighborhoods, QCoreApplication::translate("TownCheck", "γειτονιά"));
            const auto pop =
                WholeAt(s, r, 1, 0, std::numeric_limits<std::int32_t>::max(),
                        QCoreApplication::translate("TownCheck", "ο πληθυσμός είναι 0 ή περισσότεροι κάτοικοι"));
            const auto inc = WholeAt(s, r, 2, 1, std::numeric_limits<std::int32_t>::max(),
                                     QCoreApplication::translate("TownCheck", "το εισόδημα είναι μεγαλύτερο από 0"));
            if (!n || !Once(seen, s, r, *n, QCoreApplication::translate("TownCheck", "Η γειτονιά Γ%1").arg(*n)))
                continue;
            figures.population[static_cast<std::size_t>(*n - 1)] = pop.value_or(0);
            figures.income[static_cast<std::size_t>(*n - 1)] = inc.value_or(0);
        }
        Missing(s, seen, Town::kNeighborhoods, QCoreApplication::translate("TownCheck", "τη γειτονιά Γ%1"));
    }

    // A store's initial category is recorded only when its category cell is valid. One bad
    // category therefore leaves fewer than kStores entries, and CheckTotals then does nothing.
    void ReadStores(const XlsxSheet& s)
    {
        std::map<int, int> seen;
        for (int r : DataRows(s, 3)) {
            const auto n = KeyAt(s, r, 0, u'Π', Town::kStores, QCoreApplication::translate("TownCheck", "κατάστημα"));
            const auto cat = WholeAt(s, r, 1, 1, Town::kCategories,
                                     QCoreApplication::translate("TownCheck", "η κατηγορία είναι 1, 2 ή 3"));
            const auto price = WholeAt(s, r, 2, 1, std::numeric_limits<std::int32_t>::max(),
                                       QCoreApplication::translate("TownCheck", "η τιμή είναι μεγαλύτερη από 0"));
            if (!n || !Once(seen, s, r, *n, QCoreApplication::translate("TownCheck", "Το κατάστημα Π%1").arg(*n)))
                continue;
            if (cat)
                m_initialCategory[*n] = *cat;
            figures.category[static_cast<std::size_t>(*n - 1)] = cat.value_or(0);
            figures.price[static_cast<std::size_t>(*n - 1)] = price.value_or(0);
        }
        Missing(s, seen, Town::kStores, QCoreApplication::translate("TownCheck", "το κατάστημα Π%1"));
    }

    void ReadShares(const XlsxSheet& s)
    {
        std::map<int, int> seen;
        // The first two columns hold the store and the category, followed by one percentage per
        // neighbourhood. An out-of-range percentage is reported but still stored, and the row
        // still counts as complete; a missing or unreadable one leaves 0.
        for (int r : DataRows(s, 2 + Town::kNeighborhoods)) {
            const auto store =
                KeyAt(s, r, 0, u'Π', Town::kStores, QCoreApplication::translate("TownCheck", "κατάστημα"));
            const auto cat = WholeAt(s, r, 1, 1, Town::kCategories,
                                     QCoreApplication::translate("TownCheck", "η κατηγορία είναι 1, 2 ή 3"));
            std::array<double, Town::kNeighborhoods> p{};
            bool complete = true;
            for (int n = 0; n < Town::kNeighborhoods; ++n) {
                const auto v = NumberAt(s, r, n + 2, true);
                if (v && (*v < 0.0 || *v > 100.0))
                    Problem(
                        s.name, XlsxCellName(r, n + 2),
                        QCoreApplication::translate("TownCheck", "Το ποσοστό %1 δεν επιτρέπεται: είναι από 0 έως 100.")
                            .arg(Num(*v)));
                complete = complete && v.has_value();
                p[static_cast<std::size_t>(n)] = v.value_or(0.0);
            }
            if (!store || !cat)
                continue;
            // The key combines store and category, e.g. Π3 in category 2 gives 32. Categories stay
            // below 10, so no two pairs share a key.
            if (!Once(seen, s, r, *store * 10 + *cat,
                      QCoreApplication::translate("TownCheck", "Το κατάστημα Π%1 στην κατηγορία %2")
                          .arg(*store)
                          .arg(*cat)))
                continue;
            figures.shares[{*store, *cat}] = p;
            // -1 marks a row with an unreadable percentage, which stops CheckTotals from summing
            // figures it could not read.
            m_shareRow[{*store, *cat}] = complete ? r : -1;
        }
        // Set even when rows failed. What CheckTotals needs is that the sheet was read, and it
        // checks each row's completeness on its own. Every store and category pair without a row
        // is then reported.
        m_sharesRead = true;
        for (int st = 1; st <= Town::kStores; ++st)
            for (int c = 1; c <= Town::kCategories; ++c)
                if (!seen.count(st * 10 + c))
                    Problem(s.name, {},
                            QCoreApplication::translate("TownCheck",
                                                        "Λείπει η γραμμή για το κατάστημα Π%1 στην κατηγορία %2.")
                                .arg(st)
                                .arg(c));
    }

    // With every store in its initial category, no neighbourhood can be
    // served more than whole.
    void CheckTotals()
    {
        // The check runs only when the shares sheet was read, every store has a valid category,
        // and each store's row for that category exists and is complete. Otherwise it adds
        // nothing.
        if (!m_sharesRead || m_initialCategory.size() != static_cast<std::size_t>(Town::kStores))
            return;
        std::vector<int> rows;
        for (const auto& [store, cat] : m_initialCategory) {
            const auto it = m_shareRow.find({store, cat});
            if (it == m_shareRow.end() || it->second < 0)
                return;
            rows.push_back(it->second);
        }
        // Example: for one neighbourhood, shares of 30, 25, 20, 15 and 15 across the five stores
        // sum to 105, which is reported once with the five cells listed.
        for (int n = 0; n < Town::kNeighborhoods; ++n) {
            double sum = 0.0;
            QStringList cells;
            for (const auto& [store, cat] : m_initialCategory) {
                sum += figures.shares[{store, cat}][static_cast<std::size_t>(n)];
                cells << XlsxCellName(m_shareRow[{store, cat}], n + 2);
            }
            if (sum > 100.0)
                Problem(m_layout->shares.name, {},
                        QCoreApplication::translate(
                            "TownCheck",
                            "Η γειτονιά Γ%1 εξυπηρετείται συνολικά %2 % από τα πέντε καταστήματα στις "
                            "αρχικές κατηγορίες τους (κελιά %3)· πάνω από 100 % δεν έχει νόημα.")
                            .arg(n + 1)
                            .arg(Num(sum), cells.join(QStringLiteral(", "))));
        }
    }

    // A class's bounds, with its zero-based row kept for messages.
    struct Class {
        std::int32_t l1;
        std::int32_t l2;
        int row;
    };

    // Each row gives an id, a From and a To bound, and three colour components. Only the
    // service-share scale (k == 2) reads percent-formatted bounds as the percentage shown. A
    // duplicate id drops the row. A row enters figures only when all six values are valid, but its
    // bounds are still checked when only the colour failed.
    void ReadScale(const XlsxSheet& s, std::size_t k)
    {
        const Town::ScaleTables& tables = Town::Scales()[k];
        std::map<int, int> seen;
        std::vector<Class> closed;
        std::vector<Class> open;
        const auto max = std::numeric_limits<std::int32_t>::max();
        const auto min = std::numeric_limits<std::int32_t>::min();
        for (int r : DataRows(s, Town::kColourSampleColumn)) {
            const auto id =
                WholeAt(s, r, 0, min, max, QCoreApplication::translate("TownCheck", "ο αριθμός της κλάσης"));
            // The service-share classes are percentages.
            const bool percentage = k == 2;
            const auto l1 = WholeAt(
                s, r, 1, min, max,
                QCoreApplication::translate("TownCheck", "η αρχή της κλάσης, ή -1 για την ανοιχτή κλάση"), percentage);
            const auto l2 =
                WholeAt(s, r, 2, min, max, QCoreApplication::translate("TownCheck", "το τέλος της κλάσης"), percentage);
            std::array<std::optional<std::int32_t>, 3> rgb;
            for (int c = 0; c < 3; ++c)
                rgb[static_cast<std::size_t>(c)] =
                    WholeAt(s, r, 3 + c, 0, 255,
                            QCoreApplication::translate("TownCheck", "ένα μέρος του χρώματος είναι από 0 έως 255"));
            if (id && !Once(seen, s, r, *id, QCoreApplication::translate("TownCheck", "Η κλάση %1").arg(*id)))
                continue;
            if (id && l1 && l2 && rgb[0] && rgb[1] && rgb[2])
                figures.scales[k].push_back({*id, *l1, *l2, *rgb[0], *rgb[1], *rgb[2]});
            if (!l1 || !l2)
                continue;
            // -1 in From marks the open top class. A closed class with From greater than To is
            // reported and left out of the coverage checks below.
            if (*l1 == -1)
                open.push_back({*l1, *l2, r});
            else if (*l1 > *l2)
                Problem(
                    s.name, XlsxCellName(r, 1),
                    QCoreApplication::translate(
                        "TownCheck", "Το «Από» (%1) είναι μεγαλύτερο από το «Έως» (%2)· η κλάση δεν κρατά καμία τιμή.")
                        .arg(*l1)
                        .arg(*l2));
            else
                closed.push_back({*l1, *l2, r});
        }

        const QString name = s.name;
        // Exactly one open class is required; none, or several with their spreadsheet rows listed,
        // is a problem.
        if (open.empty()) {
            Problem(name, {},
                    QCoreApplication::translate("TownCheck",
                                                "Δεν υπάρχει ανοιχτή κλάση (με «Από» = -1) για τις τιμές πάνω από τις "
                                                "άλλες κλάσεις· χρειάζεται ακριβώς μία."));
        } else if (open.size() > 1) {
            QStringList rows;
            for (const Class& c : open)
                rows << QString::number(c.row + 1);
            Problem(name, {},
                    QCoreApplication::translate("TownCheck",
                                                "Υπάρχουν %1 ανοιχτές κλάσεις (με «Από» = -1, γραμμές %2)· χρειάζεται "
                                                "ακριβώς μία.")
                        .arg(open.size())
                        .arg(rows.join(QStringLiteral(", "))));
        }
        // Once sorted by From, the first class must start at 0: a first From of 5 leaves 0 to 4
        // uncovered.
        std::sort(closed.begin(), closed.end(), [](const Class& a, const Class& b) { return a.l1 < b.l1; });
        if (!closed.empty() && closed.front().l1 > 0)
            Problem(name, XlsxCellName(closed.front().row, 1),
                    QCoreApplication::translate(
                        "TownCheck", "Οι τιμές 0 έως %1 δεν ανήκουν σε καμία κλάση· η πρώτη κλάση αρχίζει από 0.")
                        .arg(closed.front().l1 - 1));
        // Neighbouring classes must meet exactly. Classes 0–9 and 9–20 overlap, while 0–9 and
        // 12–20 leave 10 to 11 uncovered. The 64-bit sum keeps a.l2 + 1 from overflowing at the
        // 32-bit maximum.
        for (std::size_t i = 1; i < closed.size(); ++i) {
            const Class& a = closed[i - 1];
            const Class& b = closed[i];
            if (b.l1 <= a.l2)
                Problem(name, XlsxCellName(b.row, 1),
                        QCoreApplication::translate(
                            "TownCheck", "Οι κλάσεις των γραμμών %1 (%2 έως %3) και %4 (%5 έως %6) επικαλύπτονται.")
                            .arg(a.row + 1)
                            .arg(a.l1)
                            .arg(a.l2)
                            .arg(b.row + 1)
                            .arg(b.l1)
                            .arg(b.l2));
            else if (static_cast<qint64>(b.l1) > static_cast<qint64>(a.l2) + 1)
                Problem(
                    name, XlsxCellName(b.row, 1),
                    QCoreApplication::translate(
                        "TownCheck", "Οι τιμές %1 έως %2 δεν ανήκουν σε καμία κλάση (ανάμεσα στις γραμμές %3 και %4).")
                        .arg(static_cast<qint64>(a.l2) + 1)
                        .arg(b.l1 - 1)
                        .arg(a.row + 1)
                        .arg(b.row + 1));
        }
        // The open class's To must equal the highest closed To, or -1 when there are no closed
        // classes. With closed classes reaching 50, an open To of 40 overlaps them, and 60 leaves
        // 51 to 60 uncovered.
        if (open.size() == 1) {
            const Class& o = open.front();
            qint64 top = -1;
            for (const Class& c : closed)
                top = std::max<qint64>(top, c.l2);
            if (o.l2 < top)
                Problem(name, XlsxCellName(o.row, 2),
                        QCoreApplication::translate(
                            "TownCheck",
                            "Η ανοιχτή κλάση (πάνω από %1) επικαλύπτει τις κλάσεις που φτάνουν ως το %2· "
                            "το «Έως» της πρέπει να είναι %2.")
                            .arg(o.l2)
                            .arg(top));
            else if (o.l2 > top)
                Problem(name, XlsxCellName(o.row, 2),
                        QCoreApplication::translate(
                            "TownCheck",
                            "Οι τιμές %1 έως %2 δεν ανήκουν σε καμία κλάση· το «Έως» της ανοιχτής κλάσης "
                            "πρέπει να είναι %3.")
                            .arg(top + 1)
                            .arg(o.l2)
                            .arg(top));
        }
        // Counts the open classes and the closed classes that passed, against the rows the map
        // legend has for this scale.
        const std::size_t classes = closed.size() + open.size();
        if (classes > static_cast<std::size_t>(tables.legendRows))
            Problem(name, {},
                    QCoreApplication::translate(
                        "TownCheck", "Το φύλλο έχει %1 κλάσεις για %2· το υπόμνημα του χάρτη δείχνει το πολύ %3.")
                        .arg(classes)
                        .arg(QCoreApplication::translate("TownCheck", tables.what))
                        .arg(tables.legendRows));
    }

    void ReadLevels(const XlsxSheet& s)
    {
        std::map<int, int> seen;
        // Two columns: the category (1 to kCategories), and its level, at least 1. A failed level
        // leaves 0 for that category.
        for (int r : DataRows(s, 2)) {
            const auto c = WholeAt(s, r, 0, 1, Town::kCategories,
                                   QCoreApplication::translate("TownCheck", "η κατηγορία είναι 1, 2 ή 3"));
            const auto level =
                WholeAt(s, r, 1, 1, std::numeric_limits<std::int32_t>::max(),
                        QCoreApplication::translate("TownCheck", "το όριο είναι μεγαλύτερο από 0 καταναλωτές"));
            if (!c || !Once(seen, s, r, *c, QCoreApplication::translate("TownCheck", "Η κατηγορία %1").arg(*c)))
                continue;
            figures.levels[static_cast<std::size_t>(*c - 1)] = level.value_or(0);
        }
        Missing(s, seen, Town::kCategories, QCoreApplication::translate("TownCheck", "την κατηγορία %1"));
    }

    // Store number to initial category, filled by ReadStores only for valid categories;
    // CheckTotals needs one entry per store.
    std::map<int, int> m_initialCategory;
    // Set at the start of Run and read by the sheet readers.
    const Town::Layout* m_layout = nullptr;
    // (store, category) to the zero-based row that holds its shares, or -1 when one of its
    // percentages could not be read.
    std::map<std::pair<int, int>, int> m_shareRow;
    // True once ReadShares has run.
    bool m_sharesRead = false;
};
}

// A fresh Importer is used for each call. The figures are returned even when problems were found,
// with 0 wherever a cell failed.
TownWorkbookRead ReadTownWorkbook(const QString& path)
{
    Importer importer;
    importer.Run(path);
    return {std::move(importer.problems), std::move(importer.figures)};
}

// The same reading with the figures thrown away, for a caller that only lists the problems.
std::vector<XlsxProblem> CheckTownWorkbook(const QString& path)
{
    return ReadTownWorkbook(path).problems;
}

// A file-wide problem is printed as its message alone, a sheet-wide one with the sheet's name, and
// a cell problem with the sheet and cell.
QString ProblemLine(const XlsxProblem& p)
{
    if (p.sheet.isEmpty())
        return p.message;
    if (p.cell.isEmpty())
        return QCoreApplication::translate("TownCheck", "Φύλλο «%1»: %2").arg(p.sheet, p.message);
    return QCoreApplication::translate("TownCheck", "Φύλλο «%1», κελί %2: %3").arg(p.sheet, p.cell, p.message);
}
