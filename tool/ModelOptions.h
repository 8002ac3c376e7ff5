// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// MODEL [options] of telvor2-scenario's solve and breakdown: which demand
// calculation to run and the seasonality or question settings it reads.
#include "clsSolve.h"

#include <QString>
#include <QStringList>

#include <array>
#include <variant>

class IAnalysisData;

struct ModelOptions {
    DemandModel model = DemandModel::Population;
    int answer = 0;
    int option = 0;
    double perc = 0.0;
    std::array<double, 7> areaPerc{};

    // Puts the seasonality settings into the data the calculation is handed.
    void Apply(IAnalysisData& data) const;
};

// args: MODEL followed by its options. The options, or a message saying what
// is wrong with them.
std::variant<ModelOptions, QString> ParseModelOptions(const QStringList& args);

// The lines of --help that describe MODEL and its options.
extern const char* const kModelHelp;
