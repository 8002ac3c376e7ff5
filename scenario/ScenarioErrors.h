// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Error numbers of the data layer, in the numbering the program's run-time
// errors use, and the helpers that build them with a message saying which
// file, table, row or field is at fault. Descriptions are in plain Greek:
// the screens show them to the pupil; the data layer never shows them itself.
#include "RunTimeError.h"

#include <QString>

namespace ScenarioErr {
constexpr int ObjectNotSet = 91; // a needed object is not there
constexpr int InvalidUseOfNull = 94; // an empty field read as a number
constexpr int NoCurrentRecord = 3021; // cursor before the first or past the last row
constexpr int NotUpdatable = 3251; // recordset that cannot write rows back
constexpr int ItemNotFound = 3265; // no field of that name
constexpr int ObjectClosed = 3704; // recordset or connection not open
constexpr int BadCriterion = 3001; // find criterion not of the form "Field = number"
constexpr int MissingRow = 3021; // the scenario lacks a row the calculation needs
}

// A failure of the scenario file: what went wrong, as a plain Greek sentence
// the pupil can read, followed by the file in parentheses for whoever mends
// it. The database engine's own (English) wording is not shown.
RunTimeError DatabaseFailure(const QString& file, const QString& what);
