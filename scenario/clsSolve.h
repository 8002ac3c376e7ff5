#pragma once
// The demand calculation: for each of the five stores, what it serves before
// and after the pupil's change (consumers, or income), weighted by the share
// of each neighbourhood the store serves. It reads the scenario through the
// analysis screen's data-access object (AnalysisData()).
//
// Every calculation fills mZ1 (before) and mZ2 (after) at index s - 1 for
// store s, returns the total after the change and keeps it in TotalZitisi.
// A result outside 32 bits raises RunTimeError 6, a zero initial price or a
// zero income total RunTimeError 11, a missing row or empty field a
// RunTimeError naming table and row; an array too short for store s raises
// RunTimeError 9 at that store.
#include <array>
#include <cstdint>
#include <span>

class IAnalysisData;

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
