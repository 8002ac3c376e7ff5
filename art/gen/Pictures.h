// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every picture of the program folder, and the video and help pages.
#include "../town/Town.h"
#include "Output.h"

#include <QPainter>

namespace art {

void WriteScreens(Output& out, const Town& town); // Image/frm*.bmp
void WriteToolbar(Output& out); // toolbar strip resource, Image/0.bmp .. 4.bmp
void WriteMaps(Output& out, const Town& town); // Image/Maps/*.bmp
void WriteExtras(Output& out, const Town& town); // graph1/2, frmLogo, sys20.qmx
void WriteVideo(Output& out, const Town& town); // Video/magazia.avi
void WriteHelp(Output& out, const Town& town, const QString& helpSourceDir); // Help/*

// Pictures shared between screens, help pages and video.
QImage MainScreen(const Town& town);
QImage NightPicture(const Town& town);
QImage ToolbarStrip();
void PaintSkyline(QPainter& p, const QRectF& r, bool night, quint32 seed);
// Moon position as fractions of the width and height.
void PaintNightSky(QPainter& p, const QRectF& r, quint32 seed,
                   QPointF moonAt = QPointF(0.81, 0.18)); // 800x60, buttons released
QImage GraphPicture(int which); // 0: price and demand, 1: income and demand

} // namespace art
