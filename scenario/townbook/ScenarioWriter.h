// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The atomic writer of telvor2-scenario import: a copy of a scenario gets a
// town's figures (current values equal to the initial ones), is made
// durable, and is renamed over the target in one step.
#include "TownWorkbook.h"

#include <QString>
#include <QStringList>

// Writes the figures into a copy of base and renames it over target. The
// problems (Greek) when anything fails; target is then untouched.
QStringList WriteScenario(const QString& base, const QString& target, const Town::Figures& f);
