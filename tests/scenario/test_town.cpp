// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The shipped town keeps the promises its lessons rely on: stores where the
// maps draw them, level marks within reach, colour classes that tell the
// neighbourhoods apart, and category changes that show.
#include "MapShape.h"
#include "Rounding.h"
#include "ScenarioCheck.h"
#include "ScenarioFixture.h"
#include "clsGetColor.h"
#include "clsPopulation.h"
#include "clsSolve.h"

#include <QSet>

namespace {
constexpr std::array<std::int32_t, 4> kLevels = {0, 1000, 3000, 5000};
}

class Town : public ScenarioFixture {
protected:
    void SetUp() override
    {
        ScenarioFixture::SetUp();
        colours = std::make_unique<clsGetColor>();
        scales = colours->ReadScales();
        pop = std::make_unique<clsPopulation>();
    }
    void TearDown() override
    {
        pop.reset();
        colours.reset();
        ScenarioFixture::TearDown();
    }
    // Stores over the level mark of their current category.
    QList<int> Overloaded()
    {
        std::array<std::int32_t, 6> before{}, after{};
        Solver().Population(before, after);
        QList<int> over;
        for (int s = 1; s <= 5; ++s) {
            std::int32_t current = 0, initial = 0;
            pop->ReadSuper(s, current, initial);
            if (after[static_cast<std::size_t>(s - 1)] > kLevels[static_cast<std::size_t>(current)])
                over << s;
        }
        return over;
    }

    std::unique_ptr<clsGetColor> colours;
    ColourScales scales;
    std::unique_ptr<clsPopulation> pop;
    // The calculation over the fixture's scenario.
    clsSolve Solver() { return clsSolve(*pop); }
};

TEST_F(Town, PassesTheScenarioCheck)
{
    EXPECT_EQ(CheckScenarioFile(m_file), QStringList());
}

TEST_F(Town, StoresStandWhereTheMapsDrawThem)
{
    const int places[5][2] = {{330, 60}, {160, 205}, {350, 300}, {105, 330}, {235, 440}};
    for (int s = 1; s <= 5; ++s) {
        EXPECT_EQ(Value(QStringLiteral("SELECT x FROM tbl_Super WHERE code = %1").arg(s)).toInt(), places[s - 1][0]);
        EXPECT_EQ(Value(QStringLiteral("SELECT y FROM tbl_Super WHERE code = %1").arg(s)).toInt(), places[s - 1][1]);
    }
}

TEST_F(Town, HigherCategoriesServeMoreWithLargerCirclesMostlyOnTheMap)
{
    for (int s = 1; s <= 5; ++s) {
        int previousRadius = 0;
        double previousTotal = -1;
        for (int c = 1; c <= 3; ++c) {
            pop->WriteSuper(s, c);
            double p[7];
            ASSERT_EQ(pop->ReadSuperPerc(s, 2, p[0], p[1], p[2], p[3], p[4], p[5], p[6]), -1);
            double total = 0;
            for (double v : p)
                total += v;
            EXPECT_GT(total, previousTotal) << "store " << s << " category " << c;
            previousTotal = total;
            MapShape circle, marker;
            pop->CirclePOS(circle, marker, s);
            EXPECT_GT(circle.width / 2, previousRadius) << "store " << s << " category " << c;
            previousRadius = static_cast<int>(circle.width / 2);
            // At least four fifths of the circle's square lies on the 437 x 514 panel.
            const double w = std::min<double>(circle.left + circle.width, 437) - std::max<double>(circle.left, 0);
            const double h = std::min<double>(circle.top + circle.height, 514) - std::max<double>(circle.top, 0);
            EXPECT_GE(w * h, 0.8 * circle.width * circle.height) << "store " << s << " category " << c;
        }
    }
    // With every store in category 3 no neighbourhood is served more than whole.
    for (int n = 1; n <= 7; ++n)
        EXPECT_LE(
            Value(QStringLiteral("SELECT SUM(prec%1) FROM tbl_SuperCategories WHERE categcode = 3").arg(n)).toDouble(),
            100.0)
            << "neighbourhood " << n;
}

TEST_F(Town, ColourClassesTellTheNeighbourhoodsApart)
{
    QSet<std::int32_t> population, income;
    for (int n = 1; n <= 7; ++n) {
        std::int32_t a = 0, b = 0, R = 0, G = 0, B = 0;
        pop->ReadPopulation(n, a, b);
        const std::int32_t pc = colours->GetColor(b, R, G, B);
        EXPECT_NE(pc, -1) << "neighbourhood " << n;
        population << pc;
        pop->ReadIncome(n, a, b);
        const std::int32_t ic = colours->GetColorIncome(b, R, G, B);
        EXPECT_NE(ic, -1) << "neighbourhood " << n;
        income << ic;
    }
    EXPECT_GE(population.size(), 6);
    EXPECT_GE(income.size(), 6);
}

TEST_F(Town, GrowthPushesStoresOverTheirLevelMarks)
{
    EXPECT_EQ(Overloaded(), QList<int>());
    const struct {
        int neighbourhood;
        std::int32_t population;
        QList<int> over;
    } cases[] = {{4, 7480, {4}}, {7, 8100, {4, 5}}, {4, 6800, {5}}}; // one change after another
    for (const auto& c : cases) {
        pop->WritePopulation(c.neighbourhood, c.population);
        EXPECT_EQ(Overloaded(), c.over) << "neighbourhood " << c.neighbourhood << " at " << c.population;
    }
    pop->DefaultValues();
    // A uniform seasonal rise of 10 % overloads the two stores nearest their marks.
    pop->season.percent = 10;
    std::array<std::int32_t, 6> before{}, after{};
    Solver().Epoxikotita(before, after, 0);
    EXPECT_GT(after[3], 1000);
    EXPECT_GT(after[4], 3000);
    EXPECT_LT(after[0], 3000);
}

TEST_F(Town, ACategoryChangeMovesTheShares)
{
    std::int32_t R = 0, G = 0, B = 0;
    const std::int32_t small = scales.GetCircleColor(Compute(*pop, DemandModel::SuperCatConsumers).shares[1], R, G, B);
    pop->WriteSuper(2, 3);
    std::array<std::int32_t, 6> before{}, after{};
    const std::int32_t total = Solver().SuperCat(before, after, 0);
    EXPECT_EQ(before[1], 852);
    EXPECT_EQ(after[1], 4926);
    // From under a tenth of all consumers served to over a third.
    EXPECT_LT(before[1] * 10, 9907);
    EXPECT_GT(after[1] * 3, total);
    EXPECT_NE(colours->GetCircleColor(RoundToLong(after[1] * 100.0 / total), R, G, B), small);
}
