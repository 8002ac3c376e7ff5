#pragma once
// The demand calculation: for each of the five stores, what it serves before
// and after the pupil's change (consumers, or income), weighted by the share
// of each neighbourhood the store serves. It reads the scenario through the
// analysis screen's data-access object (AnalysisData()).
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
#include <array>
#include <cstdint>
#include <span>

class IAnalysisData;

// Each store's share of the served total in percent (rounded, halves to
// even), by which the service circles are coloured; store s at index s - 1.
// A store whose served amount is negative counts as serving nobody: its share
// is 0 and its amount is taken back out of the total, so the other stores
// keep the shares of what is really served. With nothing served in total
// every share is 0.
std::array<std::int32_t, 5> ServedShares(const std::array<std::int32_t, 6>& served, std::int32_t total);

class clsSolve {
public:
    clsSolve() = default;

    std::int32_t TotalZitisi = 0;

    std::int32_t Population(std::span<std::int32_t> mZ1, std::span<std::int32_t> mZ2);
    std::int32_t Income(std::span<std::int32_t> mZ1, std::span<std::int32_t> mZ2);
    // t: 0 consumers, any other value income.
    std::int32_t SuperCat(std::span<std::int32_t> mZ1, std::span<std::int32_t> mZ2, std::int16_t t);
    std::int32_t ItemPrice(std::span<std::int32_t> mZ1, std::span<std::int32_t> mZ2);
    // mStyle: 0 uniform change g_SeasonPerc, 1 in proportion to income,
    // 2 per neighbourhood g_AreaSeasonPerc.
    std::int32_t Epoxikotita(std::span<std::int32_t> mZ1, std::span<std::int32_t> mZ2, std::int16_t mStyle);

private:
    enum class Model { Population, Income, SuperCatConsumers, SuperCatIncome, ItemPrice, Season0, Season1, Season2 };
    std::int32_t Run(Model model, std::span<std::int32_t> mZ1, std::span<std::int32_t> mZ2);
    void ReadPercentages(IAnalysisData& data, std::int32_t store, std::int16_t cat, std::array<double, 7>& perc);
    void ReadValues(IAnalysisData& data, bool income, std::int32_t area);

    // Working state of the store being calculated.
    std::array<double, 7> m_perc0{};   // initial category
    std::array<double, 7> m_perc1{};   // current category (SuperCat)
    double m_before = 0.0;
    double m_after = 0.0;
    std::int32_t m_value1 = 0;         // last values read for a neighbourhood or store
    std::int32_t m_value2 = 0;
};
