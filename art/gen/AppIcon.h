// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's icon for menus, task bars and software centres: a shop with
// a striped awning on a street, and the red store marker of the town maps.
#include "Output.h"

#include <QByteArray>
#include <QImage>
#include <QVector>

namespace art {

// The pixel sizes installed into the hicolor icon theme.
const QVector<int>& AppIconSizes();

// The icon as SVG text. The detailed drawing is the scalable icon and the
// source of the large sizes; the plain one (awning, shop front, door, no
// marker) stays readable at 16 and 24 pixels.
QByteArray AppIconSvg(bool plain);

// The icon rendered at size x size pixels from the drawing meant for that size.
QImage AppIconImage(int size);

// Writes appicon/scalable.svg and appicon/<size>.png into the resource folder.
void WriteAppIcon(Output& out);

} // namespace art
