// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mdlGeneral.h"

// Static storage starts all of these at zero, empty, false or null before Main sets any of them.
QString g_AppPath;
bool g_ResChanged = false;
std::array<QImage, 5> g_BarPictures;
clsGetColor* g_GetColor = nullptr;
std::array<QString, 8> g_MapFiles;
std::array<std::int32_t, 4> g_Levels{};
std::int16_t g_MapLayers = 0;
std::int16_t g_AnalyzeType = 0;
std::int16_t g_SubType = 0;

// g_GetColor is left as it is, so the colour lookups Main made survive a reset.
void ResetGeneralState()
{
    g_AppPath.clear();
    g_ResChanged = false;
    g_BarPictures = {};
    g_MapFiles = {};
    g_Levels = {};
    g_MapLayers = 0;
    g_AnalyzeType = 0;
    g_SubType = 0;
}
