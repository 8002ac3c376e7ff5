#include "clsSolve.h"
#include "AnalysisData.h"
#include "Connection.h"
#include "Rounding.h"
#include "RunTimeError.h"
#include "ScenarioErrors.h"
#include "mdlGeneral.h"

#include <QString>

#include <limits>

namespace {
IAnalysisData& Data()
{
    IAnalysisData* data = AnalysisData();
    if (!data)
        throw RunTimeError(ScenarioErr::ObjectNotSet,
                           QStringLiteral("The demand calculation has no scenario data: the analysis screen's "
                                          "data-access object does not exist"));
    return *data;
}

RunTimeError MissingRow(const QString& table, const QString& what)
{
    return {ScenarioErr::MissingRow, QStringLiteral("The scenario has no row for %1 in %2").arg(what, table)};
}

RunTimeError EmptyTable(const QString& table)
{
    return {ScenarioErr::MissingRow, QStringLiteral("The scenario table %1 has no rows").arg(table)};
}

std::int32_t Checked32(std::int64_t v)
{
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        throw RunTimeError::Overflow();
    return static_cast<std::int32_t>(v);
}

void Store(std::span<std::int32_t> a, std::int32_t store, std::int32_t value)
{
    const auto index = static_cast<std::size_t>(store - 1);
    if (index >= a.size())
        throw RunTimeError(ErrNo::SubscriptOutOfRange,
                           QStringLiteral("Subscript out of range: the result array has no entry %1 for store %2")
                               .arg(store - 1)
                               .arg(store));
    a[index] = value;
}
}

void clsSolve::ReadPercentages(IAnalysisData& data, std::int32_t store, std::int16_t cat, std::array<double, 7>& p)
{
    const std::int16_t status = data.ReadSuperPerc(store, cat, p[0], p[1], p[2], p[3], p[4], p[5], p[6]);
    if (status == -2)
        throw EmptyTable(QStringLiteral("tbl_Super"));
    if (status == 0)
        throw MissingRow(QStringLiteral("tbl_Super"), QStringLiteral("store %1").arg(store));
}

void clsSolve::ReadValues(IAnalysisData& data, bool income, std::int32_t area)
{
    const std::int16_t status =
        income ? data.ReadIncome(area, m_value1, m_value2) : data.ReadPopulation(area, m_value1, m_value2);
    if (status == -2)
        throw EmptyTable(QStringLiteral("tbl_Neighborhood"));
    if (!data.LastReadFound())
        throw MissingRow(QStringLiteral("tbl_Neighborhood"), QStringLiteral("neighbourhood %1").arg(area));
}

std::int32_t clsSolve::Run(Model model, std::span<std::int32_t> mZ1, std::span<std::int32_t> mZ2)
{
    IAnalysisData& data = Data();
    const ReadSnapshot snapshot;
    const bool superCat = model == Model::SuperCatConsumers || model == Model::SuperCatIncome;
    const bool readsIncome = model == Model::Income || model == Model::SuperCatIncome;

    // Income-proportional seasonality: the total of the current incomes, in
    // 32-bit whole numbers, before the stores.
    std::int32_t incomeTotal = 0;
    if (model == Model::Season1) {
        for (std::int32_t n = 1; n <= 7; ++n) {
            ReadValues(data, true, n);
            incomeTotal = Checked32(static_cast<std::int64_t>(incomeTotal) + m_value2);
        }
    }

    std::int32_t total = 0;
    for (std::int32_t s = 1; s <= 5; ++s) {
        ReadPercentages(data, s, 1, m_perc0);
        if (superCat)
            ReadPercentages(data, s, 2, m_perc1);
        m_before = 0.0;
        m_after = 0.0;

        double f = 0.0;
        if (model == Model::ItemPrice) {
            const std::int16_t status = data.ReadPrice(s, m_value1, m_value2);
            if (status == -2)
                throw EmptyTable(QStringLiteral("tbl_Super"));
            if (!data.LastReadFound())
                throw MissingRow(QStringLiteral("tbl_Super"), QStringLiteral("store %1").arg(s));
            const std::int32_t difference = Checked32(static_cast<std::int64_t>(m_value1) - m_value2);
            if (m_value1 == 0)
                throw RunTimeError(ErrNo::DivisionByZero,
                                   QStringLiteral("Division by zero: the initial price of store %1 is 0").arg(s));
            f = static_cast<double>(difference) / static_cast<double>(m_value1);
        }

        for (std::int32_t n = 1; n <= 7; ++n) {
            // q: the neighbourhood's initial income over the total of the
            // current incomes, as a fraction; divided for every
            // neighbourhood, served or not.
            double q = 0.0;
            if (model == Model::Season1) {
                ReadValues(data, true, n);
                if (incomeTotal == 0)
                    throw RunTimeError(ErrNo::DivisionByZero,
                                       QStringLiteral("Division by zero: the neighbourhoods' incomes add up to 0"));
                q = static_cast<double>(m_value1) / static_cast<double>(incomeTotal);
            }
            ReadValues(data, readsIncome, n);
            const std::size_t i = static_cast<std::size_t>(n - 1);
            const double p0 = m_perc0[i];
            const double v1 = m_value1;
            const double v2 = m_value2;
            const double p = p0 / 100.0;
            if (p0 != 0.0)
                m_before += p * v1;
            switch (model) {
            case Model::Population:
            case Model::Income:
                if (p0 != 0.0)
                    m_after += p * v2;
                break;
            case Model::SuperCatConsumers:
            case Model::SuperCatIncome:
                if (m_perc1[i] != 0.0)
                    m_after += (m_perc1[i] / 100.0) * v1;
                break;
            case Model::ItemPrice:
                if (p0 != 0.0)
                    m_after += (p * v1) * (f + 1.0);
                break;
            case Model::Season0:
                if (p0 != 0.0)
                    m_after += ((g_SeasonPerc / 100.0) * v1 + v1) * p;
                break;
            case Model::Season1:
                if (p0 != 0.0)
                    m_after += (v1 * q + v1) * p;
                break;
            case Model::Season2:
                if (p0 != 0.0)
                    m_after += ((g_AreaSeasonPerc[i] / 100.0) * v1 + v1) * p;
                break;
            }
        }

        Store(mZ1, s, RoundToLong(m_before));
        Store(mZ2, s, RoundToLong(m_after));
        // The running total is rounded after each store's unrounded sum.
        total = RoundToLong(static_cast<double>(total) + m_after);
    }
    TotalZitisi = total;
    return total;
}

std::int32_t clsSolve::Population(std::span<std::int32_t> mZ1, std::span<std::int32_t> mZ2)
{
    return Run(Model::Population, mZ1, mZ2);
}

std::int32_t clsSolve::Income(std::span<std::int32_t> mZ1, std::span<std::int32_t> mZ2)
{
    return Run(Model::Income, mZ1, mZ2);
}

std::int32_t clsSolve::SuperCat(std::span<std::int32_t> mZ1, std::span<std::int32_t> mZ2, std::int16_t t)
{
    return Run(t == 0 ? Model::SuperCatConsumers : Model::SuperCatIncome, mZ1, mZ2);
}

std::int32_t clsSolve::ItemPrice(std::span<std::int32_t> mZ1, std::span<std::int32_t> mZ2)
{
    return Run(Model::ItemPrice, mZ1, mZ2);
}

std::int32_t clsSolve::Epoxikotita(std::span<std::int32_t> mZ1, std::span<std::int32_t> mZ2, std::int16_t mStyle)
{
    switch (mStyle) {
    case 0:
        return Run(Model::Season0, mZ1, mZ2);
    case 1:
        return Run(Model::Season1, mZ1, mZ2);
    case 2:
        return Run(Model::Season2, mZ1, mZ2);
    default:
        throw RunTimeError(ErrNo::InvalidProcedureCall,
                           QStringLiteral("Invalid seasonality option %1 (0, 1 or 2 expected)").arg(mStyle));
    }
}
