// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program as a pupil starts it, for screen tests: Main() with the real
// flow on a private copy of the scenario, the display mode left alone
// (NoDisplay), an 800x600 screen unless the test says otherwise; all of it
// undone afterwards. A test that must arrange something before start-up
// overrides SetUp, arranges, and calls ProgramFixture::SetUp().
#include "NoDisplay.h"
#include "ScenarioCopy.h"

#include "Connection.h"
#include "DisplayMode.h"
#include "Form.h"
#include "ProgramFlow.h"
#include "ProgramScreen.h"
#include "dataEnv.h"
#include "mdlGeneral.h"
#include "mdlMAIN.h"

#include <QLocale>
#include <QSize>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class ProgramFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString db; // the scenario copy the program works on

    // The screen the program sees.
    virtual QSize ScreenSize() const { return {800, 600}; }
    // Numbers shown and read in the Greek format (tests that check them).
    virtual bool GreekNumbers() const { return false; }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ResetGeneralState();
        ResetSharedDataEnv();
        if (GreekNumbers())
            QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));
        db = UseScenarioCopy(dir);
        SetDisplayModeComponent(std::make_unique<NoDisplay>());
        const QSize size = ScreenSize();
        SetScreenSizeSource([size] { return size; });
        SetProgramFolder(TELVOR2_PROGRAM_DIR);
        Main();
    }
    void TearDown() override
    {
        UnloadAllForms();
        SetScreenSizeSource(nullptr);
        SetDisplayModeComponent(nullptr);
        SetProgramFolder({});
        SetDatabaseFile({});
        ResetSharedDataEnv();
        if (GreekNumbers())
            QLocale::setDefault(QLocale::c());
    }
};
