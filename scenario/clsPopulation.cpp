// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clsPopulation.h"
#include "Connection.h"
#include "MapShape.h"
#include "Rounding.h"
#include "ScenarioErrors.h"
#include "clsGetColor.h"
#include "clsSolve.h"
#include "dataEnv.h"
#include "mdlGeneral.h"

#include <array>
#include <limits>
#include <QCoreApplication>

namespace {
QString Criterion(const char* field, std::int32_t number)
{
    return QLatin1String(field) + QStringLiteral(" = ") + QString::number(number);
}

bool IsEmpty(const Recordset& rs)
{
    return rs.Bof() && rs.Eof();
}

// What every write shares: find the row whose keyField equals key and write
// value into field at once. -2 the recordset has no rows, -1 written, 0 no
// such row (the cursor is then past the end).
std::int16_t UpdateField(Recordset& rs, const char* keyField, std::int32_t key, const QString& field,
                         std::int32_t value)
{
    if (IsEmpty(rs))
        return -2;
    rs.MoveFirst();
    rs.Find(Criterion(keyField, key));
    if (rs.Eof())
        return 0;
    rs.SetField(field, value);
    rs.Update();
    return -1;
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

template <typename T> T& Required(T* object, const char* name)
{
    if (!object)
        throw RunTimeError(ScenarioErr::ObjectNotSet,
                           QCoreApplication::translate("clsPopulation", "%1 δεν έχει ξεκινήσει.")
                               .arg(QCoreApplication::translate("clsPopulation", name)));
    return *object;
}
}

Recordset& clsPopulation::SharedSpCoord()
{
    return SharedDataEnv().rsSpCoord();
}

Recordset& clsPopulation::SharedSuper()
{
    return SharedDataEnv().rsSuper();
}

clsPopulation::clsPopulation()
{
    // 1. The private data environment and its connection.
    m_env = std::make_unique<dataEnv>();
    Connection& cnn = m_env->cnn();
    // 2. The store positions and categories come from the shared instance
    //    (created here if it does not exist yet).
    SharedDataEnv();
    // 3. The private connection.
    if (!cnn.IsOpen())
        cnn.Open(DatabaseFile(), QString(), QString());
    // 4. The neighbourhoods stay open for the object's whole life.
    m_rsNeighborhood = &m_env->rsNeighborhood();
    if (!m_rsNeighborhood->IsOpen())
        m_rsNeighborhood->Open();
}

clsPopulation::~clsPopulation()
{
    if (SharedSpCoord().IsOpen())
        SharedSpCoord().Close();
    if (m_rsNeighborhood && m_rsNeighborhood->IsOpen())
        m_rsNeighborhood->Close();
    if (m_env && m_env->cnn().IsOpen())
        m_env->cnn().Close();
    m_rsNeighborhood = nullptr;
    m_env.reset();
}

// Reads the initial and current value of one neighbourhood (fields
// oldField, newField); a neighbourhood that is not there gives 0 and 0.
std::int16_t clsPopulation::ReadNeighborhoodPair(std::int32_t m_Area, const QString& oldField, const QString& newField,
                                                 std::int32_t& oldValue, std::int32_t& newValue)
{
    Recordset& rs = *m_rsNeighborhood;
    m_lastReadFound = false;
    if (IsEmpty(rs))
        return -2;
    rs.MoveFirst();
    rs.Find(Criterion("Code", m_Area));
    if (rs.Eof()) {
        oldValue = 0;
        newValue = 0;
        return -1;
    }
    const std::int32_t o = rs.FieldLong(oldField);
    const std::int32_t n = rs.FieldLong(newField);
    oldValue = o;
    newValue = n;
    m_lastReadFound = true;
    return -1;
}

std::int16_t clsPopulation::ReadPopulation(std::int32_t m_Area, std::int32_t& m_popold, std::int32_t& m_popnew)
{
    return ReadNeighborhoodPair(m_Area, QStringLiteral("population1"), QStringLiteral("population2"), m_popold,
                                m_popnew);
}

std::int16_t clsPopulation::WritePopulation(std::int32_t m_Area, std::int32_t m_popnew)
{
    Recordset& rs = *m_rsNeighborhood;
    const std::int16_t result = UpdateField(rs, "Code", m_Area, QStringLiteral("population2"), m_popnew);
    if (result != -2)
        rs.Requery();
    return result;
}

std::int16_t clsPopulation::ReadIncome(std::int32_t m_Area, std::int32_t& m_incold, std::int32_t& m_incnew)
{
    return ReadNeighborhoodPair(m_Area, QStringLiteral("income1"), QStringLiteral("income2"), m_incold, m_incnew);
}

std::int16_t clsPopulation::ReadSuperPerc(std::int32_t m_super, std::int16_t cat, double& m_perc1, double& m_perc2,
                                          double& m_perc3, double& m_perc4, double& m_perc5, double& m_perc6,
                                          double& m_perc7)
{
    Recordset& rs = cat == 1 ? m_env->rsCateg1() : m_env->rsCateg2();
    if (!rs.IsOpen())
        rs.Open();
    // Closed again in every case, so the next call runs the query afresh and
    // sees the store's current category.
    struct CloseAfter {
        Recordset& rs;
        ~CloseAfter() { rs.Close(); }
    } closeAfter{rs};

    if (IsEmpty(rs))
        return -2;
    rs.MoveFirst();
    rs.Find(Criterion("Code", m_super));
    if (rs.Eof())
        return 0;

    static const std::array<QString, 7> names = {
        QStringLiteral("prec1"), QStringLiteral("prec2"), QStringLiteral("prec3"), QStringLiteral("prec4"),
        QStringLiteral("prec5"), QStringLiteral("prec6"), QStringLiteral("prec7")};
    bool allEmpty = true;
    for (const QString& name : names)
        allEmpty = allEmpty && rs.Field(name).isNull();
    if (allEmpty) {
        // The join found no tbl_SuperCategories row for the store's category.
        const QVariant category = rs.Field(cat == 1 ? QStringLiteral("categ1") : QStringLiteral("categ2"));
        throw MissingCategory(m_super, category, cat == 1);
    }
    std::array<double, 7> p{};
    for (std::size_t i = 0; i < names.size(); ++i)
        p[i] = rs.FieldDouble(names[i]);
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
    return UpdateField(*m_rsNeighborhood, "Code", m_Area, QStringLiteral("income2"), m_incnew);
}

void clsPopulation::CirclePOS(IMapShape& shp, IMapShape& shp2, std::int32_t m_sp)
{
    const ReadSnapshot snapshot;
    Recordset& rs = SharedSpCoord();
    // Always read afresh, so the radius is that of the current category.
    if (!rs.IsOpen())
        rs.Open();
    else
        rs.Requery();
    if (IsEmpty(rs))
        return;
    rs.MoveFirst();
    rs.Find(Criterion("SuperCode", m_sp));
    if (rs.Eof()) {
        // A store that exists but has no row for its current category is a
        // broken scenario, not a store number out of range.
        Recordset& super = SharedSuper();
        if (!super.IsOpen())
            super.Open();
        else
            super.Requery();
        if (!IsEmpty(super)) {
            super.MoveFirst();
            super.Find(Criterion("code", m_sp));
            if (!super.Eof()) {
                const QVariant category = super.Field(QStringLiteral("categ2"));
                throw MissingCategory(m_sp, category, false);
            }
        }
        return;
    }
    const std::int32_t r = rs.FieldLong(QStringLiteral("radial"));
    const std::int32_t x = rs.FieldLong(QStringLiteral("x"));
    const std::int32_t y = rs.FieldLong(QStringLiteral("y"));

    // The circle, centred on the store; whole numbers as the map uses them.
    const std::int32_t diameter = Checked32(2 * static_cast<std::int64_t>(r));
    const std::int32_t left = Checked32(static_cast<std::int64_t>(x) - r);
    const std::int32_t top = Checked32(static_cast<std::int64_t>(y) - r);
    shp.SetWidth(static_cast<float>(diameter));
    shp.SetHeight(static_cast<float>(diameter));
    shp.SetLeft(static_cast<float>(left));
    shp.SetTop(static_cast<float>(top));

    // Its colour: the store's share of all consumers served, in percent.
    std::array<std::int32_t, 6> before{};
    std::array<std::int32_t, 6> after{};
    const std::int32_t total = clsSolve(*this).Population(before, after);
    const auto index = static_cast<std::size_t>(m_sp - 1);
    if (m_sp < 1 || index >= after.size())
        throw RunTimeError(ErrNo::SubscriptOutOfRange,
                           QCoreApplication::translate("clsPopulation", "Δεν υπάρχει πολυκατάστημα Π%1.").arg(m_sp));
    const std::int32_t share = index < 5 ? ServedShares(after, total)[index] : 0;
    std::int32_t R = 0;
    std::int32_t G = 0;
    std::int32_t B = 0;
    shp.SetFillColor(Required(g_GetColor, QT_TRANSLATE_NOOP("clsPopulation", "Ο χρωματισμός των κύκλων"))
                         .GetCircleColor(share, R, G, B));

    // The marker keeps its size and is centred on the store.
    const float width = shp2.Width();
    const float height = shp2.Height();
    shp2.SetLeft(static_cast<float>(x) - width / 2.0f);
    shp2.SetTop(static_cast<float>(y) - height / 2.0f);
}

std::int32_t clsPopulation::ReadSuper(std::int32_t m_sp, std::int32_t& sp, std::int32_t& sp0)
{
    Recordset& rs = SharedSuper();
    if (!rs.IsOpen())
        rs.Open();
    if (IsEmpty(rs))
        return 0;
    rs.MoveFirst();
    rs.Find(Criterion("code", m_sp));
    if (rs.Eof())
        return 0;
    const std::int32_t current = rs.FieldLong(QStringLiteral("categ2"));
    const std::int32_t initial = rs.FieldLong(QStringLiteral("categ1"));
    sp = current;
    sp0 = initial;
    rs.Requery();
    return current;
}

void clsPopulation::WriteSuper(std::int32_t m_sp, std::int32_t sp)
{
    Recordset& rs = SharedSuper();
    if (!rs.IsOpen())
        rs.Open();
    const std::int16_t result = UpdateField(rs, "code", m_sp, QStringLiteral("categ2"), sp);
    if (result == -2)
        return;
    if (result == -1)
        rs.MoveFirst();
    rs.Requery();
}

std::int16_t clsPopulation::ReadPrice(std::int32_t m_Area, std::int32_t& m_pr1, std::int32_t& m_pr2)
{
    Recordset& rs = m_env->rsSuper();
    m_lastReadFound = false;
    if (rs.IsOpen())
        rs.Close();
    rs.Open();
    if (IsEmpty(rs))
        return -2;
    rs.MoveFirst();
    rs.Find(Criterion("code", m_Area));
    if (rs.Eof()) {
        m_pr1 = 0;
        m_pr2 = 0;
    } else {
        const std::int32_t initial = rs.FieldLong(QStringLiteral("price1"));
        const std::int32_t current = rs.FieldLong(QStringLiteral("price2"));
        m_pr1 = initial;
        m_pr2 = current;
        m_lastReadFound = true;
    }
    rs.Close();
    return -1;
}

std::int16_t clsPopulation::WritePrice(std::int32_t m_Area, std::int32_t m_prnew)
{
    Recordset& rs = m_env->rsSuper();
    if (rs.IsOpen())
        rs.Close();
    rs.Open();
    const std::int16_t result = UpdateField(rs, "Code", m_Area, QStringLiteral("price2"), m_prnew);
    if (result != -2)
        rs.Requery();
    return result;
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
