// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the scenario layer on a copy of the shipped data2000.mdb.
#include "AnalysisData.h"
#include "Connection.h"
#include "MapShape.h"
#include "clsGetColor.h"
#include "clsPopulation.h"
#include "clsSolve.h"
#include "dataEnv.h"
#include "mdlGeneral.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {
// The program's state as the analysis screen sees it: g_GetColor and the
// screen's clsPopulation with its calculation, on a private copy of the
// database.
struct Scenario {
    // The private copy of the database lives in this folder, which is removed with the Scenario.
    QTemporaryDir dir;
    std::unique_ptr<clsGetColor> colours;
    ColourScales scales;
    std::unique_ptr<clsPopulation> pop;
    std::unique_ptr<clsSolve> calc;

    // Copies the shipped database and makes the copy owner-writable, since the benchmarks write to
    // it. The program folder and g_GetColor are set before clsPopulation and clsSolve are made.
    // DefaultValues runs last.
    Scenario()
    {
        const QString file = dir.path() + QStringLiteral("/data2000.mdb");
        if (!QFile::copy(QStringLiteral(TELVOR2_SCENARIO_DB), file))
            qFatal("cannot copy the scenario database");
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        g_AppPath = dir.path() + QLatin1Char('/');
        colours = std::make_unique<clsGetColor>();
        g_GetColor = colours.get();
        scales = colours->ReadScales();
        pop = std::make_unique<clsPopulation>();
        calc = std::make_unique<clsSolve>(*pop);
        pop->DefaultValues();
    }
    // Tears down in reverse. calc goes before pop, which it was built on, and g_GetColor is
    // cleared before the object it points to is freed.
    ~Scenario()
    {
        calc.reset();
        pop.reset();
        g_GetColor = nullptr;
        colours.reset();
        ResetSharedDataEnv();
    }
};

// A function-local static, built on first use and destroyed at exit. It is shared by every
// benchmark, so state set by one, such as the season in BM_Epoxikotita or the rows written by
// DefaultValues, carries into the later ones.
Scenario& Town()
{
    static Scenario scenario;
    return scenario;
}

using Results = std::array<std::int32_t, 6>;

void BM_Population(benchmark::State& state)
{
    // Two arrays of six zeros, handed to the calculation as its pair of results.
    Results b{}, a{};
    for (auto _ : state)
        benchmark::DoNotOptimize(Town().calc->Population(b, a));
}
BENCHMARK(BM_Population)->Unit(benchmark::kMicrosecond);

void BM_Income(benchmark::State& state)
{
    Results b{}, a{};
    for (auto _ : state)
        benchmark::DoNotOptimize(Town().calc->Income(b, a));
}
BENCHMARK(BM_Income)->Unit(benchmark::kMicrosecond);

void BM_SuperCat(benchmark::State& state)
{
    Results b{}, a{};
    for (auto _ : state)
        benchmark::DoNotOptimize(Town().calc->SuperCat(b, a, 0));
}
BENCHMARK(BM_SuperCat)->Unit(benchmark::kMicrosecond);

void BM_ItemPrice(benchmark::State& state)
{
    Results b{}, a{};
    for (auto _ : state)
        benchmark::DoNotOptimize(Town().calc->ItemPrice(b, a));
}
BENCHMARK(BM_ItemPrice)->Unit(benchmark::kMicrosecond);

void BM_Epoxikotita(benchmark::State& state)
{
    Results b{}, a{};
    // Set before the timed loop. It stays set for every benchmark that runs afterwards.
    Town().pop->season.percent = 10;
    Town().pop->season.areaPercent = {5, 10, 15, 20, 25, 30, 35};
    // The style comes from the Arg values 0, 1 and 2 registered below, giving one run each.
    const auto style = static_cast<std::int16_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Town().calc->Epoxikotita(b, a, style));
}
BENCHMARK(BM_Epoxikotita)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_CirclePOS_FiveStores(benchmark::State& state)
{
    // The markers get a 10x10 shape once. The circles are filled in by CirclePOS on every pass.
    std::array<MapShape, 5> circles, markers;
    for (auto& m : markers)
        m = MapShape(0, 0, 10, 10);
    for (auto _ : state) {
        for (std::int32_t s = 1; s <= 5; ++s)
            Town().pop->CirclePOS(circles[static_cast<std::size_t>(s - 1)], markers[static_cast<std::size_t>(s - 1)],
                                  s);
        benchmark::DoNotOptimize(circles);
    }
}
BENCHMARK(BM_CirclePOS_FiveStores)->Unit(benchmark::kMicrosecond);

// What the analysis screen does after an edit: places the five circles,
// runs the calculation of the analysis once and colours the circles by share.
void BM_RecalculateCircles(benchmark::State& state)
{
    // Unlike the benchmark above, these markers keep their default-constructed shape.
    std::array<MapShape, 5> circles, markers;
    for (auto _ : state) {
        for (std::int32_t s = 1; s <= 5; ++s)
            Town().pop->CirclePOS(circles[static_cast<std::size_t>(s - 1)], markers[static_cast<std::size_t>(s - 1)],
                                  s);
        // One full analysis by population over the current scenario. Its shares give the colour of
        // each circle.
        const DemandResult result = Compute(*Town().pop, DemandModel::Population);
        for (std::size_t i = 0; i < 5; ++i) {
            // GetCircleColor also hands back the components through R, G and B. Only the colour it
            // returns is used.
            std::int32_t R = 0, G = 0, B = 0;
            circles[i].SetFillColor(Town().scales.GetCircleColor(result.shares[i], R, G, B));
        }
        benchmark::DoNotOptimize(circles);
    }
}
BENCHMARK(BM_RecalculateCircles)->Unit(benchmark::kMicrosecond);

// Every write is durable at once, so this one is bound by the disk.
void BM_DefaultValues(benchmark::State& state)
{
    for (auto _ : state)
        Town().pop->DefaultValues();
}
BENCHMARK(BM_DefaultValues)->Unit(benchmark::kMillisecond);
}

// Benchmark flags are parsed after the Qt application is made. An argument neither of them knows
// ends the program with 1 before anything runs.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
