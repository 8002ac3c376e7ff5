// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CurveChart.h"
#include "ChartDrawing.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
// Painting clips to the plot widened by one marker diameter, so a marker on the plot's edge is
// drawn whole.
constexpr double kMarkerDiameter = 11;
constexpr double kBackdropInset = 9;
constexpr double kLegendGap = 8; // between the price axis' title and the legend

// Heckbert's nice numbers: 1, 2, 5 or 10 times a power of ten near x.
double NiceNumber(double x, bool round)
{
    // x must be positive, as NiceAxis ensures; it is split into a fraction in [1, 10) times a
    // power of ten, so 38 gives exponent 1 and fraction 3.8.
    const double exponent = std::floor(std::log10(x));
    const double fraction = x / std::pow(10.0, exponent);
    double nice = 10;
    // Rounding takes the nearest of 1, 2, 5 and 10; otherwise it takes the smallest of them not
    // below the fraction, so 1.25 rounds to 1 but is raised to 2.
    if (round)
        nice = fraction < 1.5 ? 1 : fraction < 3 ? 2 : fraction < 7 ? 5 : 10;
    else
        nice = fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10;
    return nice * std::pow(10.0, exponent);
}
}

// Everything painting needs, built by layout() for one widget size and dropped by relayout()
// whenever content or look changes.
struct CurveChart::Layout {
    QSize size; // the widget's size it was made for
    chartdraw::Frame frame;
    chartdraw::ValueAxis x;
    chartdraw::ValueAxis y;
    QRectF plot;
    chartdraw::Legend legend;
};

CurveChart::CurveChart(QWidget* parent) : QWidget(parent), m_grid(chartdraw::kGridColour)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CurveChart::~CurveChart() = default;

CurveChart::Axis CurveChart::NiceAxis(const QString& title, double min, double max, int ticks)
{
    // An empty or reversed range, or fewer than two ticks, keeps min, lifts max to at least min +
    // 1 and uses two ticks.
    if (!(max > min) || ticks < 2)
        return {title, min, std::max(max, min + 1), 2};
    // For 3 to 41 with 5 ticks, the range 38 widens to 50 and the step 50 / 4 = 12.5 rounds to 10.
    // lo floors to 0 and hi ceils to 50, which gives 6 ticks.
    const double range = NiceNumber(max - min, false);
    const double step = NiceNumber(range / (ticks - 1), true);
    const double lo = std::floor(min / step) * step;
    const double hi = std::ceil(max / step) * step;
    return {title, lo, hi, static_cast<int>(std::lround((hi - lo) / step)) + 1};
}

void CurveChart::setBackdropColor(const QColor& colour)
{
    // The backdrop colour is not part of the layout, so a repaint is enough.
    m_backdrop = colour;
    update();
}

void CurveChart::setGridColor(const QColor& colour)
{
    // The grid colour is copied into the cached axes, so the layout must be rebuilt.
    m_grid = colour;
    relayout();
}

void CurveChart::setMargins(const QMargins& margins)
{
    m_margins = margins;
    relayout();
}

void CurveChart::setCurve(const QString& name, const QColor& colour, double width, const QVector<QPointF>& points)
{
    m_name = name;
    m_lineColour = colour;
    m_lineWidth = width;
    m_points = points;
    relayout();
}

void CurveChart::setMarkers(const QVector<Marker>& markers)
{
    m_markers = markers;
    relayout();
}

void CurveChart::setAxes(const Axis& x, const Axis& y)
{
    m_x = x;
    m_y = y;
    relayout();
}

void CurveChart::relayout()
{
    // Dropping the cache makes the next layout() call, normally from the scheduled paint, build it
    // afresh.
    m_layout.reset();
    update();
}

void CurveChart::resizeEvent(QResizeEvent* event)
{
    // Laid out again for a new size only (a hidden widget is told its size
    // again each time it is rendered into a picture).
    if (m_layout && m_layout->size != size())
        m_layout.reset();
    QWidget::resizeEvent(event);
}

const CurveChart::Layout& CurveChart::layout() const
{
    if (m_layout && m_layout->size == size())
        return *m_layout;
    auto l = std::make_unique<Layout>();
    l->size = size();
    // The backdrop stands 9 pixels inside the widget, on the window's colour.
    l->frame = chartdraw::Frame::Within(rect(), false, kBackdropInset);
    QRectF content = l->frame.rect.marginsRemoved(QMarginsF(m_margins));
    QStringList names{m_name};
    for (const Marker& m : m_markers)
        names << m.name;
    // The legend is placed first at the bottom, and the axes get only the room above it less
    // kLegendGap.
    l->legend = chartdraw::Legend::Bottom(content, names);
    content.setBottom(l->legend.area.top() - kLegendGap);

    // The x axis comes first because the y axis needs its plotBottom to know where the plot ends.
    l->x = chartdraw::ValueAxis::Bottom(content, m_x.min, m_x.max, m_x.ticks, m_x.title);
    l->y = chartdraw::ValueAxis::Left(content, l->x.plotBottom, m_y.min, m_y.max, m_y.ticks, m_y.title);
    const QFontMetricsF label(chartdraw::LabelFont());
    // Room for half of the last x label past the plot's right end.
    const double right = content.right() - label.horizontalAdvance(l->x.texts.value(l->x.ticks - 1)) / 2;
    // The plot spans from the y axis' plotLeft to the x axis' plotBottom, with half a label height
    // kept free above it.
    l->plot = QRectF(QPointF(l->y.plotLeft, content.top() + label.height() / 2), QPointF(right, l->x.plotBottom));
    l->x.gridColour = l->y.gridColour = m_grid;
    l->x.place(l->plot);
    l->y.place(l->plot);
    m_layout = std::move(l);
    return *m_layout;
}

QPointF CurveChart::toPixel(const QPointF& value) const
{
    const Layout& l = layout();
    return {l.x.toX(value.x()), l.y.toY(value.y())};
}

void CurveChart::paintEvent(QPaintEvent* event)
{
    const Layout& l = layout();
    const QRect dirty = event->rect();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    chartdraw::PaintFrame(p, l.frame, dirty, palette().color(backgroundRole()), m_backdrop, false);
    l.x.paint(p, dirty, true);
    l.y.paint(p, dirty, true);

    p.save();
    p.setClipRect(l.plot.adjusted(-kMarkerDiameter, -kMarkerDiameter, kMarkerDiameter, kMarkerDiameter));
    // A line needs at least two points; with one or none no curve is drawn, though markers still
    // show.
    if (m_points.size() > 1) {
        QPainterPath path;
        path.moveTo(l.x.toX(m_points[0].x()), l.y.toY(m_points[0].y()));
        for (int i = 1; i < m_points.size(); ++i)
            path.lineTo(l.x.toX(m_points[i].x()), l.y.toY(m_points[i].y()));
        p.setPen(QPen(m_lineColour, m_lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        p.drawPath(path);
    }
    for (const Marker& m : m_markers) {
        const QPointF at(l.x.toX(m.at.x()), l.y.toY(m.at.y()));
        p.setPen(QPen(m.colour.darker(150), 1));
        p.setBrush(m.colour);
        p.drawEllipse(at, kMarkerDiameter / 2, kMarkerDiameter / 2);
    }
    p.restore();

    // Colours follow the order of the legend names in layout(), curve first and then each marker,
    // so each square matches its label.
    QVector<QColor> colours{m_lineColour};
    for (const Marker& m : m_markers)
        colours << m.colour;
    l.legend.paint(p, dirty, colours);
}
