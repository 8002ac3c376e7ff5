// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChartDrawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace chartdraw {

namespace {
QFont Sans(int points, bool bold)
{
    // All chart text uses this one font family. Only the point size and weight vary.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

// Pixels by which a drop shadow is shifted right and down from the frame.
constexpr double kShadowOffset = 3;

// Legend: marker size, spacing, the room kept right of a legend at the right.
constexpr double kMarkerSize = 7;
constexpr double kMarkerGap = 5; // between a marker and its label
constexpr double kLegendItemGap = 6; // between items in a row
constexpr double kLegendPitch = 21; // from item to item in a column
constexpr double kLegendRightPadding = 14;
constexpr double kLegendBottomPadding = 8;

QString Number(double v)
{
    // Tick labels are whole numbers: 12.6 is shown as "13", and a fractional tick loses its
    // decimals.
    return QString::number(v, 'f', 0);
}

bool Touches(const QRectF& r, const QRect& dirty)
{
    // Expands the rectangle by one pixel on each side before the test. One-pixel lines drawn on
    // rounded or half-pixel coordinates still get redrawn when the dirty region only grazes them.
    return r.toAlignedRect().adjusted(-1, -1, 1, 1).intersects(dirty);
}
}

QFont LabelFont()
{
    // Built once on first use and then copied out. Every layout and paint call measures and draws
    // with identical metrics.
    static const QFont f = Sans(8, false);
    return f;
}

QFont TitleFont()
{
    static const QFont f = Sans(8, true);
    return f;
}

Frame Frame::Within(const QRect& widget, bool shadow, double inset)
{
    // The backdrop fills the whole widget; its frame line runs along the
    // widget's edge, half of it inside. A shadow would fall outside the
    // widget, where nothing of the chart is drawn: it is kept as a style,
    // not shown.
    Frame f;
    // Insets the rectangle equally on all four sides by inset pixels.
    f.rect = QRectF(widget).adjusted(inset, inset, -inset, -inset);
    if (shadow)
        f.shadow = f.rect.translated(kShadowOffset, kShadowOffset);
    return f;
}

void PaintFrame(QPainter& p, const Frame& f, const QRect& dirty, const QColor& surroundings, const QColor& fill,
                bool framed)
{
    // Clears the dirty region to the surroundings colour before drawing the backdrop, so nothing
    // from the previous paint is left outside the frame.
    p.fillRect(dirty, surroundings);
    p.setPen(framed ? QPen(Qt::black, 1) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawRect(f.rect);
    // Resets the brush so that shapes drawn afterwards are outlined without being filled.
    p.setBrush(Qt::NoBrush);
}

ValueAxis ValueAxis::Left(const QRectF& content, double plotBottom, double min, double max, int ticks,
                          const QString& title)
{
    ValueAxis a;
    a.orientation = Qt::Vertical;
    a.min = min;
    a.max = max;
    // At least two ticks are kept so that tickAt divides by ticks - 1 ≥ 1, and so both min and max
    // get a label.
    a.ticks = std::max(ticks, 2);
    a.title = title;
    const QFontMetricsF label(LabelFont());
    const QFontMetricsF bold(TitleFont());
    double widest = 0;
    // Measures every tick label so all of them can share one column as wide as the widest. They
    // are then right-aligned against the ticks.
    for (int i = 0; i < a.ticks; ++i) {
        a.texts.append(Number(a.tickAt(i)));
        widest = std::max(widest, label.horizontalAdvance(a.texts.last()));
    }
    double left = content.left();
    if (!title.isEmpty()) {
        // The title gets a vertical strip one bold line tall, running from the content's top to
        // the plot's bottom. place() later trims it to the plot's height.
        a.titleRect = QRectF(left + kTitlePadding, content.top(), bold.height(), plotBottom - content.top());
        left = a.titleRect.right() + kTitlePadding;
    }
    for (int i = 0; i < a.ticks; ++i)
        a.labels.append(QRectF(left + kLabelGap, 0, widest, label.height()));
    // The plot starts after the title strip, the label gap, the widest label and the tick length,
    // in that order from left to right.
    a.plotLeft = left + kLabelGap + widest + kTickLength;
    a.plotBottom = plotBottom;
    return a;
}

ValueAxis ValueAxis::Bottom(const QRectF& content, double min, double max, int ticks, const QString& title)
{
    ValueAxis a;
    a.orientation = Qt::Horizontal;
    a.min = min;
    a.max = max;
    a.ticks = std::max(ticks, 2);
    a.title = title;
    const QFontMetricsF label(LabelFont());
    const QFontMetricsF bold(TitleFont());
    double bottom = content.bottom();
    if (!title.isEmpty()) {
        // The title takes the bottom line of the content. The labels and the plot are stacked
        // above it.
        a.titleRect = QRectF(content.left(), bottom - kTitlePadding - bold.height(), content.width(), bold.height());
        bottom = a.titleRect.top() - kTitlePadding;
    }
    for (int i = 0; i < a.ticks; ++i) {
        a.texts.append(Number(a.tickAt(i)));
        a.labels.append(QRectF(0, bottom - label.height(), label.horizontalAdvance(a.texts.last()), label.height()));
    }
    // The plot's bottom sits above the labels, the label gap and the tick marks.
    a.plotBottom = bottom - label.height() - kLabelGap - kTickLength;
    return a;
}

double ValueAxis::tickAt(int i) const
{
    // Evenly spaces the ticks from min to max. For example, min 0, max 100 and 6 ticks give 0, 20,
    // 40, 60, 80 and 100.
    return min + (max - min) * i / (ticks - 1);
}

void ValueAxis::place(const QRectF& r)
{
    plot = r;
    if (orientation == Qt::Vertical) {
        for (int i = 0; i < ticks; ++i)
            labels[i].moveCenter(QPointF(labels[i].center().x(), toY(tickAt(i))));
        titleRect.setTop(plot.top());
        titleRect.setBottom(plot.bottom());
    } else {
        for (int i = 0; i < ticks; ++i)
            labels[i].moveCenter(QPointF(toX(tickAt(i)), labels[i].center().y()));
        titleRect.setLeft(plot.left());
        titleRect.setRight(plot.right());
    }
}

double ValueAxis::toY(double v) const
{
    // Maps a value linearly onto the plot, with min at the bottom. With bottom 200, height 100,
    // min 0 and max 50, the value 25 lands at y = 150. An empty range puts every value on the
    // bottom edge instead of dividing by zero.
    return max == min ? plot.bottom() : plot.bottom() - (v - min) / (max - min) * plot.height();
}

double ValueAxis::toX(double v) const
{
    return max == min ? plot.left() : plot.left() + (v - min) / (max - min) * plot.width();
}

void ValueAxis::paint(QPainter& p, const QRect& dirty, bool grid) const
{
    const bool vertical = orientation == Qt::Vertical;
    // Antialiasing is off while the lines are drawn, so that one-pixel lines on rounded
    // coordinates stay sharp. It is turned back on for the text.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < ticks; ++i) {
        const double at = vertical ? std::round(toY(tickAt(i))) : std::round(toX(tickAt(i)));
        QLineF line = vertical ? QLineF(plot.left() - kTickLength, at, plot.right(), at)
                               : QLineF(at, plot.top(), at, plot.bottom() + kTickLength);
        // Skips any tick whose line, including the part of the tick outside the plot, does not
        // touch the dirty region.
        if (!Touches(QRectF(line.p1(), line.p2()).normalized(), dirty))
            continue;
        if (grid) {
            p.setPen(QPen(gridColour, 1));
            p.drawLine(vertical ? QLineF(plot.left(), at, plot.right(), at)
                                : QLineF(at, plot.top(), at, plot.bottom()));
        }
        p.setPen(QPen(kAxisLineColour, 1));
        p.drawLine(vertical ? QLineF(plot.left() - kTickLength, at, plot.left(), at)
                            : QLineF(at, plot.bottom(), at, plot.bottom() + kTickLength));
    }
    p.setPen(QPen(kAxisLineColour, 1));
    // Only the line's cross coordinate is rounded, so the axis line falls on the same pixel column
    // or row as the rounded ticks.
    const QLineF axis = vertical
        ? QLineF(std::round(plot.left()), plot.top(), std::round(plot.left()), plot.bottom())
        : QLineF(plot.left(), std::round(plot.bottom()), plot.right(), std::round(plot.bottom()));
    if (Touches(QRectF(axis.p1(), axis.p2()).normalized(), dirty))
        p.drawLine(axis);
    p.setRenderHint(QPainter::Antialiasing, true);

    p.setPen(kLabelColour);
    p.setFont(LabelFont());
    for (int i = 0; i < ticks; ++i)
        if (labels[i].intersects(dirty))
            p.drawText(labels[i], (vertical ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter, texts[i]);
    if (!title.isEmpty() && titleRect.intersects(dirty)) {
        p.setFont(TitleFont());
        if (vertical) {
            p.save();
            // Rotates about the title strip's centre. The strip's width and height are swapped so
            // that the text runs bottom to top inside the upright strip.
            p.translate(titleRect.center());
            p.rotate(-90);
            const QRectF turned(-titleRect.height() / 2, -titleRect.width() / 2, titleRect.height(), titleRect.width());
            p.drawText(turned, Qt::AlignCenter, title);
            p.restore();
        } else {
            p.drawText(titleRect, Qt::AlignHCenter | Qt::AlignTop, title);
        }
    }
}

void PaintBottomAxis(QPainter& p, const QRect& dirty, const QRectF& plot, int categories)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kAxisLineColour, 1));
    const double y = std::round(plot.bottom());
    // Draws the baseline and the category ticks only when the band from the plot's bottom down one
    // tick length touches the dirty region.
    if (Touches(QRectF(plot.left(), y, plot.width(), kTickLength), dirty)) {
        p.drawLine(QLineF(plot.left(), y, plot.right(), y));
        for (int c = 0; c <= categories; ++c) {
            // Places categories + 1 ticks at both ends of the plot and between neighbouring
            // categories. For example, with 4 categories on a 200-pixel plot they fall every 50
            // pixels.
            const double x = std::round(plot.left() + plot.width() * c / categories);
            p.drawLine(QLineF(x, y, x, y + kTickLength));
        }
    }
    p.setRenderHint(QPainter::Antialiasing, true);
}

void PaintBar(QPainter& p, const QRectF& bar, const QColor& colour)
{
    // The outline is a darker shade of the fill, which separates adjacent bars of the same colour.
    p.setPen(QPen(colour.darker(140), 1));
    p.setBrush(colour);
    p.drawRect(bar);
    p.setBrush(Qt::NoBrush);
}

Legend Legend::Right(const QRectF& content, const QStringList& texts)
{
    Legend l;
    l.texts = texts;
    const QFontMetricsF fm(LabelFont());
    double widest = 0;
    for (const QString& t : texts)
        widest = std::max(widest, fm.horizontalAdvance(t));
    const double width = kMarkerSize + kMarkerGap + widest;
    const double height = kLegendPitch * texts.size();
    // The legend is a column centred vertically on the content, whose right edge is
    // kLegendRightPadding in from the content's right. Each item is kLegendPitch tall, so three
    // items take 63 pixels.
    l.area = QRectF(content.right() - kLegendRightPadding - width, content.center().y() - height / 2, width, height);
    for (int i = 0; i < texts.size(); ++i) {
        // The row's middle is rounded so that the marker's half-pixel offsets below land on pixel
        // boundaries.
        const double middle = std::round(l.area.top() + (i + 0.5) * kLegendPitch);
        // Outlined on whole pixels, so the marker's edges are crisp.
        l.markers.append(QRectF(std::round(l.area.left()) + 0.5, middle - std::floor(kMarkerSize / 2) + 0.5,
                                kMarkerSize - 1, kMarkerSize - 1));
        l.labels.append(
            QRectF(l.markers.last().right() + kMarkerGap, middle - kLegendPitch / 2, widest + 2, kLegendPitch));
    }
    return l;
}

Legend Legend::Bottom(const QRectF& content, const QStringList& texts)
{
    Legend l;
    l.texts = texts;
    const QFontMetricsF fm(LabelFont());
    const double marker = kMarkerSize;
    const double line = kLegendPitch;
    double total = 0;
    QVector<double> widths;
    for (const QString& t : texts) {
        widths.append(marker + kMarkerGap + fm.horizontalAdvance(t));
        total += widths.last();
    }
    // The items are separated by gaps, one fewer than there are items, and none when there are no
    // texts. Widths of 40 and 50 give a total of 96.
    total += kLegendItemGap * std::max<qsizetype>(0, texts.size() - 1);
    // The single row is centred horizontally and sits kLegendBottomPadding above the content's
    // bottom.
    l.area = QRectF(std::round(content.center().x() - total / 2), content.bottom() - kLegendBottomPadding - line, total,
                    line);
    double x = l.area.left();
    const double middle = std::round(l.area.center().y());
    for (int i = 0; i < texts.size(); ++i) {
        l.markers.append(QRectF(std::round(x) + 0.5, middle - std::floor(marker / 2) + 0.5, marker - 1, marker - 1));
        l.labels.append(QRectF(x + marker + kMarkerGap, l.area.top(), widths[i] - marker - kMarkerGap, line));
        x += widths[i] + kLegendItemGap;
    }
    return l;
}

void Legend::paint(QPainter& p, const QRect& dirty, const QVector<QColor>& colours) const
{
    // Returns at once when the dirty region misses the whole legend, so no marker or label has to
    // be tested.
    if (!area.toAlignedRect().intersects(dirty))
        return;
    p.setFont(LabelFont());
    for (int i = 0; i < texts.size(); ++i) {
        // A series without a colour falls back to gray, so there may be fewer colours than legend
        // texts.
        const QColor c = colours.value(i, Qt::gray);
        if (Touches(markers[i], dirty)) {
            p.setPen(QPen(c.darker(140), 1));
            p.setBrush(c);
            p.drawRect(markers[i]);
            p.setBrush(Qt::NoBrush);
        }
        if (labels[i].intersects(dirty)) {
            p.setPen(kLabelColour);
            p.drawText(labels[i], Qt::AlignLeft | Qt::AlignVCenter, texts[i]);
        }
    }
}

} // namespace chartdraw
