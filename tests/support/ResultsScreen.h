// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Loads the results screen afresh with what the flow hands it when the pupil
// asks for the results: the analysis' choice and data, and the changes tried
// on the analysis screen (none unless given).
#include "AnalysisChoice.h"
#include "Form.h"
#include "frmSolve.h"

inline frmSolve& LoadResultsFor(const AnalysisChoice& choice, IAnalysisData& data,
                                const ExperimentList* experiments = nullptr)
{
    auto& results = Form::Get<frmSolve>();
    results.m_Choice = choice;
    results.m_Data = &data;
    results.m_Experiments = experiments;
    results.Unload();
    results.Load();
    return results;
}
