// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Start-up and shutdown of the program.
#include <QString>

// Start-up: display mode, program folder, toolbar pictures, the two
// calculation objects, the map files, the shared values. The application's
// Main (app/ProgramFlow.h) runs it and then shows the first screen.
// firstPicture: the first screen's picture (relative to the program folder),
// read on another thread while the start opens the scenario.
void StartUp(const QString& firstPicture = {});
void InitMapFiles();
// Unloads every screen (last loaded first) and puts the display mode back;
// with no screen left the program ends.
void UnloadAllForms();
// Unloads every screen except frmMain; the display mode is not touched.
void UnloadAllButMain();

// Puts the display mode back if start-up switched it and it has not been
// restored yet; safe to call more than once (every way out of the program
// ends here).
void RestoreDisplayIfChanged();

// The folder Main takes as the program folder (its data: pictures, help,
// video, the shipped scenario): share/telvor2 of an installed tree, else the
// executable's own folder, unless a test sets another.
QString ProgramFolder();
QString DataFolderFor(const QString& executableFolder);
// True when the program runs from an installed tree (its data in
// ../share/telvor2), not from a build's program folder.
bool IsInstalledProgram();
// The scenario file this run opens, or empty for the program folder's own.
// A working copy is made or refreshed here, so this is called only by the
// run that holds the lock of RunLockPathForRun().
QString ScenarioFileForRun();
// Which file this run works on, without touching anything: --scenario's
// file; or the user's working copy and the scenario it is made from (the
// Scenario setting, or the shipped one of an installed program); or, from
// a build's program folder, nothing (the folder's own data2000.mdb).
struct ScenarioPlan {
    QString file;
    QString copySource;
};
ScenarioPlan PlanScenarioForRun();
// The lock that keeps a second run off this run's scenario file.
QString RunLockPathForRun();
void SetProgramFolder(const QString& folder);
