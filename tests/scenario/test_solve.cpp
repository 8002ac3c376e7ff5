// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The demand calculation: worked examples on a small in-memory scenario,
// rounding, errors reported instead of wrapped numbers, and every model on
// the shipped town.
#include "ScenarioErrors.h"
#include "ScenarioFixture.h"
#include "clsPopulation.h"
#include "clsSolve.h"
#include "Rounding.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {
// A scenario held in memory, read the way the calculation reads the
// analysis screen's data-access object.
class FakeScenario : public IAnalysisData {
public:
    std::array<std::int32_t, 7> pop1{}, pop2{}, inc1{}, inc2{};
    std::array<std::int32_t, 5> pr1{100, 100, 100, 100, 100}, pr2{100, 100, 100, 100, 100};
    std::array<std::array<double, 7>, 5> perc0{}, perc1{}; // initial and current category
    int neighbourhoods = 7;
    int stores = 5;
    bool found = false;

    std::int16_t ReadPopulation(std::int32_t n, std::int32_t& a, std::int32_t& b) override
    {
        return Read(n, neighbourhoods, pop1, pop2, a, b);
    }
    std::int16_t ReadIncome(std::int32_t n, std::int32_t& a, std::int32_t& b) override
    {
        return Read(n, neighbourhoods, inc1, inc2, a, b);
    }
    std::int16_t ReadPrice(std::int32_t s, std::int32_t& a, std::int32_t& b) override
    {
        return Read(s, stores, pr1, pr2, a, b);
    }
    std::int16_t ReadSuperPerc(std::int32_t s, std::int16_t cat, double& p1, double& p2, double& p3, double& p4,
                               double& p5, double& p6, double& p7) override
    {
        if (s < 1 || s > stores)
            return 0;
        const auto& p = (cat == 1 ? perc0 : perc1)[static_cast<std::size_t>(s - 1)];
        p1 = p[0], p2 = p[1], p3 = p[2], p4 = p[3], p5 = p[4], p6 = p[5], p7 = p[6];
        return -1;
    }
    bool LastReadFound() const override { return found; }

    // Store s serves neighbourhood n with percentage v in both categories.
    void Serve(int s, int n, double v)
    {
        perc0[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(n - 1)] = v;
        perc1[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(n - 1)] = v;
    }
    void Population(int n, std::int32_t initial, std::int32_t current)
    {
        pop1[static_cast<std::size_t>(n - 1)] = initial;
        pop2[static_cast<std::size_t>(n - 1)] = current;
    }
    void Income(int n, std::int32_t initial, std::int32_t current)
    {
        inc1[static_cast<std::size_t>(n - 1)] = initial;
        inc2[static_cast<std::size_t>(n - 1)] = current;
    }

private:
    template <std::size_t N>
    std::int16_t Read(std::int32_t k, int count, const std::array<std::int32_t, N>& v1,
                      const std::array<std::int32_t, N>& v2, std::int32_t& a, std::int32_t& b)
    {
        found = k >= 1 && k <= count;
        a = found ? v1[static_cast<std::size_t>(k - 1)] : 0;
        b = found ? v2[static_cast<std::size_t>(k - 1)] : 0;
        return -1;
    }
};

using Results = std::array<std::int32_t, 6>;
}

class Calculation : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGeneralState();
        before.fill(-777);
        after.fill(-777);
        // Every neighbourhood has some income unless a test says otherwise.
        for (int n = 1; n <= 7; ++n)
            data.Income(n, 100, 100);
    }
    FakeScenario data;
    clsSolve solve{data};
    Results before{}, after{};
};

TEST_F(Calculation, HalvesRoundToEvenPerStoreAndInTheRunningTotal)
{
    data.Serve(1, 1, 50);
    data.Population(1, 1001, 1003);
    EXPECT_EQ(solve.Population(before, after), 502);
    EXPECT_EQ(before[0], 500); // 500.5
    EXPECT_EQ(after[0], 502); // 501.5

    // Running total: A = 2.5 then 1.0 gives 2 then 3; A = 1.5 then 2.5
    // gives 2 then 4 (4.5 to the even 4), while the stores' entries add to 4.
    const struct {
        std::int32_t first, second, total;
    } cases[] = {{5, 1, 3}, {3, 5, 4}};
    for (const auto& c : cases) {
        FakeScenario d;
        d.Serve(1, 1, 50);
        d.Serve(2, 2, c.second == 1 ? 100 : 50);
        d.Population(1, c.first, c.first);
        d.Population(2, c.second, c.second);
        clsSolve onD(d);
        EXPECT_EQ(onD.Population(before, after), c.total);
        EXPECT_EQ(onD.TotalZitisi, c.total);
    }
    // The total can differ from the sum of the stores' entries: A = 1.0 then
    // A = 2.5 gives entries 1 and 2 (2.5 to the even 2) but a total of 4
    // (1 + 2.5 = 3.5 to the even 4).
    FakeScenario d;
    d.Serve(1, 1, 100);
    d.Serve(2, 2, 50);
    d.Population(1, 1, 1);
    d.Population(2, 5, 5);
    EXPECT_EQ(clsSolve(d).Population(before, after), 4);
    EXPECT_EQ(after[0], 1);
    EXPECT_EQ(after[1], 2);
}

TEST_F(Calculation, StoreServingNobodyGetsZeroInEveryModel)
{
    data.Serve(1, 1, 40);
    data.Population(1, 1000, 2000);
    data.Income(1, 300, 500);
    data.season.percent = 25;
    data.season.areaPercent.fill(10);
    const std::function<void()> models[] = {
        [&] { solve.Population(before, after); },     [&] { solve.Income(before, after); },
        [&] { solve.SuperCat(before, after, 0); },    [&] { solve.SuperCat(before, after, 1); },
        [&] { solve.ItemPrice(before, after); },      [&] { solve.Epoxikotita(before, after, 0); },
        [&] { solve.Epoxikotita(before, after, 1); }, [&] { solve.Epoxikotita(before, after, 2); },
    };
    int i = 0;
    for (const auto& run : models) {
        before.fill(-777);
        after.fill(-777);
        run();
        for (std::size_t s = 1; s < 5; ++s) {
            EXPECT_EQ(before[s], 0) << "model " << i << " store " << s + 1;
            EXPECT_EQ(after[s], 0) << "model " << i << " store " << s + 1;
        }
        EXPECT_GT(after[0], 0) << "model " << i;
        EXPECT_EQ(before[5], -777) << "model " << i << ": entry 5 is not the calculation's";
        EXPECT_EQ(after[5], -777) << "model " << i;
        ++i;
    }
}

TEST_F(Calculation, PriceChangeScalesTheConsumers)
{
    data.Serve(2, 3, 50);
    data.Population(3, 1000, 1000); // before-value 500
    const struct {
        std::int32_t price;
        std::int32_t expected;
    } cases[] = {{120, 400},
                 {80, 600},
                 {100, 500},
                 {199, 5},
                 // Twice the initial price or more serves nobody, never fewer.
                 {200, 0},
                 {300, 0},
                 {1000000, 0}};
    for (const auto& c : cases) {
        data.pr2[1] = c.price;
        solve.ItemPrice(before, after);
        EXPECT_EQ(before[1], 500);
        EXPECT_EQ(after[1], c.expected) << "price " << c.price;
    }
}

TEST_F(Calculation, SeasonalChangeThreeWays)
{
    data.Serve(1, 1, 100);
    data.Serve(1, 2, 50);
    data.Population(1, 600, 600);
    data.Population(2, 800, 800); // before-value 600 + 400 = 1000
    // Uniform 10 %: 1100.
    data.season.percent = 10;
    EXPECT_EQ(solve.Epoxikotita(before, after, 0), 1100);
    EXPECT_EQ(before[0], 1000);
    EXPECT_EQ(after[0], 1100);

    // In proportion to income: Γ1 holds a fifth of the total income and
    // grows by 20 %, Γ2 a tenth and grows by 10 %.
    const std::int32_t incomes[] = {180, 90, 130, 100, 100, 100, 200}; // total 900
    for (int n = 1; n <= 7; ++n)
        data.Income(n, incomes[n - 1], incomes[n - 1]);
    solve.Epoxikotita(before, after, 1);
    EXPECT_EQ(after[0], 720 + 440);
    // The share is the initial income over the total of the current ones:
    // Γ1 initially 270 of a current total of 900 grows by 30 %.
    data.Income(1, 270, 180);
    solve.Epoxikotita(before, after, 1);
    EXPECT_EQ(after[0], 780 + 440);

    // Each neighbourhood by its own percentage.
    data.season.areaPercent = {50, -25, 0, 0, 0, 0, 0};
    solve.Epoxikotita(before, after, 2);
    EXPECT_EQ(after[0], 900 + 300);

    EXPECT_EQ(ErrorOf([&] { solve.Epoxikotita(before, after, 3); }).Number(), ErrNo::InvalidProcedureCall);
}

TEST_F(Calculation, CategoryChangeReweightsTheInitialValues)
{
    data.Population(1, 1000, 5000); // the current population plays no part
    data.Income(1, 400, 900);
    data.perc0[0][0] = 10;
    data.perc1[0][0] = 30;
    data.Serve(2, 1, 20); // same category before and after
    EXPECT_EQ(solve.SuperCat(before, after, 0), 300 + 200);
    EXPECT_EQ(before[0], 100);
    EXPECT_EQ(after[0], 300);
    EXPECT_EQ(before[1], after[1]);
    solve.SuperCat(before, after, 1);
    EXPECT_EQ(before[0], 40);
    EXPECT_EQ(after[0], 120);
    // A neighbourhood the store no longer serves drops out of A only.
    data.perc1[0][0] = 0;
    solve.SuperCat(before, after, 5); // any non-zero answer counts income
    EXPECT_EQ(before[0], 40);
    EXPECT_EQ(after[0], 0);
}

TEST_F(Calculation, ResultsOutside32BitsAreOverflowErrors)
{
    const struct {
        const char* what;
        std::function<void()> arrange;
        std::function<void()> run;
    } cases[] = {
        {"huge populations in one store",
         [&] {
             data.Serve(1, 1, 100);
             data.Serve(1, 2, 100);
             data.Population(1, 2000000000, 2000000000);
             data.Population(2, 2000000000, 2000000000);
         },
         [&] { solve.Population(before, after); }},
        {"running total past 32 bits",
         [&] {
             for (int s = 1; s <= 5; ++s)
                 data.Serve(s, 1, 100);
             data.Population(1, 1000000000, 1000000000);
         },
         [&] { solve.Population(before, after); }},
        {"seasonal percentage 1e300",
         [&] {
             data.Serve(1, 1, 10);
             data.Population(1, 1000, 1000);
             data.season.percent = 1e300;
         },
         [&] { solve.Epoxikotita(before, after, 0); }},
        {"seasonal percentages that cancel to NaN",
         [&] {
             data.Serve(1, 1, 10);
             data.Serve(1, 2, 10);
             data.Population(1, 1000, 1000);
             data.Population(2, 1000, 1000);
             data.season.areaPercent = {1e308, -1e308, 0, 0, 0, 0, 0};
         },
         [&] { solve.Epoxikotita(before, after, 2); }},
        {"price difference past 32 bits",
         [&] {
             data.Serve(1, 1, 10);
             data.pr1[0] = 2000000000;
             data.pr2[0] = -2000000000;
         },
         [&] { solve.ItemPrice(before, after); }},
        {"income total past 32 bits",
         [&] {
             data.Income(1, 2000000000, 2000000000);
             data.Income(2, 2000000000, 2000000000);
         },
         [&] { solve.Epoxikotita(before, after, 1); }},
    };
    for (const auto& c : cases) {
        data = FakeScenario();
        for (int n = 1; n <= 7; ++n)
            data.Income(n, 100, 100);
        ResetGeneralState();
        c.arrange();
        solve.TotalZitisi = 12345;
        EXPECT_EQ(ErrorOf(c.run).Number(), ErrNo::Overflow) << c.what;
        EXPECT_EQ(solve.TotalZitisi, 12345) << c.what << ": no total from a failed calculation";
    }
}

TEST_F(Calculation, DivisionsByZeroAreReported)
{
    data.Serve(1, 1, 10);
    data.Population(1, 1000, 1000);
    data.pr1[2] = 0; // a store whose price plays no part still divides
    EXPECT_EQ(ErrorOf([&] { solve.ItemPrice(before, after); }).Number(), ErrNo::DivisionByZero);
    data.pr2[2] = 0;
    EXPECT_EQ(ErrorOf([&] { solve.ItemPrice(before, after); }).Number(), ErrNo::DivisionByZero);

    for (int n = 1; n <= 7; ++n)
        data.Income(n, 100, 0);
    EXPECT_EQ(ErrorOf([&] { solve.Epoxikotita(before, after, 1); }).Number(), ErrNo::DivisionByZero);
    // The other models do not divide by the incomes.
    EXPECT_NO_THROW(solve.Epoxikotita(before, after, 0));
}

TEST_F(Calculation, ArraysTooShortAndMissingDataAreErrors)
{
    data.Serve(4, 1, 10);
    data.Population(1, 1000, 1000);
    std::array<std::int32_t, 3> shortBefore{}, shortAfter{};
    const RunTimeError e = ErrorOf([&] { solve.Population(shortBefore, shortAfter); });
    EXPECT_EQ(e.Number(), ErrNo::SubscriptOutOfRange);
    EXPECT_NE(e.Description().indexOf("Π4"), -1) << Text(e);

    data.neighbourhoods = 6;
    RunTimeError missing = ErrorOf([&] { solve.Income(before, after); });
    EXPECT_EQ(missing.Number(), ScenarioErr::MissingRow);
    EXPECT_NE(missing.Description().indexOf("γειτονιά Γ7"), -1) << Text(missing);

    data.neighbourhoods = 7;
    data.stores = 4;
    missing = ErrorOf([&] { solve.Population(before, after); });
    EXPECT_NE(missing.Description().indexOf("πολυκατάστημα Π5"), -1) << Text(missing);
}

// The per-neighbourhood terms are what the results table is made of: their
// sums, rounded, are the table's figures in every model, and a store that
// serves no neighbourhood has no terms at all.
TEST_F(Calculation, BreakdownAddsUpToTheTableInEveryModel)
{
    data.Serve(1, 1, 50);
    data.Population(1, 1001, 1003);
    data.Income(1, 333, 471);
    data.Serve(1, 4, 12.5);
    data.Population(4, 2400, 1900);
    data.Income(4, 250, 210);
    data.perc1[0][5] = 30; // in its current category store 1 also serves Γ6
    data.Population(6, 900, 900);
    data.Serve(2, 2, 35);
    data.Serve(2, 3, 65);
    data.Population(2, 1234, 1500);
    data.Population(3, 777, 700);
    data.perc1[1][1] = 0; // and store 2 no longer serves Γ2
    data.Serve(3, 7, 100);
    data.Population(7, 3001, 2999);
    data.Serve(4, 5, 40);
    data.Population(5, 1500, 1500);
    data.pr2 = {90, 135, 100, 199, 100};
    // Store 5 serves no neighbourhood.
    data.season.percent = 12.5;
    data.season.areaPercent = {10, -20, 5, 0, 33, 0, 7};

    const DemandModel models[] = {DemandModel::Population,     DemandModel::Income,    DemandModel::SuperCatConsumers,
                                  DemandModel::SuperCatIncome, DemandModel::ItemPrice, DemandModel::Season0,
                                  DemandModel::Season1,        DemandModel::Season2};
    for (const DemandModel model : models) {
        const int m = static_cast<int>(model);
        const DemandBreakdown terms = solve.Breakdown(model);
        solve.Solve(model, before, after);
        for (std::size_t s = 0; s < 5; ++s) {
            double b = 0.0, a = 0.0;
            for (const DemandTerm& t : terms[s].terms) {
                if (!t.served) {
                    EXPECT_EQ(t.before, 0.0) << "model " << m << " store " << s + 1;
                    EXPECT_EQ(t.after, 0.0) << "model " << m << " store " << s + 1;
                }
                b += t.before;
                a += t.after;
            }
            EXPECT_EQ(RoundToLong(b), before[s]) << "model " << m << " store " << s + 1;
            EXPECT_EQ(RoundToLong(a), after[s]) << "model " << m << " store " << s + 1;
        }
        for (const DemandTerm& t : terms[4].terms)
            EXPECT_FALSE(t.served) << "model " << m;
        EXPECT_EQ(after[4], 0) << "model " << m;
    }

    // Which neighbourhoods count, and a term worked out by hand.
    const DemandBreakdown population = solve.Breakdown(DemandModel::Population);
    EXPECT_DOUBLE_EQ(population[0].terms[0].before, 500.5);
    EXPECT_DOUBLE_EQ(population[0].terms[0].after, 501.5);
    EXPECT_TRUE(population[0].terms[3].served);
    EXPECT_FALSE(population[0].terms[5].served); // only in its current category
    const DemandBreakdown category = solve.Breakdown(DemandModel::SuperCatConsumers);
    EXPECT_TRUE(category[0].terms[5].served);
    EXPECT_DOUBLE_EQ(category[0].terms[5].before, 0.0);
    EXPECT_DOUBLE_EQ(category[0].terms[5].after, 270.0);
    EXPECT_TRUE(category[1].terms[1].served); // served before, not after
    EXPECT_DOUBLE_EQ(category[1].terms[1].after, 0.0);
}

// What a store serves as its price moves, by the price model itself: more at
// half the initial price, nobody at twice it, never rising with the price.
TEST_F(Calculation, PriceCurveFallsFromHalfToDoubleThePrice)
{
    data.Serve(2, 3, 50);
    data.Population(3, 1000, 1000); // 500 at the initial price
    data.pr1[1] = 80;
    data.pr2[1] = 120;
    const std::vector<CurvePoint> curve = solve.PriceCurve(2, 40, 160, 7);
    ASSERT_GE(curve.size(), 2u);
    EXPECT_EQ(curve.front().price, 40);
    EXPECT_EQ(curve.front().served, 750);
    EXPECT_EQ(curve.back().price, 160); // the last price, though the steps pass it by
    EXPECT_EQ(curve.back().served, 0);
    for (std::size_t i = 1; i < curve.size(); ++i) {
        EXPECT_GT(curve[i].price, curve[i - 1].price);
        EXPECT_LT(curve[i].served, curve[i - 1].served) << "at " << curve[i].price;
    }
    // At the current price the curve gives the results table's figure.
    solve.ItemPrice(before, after);
    EXPECT_EQ(solve.PriceCurve(2, 120, 120, 1).front().served, after[1]);
    EXPECT_EQ(data.pr2[1], 120) << "the curve changes no price";

    EXPECT_EQ(ErrorOf([&] { solve.PriceCurve(2, 50, 40, 1); }).Number(), ErrNo::InvalidProcedureCall);
    EXPECT_EQ(ErrorOf([&] { solve.PriceCurve(2, 40, 50, 0); }).Number(), ErrNo::InvalidProcedureCall);
    EXPECT_EQ(ErrorOf([&] { solve.PriceCurve(6, 40, 50, 1); }).Number(), ScenarioErr::MissingRow);
}

// The same calculations on the shipped town, read through clsPopulation.
class TownCalculation : public ScenarioFixture {};

TEST_F(TownCalculation, NoChangeGivesEqualBeforeAndAfterInEveryModel)
{
    clsPopulation pop;
    pop.DefaultValues();
    clsSolve solve(pop);
    const struct {
        const char* model;
        std::function<std::int32_t(Results&, Results&)> run;
    } models[] = {
        {"population", [&](Results& b, Results& a) { return solve.Population(b, a); }},
        {"income", [&](Results& b, Results& a) { return solve.Income(b, a); }},
        {"category, consumers", [&](Results& b, Results& a) { return solve.SuperCat(b, a, 0); }},
        {"category, income", [&](Results& b, Results& a) { return solve.SuperCat(b, a, 1); }},
        {"price", [&](Results& b, Results& a) { return solve.ItemPrice(b, a); }},
        {"season uniform", [&](Results& b, Results& a) { return solve.Epoxikotita(b, a, 0); }},
        {"season per neighbourhood", [&](Results& b, Results& a) { return solve.Epoxikotita(b, a, 2); }},
    };
    for (const auto& m : models) {
        Results b{}, a{};
        const std::int32_t total = m.run(b, a);
        EXPECT_EQ(b, a) << m.model;
        EXPECT_GT(total, 0) << m.model;
        EXPECT_EQ(total, solve.TotalZitisi) << m.model;
    }
}

// What a pupil reads when a calculation cannot be done: the screens show the
// number and this description, so it names the store or neighbourhood as the
// map does, in Greek, without the program's own words for tables or errors.
TEST_F(Calculation, FailuresAreDescribedInPlainGreek)
{
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    const struct {
        const char* what;
        std::function<void()> arrange;
        std::function<void()> run;
        int number;
        const char* mentions;
    } cases[] = {
        {"initial price 0", [&] { data.pr1[2] = 0; }, [&] { solve.ItemPrice(before, after); }, ErrNo::DivisionByZero,
         "Π3"},
        {"incomes add up to 0",
         [&] {
             for (int n = 1; n <= 7; ++n)
                 data.Income(n, 0, 0);
         },
         [&] { solve.Epoxikotita(before, after, 1); }, ErrNo::DivisionByZero, "εισοδήματα"},
        {"too many consumers",
         [&] {
             data.Serve(3, 1, 100);
             data.Population(1, 1, 2147483647);
             data.Serve(4, 1, 100);
         },
         [&] { solve.Population(before, after); }, ErrNo::Overflow, "πολύ μεγάλοι"},
        {"neighbourhood missing", [&] { data.neighbourhoods = 6; }, [&] { solve.Income(before, after); },
         ScenarioErr::MissingRow, "Γ7"},
        {"store missing", [&] { data.stores = 4; }, [&] { solve.Population(before, after); }, ScenarioErr::MissingRow,
         "Π5"},
        {"unknown seasonality way", [] {}, [&] { solve.Epoxikotita(before, after, 7); }, ErrNo::InvalidProcedureCall,
         "7"},
    };
    for (const auto& c : cases) {
        data = FakeScenario{};
        data.Serve(3, 1, 10);
        data.Population(1, 1000, 1000);
        for (int n = 1; n <= 7; ++n)
            data.Income(n, 100, 100);
        c.arrange();
        const RunTimeError e = ErrorOf(c.run);
        EXPECT_EQ(e.Number(), c.number) << c.what;
        EXPECT_FALSE(e.Description().contains(latin)) << c.what << ": " << Text(e);
        EXPECT_TRUE(e.Description().contains(QString::fromUtf8(c.mentions))) << c.what << ": " << Text(e);
        EXPECT_TRUE(e.Message().startsWith(QString::number(c.number) + QLatin1Char(' '))) << c.what;
    }
}

// Shares of the served total by which the service circles are coloured.
TEST(ServedShares, NegativeAmountsCountAsNobodyServed)
{
    const struct {
        const char* what;
        std::array<std::int32_t, 6> served;
        std::int32_t total;
        std::array<std::int32_t, 5> shares;
    } cases[] = {
        {"plain shares", {100, 300, 600, 0, 0, -9}, 1000, {10, 30, 60, 0, 0}},
        {"halves to even", {1, 3, 5, 191, 0, 0}, 200, {0, 2, 2, 96, 0}}, // 0.5, 1.5, 2.5, 95.5
        {"a negative store takes share 0, the others share what is served",
         {-500, 300, 700, 0, 0, 0},
         500,
         {0, 30, 70, 0, 0}},
        {"negative total from one store", {200, 200, 100, 0, -2000, 0}, -1500, {40, 40, 20, 0, 0}},
        {"nothing served", {0, 0, 0, 0, 0, 0}, 0, {0, 0, 0, 0, 0}},
        {"only negative amounts", {-10, -20, 0, 0, 0, 0}, -30, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ServedShares(c.served, c.total), c.shares) << c.what;
}
