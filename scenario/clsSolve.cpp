// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clsSolve.h"
#include "AnalysisData.h"
#include "Connection.h"
#include "Rounding.h"
#include "RunTimeError.h"
#include "ScenarioErrors.h"
#include "mdlGeneral.h"

#include <QString>
#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <limits>
#include <map>

namespace {
// The pupil reads these in the screens' messages, so they name a
// neighbourhood or a store the way the map does (Γ3, Π5).
RunTimeError MissingNeighbourhood(std::int32_t n)
{
    // Raised by ReadValues when the neighbourhood read returns without finding neighbourhood n's
    // row.
    return {ScenarioErr::MissingRow,
            QCoreApplication::translate("clsSolve",
                                        "Στα στοιχεία της πόλης λείπει η γειτονιά Γ%1, γι' αυτό η ζήτηση δεν μπορεί να "
                                        "υπολογιστεί.")
                .arg(n)};
}

// Raised when a store's percentages come back with status 0, when the price model finds no price
// row for the store, and by PriceCurve for a store number outside 1 to 5.
RunTimeError MissingStore(std::int32_t s)
{
    return {ScenarioErr::MissingRow,
            QCoreApplication::translate(
                "clsSolve",
                "Στα στοιχεία της πόλης λείπει το πολυκατάστημα Π%1, γι' αυτό η ζήτηση δεν μπορεί να "
                "υπολογιστεί.")
                .arg(s)};
}

// Raised when a neighbourhood read reports -2, because the neighbourhood table has no rows.
RunTimeError NoNeighbourhoods()
{
    return {ScenarioErr::MissingRow,
            QCoreApplication::translate(
                "clsSolve",
                "Στα στοιχεία της πόλης δεν υπάρχει καμία γειτονιά, γι' αυτό η ζήτηση δεν μπορεί να "
                "υπολογιστεί.")};
}

// Raised when a percentage or price read reports -2, because the store table has no rows.
RunTimeError NoStores()
{
    return {ScenarioErr::MissingRow,
            QCoreApplication::translate(
                "clsSolve",
                "Στα στοιχεία της πόλης δεν υπάρχει κανένα πολυκατάστημα, γι' αυτό η ζήτηση δεν μπορεί "
                "να υπολογιστεί.")};
}

// One message covers every overflow in the calculation, whether a 32-bit sum or difference leaves
// its range or a rounding fails.
RunTimeError TooLarge()
{
    return {ErrNo::Overflow,
            QCoreApplication::translate("clsSolve",
                                        "Οι αριθμοί έγιναν πολύ μεγάλοι και η ζήτηση δεν μπορεί να υπολογιστεί. "
                                        "Δοκιμάστε μικρότερους αριθμούς.")};
}

// Callers widen to 64 bits before adding or subtracting, so the result is exact and only then
// checked: 2,000,000,000 + 200,000,000 gives 2,200,000,000, above 2,147,483,647, and raises
// TooLarge instead of wrapping.
std::int32_t Checked32(std::int64_t v)
{
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        throw TooLarge();
    return static_cast<std::int32_t>(v);
}

std::int32_t Rounded(double v)
{
    // Any RunTimeError from RoundToLong is replaced by TooLarge, so the pupil sees the advice to
    // try smaller numbers rather than the rounding's own message.
    try {
        return RoundToLong(v);
    } catch (const RunTimeError&) {
        throw TooLarge();
    }
}

void Store(std::span<std::int32_t> a, std::int32_t store, std::int32_t value)
{
    // Stores are numbered from 1, so store 1 goes to a[0]. Store 0 gives -1, which as size_t wraps
    // to the largest value and fails the same range check as a store past the end.
    const auto index = static_cast<std::size_t>(store - 1);
    if (index >= a.size())
        throw RunTimeError(
            ErrNo::SubscriptOutOfRange,
            QCoreApplication::translate("clsSolve", "Δεν υπάρχει θέση για τα αποτελέσματα του πολυκαταστήματος Π%1.")
                .arg(store));
    a[index] = value;
}

// Counts the calls of Breakdown and is atomic so CalculationRuns can read it at any time. Calls
// made straight to Terms, as PriceCurve makes them, are not counted.
std::atomic<std::uint64_t> g_runs{0};
}

// Turns the screen's choices into a model. Parameter 2 gives the consumer model for answer 0 and
// the income model for any other answer. A parameter outside 0 to 4, or a season option outside 0
// to 2, gives no model.
std::optional<DemandModel> ModelFor(int parameter, int answer, int seasonOption)
{
    switch (parameter) {
    case 0:
        return DemandModel::Population;
    case 1:
        return DemandModel::Income;
    case 2:
        return answer == 0 ? DemandModel::SuperCatConsumers : DemandModel::SuperCatIncome;
    case 3:
        return DemandModel::ItemPrice;
    case 4:
        switch (seasonOption) {
        case 0:
            return DemandModel::Season0;
        case 1:
            return DemandModel::Season1;
        case 2:
            return DemandModel::Season2;
        default:
            return std::nullopt;
        }
    default:
        return std::nullopt;
    }
}

bool CountsIncome(DemandModel model)
{
    return model == DemandModel::Income || model == DemandModel::SuperCatIncome;
}

// Way 0 raises the population by season.percent percent (10 and 1000 give 1100). Way 1 raises it
// by the income share (0.2 and 1000 give 1200). Way 2 uses the area's own percent and leaves the
// population unchanged when the list has no entry for that area. Any other way changes nothing.
double SeasonalPopulation(int way, const Seasonality& season, std::size_t area, double population, double incomeShare)
{
    switch (way) {
    case 0:
        return (season.percent / 100.0) * population + population;
    case 1:
        return population * incomeShare + population;
    case 2:
        return area < season.areaPercent.size() ? (season.areaPercent[area] / 100.0) * population + population
                                                : population;
    default:
        return population;
    }
}

std::array<std::int32_t, 5> ServedShares(const std::array<std::int32_t, 6>& served, std::int32_t total)
{
    // Negative served amounts are taken off total, so their size is added to the base: served 60,
    // -20, 20 with total 60 counts 80 and gives shares 75, 0 and 25. Only the first five entries
    // are read. A store at zero or below gets share 0, and a base of zero or less gives all zeros.
    double counted = total;
    for (std::size_t i = 0; i < 5; ++i)
        if (served[i] < 0)
            counted -= served[i];
    std::array<std::int32_t, 5> shares{};
    if (counted <= 0.0)
        return shares;
    for (std::size_t i = 0; i < 5; ++i)
        if (served[i] > 0)
            shares[i] = Rounded(static_cast<double>(served[i]) / counted * 100.0);
    return shares;
}

void clsSolve::ReadPercentages(IAnalysisData& data, std::int32_t store, std::int16_t cat, std::array<double, 7>& p)
{
    // cat 1 reads the percentages of the store's initial category and any other value reads its
    // current one; the seven values land in p in neighbourhood order.
    const std::int16_t status = data.ReadSuperPerc(store, cat, p[0], p[1], p[2], p[3], p[4], p[5], p[6]);
    if (status == -2)
        throw NoStores();
    if (status == 0)
        throw MissingStore(store);
}

// Leaves the neighbourhood's initial value in m_value1 and its current value in m_value2. A
// missing row is detected through LastReadFound rather than the status, because the neighbourhood
// read returns -1 whether or not the row was there.
void clsSolve::ReadValues(IAnalysisData& data, bool income, std::int32_t area)
{
    const std::int16_t status =
        income ? data.ReadIncome(area, m_value1, m_value2) : data.ReadPopulation(area, m_value1, m_value2);
    if (status == -2)
        throw NoNeighbourhoods();
    if (!data.LastReadFound())
        throw MissingNeighbourhood(area);
}

std::uint64_t CalculationRuns()
{
    return g_runs.load();
}

DemandBreakdown clsSolve::Breakdown(DemandModel model)
{
    // The counter goes up before the work, so a calculation that throws still counts as a run.
    ++g_runs;
    return Terms(model, m_data);
}

DemandBreakdown clsSolve::Terms(DemandModel model, IAnalysisData& data)
{
    // Held for the whole calculation, as Reload holds one while it reads its three tables.
    const ReadSnapshot snapshot;
    const bool superCat = model == Model::SuperCatConsumers || model == Model::SuperCatIncome;
    const bool readsIncome = model == Model::Income || model == Model::SuperCatIncome;

    // Income-proportional seasonality: the total of the current incomes, in
    // 32-bit whole numbers, before the stores.
    std::int32_t incomeTotal = 0;
    // The income total must be known before any store is worked out, because every neighbourhood's
    // share divides by it; each addition is checked against the 32-bit range.
    if (model == Model::Season1) {
        for (std::int32_t n = 1; n <= 7; ++n) {
            ReadValues(data, true, n);
            incomeTotal = Checked32(static_cast<std::int64_t>(incomeTotal) + m_value2);
        }
    }

    DemandBreakdown result{};
    for (std::int32_t s = 1; s <= 5; ++s) {
        StoreDemand& store = result[static_cast<std::size_t>(s - 1)];
        // The initial category's percentages serve every model; the current category's percentages
        // are read only for the two category models, which compare the two.
        ReadPercentages(data, s, 1, m_perc0);
        if (superCat)
            ReadPercentages(data, s, 2, m_perc1);
        // The sums are members and restart at zero for each store.
        m_before = 0.0;
        m_after = 0.0;

        double f = 0.0;
        if (model == Model::ItemPrice) {
            const std::int16_t status = data.ReadPrice(s, m_value1, m_value2);
            if (status == -2)
                throw NoStores();
            if (!data.LastReadFound())
                throw MissingStore(s);
            const std::int32_t difference = Checked32(static_cast<std::int64_t>(m_value1) - m_value2);
            if (m_value1 == 0)
                throw RunTimeError(
                    ErrNo::DivisionByZero,
                    QCoreApplication::translate("clsSolve",
                                                "Η αρχική τιμή του προϊόντος στο πολυκατάστημα Π%1 είναι 0. "
                                                "Η ζήτηση υπολογίζεται συγκρίνοντας τη νέα τιμή με την αρχική, "
                                                "και αυτό δεν γίνεται όταν η αρχική τιμή είναι 0.")
                        .arg(s));
            // f is the price fall as a fraction of the initial price: initial 100 and current 80
            // give f 0.2 and a factor of 1.2, while current 250 gives f -1.5 and a factor of 0.
            // The zero check on the initial price runs before the division.
            f = static_cast<double>(difference) / static_cast<double>(m_value1);
        }
        // The served amount scales with 1 + f. At twice the initial price or
        // more that would be fewer than nobody: such a price serves nobody.
        const double priceFactor = std::max(0.0, f + 1.0);

        for (std::int32_t n = 1; n <= 7; ++n) {
            // q: the neighbourhood's initial income over the total of the
            // current incomes, as a fraction; divided for every
            // neighbourhood, served or not.
            double q = 0.0;
            // q must be taken before the read below, because that read overwrites m_value1 and
            // m_value2 with the population, since Season1 does not read income.
            if (model == Model::Season1) {
                ReadValues(data, true, n);
                // Checked inside the loop, so a zero total raises even when no store serves the
                // neighbourhood.
                if (incomeTotal == 0)
                    throw RunTimeError(
                        ErrNo::DivisionByZero,
                        QCoreApplication::translate("clsSolve",
                                                    "Τα εισοδήματα όλων των γειτονιών μαζί κάνουν 0, οπότε η "
                                                    "μεταβολή ανάλογα με το εισόδημα δεν μπορεί να υπολογιστεί."));
                q = static_cast<double>(m_value1) / static_cast<double>(incomeTotal);
            }
            ReadValues(data, readsIncome, n);
            const std::size_t i = static_cast<std::size_t>(n - 1);
            // Percentages are stored per neighbourhood in percent, so 30 means 0.3 of the
            // neighbourhood's value.
            const double p0 = m_perc0[i];
            const double v1 = m_value1;
            const double v2 = m_value2;
            const double p = p0 / 100.0;
            DemandTerm& term = store.terms[i];
            // The one place the terms are worked out; the sums below and the
            // breakdown the pupil reads are made of them.
            if (p0 != 0.0) {
                term.served = true;
                term.before = p * v1;
            }
            switch (model) {
            case Model::Population:
            case Model::Income:
                if (p0 != 0.0)
                    term.after = p * v2;
                break;
            case Model::SuperCatConsumers:
            case Model::SuperCatIncome:
                // A neighbourhood counts as served when either category gives it a percentage. Its
                // after value is the current category's share of the initial value, so v2 plays no
                // part in these models.
                if (m_perc1[i] != 0.0) {
                    term.served = true;
                    term.after = (m_perc1[i] / 100.0) * v1;
                }
                break;
            case Model::ItemPrice:
                // The before value times the price factor: percentage 30, value 1000 and factor
                // 1.2 give before 300 and after 360.
                if (p0 != 0.0)
                    term.after = (p * v1) * priceFactor;
                break;
            case Model::Season0:
            case Model::Season1:
            case Model::Season2:
                if (p0 != 0.0) {
                    // The three season models map to ways 0, 1 and 2 of SeasonalPopulation.
                    const int way = model == Model::Season0 ? 0 : model == Model::Season1 ? 1 : 2;
                    term.after = SeasonalPopulation(way, data.season, i, v1, q) * p;
                }
                break;
            }
            // Terms of unserved neighbourhoods stay out of the store's sums.
            if (term.served) {
                m_before += term.before;
                m_after += term.after;
            }
        }
        store.before = m_before;
        store.after = m_after;
    }
    return result;
}

namespace {
// The stores' sums rounded into mZ1 and mZ2; returns the total after.
std::int32_t RoundSums(const DemandBreakdown& terms, std::span<std::int32_t> mZ1, std::span<std::int32_t> mZ2)
{
    // Rounding the running total after each unrounded sum can differ from rounding the exact
    // total: after values 10.4 and 10.4 give 10, then 20.4 rounded to 20, where the exact 20.8
    // would round to 21. Store raises when a span has room for fewer than five stores.
    std::int32_t total = 0;
    for (std::int32_t s = 1; s <= 5; ++s) {
        const StoreDemand& store = terms[static_cast<std::size_t>(s - 1)];
        Store(mZ1, s, Rounded(store.before));
        Store(mZ2, s, Rounded(store.after));
        // The running total is rounded after each store's unrounded sum.
        total = Rounded(static_cast<double>(total) + store.after);
    }
    return total;
}
}

std::int32_t clsSolve::Solve(DemandModel model, std::span<std::int32_t> mZ1, std::span<std::int32_t> mZ2)
{
    // The total is kept in TotalZitisi as well as returned.
    TotalZitisi = RoundSums(Breakdown(model), mZ1, mZ2);
    return TotalZitisi;
}

DemandResult Compute(IAnalysisData& data, DemandModel model)
{
    // Uses a clsSolve of its own over data, so no other calculation's member values or TotalZitisi
    // are touched.
    clsSolve solve(data);
    DemandResult r;
    r.model = model;
    r.terms = solve.Breakdown(model);
    r.total = RoundSums(r.terms, r.before, r.after);
    // r.after is passed as six entries, of which RoundSums fills only the first five.
    r.shares = ServedShares(r.after, r.total);
    return r;
}

namespace {
// The scenario as it is, except that one store's current price is the one
// asked for: the price model then gives what that store serves at it. A
// curve works out the whole town once per price from the same scenario, so
// each value is read from the scenario once and remembered, with its status
// and whether its row was found, for the curve's other prices.
class PriceOverride : public IAnalysisData {
public:
    // The season settings are copied so that data.season, as read in Terms, matches the
    // scenario's.
    PriceOverride(IAnalysisData& data, std::int32_t store) : m_data(data), m_store(store) { season = data.season; }
    std::int32_t price = 0;

    std::int16_t ReadPopulation(std::int32_t n, std::int32_t& a, std::int32_t& b) override
    {
        return Pair(m_population, n, a, b,
                    [&](std::int32_t& x, std::int32_t& y) { return m_data.ReadPopulation(n, x, y); });
    }
    std::int16_t ReadIncome(std::int32_t n, std::int32_t& a, std::int32_t& b) override
    {
        return Pair(m_income, n, a, b, [&](std::int32_t& x, std::int32_t& y) { return m_data.ReadIncome(n, x, y); });
    }
    std::int16_t ReadSuperPerc(std::int32_t s, std::int16_t cat, double& p1, double& p2, double& p3, double& p4,
                               double& p5, double& p6, double& p7) override
    {
        const auto key = std::make_pair(s, cat);
        auto it = m_percentages.find(key);
        if (it == m_percentages.end()) {
            Percentages read;
            auto& p = read.values;
            read.status = m_data.ReadSuperPerc(s, cat, p[0], p[1], p[2], p[3], p[4], p[5], p[6]);
            // The found flag is taken right after this read, because LastReadFound describes only
            // the last read. It is stored with the values so that a repeated answer reports it
            // again.
            read.found = m_data.LastReadFound();
            it = m_percentages.emplace(key, read).first;
        }
        const auto& p = it->second.values;
        p1 = p[0], p2 = p[1], p3 = p[2], p4 = p[3], p5 = p[4], p6 = p[5], p7 = p[6];
        // A remembered answer sets the flag as well, so LastReadFound after this call matches the
        // answer just given.
        m_lastFound = it->second.found;
        return it->second.status;
    }
    std::int16_t ReadPrice(std::int32_t s, std::int32_t& initial, std::int32_t& current) override
    {
        const std::int16_t status = Pair(m_prices, s, initial, current,
                                         [&](std::int32_t& x, std::int32_t& y) { return m_data.ReadPrice(s, x, y); });
        // Only a store whose price row was found gets the requested price; when the row is
        // missing, the values from the scenario read stay.
        if (s == m_store && m_lastFound)
            current = price;
        return status;
    }
    bool LastReadFound() const override { return m_lastFound; }

private:
    struct Read {
        std::int16_t status = 0;
        std::int32_t first = 0;
        std::int32_t second = 0;
        bool found = false;
    };
    struct Percentages {
        std::int16_t status = 0;
        std::array<double, 7> values{};
        bool found = false;
    };

    template <typename ReadFromScenario>
    std::int16_t Pair(std::map<std::int32_t, Read>& known, std::int32_t row, std::int32_t& a, std::int32_t& b,
                      ReadFromScenario read)
    {
        // Each row is read from the scenario at most once per wrapper; later calls get the stored
        // status, values and found flag.
        auto it = known.find(row);
        if (it == known.end()) {
            Read r;
            r.status = read(r.first, r.second);
            r.found = m_data.LastReadFound();
            it = known.emplace(row, r).first;
        }
        a = it->second.first;
        b = it->second.second;
        m_lastFound = it->second.found;
        return it->second.status;
    }

    IAnalysisData& m_data;
    std::int32_t m_store;
    std::map<std::int32_t, Read> m_population;
    std::map<std::int32_t, Read> m_income;
    std::map<std::int32_t, Read> m_prices;
    std::map<std::pair<std::int32_t, std::int16_t>, Percentages> m_percentages;
    bool m_lastFound = false;
};
}

std::vector<CurvePoint> clsSolve::PriceCurve(std::int32_t store, std::int32_t from, std::int32_t to, std::int32_t step)
{
    // The step must be positive and from must not come after to.
    if (step <= 0 || from > to)
        throw RunTimeError(ErrNo::InvalidProcedureCall,
                           QCoreApplication::translate(
                               "clsSolve", "Η καμπύλη ζήτησης χρειάζεται θετικό βήμα και αρχή όχι μετά το τέλος."));
    // Only stores 1 to 5 take part in the calculation.
    if (store < 1 || store > 5)
        throw MissingStore(store);
    // One wrapper serves all prices, so its remembered reads are shared by every point of the
    // curve.
    PriceOverride data(m_data, store);
    std::vector<CurvePoint> points;
    // p is 64-bit so that p += step cannot overflow when to is near the 32-bit maximum. With from
    // 10, to 25 and step 10 the points are 10, 20 and 25: after 20 the next step would pass 25, so
    // p is set to 15 and the step lands on 25.
    for (std::int64_t p = from; p <= to; p += step) {
        data.price = static_cast<std::int32_t>(p);
        const DemandBreakdown terms = Terms(Model::ItemPrice, data);
        // Each point holds the price and that store's rounded after value, taken from the whole
        // town's calculation.
        points.push_back({data.price, Rounded(terms[static_cast<std::size_t>(store - 1)].after)});
        // The last price is always a point, even when the steps pass it by.
        if (p < to && p + step > to)
            p = static_cast<std::int64_t>(to) - step;
    }
    return points;
}

std::int32_t clsSolve::Population(std::span<std::int32_t> mZ1, std::span<std::int32_t> mZ2)
{
    return Solve(Model::Population, mZ1, mZ2);
}

std::int32_t clsSolve::Income(std::span<std::int32_t> mZ1, std::span<std::int32_t> mZ2)
{
    return Solve(Model::Income, mZ1, mZ2);
}

// t 0 gives the consumer model and any other value the income model.
std::int32_t clsSolve::SuperCat(std::span<std::int32_t> mZ1, std::span<std::int32_t> mZ2, std::int16_t t)
{
    return Solve(t == 0 ? Model::SuperCatConsumers : Model::SuperCatIncome, mZ1, mZ2);
}

std::int32_t clsSolve::ItemPrice(std::span<std::int32_t> mZ1, std::span<std::int32_t> mZ2)
{
    return Solve(Model::ItemPrice, mZ1, mZ2);
}

std::int32_t clsSolve::Epoxikotita(std::span<std::int32_t> mZ1, std::span<std::int32_t> mZ2, std::int16_t mStyle)
{
    // mStyle 0 to 2 picks the season way; any other value raises InvalidProcedureCall.
    switch (mStyle) {
    case 0:
        return Solve(Model::Season0, mZ1, mZ2);
    case 1:
        return Solve(Model::Season1, mZ1, mZ2);
    case 2:
        return Solve(Model::Season2, mZ1, mZ2);
    default:
        throw RunTimeError(
            ErrNo::InvalidProcedureCall,
            QCoreApplication::translate("clsSolve", "Δεν υπάρχει τρόπος εποχικότητας με αριθμό %1.").arg(mStyle));
    }
}
