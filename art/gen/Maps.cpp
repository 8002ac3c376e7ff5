// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The seven town maps of the map screen, one per combination of layers.
#include "Pictures.h"
#include "TownArt.h"

namespace art {

void WriteMaps(Output& out, const Town& town)
{
    static const char* const names[8] = {nullptr,     "ktiria.bmp",       "zones.bmp",       "ktiria_zones.bmp",
                                         "super.bmp", "super_ktiria.bmp", "super_zones.bmp", "super_zones_ktiria.bmp"};
    for (int layers = 1; layers <= 7; ++layers)
        out.ProgramPicture(QStringLiteral("Image/Maps/") + QLatin1String(names[layers]), RenderTown(town, layers));
}

} // namespace art
