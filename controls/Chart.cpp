#include "Chart.h"
#include "ChartAccessible.h"

#include "RunTimeError.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QLocale>
#include "Accessible.h"
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

QFont chartFont(int pointSize, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(pointSize);
    f.setBold(bold);
    return f;
}

RunTimeError subscriptError()
{
    return RunTimeError(ErrNo::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
}

int clampComponent(int v) { return std::clamp(v, 0, 255); }

}  // namespace

Chart::Chart(QWidget* parent) : QWidget(parent)
{
    InstallChartAccessibility();
    m_chart = new QChart;
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_chart->setBackgroundRoundness(0);
    m_chart->setMargins(QMargins(2, 2, 2, 2));
    m_chart->layout()->setContentsMargins(0, 0, 0, 0);
    m_chart->legend()->setAlignment(Qt::AlignRight);
    m_chart->legend()->setFont(chartFont(8));
    m_chart->legend()->setMarkerShape(QLegend::MarkerShapeRectangle);

    m_series = new QBarSeries;
    m_series->setBarWidth(0.9);
    m_chart->addSeries(m_series);

    m_axisX = new QBarCategoryAxis;
    m_axisX->setLabelsFont(chartFont(8));
    m_axisX->setTitleFont(chartFont(8, true));
    m_axisX->setGridLineVisible(false);
    m_chart->addAxis(m_axisX, Qt::AlignBottom);
    m_series->attachAxis(m_axisX);

    m_axisY = new QValueAxis;
    m_axisY->setLabelsFont(chartFont(8));
    m_axisY->setTitleFont(chartFont(8, true));
    m_axisY->setLabelFormat(QStringLiteral("%.0f"));
    m_chart->addAxis(m_axisY, Qt::AlignLeft);
    m_series->attachAxis(m_axisY);

    m_view = new QChartView(m_chart, this);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    m_values = {QVector<double>(m_rows, 0.0)};
    m_labels = {QStringLiteral("C1")};
    m_colors = {defaultColor(1)};
    rebuildSeries();
    applyBackdrop();
}

Chart::~Chart() = default;

QColor Chart::defaultColor(int series)
{
    // Distinct, colour-blind friendly default bar colours.
    static const QColor palette[] = {
        QColor(0, 114, 178), QColor(230, 159, 0), QColor(0, 158, 115), QColor(204, 121, 167),
        QColor(86, 180, 233), QColor(213, 94, 0), QColor(240, 228, 66), QColor(100, 100, 100),
    };
    constexpr int n = int(std::size(palette));
    return palette[(series - 1) % n];
}

void Chart::setColumnCount(int columns)
{
    if (columns < 1)
        throw RunTimeError(ErrNo::InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument"));
    // The screens set the same size on every redraw: rebuilding the series
    // then would only throw away and remake every bar and legend marker.
    if (columns == m_columns && m_sets.size() == columns)
        return;
    m_columns = columns;
    m_values.resize(columns);
    for (auto& col : m_values)
        col.resize(m_rows);
    while (m_labels.size() < columns)
        m_labels.append(QStringLiteral("C%1").arg(m_labels.size() + 1));
    while (m_labels.size() > columns)
        m_labels.removeLast();
    while (m_colors.size() < columns)
        m_colors.append(defaultColor(int(m_colors.size()) + 1));
    m_colors.resize(columns);
    m_column = std::min(m_column, columns);
    rebuildSeries();
}

void Chart::setRowCount(int rows)
{
    if (rows < 1)
        throw RunTimeError(ErrNo::InvalidProcedureCall, QStringLiteral("Invalid procedure call or argument"));
    if (rows == m_rows)
        return;
    m_rows = rows;
    for (auto& col : m_values)
        col.resize(rows);
    m_row = std::min(m_row, rows);
    rebuildSeries();
}

void Chart::setRow(int row)
{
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
    double v = QLocale().toDouble(t, &ok);
    if (!ok)
        v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        throw RunTimeError(ErrNo::TypeMismatch, QStringLiteral("Type mismatch"));
    setData(v);
}

void Chart::setData(double value)
{
    if (m_values[m_column - 1][m_row - 1] == value)
        return;
    m_values[m_column - 1][m_row - 1] = value;
    m_sets[m_column - 1]->replace(m_row - 1, value);
    updateValueAxis();
}

double Chart::data(int row, int column) const
{
    checkCell(row, column);
    return m_values[column - 1][row - 1];
}

void Chart::setColumnLabel(const QString& label)
{
    if (m_labels[m_column - 1] == label)
        return;
    m_labels[m_column - 1] = label;
    m_sets[m_column - 1]->setLabel(label);
    describe();
}

void Chart::describe()
{
    if (m_values.size() < m_columns || m_labels.size() < m_columns)
        return;
    QStringList parts;
    for (int c = 0; c < m_columns; ++c) {
        QStringList values;
        for (double v : m_values[c])
            values.append(Accessible::Number(v));
        parts.append(m_labels[c] + QStringLiteral(": ") + values.join(QStringLiteral(", ")));
    }
    QString text = parts.join(QStringLiteral("; "));
    if (!m_axisTitle[1].isEmpty())
        text = m_axisTitle[1] + QStringLiteral(" — ") + text;
    setAccessibleDescription(text);
}

QString Chart::columnLabel(int column) const
{
    checkCell(1, column);
    return m_labels[column - 1];
}

void Chart::setAxisTitle(int axis, const QString& text)
{
    if (axis != 0 && axis != 1)
        throw subscriptError();
    if (m_axisTitle[axis] == text && !text.isEmpty())
        return;
    m_axisTitle[axis] = text;
    QAbstractAxis* a = axis == 0 ? static_cast<QAbstractAxis*>(m_axisX) : m_axisY;
    a->setTitleText(text);
    a->setTitleVisible(!text.isEmpty());
}

QString Chart::axisTitle(int axis) const
{
    if (axis != 0 && axis != 1)
        throw subscriptError();
    return m_axisTitle[axis];
}

void Chart::setSeriesColor(int series, int red, int green, int blue)
{
    checkCell(1, series);
    const QColor c(clampComponent(red), clampComponent(green), clampComponent(blue));
    if (m_colors[series - 1] == c)
        return;
    m_colors[series - 1] = c;
    m_sets[series - 1]->setColor(c);
    m_sets[series - 1]->setBorderColor(c.darker(140));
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
    applyBackdrop();
}

void Chart::setBackdropBrushStyle(int style)
{
    if (m_brushStyle == style)
        return;
    m_brushStyle = style;
    applyBackdrop();
}

void Chart::setBackdropFillColor(int red, int green, int blue)
{
    m_fillColor = QColor(clampComponent(red), clampComponent(green), clampComponent(blue));
    applyBackdrop();
}

void Chart::setBackdropFrameStyle(int style)
{
    if (m_frameStyle == style)
        return;
    m_frameStyle = style;
    applyBackdrop();
}

void Chart::setBackdropShadowStyle(int style)
{
    if (m_shadowStyle == style)
        return;
    m_shadowStyle = style;
    applyBackdrop();
}

double Chart::axisMin() const { return m_axisY->min(); }
double Chart::axisMax() const { return m_axisY->max(); }

void Chart::rebuildSeries()
{
    m_series->clear();   // deletes the old sets
    m_sets.clear();
    for (int c = 0; c < m_columns; ++c) {
        auto* set = new QBarSet(m_labels[c]);
        for (double v : m_values[c])
            set->append(v);
        set->setColor(m_colors[c]);
        set->setBorderColor(m_colors[c].darker(140));
        m_series->append(set);
        m_sets.append(set);
    }
    // One row needs no category names: the axis title says what the bars are.
    QStringList categories;
    for (int r = 1; r <= m_rows; ++r) {
        if (r <= m_rowLabels.size())
            categories.append(m_rowLabels[r - 1]);
        else
            categories.append(m_rows == 1 ? QStringLiteral(" ") : QString::number(r));
    }
    m_axisX->clear();
    m_axisX->append(categories);
    updateValueAxis();
}

void Chart::setRowLabels(const QStringList& labels)
{
    m_rowLabels = labels;
    rebuildSeries();
}

void Chart::ShareValueAxis(Chart& first, Chart& second)
{
    first.m_partner = &second;
    second.m_partner = &first;
    first.updateValueAxis();
}

Chart::AxisRange Chart::NiceRange(double lo, double hi)
{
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
    const double min = std::floor(lo / step) * step;
    const double max = std::ceil(hi / step) * step;
    return {min, max, static_cast<int>(std::lround((max - min) / step)) + 1};
}

void Chart::valueSpan(double& lo, double& hi) const
{
    for (const auto& col : m_values)
        for (double v : col) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
}

void Chart::updateValueAxis()
{
    describe();
    double lo = 0.0;
    double hi = 0.0;
    valueSpan(lo, hi);
    if (m_partner)
        m_partner->valueSpan(lo, hi);
    const AxisRange range = NiceRange(lo, hi);
    for (QValueAxis* axis : {m_axisY, m_partner ? m_partner->m_axisY : nullptr}) {
        if (!axis)
            continue;
        if (axis->min() != range.min || axis->max() != range.max)
            axis->setRange(range.min, range.max);
        if (axis->tickCount() != range.ticks)
            axis->setTickCount(range.ticks);
    }
}

void Chart::applyBackdrop()
{
    if (m_fillStyle == ChartStyle::FillBrush && m_brushStyle == ChartStyle::BrushSolid)
        m_chart->setBackgroundBrush(m_fillColor);
    else
        m_chart->setBackgroundBrush(Qt::white);
    m_chart->setBackgroundPen(m_frameStyle == ChartStyle::FrameSingle ? QPen(Qt::black, 1) : QPen(Qt::NoPen));
    m_chart->setDropShadowEnabled(m_shadowStyle == ChartStyle::ShadowDrop);
    // A hard shadow, offset and unblurred: blurring it again on every
    // repaint of a bar cost more than everything else an edit redraws.
    for (QGraphicsItem* item : m_chart->childItems()) {
        if (auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(item->graphicsEffect())) {
            shadow->setBlurRadius(0);
            shadow->setOffset(3, 3);
            shadow->setColor(QColor(0, 0, 0, 90));
        }
    }
}
