// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Colour values as the screens and the scenario data keep them: a 32-bit
// integer red + 256 * green + 65536 * blue (0x00BBGGRR), or, with the top
// bit set, an entry of the desktop's colour scheme (0x8000000F button face,
// 0x80000012 button text).
#include <QColor>
#include <QPalette>
#include <cstdint>

using OleColor = std::int32_t;

namespace OleColors {
constexpr OleColor ButtonFace = static_cast<OleColor>(0x8000000Fu);
constexpr OleColor ButtonText = static_cast<OleColor>(0x80000012u);
constexpr OleColor WindowBackground = static_cast<OleColor>(0x80000005u);
constexpr OleColor WindowText = static_cast<OleColor>(0x80000008u);
constexpr OleColor Black = 0;
constexpr OleColor Red = 255;
constexpr OleColor Blue = 16711680;

constexpr bool IsSystemColor(OleColor c)
{
    return (static_cast<std::uint32_t>(c) & 0x80000000u) != 0;
}
constexpr OleColor FromRgb(int r, int g, int b)
{
    return r + 256 * g + 65536 * b;
}
}

// The colour to paint with; scheme entries come from the palette (the
// desktop's scheme), unknown scheme entries give the button face.
QColor OleColorToQColor(OleColor value, const QPalette& palette);
// The plain colour value of an RGB colour (alpha is dropped).
OleColor QColorToOleColor(const QColor& color);
