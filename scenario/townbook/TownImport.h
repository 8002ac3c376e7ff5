// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// telvor2-scenario import TOWN.xlsx SCENARIO: reads a workbook written by
// export (and edited in any spreadsheet program), checks its shape and every
// figure the way check does, and only when nothing is wrong writes the
// scenario anew: a copy of the existing scenario (or, when SCENARIO does not
// exist yet, of the shipped one) gets the workbook's figures, current values
// equal to the initial ones, and is renamed over SCENARIO in one step.
//
// The front end only: the workbook checker is TownCheck, the atomic writer
// ScenarioWriter.
#include "TownCheck.h"

#include <QStringList>

// The subcommand: arguments after "import"; returns the exit code.
int RunImport(const QStringList& args);
