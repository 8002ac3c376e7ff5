// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The demand calculation: for each of the five stores, what it serves before
// and after the pupil's change (consumers, or income), weighted by the share
// of each neighbourhood the store serves. It is handed the scenario it reads
// (the analysis screen's data-access object, or a test's own data).
//
// Every calculation fills mZ1 (before) and mZ2 (after) at index s - 1 for
// store s, returns the total after the change and keeps it in TotalZitisi.
// A result outside 32 bits raises RunTimeError 6, a zero initial price or a
// zero income total RunTimeError 11, a missing neighbourhood or store a
// RunTimeError naming it; an array too short for store s raises
// RunTimeError 9 at that store. The descriptions are plain Greek, since the
// screens show them to the pupil.
//
// A price at twice the initial price or more serves nobody: the served
// amount scales with 1 + f, and that factor never goes below 0.
#include "AnalysisData.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The calculations there are, one per parameter the pupil analyses (store
// category counted as consumers or as income, seasonality in three ways).
enum class DemandModel { Population, Income, SuperCatConsumers, SuperCatIncome, ItemPrice, Season0, Season1, Season2 };

// The model the results screen runs for the analysed parameter (0 population,
// 1 income, 2 store category, 3 price, 4 seasonality), the question's answer
// for a store category (0 consumers, otherwise income) and the seasonality
// option; nothing for a parameter that has no calculation.
std::optional<DemandModel> ModelFor(int parameter, int answer, int seasonOption);
// Whether the model counts income rather than consumers.
bool CountsIncome(DemandModel model);

// The seasonal rule: a neighbourhood's population with the seasonal change
// of the given way (0, 1 or 2, as Seasonality::option) added. Way 0 adds
// season.percent per cent, way 2 the neighbourhood's own season.areaPercent
// (area is its index, Γ1 at 0), way 1 incomeShare of it as a fraction (the
// neighbourhood's initial income over the total of the current incomes);
// any other way adds nothing. Both the calculation and the analysis map
// use it, so the map shows the population the calculation counts.
double SeasonalPopulation(int way, const Seasonality& season, std::size_t area, double population, double incomeShare);

// One neighbourhood's part in what a store serves: the terms added to the
// store's before and after sums. A neighbourhood the store serves neither
// before nor after adds nothing and is not served.
struct DemandTerm {
    bool served = false;
    double before = 0.0;
    double after = 0.0;
};

// One store's terms, neighbourhood n at index n - 1, and its sums: before and
// after are the sums of the terms in neighbourhood order, which the results
// table shows rounded.
struct StoreDemand {
    std::array<DemandTerm, 7> terms{};
    double before = 0.0;
    double after = 0.0;
};

// The five stores, store s at index s - 1.
using DemandBreakdown = std::array<StoreDemand, 5>;

// One point of a demand curve: the price, and the consumers served at it as
// the results table would show them.
struct CurvePoint {
    std::int32_t price = 0;
    std::int32_t served = 0;
};

// Each store's share of the served total in percent (rounded, halves to
// even), by which the service circles are coloured; store s at index s - 1.
// A store whose served amount is negative counts as serving nobody: its share
// is 0 and its amount is taken back out of the total, so the other stores
// keep the shares of what is really served. With nothing served in total
// every share is 0.
std::array<std::int32_t, 5> ServedShares(const std::array<std::int32_t, 6>& served, std::int32_t total);

// What one calculation gives for one state of the scenario: every store's
// terms by neighbourhood, what each serves before and after the change
// (rounded, as the results table shows them; index 5 is never written), the
// total after the change and each store's share of it. The analysis screen
// computes once per change and draws its circles, cards and experiments
// from the one result; the results screen computes once per opening.
struct DemandResult {
    DemandModel model = DemandModel::Population;
    DemandBreakdown terms{};
    std::array<std::int32_t, 6> before{};
    std::array<std::int32_t, 6> after{};
    std::int32_t total = 0;
    std::array<std::int32_t, 5> shares{};
};

// Runs the calculation of model over data once; raises what clsSolve's
// calculations raise.
DemandResult Compute(IAnalysisData& data, DemandModel model);

// How many times the calculation has run over a scenario in this process:
// Compute, Solve (and the five calculations) and Breakdown each count one;
// the prices of a demand curve do not. Tests read it to see that one change
// computes once.
std::uint64_t CalculationRuns();

class clsSolve {
public:
    // The calculation over data, which must outlive it.
    explicit clsSolve(IAnalysisData& data) : m_data(data) {}

    std::int32_t TotalZitisi = 0;

    std::int32_t Population(std::span<std::int32_t> mZ1, std::span<std::int32_t> mZ2);
    std::int32_t Income(std::span<std::int32_t> mZ1, std::span<std::int32_t> mZ2);
    // t: 0 consumers, any other value income.
    std::int32_t SuperCat(std::span<std::int32_t> mZ1, std::span<std::int32_t> mZ2, std::int16_t t);
    std::int32_t ItemPrice(std::span<std::int32_t> mZ1, std::span<std::int32_t> mZ2);
    // mStyle: 0 uniform change by the data's season.percent, 1 in
    // proportion to income, 2 per neighbourhood by season.areaPercent.
    std::int32_t Epoxikotita(std::span<std::int32_t> mZ1, std::span<std::int32_t> mZ2, std::int16_t mStyle);

    // Any model into the two arrays, as the five calculations above do.
    std::int32_t Solve(DemandModel model, std::span<std::int32_t> mZ1, std::span<std::int32_t> mZ2);

    // Every store's terms per neighbourhood for a model: the sums the
    // calculations above round into their arrays.
    DemandBreakdown Breakdown(DemandModel model);

    // The consumers store s serves under the price model when its current
    // price is each of from, from + step, ... up to to (and to itself), the
    // other values as the data holds them. Nothing is written.
    // step must be positive and from not above to (RunTimeError 5 else).
    std::vector<CurvePoint> PriceCurve(std::int32_t store, std::int32_t from, std::int32_t to, std::int32_t step);

private:
    using Model = DemandModel;
    IAnalysisData& m_data;
    // The calculation itself over data, counted by none of the above.
    DemandBreakdown Terms(DemandModel model, IAnalysisData& data);
    void ReadPercentages(IAnalysisData& data, std::int32_t store, std::int16_t cat, std::array<double, 7>& perc);
    void ReadValues(IAnalysisData& data, bool income, std::int32_t area);

    // Working state of the store being calculated.
    std::array<double, 7> m_perc0{}; // initial category
    std::array<double, 7> m_perc1{}; // current category (SuperCat)
    double m_before = 0.0;
    double m_after = 0.0;
    std::int32_t m_value1 = 0; // last values read for a neighbourhood or store
    std::int32_t m_value2 = 0;
};
