// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pupil's experiments on one opening of the analysis screen: each
// confirmed change, from which value to which, and what the five stores
// serve right after it (consumers or income, as the analysis counts them).
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

struct Experiment {
    QString change; // what was changed, e.g. "Πληθυσμός Γ3"
    double from = 0.0; // the value before the change
    double to = 0.0; // the value the pupil confirmed
    std::array<std::int32_t, 5> served{}; // store s at index s - 1
    std::int32_t total = 0; // the calculation's total
};

using ExperimentList = std::vector<Experiment>;
