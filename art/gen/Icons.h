// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small vector icons drawn in one style for faces, toolbar and pictures.
#include <QColor>
#include <QPainter>
#include <QRectF>

namespace art {

enum class Icon {
    People,
    Coins,
    Store,
    Tag,
    Season,
    Map,
    Layers,
    Back,
    Chart,
    Results,
    Help,
    Home,
    App,
    Tools,
    Exit,
    Play,
    Info,
    Close,
    Percent,
    Star
};

// Draws the icon filling the square centred in r, in colour c.
void DrawIcon(QPainter& p, Icon icon, const QRectF& r, const QColor& c);

} // namespace art
