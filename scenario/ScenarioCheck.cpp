// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScenarioCheck.h"
#include "Connection.h"
#include "RunTimeError.h"

#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {
constexpr int kNeighborhoods = 7;
constexpr int kStores = 5;
constexpr int kCategories = 3;
constexpr int kMapWidth = 437;
constexpr int kMapHeight = 514;

using Row = QMap<QString, QVariant>;

class Checker {
public:
    // The Checker keeps a reference to the caller's problem list, so it must not outlive that
    // list; CheckScenarioFile uses it only as a temporary within a single statement.
    Checker(QSqlDatabase db, QStringList& problems) : m_db(std::move(db)), m_problems(problems) {}

    // CheckSchema must run first: it fills the set of complete tables that every later check
    // consults. CheckStores must come before CheckCategories because it records each store's
    // categ1, which the percentage sums need. The last argument to CheckScale is how many classes
    // that scale's legend can show: 9, 9 and 10.
    void Run()
    {
        if (!CheckSchema())
            return;
        CheckNeighborhoods();
        CheckStores();
        CheckCategories();
        CheckScale(QCoreApplication::translate("ScenarioCheck", "του πληθυσμού"), QStringLiteral("tbl_Colors"),
                   QStringLiteral("tbl_ColorLimits"), 9);
        CheckScale(QCoreApplication::translate("ScenarioCheck", "του εισοδήματος"), QStringLiteral("tbl_ColorsIncome"),
                   QStringLiteral("tbl_ColorlimIncome"), 9);
        CheckScale(QCoreApplication::translate("ScenarioCheck", "του μεριδίου εξυπηρέτησης"),
                   QStringLiteral("tbl_ColorCircle"), QStringLiteral("tbl_ColorCircleLim"), 10);
        CheckLevels();
    }

private:
    // Problems are appended in the order found, with no merging, so one bad value can yield
    // several messages from different checks.
    void Problem(const QString& text) { m_problems << text; }

    // False when the file is no readable database at all.
    bool CheckSchema()
    {
        for (const RequiredTable& table : RequiredSchema()) {
            QSqlQuery q(m_db);
            if (!q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table.name))) {
                Problem(QCoreApplication::translate("ScenarioCheck",
                                                    "Το αρχείο δεν είναι βάση δεδομένων SQLite που διαβάζεται (%1).")
                            .arg(q.lastError().text()));
                // Returning false stops Run: none of the data checks runs on a file that is not a
                // readable database.
                return false;
            }
            QStringList columns;
            // Names are lowercased before comparison, so a column spelled "CODE" in the file still
            // matches "Code".
            while (q.next())
                columns << q.value(1).toString().toLower();
            if (columns.isEmpty()) {
                Problem(QCoreApplication::translate("ScenarioCheck", "Λείπει ο πίνακας %1.").arg(table.name));
                // A missing table is reported once and left out of m_complete; the other tables
                // are still checked.
                continue;
            }
            bool complete = true;
            for (const QString& column : table.columns) {
                if (!columns.contains(column.toLower())) {
                    Problem(QCoreApplication::translate("ScenarioCheck", "Ο πίνακας %1 δεν έχει στήλη %2.")
                                .arg(table.name, column));
                    complete = false;
                }
            }
            // Only a table with every required column is marked complete. The data checks skip any
            // other table, so a missing column is reported once instead of as an empty field in
            // every row.
            if (complete)
                m_complete.insert(table.name);
        }
        return true;
    }

    bool Complete(const QString& table) const { return m_complete.contains(table); }

    // Reads the given columns of every row into maps keyed by the column names exactly as passed,
    // which is how the checks look them up later. If the query fails, it reports the problem and
    // returns no rows; Keyed then also reports every expected key as missing.
    std::vector<Row> Rows(const QString& table, const QStringList& columns)
    {
        std::vector<Row> rows;
        QSqlQuery q(m_db);
        QStringList quoted;
        for (const QString& c : columns)
            quoted << QLatin1Char('"') + c + QLatin1Char('"');
        // Table and column names are the fixed ones of the schema.
        if (!q.exec(QStringLiteral("SELECT %1 FROM \"%2\"").arg(quoted.join(QStringLiteral(", ")), table))) {
            Problem(QCoreApplication::translate("ScenarioCheck", "Ο πίνακας %1 δεν διαβάζεται (%2).")
                        .arg(table, q.lastError().text()));
            return rows;
        }
        while (q.next()) {
            Row row;
            for (int i = 0; i < columns.size(); ++i)
                row.insert(columns[i], q.value(i));
            rows.push_back(row);
        }
        return rows;
    }

    // A whole number within 32 bits; reports the problem and gives nothing
    // otherwise.
    std::optional<qint64> Whole(const Row& row, const QString& field, const QString& where)
    {
        // Example: 7 or "7" gives 7. "7.25" gives a "not a whole number" message. "3000000000"
        // exceeds 2147483647 and gives a "too large" message. An empty field gives an "empty"
        // message. Each failure returns nothing, so callers only test the sign or range of values
        // that passed.
        const QVariant v = row.value(field);
        if (v.isNull()) {
            Problem(QCoreApplication::translate("ScenarioCheck", "%1: το πεδίο %2 είναι κενό.").arg(where, field));
            return std::nullopt;
        }
        bool ok = false;
        double d = v.toDouble(&ok);
        // Text is trimmed and parsed by itself, so " 12 " reads as 12 whatever the generic
        // QVariant conversion would make of it.
        if (v.typeId() == QMetaType::QString)
            d = v.toString().trimmed().toDouble(&ok);
        // The range is checked before the fraction: converting a value
        // beyond 64 bits (1e300, infinity) to an integer is undefined.
        if (!ok || std::isnan(d)) {
            Problem(QCoreApplication::translate("ScenarioCheck",
                                                "%1: το πεδίο %2 έχει «%3», που δεν είναι ακέραιος αριθμός.")
                        .arg(where, field, v.toString()));
            return std::nullopt;
        }
        // Infinity fails here, since it lies beyond either bound; NaN has already been rejected
        // above, because it compares false with both bounds and would otherwise slip through.
        if (d < std::numeric_limits<std::int32_t>::min() || d > std::numeric_limits<std::int32_t>::max()) {
            Problem(QCoreApplication::translate("ScenarioCheck",
                                                "%1: το πεδίο %2 έχει %3, αριθμό πολύ μεγάλο για το πρόγραμμα.")
                        .arg(where, field, v.toString()));
            return std::nullopt;
        }
        // Example: 12.0 equals its truncation and passes; 12.5 does not and is reported.
        if (d != std::trunc(d)) {
            Problem(QCoreApplication::translate("ScenarioCheck",
                                                "%1: το πεδίο %2 έχει «%3», που δεν είναι ακέραιος αριθμός.")
                        .arg(where, field, v.toString()));
            return std::nullopt;
        }
        return static_cast<qint64>(d);
    }

    // Works like Whole but accepts fractions and has no range check of its own: "12.5" gives 12.5.
    // Empty fields and text that is not a number are reported, and nothing is returned.
    std::optional<double> Number(const Row& row, const QString& field, const QString& where)
    {
        const QVariant v = row.value(field);
        if (v.isNull()) {
            Problem(QCoreApplication::translate("ScenarioCheck", "%1: το πεδίο %2 είναι κενό.").arg(where, field));
            return std::nullopt;
        }
        bool ok = false;
        const double d = v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
        // Infinity and NaN would pass every range test below and poison the
        // program's sums.
        if (!ok || !std::isfinite(d)) {
            Problem(QCoreApplication::translate("ScenarioCheck", "%1: το πεδίο %2 έχει «%3», που δεν είναι αριθμός.")
                        .arg(where, field, v.toString()));
            return std::nullopt;
        }
        return d;
    }

    // Rows keyed by their number; reports empty, duplicate and unexpected keys.
    QMap<qint64, Row> Keyed(const QString& table, const std::vector<Row>& rows, const QString& key, int count,
                            const QString& thing)
    {
        // Example with count 7 and keys 1, 2, 2, 9: the second 2 is reported as a duplicate, 9 as
        // outside 1 to 7, and 3 to 7 as missing. Rows whose key is not a whole number are skipped
        // once Whole has reported them.
        QMap<qint64, Row> byKey;
        for (const Row& row : rows) {
            const std::optional<qint64> k =
                Whole(row, key, QCoreApplication::translate("ScenarioCheck", "%1, μια γραμμή").arg(table));
            if (!k)
                continue;
            if (byKey.contains(*k))
                Problem(QCoreApplication::translate("ScenarioCheck",
                                                    "Ο πίνακας %1 έχει περισσότερες από μία γραμμές για %2 %3.")
                            .arg(table, thing)
                            .arg(*k));
            else if (*k < 1 || *k > count)
                Problem(QCoreApplication::translate(
                            "ScenarioCheck", "Ο πίνακας %1 έχει γραμμή για %2 %3· υπάρχουν μόνο οι αριθμοί 1 έως %4.")
                            .arg(table, thing)
                            .arg(*k)
                            .arg(count));
            // Insertion also happens for duplicate and out-of-range keys. A later duplicate
            // replaces the earlier row, and an out-of-range row stays in the map, so the callers
            // still check its fields.
            byKey.insert(*k, row);
        }
        // Each number from 1 to count with no row is reported, so a table that could not be read
        // yields count messages.
        for (int k = 1; k <= count; ++k)
            if (!byKey.contains(k))
                Problem(QCoreApplication::translate("ScenarioCheck", "Ο πίνακας %1 δεν έχει γραμμή για %2 %3.")
                            .arg(table, thing)
                            .arg(k));
        return byKey;
    }

    // Zero population is accepted, but each income must be at least 1. A field that is not a whole
    // number is already reported by Whole, and its sign is not tested.
    void CheckNeighborhoods()
    {
        const QString table = QStringLiteral("tbl_Neighborhood");
        if (!Complete(table))
            return;
        const auto rows =
            Keyed(table,
                  Rows(table,
                       {QStringLiteral("Code"), QStringLiteral("population1"), QStringLiteral("population2"),
                        QStringLiteral("income1"), QStringLiteral("income2")}),
                  QStringLiteral("Code"), kNeighborhoods, QCoreApplication::translate("ScenarioCheck", "τη γειτονιά"));
        // The loop runs in key order and includes rows with out-of-range keys that Keyed kept.
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            const QString where =
                QCoreApplication::translate("ScenarioCheck", "%1, γειτονιά %2").arg(table).arg(it.key());
            for (const QString& f : {QStringLiteral("population1"), QStringLiteral("population2")}) {
                const auto v = Whole(it.value(), f, where);
                if (v && *v < 0)
                    Problem(QCoreApplication::translate("ScenarioCheck", "%1: ο πληθυσμός %2 είναι αρνητικός (%3).")
                                .arg(where, f)
                                .arg(*v));
            }
            for (const QString& f : {QStringLiteral("income1"), QStringLiteral("income2")}) {
                const auto v = Whole(it.value(), f, where);
                if (v && *v <= 0)
                    Problem(QCoreApplication::translate("ScenarioCheck",
                                                        "%1: το εισόδημα %2 πρέπει να είναι θετικό, είναι %3.")
                                .arg(where, f)
                                .arg(*v));
            }
        }
    }

    // Each store needs categ1 and categ2 between 1 and kCategories, a position inside the map, and
    // two positive prices.
    void CheckStores()
    {
        const QString table = QStringLiteral("tbl_Super");
        if (!Complete(table))
            return;
        const auto rows =
            Keyed(table,
                  Rows(table,
                       {QStringLiteral("code"), QStringLiteral("categ1"), QStringLiteral("categ2"), QStringLiteral("x"),
                        QStringLiteral("y"), QStringLiteral("price1"), QStringLiteral("price2")}),
                  QStringLiteral("code"), kStores, QCoreApplication::translate("ScenarioCheck", "το κατάστημα"));
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            const QString where =
                QCoreApplication::translate("ScenarioCheck", "%1, κατάστημα %2").arg(table).arg(it.key());
            for (const QString& f : {QStringLiteral("categ1"), QStringLiteral("categ2")}) {
                const auto v = Whole(it.value(), f, where);
                if (v && (*v < 1 || *v > kCategories))
                    Problem(QCoreApplication::translate("ScenarioCheck",
                                                        "%1: η κατηγορία %2 είναι %3· πρέπει να είναι 1, 2 ή 3.")
                                .arg(where, f)
                                .arg(*v));
                // The store's categ1 is recorded even when it falls outside 1 to 3. Such a store
                // then finds no percentage row, and its neighbourhood sums are skipped.
                if (v && f == QLatin1String("categ1"))
                    m_initialCategory.insert(it.key(), *v);
            }
            const auto x = Whole(it.value(), QStringLiteral("x"), where);
            // The bounds are inclusive: x = 437 passes and x = 438 is reported; y works the same
            // way against 514.
            if (x && (*x < 0 || *x > kMapWidth))
                Problem(QCoreApplication::translate("ScenarioCheck", "%1: το x = %2 είναι έξω από τον χάρτη %3 x %4.")
                            .arg(where)
                            .arg(*x)
                            .arg(kMapWidth)
                            .arg(kMapHeight));
            const auto y = Whole(it.value(), QStringLiteral("y"), where);
            if (y && (*y < 0 || *y > kMapHeight))
                Problem(QCoreApplication::translate("ScenarioCheck", "%1: το y = %2 είναι έξω από τον χάρτη %3 x %4.")
                            .arg(where)
                            .arg(*y)
                            .arg(kMapWidth)
                            .arg(kMapHeight));
            for (const QString& f : {QStringLiteral("price1"), QStringLiteral("price2")}) {
                const auto v = Whole(it.value(), f, where);
                if (v && *v <= 0)
                    Problem(
                        QCoreApplication::translate("ScenarioCheck", "%1: η τιμή %2 πρέπει να είναι θετική, είναι %3.")
                            .arg(where, f)
                            .arg(*v));
            }
        }
    }

    // One row is expected for every store and category pair, 15 in all. Each row holds seven
    // percentages, prec1 to prec7, one per neighbourhood, each from 0 to 100, plus a positive
    // whole radial.
    void CheckCategories()
    {
        const QString table = QStringLiteral("tbl_SuperCategories");
        if (!Complete(table))
            return;
        QStringList columns = {QStringLiteral("Supercode"), QStringLiteral("categcode")};
        for (int n = 1; n <= kNeighborhoods; ++n)
            columns << QStringLiteral("prec%1").arg(n);
        columns << QStringLiteral("radial");
        // Maps each store and category pair to its seven percentages, in neighbourhood order; the
        // sum check below reads them.
        QMap<QPair<qint64, qint64>, std::vector<double>> percentages;
        QSet<QPair<qint64, qint64>> seen;
        for (const Row& row : Rows(table, columns)) {
            const auto store = Whole(row, QStringLiteral("Supercode"),
                                     QCoreApplication::translate("ScenarioCheck", "%1, μια γραμμή").arg(table));
            const auto category = Whole(row, QStringLiteral("categcode"),
                                        QCoreApplication::translate("ScenarioCheck", "%1, μια γραμμή").arg(table));
            // A row whose store or category code is unreadable is skipped after Whole reports it,
            // so it counts as neither seen nor missing.
            if (!store || !category)
                continue;
            const QPair<qint64, qint64> key(*store, *category);
            const QString where = QCoreApplication::translate("ScenarioCheck", "%1, κατάστημα %2 στην κατηγορία %3")
                                      .arg(table)
                                      .arg(*store)
                                      .arg(*category);
            // Only the first row for a pair is checked and stored; each later duplicate is
            // reported and skipped entirely.
            if (seen.contains(key)) {
                Problem(QCoreApplication::translate(
                            "ScenarioCheck",
                            "Ο πίνακας %1 έχει περισσότερες από μία γραμμές για το κατάστημα %2 στην κατηγορία %3.")
                            .arg(table)
                            .arg(*store)
                            .arg(*category));
                continue;
            }
            seen.insert(key);
            // A pair outside 5 by 3 is reported but still checked and stored; the sum check below
            // never looks it up.
            if (*store < 1 || *store > kStores || *category < 1 || *category > kCategories)
                Problem(QCoreApplication::translate(
                            "ScenarioCheck",
                            "Ο πίνακας %1 έχει γραμμή για το κατάστημα %2 στην κατηγορία %3· υπάρχουν "
                            "μόνο τα καταστήματα 1 έως 5 και οι κατηγορίες 1 έως 3.")
                            .arg(table)
                            .arg(*store)
                            .arg(*category));
            std::vector<double> p;
            for (int n = 1; n <= kNeighborhoods; ++n) {
                const QString field = QStringLiteral("prec%1").arg(n);
                const auto v = Number(row, field, where);
                if (v && (*v < 0.0 || *v > 100.0))
                    Problem(QCoreApplication::translate("ScenarioCheck",
                                                        "%1: το ποσοστό %2 είναι %3· πρέπει να είναι από 0 έως 100.")
                                .arg(where, field)
                                .arg(*v));
                // A percentage that is empty or not a number counts as 0, so the sum check still
                // runs for that row. A value out of range, such as 150, is kept as read.
                p.push_back(v.value_or(0.0));
            }
            percentages.insert(key, p);
            const auto radius = Whole(row, QStringLiteral("radial"), where);
            if (radius && *radius <= 0)
                Problem(QCoreApplication::translate("ScenarioCheck",
                                                    "%1: η ακτίνα radial πρέπει να είναι θετική, είναι %2.")
                            .arg(where)
                            .arg(*radius));
        }
        // Every pair from store 1 in category 1 to store 5 in category 3 must have appeared.
        for (int s = 1; s <= kStores; ++s)
            for (int c = 1; c <= kCategories; ++c)
                if (!seen.contains({s, c}))
                    Problem(QCoreApplication::translate(
                                "ScenarioCheck", "Ο πίνακας %1 δεν έχει γραμμή για το κατάστημα %2 στην κατηγορία %3.")
                                .arg(table)
                                .arg(s)
                                .arg(c));

        // With every store in its initial category, no neighbourhood can be
        // served more than whole.
        if (m_initialCategory.size() == kStores) {
            // For each neighbourhood (index n, reported as n + 1), the percentages of the five
            // stores in their categ1 categories are summed. Example: with percentages 30, 25, 20,
            // 15 and 15 the sum is 105, which is reported.
            for (int n = 0; n < kNeighborhoods; ++n) {
                double sum = 0.0;
                bool known = true;
                for (int s = 1; s <= kStores; ++s) {
                    const auto it = percentages.find({s, m_initialCategory.value(s)});
                    // A store whose pair row is missing, or whose categ1 gave no pair, makes the
                    // sum unknown. That neighbourhood is then skipped, since the missing row has
                    // already been reported.
                    if (it == percentages.end()) {
                        known = false;
                        break;
                    }
                    sum += it.value()[static_cast<std::size_t>(n)];
                }
                // A sum of exactly 100 is allowed; only sums above it are reported.
                if (known && sum > 100.0)
                    Problem(QCoreApplication::translate(
                                "ScenarioCheck",
                                "Η γειτονιά %1 εξυπηρετείται συνολικά %2 % από τα πέντε καταστήματα στις "
                                "αρχικές κατηγορίες τους· πάνω από 100 % δεν έχει νόημα.")
                                .arg(n + 1)
                                .arg(sum));
            }
        }
    }

    // The level marks are optional: without tbl_Levels the program uses
    // 1000, 3000 and 5000; with it, every category needs a positive mark.
    void CheckLevels()
    {
        const QString table = QStringLiteral("tbl_Levels");
        QSqlQuery q(m_db);
        QStringList columns;
        if (q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table)))
            while (q.next())
                columns << q.value(1).toString().toLower();
        if (columns.isEmpty())
            return;
        bool complete = true;
        for (const QString& column : {QStringLiteral("categ"), QStringLiteral("level")}) {
            // The names searched for are already lowercase, matching the lowercased list.
            if (!columns.contains(column)) {
                Problem(
                    QCoreApplication::translate("ScenarioCheck", "Ο πίνακας %1 δεν έχει στήλη %2.").arg(table, column));
                complete = false;
            }
        }
        if (!complete)
            return;
        // Exactly one row per category 1 to 3 is expected, keyed by categ.
        const auto rows =
            Keyed(table, Rows(table, {QStringLiteral("categ"), QStringLiteral("level")}), QStringLiteral("categ"),
                  kCategories, QCoreApplication::translate("ScenarioCheck", "την κατηγορία"));
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            const QString where =
                QCoreApplication::translate("ScenarioCheck", "%1, κατηγορία %2").arg(table).arg(it.key());
            const auto v = Whole(it.value(), QStringLiteral("level"), where);
            if (v && *v <= 0)
                Problem(QCoreApplication::translate("ScenarioCheck",
                                                    "%1: το όριο επιπέδου πρέπει να είναι θετικό, είναι %2.")
                            .arg(where)
                            .arg(*v));
        }
    }

    // colid ties a class to a colour id. For a closed class, l1 to l2 is the inclusive range of
    // values it holds. For the open top class, l1 is -1 and l2 is the value it lies above.
    struct ColourClass {
        qint64 colid;
        qint64 l1;
        qint64 l2;
    };

    // Every colour needs RGB parts from 0 to 255 and a class row, and every class needs a colour.
    // The closed classes must cover the values from 0 upward with no gap or overlap, and exactly
    // one open class must start right after them. Example: 0–99, 100–199 and an open class above
    // 199 pass; 0–99 and 150–199 leave 100 to 149 uncovered.
    void CheckScale(const QString& scale, const QString& colours, const QString& limits, int legendRows)
    {
        if (!Complete(colours) || !Complete(limits))
            return;
        QSet<qint64> colourIds;
        for (const Row& row :
             Rows(colours,
                  {QStringLiteral("id"), QStringLiteral("red"), QStringLiteral("green"), QStringLiteral("blue")})) {
            const auto id = Whole(row, QStringLiteral("id"),
                                  QCoreApplication::translate("ScenarioCheck", "%1, μια γραμμή").arg(colours));
            if (!id)
                continue;
            // A duplicate colour id is reported, but its RGB values are still checked.
            if (colourIds.contains(*id))
                Problem(QCoreApplication::translate("ScenarioCheck",
                                                    "Ο πίνακας %1 έχει περισσότερα από ένα χρώματα με id %2.")
                            .arg(colours)
                            .arg(*id));
            colourIds.insert(*id);
            const QString where = QCoreApplication::translate("ScenarioCheck", "%1, χρώμα %2").arg(colours).arg(*id);
            for (const QString& f : {QStringLiteral("red"), QStringLiteral("green"), QStringLiteral("blue")}) {
                const auto v = Whole(row, f, where);
                if (v && (*v < 0 || *v > 255))
                    Problem(QCoreApplication::translate(
                                "ScenarioCheck", "%1: το %2 είναι %3· ένα μέρος του χρώματος είναι από 0 έως 255.")
                                .arg(where, f)
                                .arg(*v));
            }
        }

        std::vector<ColourClass> closed;
        std::vector<ColourClass> open;
        QSet<qint64> limitIds;
        for (const Row& row : Rows(limits, {QStringLiteral("colid"), QStringLiteral("l1"), QStringLiteral("l2")})) {
            const auto id = Whole(row, QStringLiteral("colid"),
                                  QCoreApplication::translate("ScenarioCheck", "%1, μια γραμμή").arg(limits));
            if (!id)
                continue;
            const QString where = QCoreApplication::translate("ScenarioCheck", "%1, κλάση %2").arg(limits).arg(*id);
            // A duplicate class is reported but still classified, so it takes part in the overlap
            // checks and the class count.
            if (limitIds.contains(*id))
                Problem(QCoreApplication::translate("ScenarioCheck",
                                                    "Ο πίνακας %1 έχει περισσότερες από μία γραμμές για την κλάση %2.")
                            .arg(limits)
                            .arg(*id));
            limitIds.insert(*id);
            if (!colourIds.contains(*id))
                Problem(QCoreApplication::translate("ScenarioCheck", "%1: δεν έχει χρώμα στον πίνακα %2.")
                            .arg(where, colours));
            const auto l1 = Whole(row, QStringLiteral("l1"), where);
            const auto l2 = Whole(row, QStringLiteral("l2"), where);
            if (!l1 || !l2)
                continue;
            // For an open class, l2 is not compared with l1.
            if (*l1 == -1) {
                open.push_back({*id, *l1, *l2});
            } else if (*l1 > *l2) {
                Problem(QCoreApplication::translate(
                            "ScenarioCheck",
                            "%1: το l1 = %2 είναι πάνω από το l2 = %3, οπότε η κλάση δεν κρατά καμία τιμή.")
                            .arg(where)
                            .arg(*l1)
                            .arg(*l2));
            } else {
                closed.push_back({*id, *l1, *l2});
            }
        }
        for (qint64 id : colourIds)
            if (!limitIds.contains(id))
                Problem(
                    QCoreApplication::translate("ScenarioCheck", "%1, χρώμα %2: δεν έχει όρια κλάσης στον πίνακα %3.")
                        .arg(colours)
                        .arg(id)
                        .arg(limits));

        const QString name = QCoreApplication::translate("ScenarioCheck", "Η κλίμακα %1").arg(scale);
        if (open.empty())
            Problem(QCoreApplication::translate("ScenarioCheck",
                                                "%1 δεν έχει ανοιχτή πάνω κλάση (γραμμή του %2 με l1 = -1).")
                        .arg(name, limits));
        else if (open.size() > 1)
            Problem(QCoreApplication::translate("ScenarioCheck",
                                                "%1 έχει %2 ανοιχτές πάνω κλάσεις (l1 = -1)· χρειάζεται ακριβώς μία.")
                        .arg(name)
                        .arg(open.size()));

        // Sorting by l1 places neighbouring ranges next to each other, so each class is compared
        // with the one before it.
        std::sort(closed.begin(), closed.end(), [](const ColourClass& a, const ColourClass& b) { return a.l1 < b.l1; });
        // Example: if the lowest class starts at 5, the values 0 to 4 are reported as uncovered.
        if (!closed.empty() && closed.front().l1 > 0)
            Problem(QCoreApplication::translate("ScenarioCheck", "%1: οι τιμές 0 έως %2 δεν ανήκουν σε καμία κλάση.")
                        .arg(name)
                        .arg(closed.front().l1 - 1));
        for (std::size_t i = 1; i < closed.size(); ++i) {
            const ColourClass& a = closed[i - 1];
            const ColourClass& b = closed[i];
            // Example with a = 0–99: b = 99–150 overlaps it; b = 101–150 leaves 100 uncovered;
            // only b starting at 100 passes.
            if (b.l1 <= a.l2)
                Problem(QCoreApplication::translate("ScenarioCheck",
                                                    "%1: οι κλάσεις %2 (%3 έως %4) και %5 (%6 έως %7) επικαλύπτονται.")
                            .arg(name)
                            .arg(a.colid)
                            .arg(a.l1)
                            .arg(a.l2)
                            .arg(b.colid)
                            .arg(b.l1)
                            .arg(b.l2));
            else if (b.l1 > a.l2 + 1)
                Problem(
                    QCoreApplication::translate("ScenarioCheck", "%1: οι τιμές %2 έως %3 δεν ανήκουν σε καμία κλάση.")
                        .arg(name)
                        .arg(a.l2 + 1)
                        .arg(b.l1 - 1));
        }
        // top is the largest l2 among the closed classes, and the open class must sit exactly on
        // it. Example with top 199: an open class above 150 overlaps; one above 250 leaves 200 to
        // 250 uncovered.
        if (open.size() == 1 && !closed.empty()) {
            qint64 top = closed.front().l2;
            for (const ColourClass& c : closed)
                top = std::max(top, c.l2);
            const ColourClass& o = open.front();
            if (o.l2 < top)
                Problem(QCoreApplication::translate(
                            "ScenarioCheck",
                            "%1: η ανοιχτή πάνω κλάση %2 (πάνω από %3) επικαλύπτει τις κλάσεις που φτάνουν ως το %4.")
                            .arg(name)
                            .arg(o.colid)
                            .arg(o.l2)
                            .arg(top));
            else if (o.l2 > top)
                Problem(
                    QCoreApplication::translate("ScenarioCheck", "%1: οι τιμές %2 έως %3 δεν ανήκουν σε καμία κλάση.")
                        .arg(name)
                        .arg(top + 1)
                        .arg(o.l2));
        }
        // Every open class counts toward the total, but classes dropped for l1 above l2 do not.
        const std::size_t classes = closed.size() + open.size();
        if (classes > static_cast<std::size_t>(legendRows))
            Problem(QCoreApplication::translate("ScenarioCheck",
                                                "%1 έχει %2 κλάσεις· το υπόμνημά της δείχνει μόνο τις πρώτες %3.")
                        .arg(name)
                        .arg(classes)
                        .arg(legendRows));
    }

    // A copy of the connection handle that CheckScenarioFile opened.
    QSqlDatabase m_db;
    QStringList& m_problems;
    // Tables that have every required column, filled by CheckSchema.
    QSet<QString> m_complete;
    // Store code mapped to its categ1, filled by CheckStores and read by the neighbourhood sums.
    QMap<qint64, qint64> m_initialCategory;
};
}

// Throws RunTimeError when the path does not exist. Otherwise it returns the problems found, an
// empty list when there are none; a path that is not a file, or a file that will not open, gives
// one problem.
QStringList CheckScenarioFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw RunTimeError(
            ErrNo::FileNotFound,
            QCoreApplication::translate("ScenarioCheck", "Δεν βρέθηκε το αρχείο του σεναρίου: %1").arg(path));
    QStringList problems;
    if (!info.isFile()) {
        problems << QCoreApplication::translate("ScenarioCheck", "Το %1 δεν είναι αρχείο.").arg(path);
        return problems;
    }
    // Qt connection names are shared across the whole process. An atomic counter gives every call
    // its own name, so concurrent or nested checks never reuse a connection.
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("telvor2-check-%1").arg(++counter);
    {
        // The file is opened as a SQLite URI with mode=ro and the read-only open flag, so checking
        // cannot change it. FullyEncoded percent-encodes spaces and other special characters in
        // the path.
        QUrl uri = QUrl::fromLocalFile(info.absoluteFilePath());
        uri.setQuery(QStringLiteral("mode=ro"));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(uri.toString(QUrl::FullyEncoded));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            problems << QCoreApplication::translate("ScenarioCheck",
                                                    "Το αρχείο δεν ανοίγει ως βάση δεδομένων SQLite (%1).")
                            .arg(db.lastError().text());
        } else {
            // The Checker is a temporary that is destroyed at the end of this statement, before
            // the database is closed.
            Checker(db, problems).Run();
            db.close();
        }
    }
    // This runs after the inner block has destroyed db and the Checker's copy of it; Qt expects no
    // handle to a connection to remain when that connection is removed.
    QSqlDatabase::removeDatabase(name);
    return problems;
}
