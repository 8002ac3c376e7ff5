// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pieces the bar chart and the curve chart are drawn from: fonts and
// colours, the backdrop with its frame and shadow, a value axis with its
// tick labels, grid lines and title, the category axis' line, a bar, and the
// legend. Each piece is placed once (when its chart lays itself out) and
// then painted as often as needed, skipping what lies outside the rectangle
// being repainted.
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QStringList>
#include <QVector>

class QPainter;

namespace chartdraw {

// Texts dark grey on the backdrop, axis lines and grid lines light grey.
inline const QColor kLabelColour{0x40, 0x40, 0x44};
inline const QColor kAxisLineColour{0xd6, 0xd6, 0xd6};
inline const QColor kGridColour{0xe2, 0xe2, 0xe2};

constexpr double kTickLength = 5; // tick marks outside the plot
constexpr double kLabelGap = 2; // between a tick mark and its label
constexpr double kTitleGap = 2; // between the plot's legend below and the axis title
constexpr double kTitlePadding = 3; // on either side of an axis title
constexpr double kPlotRightGap = 12; // between the plot and the legend

QFont LabelFont();
QFont TitleFont();

// The backdrop: a rectangle inset into the widget by `inset` pixels (the
// widget's own background colour around it), and when it casts a shadow,
// the shadow's rectangle below and right of it.
struct Frame {
    QRectF rect;
    QRectF shadow; // empty without a shadow
    static Frame Within(const QRect& widget, bool shadow, double inset = 0);
};
// Paints the part of the backdrop inside dirty: what lies around it in the
// surroundings' colour, the shadow, the fill and the frame line.
void PaintFrame(QPainter& p, const Frame& f, const QRect& dirty, const QColor& surroundings, const QColor& fill,
                bool framed);

// A value axis: its range and ticks, the tick labels ("%.0f"), the title.
// Left() places a vertical one along the plot's left side, Bottom() a
// horizontal one under it; place() is called again once the plot is known.
struct ValueAxis {
    Qt::Orientation orientation = Qt::Vertical;
    double min = 0;
    double max = 1;
    int ticks = 2;
    QString title;
    QStringList texts;
    QVector<QRectF> labels;
    QRectF titleRect;
    QRectF plot;
    double plotLeft = 0; // vertical: where the plot may start
    double plotBottom = 0; // horizontal: where the plot must end
    QColor gridColour = kGridColour;

    static ValueAxis Left(const QRectF& content, double plotBottom, double min, double max, int ticks,
                          const QString& title);
    static ValueAxis Bottom(const QRectF& content, double min, double max, int ticks, const QString& title);
    void place(const QRectF& plot);
    double toY(double v) const;
    double toX(double v) const;
    double tickAt(int i) const;
    void paint(QPainter& p, const QRect& dirty, bool grid) const;
};

// The category axis along the plot's bottom: its line and a tick at each
// category's edges.
void PaintBottomAxis(QPainter& p, const QRect& dirty, const QRectF& plot, int categories);

// One bar: filled in its colour, outlined a little darker.
void PaintBar(QPainter& p, const QRectF& bar, const QColor& colour);

// The legend: a coloured square and a label for each series, in a column
// at the right or in a row at the bottom.
struct Legend {
    QRectF area;
    QStringList texts;
    QVector<QRectF> markers;
    QVector<QRectF> labels;
    static Legend Right(const QRectF& content, const QStringList& texts);
    static Legend Bottom(const QRectF& content, const QStringList& texts);
    void paint(QPainter& p, const QRect& dirty, const QVector<QColor>& colours) const;
};

} // namespace chartdraw
