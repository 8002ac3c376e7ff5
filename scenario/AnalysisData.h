// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The scenario data as the demand calculation reads it: the data-access
// object the analysis screen works on (its member clsPop), handed to each
// calculation (clsSolve) it runs, so the calculation can run, and be
// tested, without any window and without a shared variable.
#include <array>
#include <cstdint>

// The seasonal change the pupil set in a seasonality analysis: the way
// (0 uniform, 1 in proportion to income, 2 per neighbourhood), the uniform
// percentage, and each neighbourhood's own percentage (Γ1 at index 0).
struct Seasonality {
    std::int16_t option = 0;
    double percent = 0.0;
    std::array<double, 7> areaPercent{};
};

class IAnalysisData {
public:
    virtual ~IAnalysisData() = default;
    // Status codes: -2 no rows, -1 done, 0 row not found (see clsPopulation).
    virtual std::int16_t ReadPopulation(std::int32_t m_Area, std::int32_t& m_popold, std::int32_t& m_popnew) = 0;
    virtual std::int16_t ReadIncome(std::int32_t m_Area, std::int32_t& m_incold, std::int32_t& m_incnew) = 0;
    virtual std::int16_t ReadSuperPerc(std::int32_t m_super, std::int16_t cat, double& m_perc1, double& m_perc2,
                                       double& m_perc3, double& m_perc4, double& m_perc5, double& m_perc6,
                                       double& m_perc7) = 0;
    virtual std::int16_t ReadPrice(std::int32_t m_Area, std::int32_t& m_pr1, std::int32_t& m_pr2) = 0;
    // Whether the last ReadPopulation, ReadIncome or ReadPrice found its row
    // (they report a missing row as done, with zeros). The calculation
    // refuses to count a neighbourhood or store that is not in the file.
    virtual bool LastReadFound() const = 0;

    // The seasonal change under analysis; none unless the analysis sets it.
    Seasonality season;
};
