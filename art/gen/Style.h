// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One palette and one type style for every picture of the program.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <optional>

namespace art {

namespace pal {
// Screens
inline const QColor band{0x1d, 0x3f, 0x6e}; // title band, dark blue
inline const QColor bandLight{0x2c, 0x5a, 0x94};
inline const QColor surface{0xee, 0xf2, 0xf6}; // calm light surface
inline const QColor surfaceDeep{0xdd, 0xe5, 0xee};
inline const QColor card{0xff, 0xff, 0xff};
inline const QColor cardEdge{0xc3, 0xcf, 0xdc};
inline const QColor shadow{0x1d, 0x3f, 0x6e, 40};
inline const QColor ink{0x22, 0x2b, 0x36}; // text on light surfaces
inline const QColor inkSoft{0x5a, 0x67, 0x78};
// Buttons: one accent colour, a burnt orange dark enough that the white
// captions on it have a contrast of at least 4.5:1 everywhere on the face.
inline const QColor accentTop{0xa8, 0x46, 0x04};
inline const QColor accentBottom{0x94, 0x3b, 0x00};
inline const QColor accentEdge{0x6e, 0x2f, 0x00};
inline const QColor pressedTop{0x8f, 0x3c, 0x00};
inline const QColor pressedBottom{0x76, 0x2f, 0x00};
// Town
inline const QColor land{0xf3, 0xef, 0xe2}; // countryside
inline const QColor field{0xe4, 0xec, 0xc9};
inline const QColor townGround{0xf7, 0xf3, 0xea};
inline const QColor street{0xd4, 0xd4, 0xd4};
inline const QColor streetEdge{0xb9, 0xb9, 0xb9};
inline const QColor road{0xc8, 0xc8, 0xc8};
inline const QColor block{0xf0, 0xc8, 0x96};
inline const QColor blockEdge{0xcf, 0x98, 0x62};
inline const QColor roof{0xd9, 0x7b, 0x4f};
inline const QColor park{0x8c, 0xc6, 0x6a};
inline const QColor parkDark{0x5f, 0x9e, 0x44};
inline const QColor water{0x7d, 0xbd, 0xe8};
inline const QColor waterDark{0x4a, 0x93, 0xc9};
inline const QColor store{0xe0, 0x1b, 0x24}; // the red of the store markers
} // namespace pal

// Soft zone fills of the seven neighbourhoods (index n - 1).
QColor ZoneColor(int n);

// DejaVu Sans at a pixel size; captions are bold.
QFont Font(int pixelSize, bool bold = false);

// A painter with smooth drawing on an image.
void Smooth(QPainter& p);

// Screen furniture shared by every background.
void PaintSurface(QPainter& p, const QRectF& r);
void PaintTitleBand(QPainter& p, int width, int height = 22);
void PaintCard(QPainter& p, const QRectF& r, double radius = 8);
void PaintWindowFrame(QPainter& p, const QRectF& r);

// Accent button look used by faces, toolbar and pictures of buttons.
void PaintAccentButton(QPainter& p, const QRectF& r, bool pressed, double radius);

// Text helpers
void DrawTextCentered(QPainter& p, const QRectF& r, const QString& text, const QFont& f, const QColor& c);
void DrawTextShadowed(QPainter& p, const QRectF& r, int flags, const QString& text, const QFont& f, const QColor& c,
                      const QColor& shadowColour = QColor(0, 0, 0, 90));
// Largest pixel size (<= maxPx, >= 11) at which text fits into width; 11 if none.
int FitPixelSize(const QString& text, double width, int maxPx, bool bold);
// A caption font that fits text into width on one line: DejaVu Sans bold as
// large as fits (down to minPx), else its condensed cut; nullopt if neither fits.
std::optional<QFont> FitCaptionFont(const QString& text, double width, int maxPx, int minPx = 12);

QImage NewImage(int w, int h, const QColor& fill = Qt::white);

} // namespace art
