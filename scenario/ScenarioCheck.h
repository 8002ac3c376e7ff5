// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Validates a scenario database against everything the program relies on:
// tables and columns, the seven neighbourhoods and five stores, a row for
// every store in every category, no empty fields, percentages 0 to 100,
// positive prices and incomes, and colour scales whose classes neither
// overlap nor leave gaps, each with one open top class. The file is opened
// read-only and never changed.
#include <QString>
#include <QStringList>

// Each problem as a plain sentence; an empty list means the file is sound.
// A file that does not exist raises RunTimeError 53.
QStringList CheckScenarioFile(const QString& path);
