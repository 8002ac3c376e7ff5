// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The workbook checker of telvor2-scenario import: reads a town workbook
// written by export (and edited in any spreadsheet program), checks its
// shape and every figure the way check does, and gives the figures it read.
#include "TownWorkbook.h"
#include "XlsxReader.h"

#include <QString>

#include <vector>

struct TownWorkbookRead {
    // Every problem, each with its sheet and cell and a Greek message; empty
    // when the workbook can be imported.
    std::vector<XlsxProblem> problems;
    // The figures read; whole only when there is no problem.
    Town::Figures figures;
};

TownWorkbookRead ReadTownWorkbook(const QString& path);

// Every problem of the workbook at path; empty when it can be imported.
std::vector<XlsxProblem> CheckTownWorkbook(const QString& path);

// "Φύλλο «Γειτονιές», κελί B3: ..." as the command prints it.
QString ProblemLine(const XlsxProblem& p);
