// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The level marks of the store categories: how many consumers a store of
// category 1, 2 or 3 can serve. They live in the scenario's tbl_Levels, so a
// teacher's town can set its own; a scenario without that table (or with
// unusable rows in it) keeps the marks the program has always used.
#include <QString>

class QSqlDatabase;

#include <array>
#include <cstdint>
#include <optional>

// Index 1..3 = category; index 0 stays 0.
inline constexpr std::array<std::int32_t, 4> kDefaultLevelMarks{0, 1000, 3000, 5000};

// The marks in the file at path, or nothing when the file has no tbl_Levels
// or the table lacks a positive whole mark for one of the three categories.
// The file is opened read-only.
std::optional<std::array<std::int32_t, 4>> ReadLevelMarks(const QString& path);
// The same, read through a connection already open on the file.
std::optional<std::array<std::int32_t, 4>> ReadLevelMarks(const QSqlDatabase& db);
