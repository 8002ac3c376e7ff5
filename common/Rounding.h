// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <cstdint>

// Rounds to the nearest whole number, exact halves to the even neighbour
// (2.5 -> 2, 3.5 -> 4), into a 32-bit signed integer. A value outside the
// 32-bit range, an infinity or a NaN raises RunTimeError 6 (overflow) instead
// of wrapping.
std::int32_t RoundToLong(double value);

// The same into a 16-bit signed integer.
std::int16_t RoundToInt(double value);
