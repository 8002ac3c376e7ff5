// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Opens the analysis screen for a choice the way a pupil does, on the program
// ProgramFixture started: a click on the town picture of the main screen
// (unless the map screen is up already), on the map screen's «Ανάλυση», on
// the chooser's button for the parameter and, for a store category, on the
// question's answer. What the analysis screen is handed is therefore what
// the chooser hands it. The screen opens modally, as in the program: body
// runs while it is open; afterwards «Επιστροφή» closes it unless body has
// closed it. Returns whether the screen opened (a test failure otherwise).
#include "AnalysisChoice.h"
#include "Button.h"
#include "Form.h"
#include "HotSpot.h"
#include "frmAnalyze.h"
#include "frmChooseAction.h"
#include "frmMain.h"
#include "frmMap.h"
#include "frmQuestion1.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

// A left click in the middle of a control, as the pupil's mouse gives it.
inline void ClickOn(QWidget* control)
{
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

inline bool OpenAnalysis(const AnalysisChoice& choice, const std::function<void(frmAnalyze&)>& body)
{
    auto& map = Form::Get<frmMap>();
    if (!map.IsLoaded()) {
        auto& main = Form::Get<frmMain>();
        if (!main.IsLoaded()) {
            ADD_FAILURE() << "neither the main nor the map screen is open";
            return false;
        }
        ClickOn(main.Image1);
        if (!map.IsLoaded()) {
            ADD_FAILURE() << "the town picture did not open the map screen";
            return false;
        }
    }
    map.Window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(map.Window()));
    ClickOn(map.btnAnalyse);
    auto& chooser = Form::Get<frmChooseAction>();
    if (!chooser.IsLoaded()) {
        ADD_FAILURE() << "«Ανάλυση» did not open the action chooser";
        return false;
    }
    EXPECT_TRUE(QTest::qWaitForWindowActive(chooser.Window()));

    // The chooser's click returns only when the analysis screen has closed:
    // the question and the screen are answered from the event loop.
    bool opened = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto& question = Form::Get<frmQuestion1>();
        if (question.IsModalRunning() && QApplication::activeModalWidget() == question.Window()) {
            ClickOn(question.btnAn[static_cast<std::size_t>(choice.subType)]);
            return;
        }
        auto& analyze = Form::Get<frmAnalyze>();
        if (!analyze.IsModalRunning() || QApplication::activeModalWidget() != analyze.Window())
            return;
        poll.stop();
        opened = true;
        analyze.Window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(analyze.Window()));
        body(analyze);
        if (analyze.IsLoaded())
            ClickOn(analyze.btnBack);
    });
    poll.start();
    ClickOn(chooser.btnEpiloges[static_cast<std::size_t>(choice.type)]);
    poll.stop();
    EXPECT_TRUE(opened) << "the analysis screen did not open for type " << choice.type << ", answer " << choice.subType;
    return opened;
}
