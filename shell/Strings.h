// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>

// The numbered Greek texts of the program (101 to 146): screen captions,
// chart titles, headings and messages. Numbers without a text give "".
QString LoadResString(int id);
