// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Drawing of the one town, from its geometry, in the children's-atlas style.
#include "../town/Town.h"

#include <QImage>

namespace art {

enum Layer { Buildings = 1, Zones = 2, Stores = 4 };

struct TownLook {
    bool night = false; // dark sky, lit windows (hidden picture, video)
    double zoneAlpha = -1; // translucency of the zone fills; -1: by layers
};

// The town map for a combination of layers (bits of Layer), at panel size.
QImage RenderTown(const Town& town, int layers, const TownLook& look = {});

// Pieces, for pictures that compose the town themselves.
void PaintLand(QPainter& p, const Town& town, bool night);
void PaintTownBase(QPainter& p, const Town& town, bool buildings, bool night);
void PaintZones(QPainter& p, const Town& town, double alpha, bool labels);
void PaintStoreMarker(QPainter& p, QPointF centre, int s, bool label);

} // namespace art
