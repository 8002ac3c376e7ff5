// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What screen readers see of a bar chart: a table of its numbers. One row
// per bar series (its legend label, such as Γ3, as the row's heading), one
// column per category (headed by the value axis' title), each cell the
// value the bar shows, written in the user's number format.

// Registers the chart's interface with Qt's accessibility; safe to call again.
void InstallChartAccessibility();
