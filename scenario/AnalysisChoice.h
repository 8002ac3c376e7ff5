// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the pupil chose to analyse: made by the action chooser (and its
// question), handed to the analysis screen and by it to the results screen
// and the explaining windows. Nothing reads it back from a shared variable.
#include "clsSolve.h"

#include <cstdint>
#include <optional>

struct AnalysisChoice {
    // The parameter: 0 population, 1 income, 2 store category, 3 product
    // price, 4 seasonality. It picks the calculation.
    std::int16_t type = 0;
    // For a store category, the question's answer: 0 the stores are counted
    // by consumers (the map shows population), 1 by income. 0 otherwise.
    std::int16_t subType = 0;

    // The parameter whose figures the results show: a store-category
    // analysis reads as a population or an income one, by the answer.
    std::int16_t ShownAs() const { return type == 2 ? subType : type; }
    // Whether the analysis screen's map shows income rather than population.
    bool MapShowsIncome() const { return type == 1 || (type == 2 && subType != 0); }
    // The calculation for this choice and the seasonality option in force;
    // nothing for a parameter that has none.
    std::optional<DemandModel> Model(int seasonOption) const { return ModelFor(type, subType, seasonOption); }

    bool operator==(const AnalysisChoice&) const = default;
};
