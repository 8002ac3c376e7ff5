// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Chart.h"
#include "ChartDrawing.h"

#include "RunTimeError.h"

#include <QLocale>
#include "Accessible.h"
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

RunTimeError subscriptError()
{
    // Returned rather than thrown, so each caller throws it with a throw of its own.
    return RunTimeError(ErrNo::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
}

int clampComponent(int v)
{
    // Keeps colour parts in 0 to 255, so (300, -5, 128) becomes (255, 0, 128).
    return std::clamp(v, 0, 255);
}

// Share of a category's width the group of bars takes.
constexpr double kBarGroupWidth = 0.9;

} // namespace

// Where everything goes for one size, one set of texts and one value range.
struct Chart::Layout {
    QSize size; // the widget's size it was made for
    chartdraw::Frame frame;
    chartdraw::ValueAxis values;
    QRectF plot;
    QVector<QRectF> categoryLabels; // one per row
    QStringList categoryTexts;
    QRectF categoryTitle;
    chartdraw::Legend legend;
};

Chart::Chart(QWidget* parent) : QWidget(parent)
{
    // To a screen reader the chart is the table of its figures: a row per
    // series, named by its legend label (such as Γ3), a column per category,
    // headed by its label on the category axis or else by the value axis'
    // title, each cell the value its bar shows.
    Accessible::SetTable(this, [this] {
        Accessible::TableContent t;
        for (int r = 1; r <= m_rows; ++r)
            t.columns << (r <= m_rowLabels.size() && !m_rowLabels[r - 1].isEmpty() ? m_rowLabels[r - 1]
                                                                                   : m_axisTitle[1]);
        for (int c = 1; c <= m_columns; ++c) {
            t.rowNames << columnLabel(c);
            QStringList cells;
            for (int r = 1; r <= m_rows; ++r)
                cells << Accessible::Number(data(r, c));
            t.rows << cells;
        }
        return t;
    });
    // Everything is painted here, the backdrop included.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // One series of m_rows zeros, labelled "C1", with the first default colour.
    m_values = {QVector<double>(m_rows, 0.0)};
    m_labels = {QStringLiteral("C1")};
    m_colors = {defaultColor(1)};
    describe();
}

Chart::~Chart() = default;

QColor Chart::defaultColor(int series)
{
    // Distinct, colour-blind friendly default bar colours.
    static const QColor palette[] = {
        QColor(0, 114, 178),  QColor(230, 159, 0), QColor(0, 158, 115),  QColor(204, 121, 167),
        QColor(86, 180, 233), QColor(213, 94, 0),  QColor(240, 228, 66), QColor(100, 100, 100),
    };
    constexpr int n = int(std::size(palette));
    // Series are counted from 1 and the colours repeat every 8: series 9 gets the first colour
    // again.
    return palette[(series - 1) % n];
}

void Chart::setColumnCount(int columns)
{
    if (columns < 1)
        throw RunTimeError(ErrNo::InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument"));
    // The screens set the same size on every redraw: nothing to do then.
    if (columns == m_columns)
        return;
    m_columns = columns;
    // Added series are sized to the current row count inside the loop below, their new cells zero.
    m_values.resize(columns);
    for (auto& col : m_values)
        col.resize(m_rows);
    // Added labels are numbered by position, so going from 2 to 4 series adds "C3" and "C4"; the
    // labels of the kept series stay.
    while (m_labels.size() < columns)
        m_labels.append(QStringLiteral("C%1").arg(m_labels.size() + 1));
    while (m_labels.size() > columns)
        m_labels.removeLast();
    while (m_colors.size() < columns)
        m_colors.append(defaultColor(int(m_colors.size()) + 1));
    // Resizing cuts off the colours of removed series; the loop above only adds.
    m_colors.resize(columns);
    // The current column is pulled back into range so setData and setColumnLabel keep writing to
    // an existing cell.
    m_column = std::min(m_column, columns);
    gridChanged();
}

void Chart::setRowCount(int rows)
{
    if (rows < 1)
        throw RunTimeError(ErrNo::InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument"));
    if (rows == m_rows)
        return;
    m_rows = rows;
    // Each series gains or loses cells at its end; new cells are zero.
    for (auto& col : m_values)
        col.resize(rows);
    m_row = std::min(m_row, rows);
    gridChanged();
}

void Chart::gridChanged()
{
    // The layout is dropped, the shared value range is worked out again, and the spoken
    // description is rebuilt, in that order.
    relayout();
    updateValueAxis();
    describe();
}

void Chart::setRow(int row)
{
    // The row is checked against the current column, so an out-of-range row throws and leaves the
    // cursor unchanged.
    checkCell(row, m_column);
    m_row = row;
}

void Chart::setColumn(int column)
{
    checkCell(m_row, column);
    m_column = column;
}

void Chart::checkCell(int row, int column) const
{
    if (row < 1 || row > m_rows || column < 1 || column > m_columns)
        throw subscriptError();
}

void Chart::setData(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    // The user's locale is tried first and the C locale only when that fails; text that parses to
    // infinity or NaN is rejected like text that does not parse.
    double v = QLocale().toDouble(t, &ok);
    if (!ok)
        v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        throw RunTimeError(ErrNo::TypeMismatch, QStringLiteral("Type mismatch"));
    setData(v);
}

void Chart::setData(double value)
{
    // m_row and m_column are kept in range by setRow, setColumn and the count setters, so this
    // cell always exists.
    double& cell = m_values[m_column - 1][m_row - 1];
    if (cell == value)
        return;
    // The bar's old place is repainted as well as its new one; when the
    // axis' range changes with it, everything is.
    const QRectF before = m_layout ? barRectIn(*m_layout, m_row, m_column) : QRectF();
    cell = value;
    const AxisRange was = m_range;
    updateValueAxis();
    // If the range changed, setRange has already queued the whole widget through relayout, so only
    // the unchanged-range case repaints the old and new bars.
    if (m_range == was && m_layout)
        repaint(before | barRectIn(*m_layout, m_row, m_column));
    describe();
}

double Chart::data(int row, int column) const
{
    checkCell(row, column);
    return m_values[column - 1][row - 1];
}

// Sets the label of the current series, the one at m_column.
void Chart::setColumnLabel(const QString& label)
{
    if (m_labels[m_column - 1] == label)
        return;
    m_labels[m_column - 1] = label;
    // A label of another width moves the legend and the plot beside it.
    relayout();
    describe();
}

QString Chart::columnLabel(int column) const
{
    checkCell(1, column);
    return m_labels[column - 1];
}

void Chart::describe()
{
    // During construction the vectors can be shorter than the counts, and the description waits
    // until they match.
    if (m_values.size() < m_columns || m_labels.size() < m_columns)
        return;
    QStringList parts;
    for (int c = 0; c < m_columns; ++c) {
        QStringList values;
        for (double v : m_values[c])
            values.append(Accessible::Number(v));
        // Gives text such as "C1: 0, 2; C2: 1.5, 3", with the value axis' title and a dash in
        // front when it has one.
        parts.append(m_labels[c] + QStringLiteral(": ") + values.join(QStringLiteral(", ")));
    }
    QString text = parts.join(QStringLiteral("; "));
    if (!m_axisTitle[1].isEmpty())
        text = m_axisTitle[1] + QStringLiteral(" — ") + text;
    // The description is set only when its text changes.
    if (text != accessibleDescription())
        setAccessibleDescription(text);
}

void Chart::setRowLabels(const QStringList& labels)
{
    if (labels == m_rowLabels)
        return;
    m_rowLabels = labels;
    // Category names are not part of the description, so only the layout is redone.
    relayout();
}

void Chart::setAxisTitle(int axis, const QString& text)
{
    // Axis 0 is the category axis titled below the plot, axis 1 the value axis at its left; any
    // other number throws.
    if (axis != 0 && axis != 1)
        throw subscriptError();
    if (m_axisTitle[axis] == text)
        return;
    m_axisTitle[axis] = text;
    relayout();
    describe();
}

QString Chart::axisTitle(int axis) const
{
    if (axis != 0 && axis != 1)
        throw subscriptError();
    return m_axisTitle[axis];
}

void Chart::setSeriesColor(int series, int red, int green, int blue)
{
    // Series are numbered like columns, so the check uses row 1.
    checkCell(1, series);
    const QColor c(clampComponent(red), clampComponent(green), clampComponent(blue));
    if (m_colors[series - 1] == c)
        return;
    m_colors[series - 1] = c;
    // Without a layout there are no bar rectangles to repaint one by one.
    if (!m_layout)
        return;
    // The series' bars and its legend marker.
    for (int r = 1; r <= m_rows; ++r)
        repaint(barRectIn(*m_layout, r, series));
    // The legend may hold fewer markers than there are series, so the marker is repainted only if
    // it exists.
    if (series - 1 < m_layout->legend.markers.size())
        repaint(m_layout->legend.markers[series - 1]);
}

QColor Chart::seriesColor(int series) const
{
    checkCell(1, series);
    return m_colors[series - 1];
}

void Chart::setBackdropFillStyle(int style)
{
    if (m_fillStyle == style)
        return;
    m_fillStyle = style;
    update();
}

void Chart::setBackdropBrushStyle(int style)
{
    if (m_brushStyle == style)
        return;
    m_brushStyle = style;
    update();
}

void Chart::setBackdropFillColor(int red, int green, int blue)
{
    const QColor c(clampComponent(red), clampComponent(green), clampComponent(blue));
    if (m_fillColor == c)
        return;
    m_fillColor = c;
    update();
}

void Chart::setBackdropFrameStyle(int style)
{
    if (m_frameStyle == style)
        return;
    m_frameStyle = style;
    update();
}

void Chart::setBackdropShadowStyle(int style)
{
    if (m_shadowStyle == style)
        return;
    m_shadowStyle = style;
    relayout(); // the shadow takes room from the backdrop
}

QColor Chart::backdropColor() const
{
    // Only a solid brush fill shows the set colour; every other fill and brush combination gives a
    // white backdrop.
    return m_fillStyle == ChartStyle::FillBrush && m_brushStyle == ChartStyle::BrushSolid ? m_fillColor
                                                                                          : QColor(Qt::white);
}

void Chart::setMargins(const QMargins& margins)
{
    if (m_margins == margins)
        return;
    m_margins = margins;
    relayout();
}

void Chart::ShareValueAxis(Chart& first, Chart& second)
{
    // Each chart points to the other, so an update of either takes both charts' values into
    // account.
    first.m_partner = &second;
    second.m_partner = &first;
    first.updateValueAxis();
}

Chart::AxisRange Chart::NiceRange(double lo, double hi)
{
    // The range always contains zero, so bars grow from a zero line inside the plot.
    lo = std::min(lo, 0.0);
    hi = std::max(hi, 0.0);
    // Whole-number ticks: never a scale finer than 1 per step.
    if (hi - lo < 5.0) {
        if (hi > 0.0 || lo == 0.0)
            hi = lo + 5.0;
        else
            lo = hi - 5.0;
        return {lo, hi, 6};
    }
    // Aims at about five steps of 1, 2 or 5 times a power of ten: a top value of 37 gives a raw
    // step of 7.4, no multiple up to 5 reaches it, so the step is 10 and the axis runs 0 to 40
    // with 5 ticks.
    const double raw = (hi - lo) / 5.0;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10.0 * magnitude;
    for (const double m : {1.0, 2.0, 5.0}) {
        if (m * magnitude >= raw) {
            step = m * magnitude;
            break;
        }
    }
    step = std::max(step, 1.0);
    // The ends are rounded outwards to whole steps: a top value of 12 gives a step of 5, a top of
    // 15 and 4 ticks.
    const double min = std::floor(lo / step) * step;
    const double max = std::ceil(hi / step) * step;
    return {min, max, static_cast<int>(std::lround((max - min) / step)) + 1};
}

void Chart::valueSpan(double& lo, double& hi) const
{
    // Widens the bounds it is given, so starting from 0 and 0 keeps zero inside.
    for (const auto& col : m_values)
        for (double v : col) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
}

void Chart::updateValueAxis()
{
    double lo = 0.0;
    double hi = 0.0;
    valueSpan(lo, hi);
    if (m_partner)
        m_partner->valueSpan(lo, hi);
    const AxisRange range = NiceRange(lo, hi);
    setRange(range);
    // The partner gets the very same range, so both charts draw their bars on one scale.
    if (m_partner)
        m_partner->setRange(range);
}

void Chart::setRange(const AxisRange& range)
{
    if (m_range == range)
        return;
    // A range that stays the same keeps the layout; setData relies on this to repaint only the
    // changed bar.
    m_range = range;
    // Other tick labels can be wider: the plot beside them moves.
    relayout();
}

void Chart::relayout()
{
    m_layout.reset();
    // The whole widget is queued as well, so takeUpdates reports the full repaint.
    m_updates.append(rect());
    update();
}

void Chart::repaint(const QRectF& r)
{
    // Antialiased edges reach half a pixel beyond the rectangle.
    const QRect dirty = r.toAlignedRect().adjusted(-1, -1, 1, 1) & rect();
    if (dirty.isEmpty())
        return;
    m_updates.append(dirty);
    update(dirty);
}

QVector<QRect> Chart::takeUpdates()
{
    // Hands over the areas queued since the last call and empties the list.
    return std::exchange(m_updates, {});
}

void Chart::resizeEvent(QResizeEvent* event)
{
    // Laid out again for a new size only (a hidden widget is told its size
    // again each time it is rendered into a picture).
    if (m_layout && m_layout->size != size())
        m_layout.reset();
    QWidget::resizeEvent(event);
}

// Const, but it builds and keeps the layout and counts each build in m_layoutCount; a cached
// layout is used only while the widget's size is the one it was made for.
const Chart::Layout& Chart::layout() const
{
    if (m_layout && m_layout->size == size())
        return *m_layout;
    ++m_layoutCount;
    auto l = std::make_unique<Layout>();
    l->size = size();
    l->frame = chartdraw::Frame::Within(rect(), m_shadowStyle == ChartStyle::ShadowDrop);
    // The margins are measured from the frame's rectangle, which already allows for a drop shadow.
    QRectF content = l->frame.rect.marginsRemoved(QMarginsF(m_margins));

    // One row needs no category names: the axis title says what the bars are.
    for (int r = 1; r <= m_rows; ++r) {
        // Rows beyond the labels given are numbered from 1; with one row and no label the name is
        // empty.
        if (r <= m_rowLabels.size())
            l->categoryTexts.append(m_rowLabels[r - 1]);
        else
            l->categoryTexts.append(m_rows == 1 ? QString() : QString::number(r));
    }
    l->legend = chartdraw::Legend::Right(content, m_labels);
    // The legend takes the right side, and everything else is laid out to its left.
    content.setRight(l->legend.area.left());

    // The bottom: category labels and the category axis' title.
    const QFontMetricsF label(chartdraw::LabelFont());
    const QFontMetricsF title(chartdraw::TitleFont());
    double bottom = content.bottom();
    if (!m_axisTitle[0].isEmpty()) {
        l->categoryTitle =
            QRectF(content.left(), bottom - chartdraw::kTitlePadding - title.height(), content.width(), title.height());
        bottom = l->categoryTitle.top() - chartdraw::kTitlePadding;
    }
    const double labelsTop = bottom - label.height();
    // The plot's bottom sits above the category labels, leaving room for the tick marks and a gap.
    const double plotBottom = labelsTop - chartdraw::kTickLength - chartdraw::kLabelGap;

    // The left: the value axis' title and tick labels.
    l->values =
        chartdraw::ValueAxis::Left(content, plotBottom, m_range.min, m_range.max, m_range.ticks, m_axisTitle[1]);
    // The plot starts half a label height below the content's top.
    l->plot = QRectF(QPointF(l->values.plotLeft, content.top() + label.height() / 2),
                     QPointF(content.right() - chartdraw::kPlotRightGap, plotBottom));
    l->values.place(l->plot);
    // The category title is narrowed to the plot so it centres under the bars and not under the
    // legend.
    l->categoryTitle.setLeft(l->plot.left());
    l->categoryTitle.setRight(l->plot.right());

    // Each category gets an equal share: a 300-pixel plot with 3 rows gives 100 pixels each.
    const double width = l->plot.width() / m_rows;
    for (int r = 0; r < m_rows; ++r)
        l->categoryLabels.append(QRectF(l->plot.left() + r * width, labelsTop, width, label.height()));
    m_layout = std::move(l);
    return *m_layout;
}

QRectF Chart::plotArea() const
{
    return layout().plot;
}

QRectF Chart::barRect(int row, int column) const
{
    checkCell(row, column);
    return barRectIn(layout(), row, column);
}

QRectF Chart::barRectIn(const Layout& l, int row, int column) const
{
    const double category = l.plot.width() / m_rows;
    const double group = category * kBarGroupWidth;
    const double bar = group / m_columns;
    // With 100-pixel categories the group is 90 wide and two series give 45-pixel bars, so row 2,
    // series 2 starts at plot.left + 100 + 5 + 45.
    const double left = l.plot.left() + (row - 1) * category + (category - group) / 2 + (column - 1) * bar;
    const double value = m_values[column - 1][row - 1];
    // A bar runs from the zero line to its value; min and max order the two, so negative values
    // hang below the line.
    const double zero = l.values.toY(std::clamp(0.0, m_range.min, m_range.max));
    const double top = l.values.toY(value);
    return QRectF(QPointF(left, std::min(zero, top)), QPointF(left + bar, std::max(zero, top)));
}

void Chart::paintEvent(QPaintEvent* event)
{
    const Layout& l = layout();
    // Each part is drawn only where it meets the area being repainted.
    const QRect dirty = event->rect();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    chartdraw::PaintFrame(p, l.frame, dirty, palette().color(backgroundRole()), backdropColor(),
                          m_frameStyle == ChartStyle::FrameSingle);
    l.values.paint(p, dirty, true);
    chartdraw::PaintBottomAxis(p, dirty, l.plot, m_rows);

    p.setFont(chartdraw::LabelFont());
    p.setPen(chartdraw::kLabelColour);
    for (int r = 0; r < m_rows; ++r)
        if (!l.categoryTexts[r].isEmpty() && l.categoryLabels[r].intersects(dirty))
            p.drawText(l.categoryLabels[r], Qt::AlignHCenter | Qt::AlignTop, l.categoryTexts[r]);
    if (!l.categoryTitle.isEmpty() && l.categoryTitle.intersects(dirty)) {
        // Runs of spaces show as one, as the charts have always shown the
        // title " Γ1  Γ2  Γ3 …".
        p.setFont(chartdraw::TitleFont());
        p.drawText(l.categoryTitle, Qt::AlignHCenter | Qt::AlignTop, m_axisTitle[0].simplified());
    }

    for (int c = 1; c <= m_columns; ++c) {
        const QColor colour = m_colors[c - 1];
        for (int r = 1; r <= m_rows; ++r) {
            const QRectF bar = barRectIn(l, r, c);
            // Inflated the same way as in repaint, so a bar whose area was queued is drawn with
            // its antialiased edges.
            if (bar.toAlignedRect().adjusted(-1, -1, 1, 1).intersects(dirty))
                chartdraw::PaintBar(p, bar, colour);
        }
    }
    // The legend goes last, over anything drawn before it.
    l.legend.paint(p, dirty, m_colors);
}
