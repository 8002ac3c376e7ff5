// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rounding.h"
#include "RunTimeError.h"

#include <cmath>
#include <limits>

namespace {
double RoundHalfEven(double value)
{
    if (!std::isfinite(value))
        throw RunTimeError::Overflow();
    // nearbyint honours the default rounding mode, which is to nearest,
    // ties to even.
    return std::nearbyint(value);
}
}

std::int32_t RoundToLong(double value)
{
    const double r = RoundHalfEven(value);
    if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max())
        throw RunTimeError::Overflow();
    return static_cast<std::int32_t>(r);
}

std::int16_t RoundToInt(double value)
{
    const double r = RoundHalfEven(value);
    if (r < std::numeric_limits<std::int16_t>::min() || r > std::numeric_limits<std::int16_t>::max())
        throw RunTimeError::Overflow();
    return static_cast<std::int16_t>(r);
}
