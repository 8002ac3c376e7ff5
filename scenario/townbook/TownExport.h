// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// telvor2-scenario export SCENARIO TOWN.xlsx: the scenario's initial figures,
// shares, colour classes and level marks as a workbook for a spreadsheet
// program, with a first sheet that explains the others in Greek.
#include "TownWorkbook.h"

#include <QStringList>

#include <optional>

class OutputFile;

// Writes the workbook into the open file; false with the reason handed to
// the file.
bool WriteTownWorkbook(const Town::Figures& figures, OutputFile& file);

// The subcommand: arguments after "export"; returns the exit code.
int RunExport(const QStringList& args);
