// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clsPopulation.h"
#include "Connection.h"
#include "MapShape.h"
#include "Rounding.h"
#include "ScenarioErrors.h"
#include "dataEnv.h"

#include <QCoreApplication>

#include <array>
#include <limits>
#include <optional>

namespace {
// The fields the model keeps of each table, in this order.
enum NeighbourhoodField { NCode, NPopulation1, NPopulation2, NIncome1, NIncome2 };
enum StoreField { SCode, SCateg1, SCateg2, SX, SY, SPrice1, SPrice2 };
enum CategoryField { CSupercode, CCategcode, CPrec1, CRadial = CPrec1 + 7 };

// The first row whose field reads as number (the search "Field = number"),
// or -1.
int FindRow(const clsPopulation::Table& t, int field, std::int32_t number)
{
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
        const std::optional<double> v = FieldNumber(t.rows[i][static_cast<std::size_t>(field)]);
        if (v && *v == number)
            return static_cast<int>(i);
    }
    return -1;
}

const QVariant& At(const clsPopulation::Table& t, int row, int field)
{
    return t.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(field)];
}

// SQLite's "a = b" for two stored values of integer columns: NULL equals
// nothing, numbers compare as numbers, texts as texts, a number never
// equals a text.
bool SqlEquals(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return false;
    const bool textA = a.typeId() == QMetaType::QString;
    const bool textB = b.typeId() == QMetaType::QString;
    if (textA || textB)
        return textA && textB && a.toString() == b.toString();
    return a.toDouble() == b.toDouble();
}

// The category row a store's category field joins to, as the scenario's
// queries join them (the store's code and that category), or -1 when the
// table has none.
int JoinedCategory(const clsPopulation::Table& stores, int store, int categoryField,
                   const clsPopulation::Table& categories)
{
    for (std::size_t c = 0; c < categories.rows.size(); ++c) {
        const auto& row = categories.rows[c];
        if (SqlEquals(At(stores, store, categoryField), row[CCategcode])
            && SqlEquals(At(stores, store, SCode), row[CSupercode]))
            return static_cast<int>(c);
    }
    return -1;
}

QString RowOf(const clsPopulation::Table& t, int row)
{
    return DescribeRow(t.rowTable, t.keyField, At(t, row, 0));
}

// Reads the fields of every row of the table command rs and closes it again.
clsPopulation::Table ReadTable(Recordset& rs, const QStringList& fields)
{
    clsPopulation::Table t;
    t.name = rs.Source();
    t.rowTable = rs.RowTable();
    t.keyField = rs.KeyField();
    t.fields = fields;
    rs.Open();
    if (!(rs.Bof() && rs.Eof())) {
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            std::vector<QVariant> row;
            row.reserve(static_cast<std::size_t>(fields.size()));
            for (const QString& f : fields)
                row.push_back(rs.Field(f));
            t.rows.push_back(std::move(row));
            t.rowIds.push_back(rs.RowId());
        }
    }
    rs.Close();
    return t;
}

// The place and size of a service circle, from the store's coordinates and
// radius in the scenario.
std::int32_t Checked32(std::int64_t v)
{
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        throw RunTimeError(
            ErrNo::Overflow,
            QCoreApplication::translate("clsPopulation",
                                        "Στο αρχείο με τα στοιχεία της πόλης η θέση ή το μέγεθος ενός κύκλου "
                                        "εξυπηρέτησης είναι πολύ μεγάλος αριθμός."));
    return static_cast<std::int32_t>(v);
}

// A store's category with no service percentages in the scenario (a row of
// tbl_SuperCategories is missing).
RunTimeError MissingCategory(std::int32_t store, const QVariant& category, bool initial)
{
    return {
        ScenarioErr::MissingRow,
        QCoreApplication::translate("clsPopulation",
                                    "Στα στοιχεία της πόλης λείπουν τα ποσοστά εξυπηρέτησης του πολυκαταστήματος Π%1 "
                                    "για την κατηγορία %2 (την %3 κατηγορία του).")
            .arg(store)
            .arg(category.isNull() ? QCoreApplication::translate("clsPopulation", "χωρίς αριθμό") : category.toString(),
                 initial ? QCoreApplication::translate("clsPopulation", "αρχική")
                         : QCoreApplication::translate("clsPopulation", "τωρινή"))};
}
}

clsPopulation::clsPopulation()
{
    // 1. The private data environment and its connection.
    m_env = std::make_unique<dataEnv>();
    Connection& cnn = m_env->cnn();
    if (!cnn.IsOpen())
        cnn.Open(DatabaseFile(), QString(), QString());
    // 2. The scenario, once.
    Reload();
}

clsPopulation::~clsPopulation() = default;

void clsPopulation::Reload()
{
    // The three tables as one state of the file.
    const ReadSnapshot snapshot;
    m_neighbourhoods = ReadTable(m_env->rsNeighborhood(),
                                 {QStringLiteral("Code"), QStringLiteral("population1"), QStringLiteral("population2"),
                                  QStringLiteral("income1"), QStringLiteral("income2")});
    m_stores =
        ReadTable(m_env->rsSuper(),
                  {QStringLiteral("code"), QStringLiteral("categ1"), QStringLiteral("categ2"), QStringLiteral("x"),
                   QStringLiteral("y"), QStringLiteral("price1"), QStringLiteral("price2")});
    QStringList categoryFields{QStringLiteral("Supercode"), QStringLiteral("categcode")};
    for (int k = 1; k <= 7; ++k)
        categoryFields << QStringLiteral("prec%1").arg(k);
    categoryFields << QStringLiteral("radial");
    m_categories = ReadTable(m_env->rsSuperCategories(), categoryFields);
    m_seenWrites = Recordset::Writes();
}

void clsPopulation::Fresh()
{
    if (m_seenWrites != Recordset::Writes())
        Reload();
}

std::int16_t clsPopulation::WriteField(Table& table, std::int32_t key, int field, std::int32_t value)
{
    Fresh();
    if (table.rows.empty())
        return -2;
    const int row = FindRow(table, 0, key);
    if (row < 0)
        return 0;
    // The file first: memory changes only once the file holds the value.
    Recordset::WriteRow(m_env->cnn(), table.name, {table.fields[field]}, {QVariant(value)},
                        table.rowIds[static_cast<std::size_t>(row)], RowOf(table, row));
    table.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(field)] = QVariant(value);
    m_seenWrites = Recordset::Writes();
    return -1;
}

// Reads the initial and current value of one neighbourhood (fields
// oldField, newField); a neighbourhood that is not there gives 0 and 0.
std::int16_t clsPopulation::ReadNeighborhoodPair(std::int32_t m_Area, int oldField, int newField,
                                                 std::int32_t& oldValue, std::int32_t& newValue)
{
    Fresh();
    const Table& t = m_neighbourhoods;
    m_lastReadFound = false;
    if (t.rows.empty())
        return -2;
    const int row = FindRow(t, NCode, m_Area);
    if (row < 0) {
        oldValue = 0;
        newValue = 0;
        return -1;
    }
    const std::int32_t o = FieldAsLong(At(t, row, oldField), RowOf(t, row), t.fields[oldField]);
    const std::int32_t n = FieldAsLong(At(t, row, newField), RowOf(t, row), t.fields[newField]);
    oldValue = o;
    newValue = n;
    m_lastReadFound = true;
    return -1;
}

std::int16_t clsPopulation::ReadPopulation(std::int32_t m_Area, std::int32_t& m_popold, std::int32_t& m_popnew)
{
    return ReadNeighborhoodPair(m_Area, NPopulation1, NPopulation2, m_popold, m_popnew);
}

std::int16_t clsPopulation::WritePopulation(std::int32_t m_Area, std::int32_t m_popnew)
{
    return WriteField(m_neighbourhoods, m_Area, NPopulation2, m_popnew);
}

std::int16_t clsPopulation::ReadIncome(std::int32_t m_Area, std::int32_t& m_incold, std::int32_t& m_incnew)
{
    return ReadNeighborhoodPair(m_Area, NIncome1, NIncome2, m_incold, m_incnew);
}

std::int16_t clsPopulation::ReadSuperPerc(std::int32_t m_super, std::int16_t cat, double& m_perc1, double& m_perc2,
                                          double& m_perc3, double& m_perc4, double& m_perc5, double& m_perc6,
                                          double& m_perc7)
{
    Fresh();
    if (m_stores.rows.empty())
        return -2;
    const int store = FindRow(m_stores, SCode, m_super);
    if (store < 0)
        return 0;
    const bool initial = cat == 1;
    const int categoryField = initial ? SCateg1 : SCateg2;
    const int row = JoinedCategory(m_stores, store, categoryField, m_categories);
    bool allEmpty = true;
    if (row >= 0)
        for (int k = 0; k < 7; ++k)
            allEmpty = allEmpty && At(m_categories, row, CPrec1 + k).isNull();
    if (allEmpty)
        throw MissingCategory(m_super, At(m_stores, store, categoryField), initial);
    // Messages name the row as the query of the initial or the current
    // category does: by the store's code.
    const Recordset& query = initial ? m_env->rsCateg1() : m_env->rsCateg2();
    const QString where = DescribeRow(query.RowTable(), query.KeyField(), At(m_stores, store, SCode));
    std::array<double, 7> p{};
    for (int k = 0; k < 7; ++k)
        p[static_cast<std::size_t>(k)] =
            FieldAsDouble(At(m_categories, row, CPrec1 + k), where, m_categories.fields[CPrec1 + k]);
    m_perc1 = p[0];
    m_perc2 = p[1];
    m_perc3 = p[2];
    m_perc4 = p[3];
    m_perc5 = p[4];
    m_perc6 = p[5];
    m_perc7 = p[6];
    return -1;
}

std::int16_t clsPopulation::WriteIncome(std::int32_t m_Area, std::int32_t m_incnew)
{
    return WriteField(m_neighbourhoods, m_Area, NIncome2, m_incnew);
}

void clsPopulation::CirclePOS(IMapShape& shp, IMapShape& shp2, std::int32_t m_sp)
{
    Fresh();
    // The store's row joined to its current category, the first by store
    // number that has one.
    int store = -1;
    int category = -1;
    for (std::size_t i = 0; i < m_stores.rows.size() && category < 0; ++i) {
        const int c = JoinedCategory(m_stores, static_cast<int>(i), SCateg2, m_categories);
        const std::optional<double> code = c < 0 ? std::nullopt : FieldNumber(At(m_categories, c, CSupercode));
        if (code && *code == m_sp) {
            store = static_cast<int>(i);
            category = c;
        }
    }
    if (category < 0) {
        // A store that exists but has no row for its current category is a
        // broken scenario, not a store number out of range.
        const int s = FindRow(m_stores, SCode, m_sp);
        if (s >= 0)
            throw MissingCategory(m_sp, At(m_stores, s, SCateg2), false);
        return;
    }
    // Messages name the row as the query of the circles does: by the store
    // code of the category row.
    const Recordset& query = m_env->rsSpCoord();
    const QString where = DescribeRow(query.RowTable(), query.KeyField(), At(m_categories, category, CSupercode));
    const std::int32_t r = FieldAsLong(At(m_categories, category, CRadial), where, m_categories.fields[CRadial]);
    const std::int32_t x = FieldAsLong(At(m_stores, store, SX), where, m_stores.fields[SX]);
    const std::int32_t y = FieldAsLong(At(m_stores, store, SY), where, m_stores.fields[SY]);

    // The circle, centred on the store; whole numbers as the map uses them.
    const std::int32_t diameter = Checked32(2 * static_cast<std::int64_t>(r));
    const std::int32_t left = Checked32(static_cast<std::int64_t>(x) - r);
    const std::int32_t top = Checked32(static_cast<std::int64_t>(y) - r);
    shp.SetWidth(static_cast<float>(diameter));
    shp.SetHeight(static_cast<float>(diameter));
    shp.SetLeft(static_cast<float>(left));
    shp.SetTop(static_cast<float>(top));

    // The marker keeps its size and is centred on the store.
    const float width = shp2.Width();
    const float height = shp2.Height();
    shp2.SetLeft(static_cast<float>(x) - width / 2.0f);
    shp2.SetTop(static_cast<float>(y) - height / 2.0f);
}

std::int32_t clsPopulation::ReadSuper(std::int32_t m_sp, std::int32_t& sp, std::int32_t& sp0)
{
    Fresh();
    if (m_stores.rows.empty())
        return 0;
    const int row = FindRow(m_stores, SCode, m_sp);
    if (row < 0)
        return 0;
    const std::int32_t current =
        FieldAsLong(At(m_stores, row, SCateg2), RowOf(m_stores, row), m_stores.fields[SCateg2]);
    const std::int32_t initial =
        FieldAsLong(At(m_stores, row, SCateg1), RowOf(m_stores, row), m_stores.fields[SCateg1]);
    sp = current;
    sp0 = initial;
    return current;
}

void clsPopulation::WriteSuper(std::int32_t m_sp, std::int32_t sp)
{
    WriteField(m_stores, m_sp, SCateg2, sp);
}

std::int16_t clsPopulation::ReadPrice(std::int32_t m_Area, std::int32_t& m_pr1, std::int32_t& m_pr2)
{
    Fresh();
    m_lastReadFound = false;
    if (m_stores.rows.empty())
        return -2;
    const int row = FindRow(m_stores, SCode, m_Area);
    if (row < 0) {
        m_pr1 = 0;
        m_pr2 = 0;
    } else {
        const std::int32_t initial =
            FieldAsLong(At(m_stores, row, SPrice1), RowOf(m_stores, row), m_stores.fields[SPrice1]);
        const std::int32_t current =
            FieldAsLong(At(m_stores, row, SPrice2), RowOf(m_stores, row), m_stores.fields[SPrice2]);
        m_pr1 = initial;
        m_pr2 = current;
        m_lastReadFound = true;
    }
    return -1;
}

std::int16_t clsPopulation::WritePrice(std::int32_t m_Area, std::int32_t m_prnew)
{
    return WriteField(m_stores, m_Area, SPrice2, m_prnew);
}

void clsPopulation::DefaultValues()
{
    std::int32_t a = 0;
    std::int32_t b = 0;
    for (std::int32_t n = 1; n <= 7; ++n) {
        ReadPopulation(n, a, b);
        WritePopulation(n, a);
        ReadIncome(n, a, b);
        WriteIncome(n, a);
    }
    for (std::int32_t s = 1; s <= 5; ++s) {
        ReadSuper(s, b, a);
        WriteSuper(s, a);
        ReadPrice(s, a, b);
        WritePrice(s, a);
    }
}
