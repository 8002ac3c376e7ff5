// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reports happened; the application's flow (app/) decides
// which screen comes next and hands it what it needs. A screen never opens
// a screen of another folder itself, so the screen folders do not include
// one another.
#include "Experiments.h"

#include <QString>

struct AnalysisChoice;
class IAnalysisData;

class ScreenFlow {
public:
    virtual ~ScreenFlow() = default;

    // Start-up is done: the first screen shows.
    virtual void Started() = 0;
    // The pupil asked for the main screen (the map's back button, the
    // toolbar's home button). The screens above it stay as they are.
    virtual void HomeRequested() = 0;
    // The main screen's town picture was clicked.
    virtual void MapRequested() = 0;
    // A help button was pressed: page is the help file to show, modally.
    virtual void HelpRequested(const QString& page) = 0;
    // The action chooser (with its question) made a choice; returns once
    // the analysis screen it opens modally has closed.
    virtual void AnalysisChosen(const AnalysisChoice& choice) = 0;
    // The analysis screen asked for its results: the choice, the scenario
    // it works on and the changes tried so far. Returns once the results
    // screen has closed; a results screen that cannot open raises the
    // RunTimeError that stopped it, and is unloaded.
    virtual void ResultsRequested(const AnalysisChoice& choice, IAnalysisData& data,
                                  const ExperimentList& experiments) = 0;
};

// The flow the screens report to. Raises RunTimeError 91 while none is set.
ScreenFlow& Flow();
// Installs the flow (the application does at start-up); nullptr removes it.
void SetFlow(ScreenFlow* flow);
