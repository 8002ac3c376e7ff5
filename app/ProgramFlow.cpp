// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramFlow.h"
#include "AnalysisChoice.h"
#include "ScreenFlow.h"
#include "frmAnalyze.h"
#include "frmHelp.h"
#include "frmMain.h"
#include "frmMap.h"
#include "frmSolve.h"
#include "mdlMAIN.h"

namespace {
// Opens a screen modally; one that fails to load is unloaded again and its
// error goes on to the screen that asked, which tells the pupil.
void ShowModal(Form& screen)
{
    try {
        screen.Load();
        screen.Show(1);
    } catch (...) {
        if (screen.IsLoaded())
            screen.Unload();
        throw;
    }
}

class ProgramFlow final : public ScreenFlow {
public:
    void Started() override { Form::Get<frmMain>().Show(0); }

    void HomeRequested() override { Form::Get<frmMain>().Show(0); }

    void MapRequested() override
    {
        auto& map = Form::Get<frmMap>();
        map.Load();
        map.Show(0);
    }

    void HelpRequested(const QString& page) override
    {
        auto& help = Form::Get<frmHelp>();
        help.FileName = page;
        help.Show(1);
    }

    void AnalysisChosen(const AnalysisChoice& choice) override
    {
        auto& analyze = Form::Get<frmAnalyze>();
        analyze.m_Choice = choice;
        // The analysis screen covers the map screen whole, in the same
        // screen area, until it closes: the map screen's pictures are let go
        // before the analysis reads its own, and read again after it.
        auto& map = Form::Get<frmMap>();
        map.LetPicturesGo();
        try {
            ShowModal(analyze);
        } catch (...) {
            map.TakeBackPictures();
            throw;
        }
        map.TakeBackPictures();
    }

    void ResultsRequested(const AnalysisChoice& choice, IAnalysisData& data, const ExperimentList& experiments) override
    {
        auto& results = Form::Get<frmSolve>();
        results.m_Choice = choice;
        results.m_Data = &data;
        results.m_Experiments = &experiments;
        ShowModal(results);
    }
};
}

void InstallProgramFlow()
{
    static ProgramFlow flow;
    SetFlow(&flow);
}

void Main()
{
    InstallProgramFlow();
    StartUp(frmMain::PictureFile());
    Flow().Started();
}
