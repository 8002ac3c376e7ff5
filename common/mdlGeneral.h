// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's shared state: the values through which the screens pass the
// pupil's choices to one another. Everything not set by Main starts as zero,
// empty or false.
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

class clsGetColor;

// Program folder, ending in exactly one separator.
extern QString g_AppPath;
// True when Main switched the display mode, so that it is restored at exit.
extern bool g_ResChanged;
// Pressed-state pictures of the five toolbar buttons, Image\0.bmp .. 4.bmp.
extern std::array<QImage, 5> g_BarPictures;
// The colour lookups, created once by Main and kept to the end.
extern clsGetColor* g_GetColor;
// Town-map file names by layer bits, indices 1 to 7 (index 0 unused).
extern std::array<QString, 8> g_MapFiles;
// Consumers up to which a store of category 1, 2, 3 can serve; index 0 unused.
extern std::array<std::int32_t, 4> g_Levels;
// Map layers: 1 buildings, 2 zones, 4 stores.
extern std::int16_t g_MapLayers;
// Parameter under analysis: 0 population, 1 income, 2 store category,
// 3 product price, 4 seasonality.
extern std::int16_t g_AnalyzeType;
extern std::int16_t g_SubType;

// Puts every shared variable back to its value before start-up (tests).
void ResetGeneralState();
