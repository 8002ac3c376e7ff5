// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Bar chart used by the analysis and results screens (MSChart1(0), MSChart1(1)).
//
// The screens drive it like a data grid: set the number of columns (one
// series each, drawn as bars) and rows, select a cell with setRow/setColumn,
// then give that cell a value with setData and the current column a legend
// label with setColumnLabel. Axis titles, series colours and the backdrop
// (fill, frame, shadow) are set through their own calls. Rows and columns are
// numbered from 1, series from 1, axes 0 (category) and 1 (value).
//
// The chart draws itself with QPainter. Its layout (where the plot, the axis
// labels, the titles and the legend go) is worked out once per size and kept
// until a size, a text or the value axis' range changes; a changed value
// repaints only its bar, unless the value axis must change with it.
#include <QColor>
#include <QMargins>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>

namespace ChartStyle {
// Values of the backdrop and frame style properties.
constexpr int FillNull = 0;
constexpr int FillBrush = 1;
constexpr int FrameNull = 0;
constexpr int FrameSingle = 1;
constexpr int ShadowNull = 0;
constexpr int ShadowDrop = 1;
constexpr int BrushNull = 0;
constexpr int BrushSolid = 1;
}

class Chart : public QWidget {
    Q_OBJECT
public:
    explicit Chart(QWidget* parent = nullptr);
    ~Chart() override;

    // Grid size. Existing values and labels are kept where they still fit;
    // new cells start at 0, new columns are labelled "C<n>".
    void setColumnCount(int columns);
    void setRowCount(int rows);
    int columnCount() const { return m_columns; }
    int rowCount() const { return m_rows; }

    // Current cell. Out-of-range numbers raise error 9 (subscript out of range).
    void setRow(int row);
    void setColumn(int column);
    int row() const { return m_row; }
    int column() const { return m_column; }

    // Value of the current cell, as a number or as decimal text (the
    // locale's or C format; text that is not a number raises error 13).
    void setData(double value);
    void setData(const QString& text);
    double data(int row, int column) const;

    // Legend label of the current column.
    void setColumnLabel(const QString& label);
    QString columnLabel(int column) const;

    // Names of the rows along the category axis; without them the rows are
    // numbered (and a single row is left unnamed).
    void setRowLabels(const QStringList& labels);
    const QStringList& rowLabels() const { return m_rowLabels; }

    // Title along axis 0 (categories) or 1 (values).
    void setAxisTitle(int axis, const QString& text);
    QString axisTitle(int axis) const;

    // Bar colour of every point of series n (1-based), components 0..255.
    void setSeriesColor(int series, int red, int green, int blue);
    QColor seriesColor(int series) const;

    // Backdrop: fill style (brush or none), brush style and colour, frame, shadow.
    void setBackdropFillStyle(int style);
    void setBackdropBrushStyle(int style);
    void setBackdropFillColor(int red, int green, int blue);
    void setBackdropFrameStyle(int style);
    void setBackdropShadowStyle(int style);
    int backdropFillStyle() const { return m_fillStyle; }
    int backdropBrushStyle() const { return m_brushStyle; }
    QColor backdropFillColor() const { return m_fillColor; }
    int backdropFrameStyle() const { return m_frameStyle; }
    int backdropShadowStyle() const { return m_shadowStyle; }
    // The colour the backdrop is painted in, as the styles above decide.
    QColor backdropColor() const;

    // Free space between the backdrop's edge and what is drawn on it. A
    // screen that lays a title box over the chart's top edge asks for more
    // at the top, so the top label of the value axis stays readable.
    void setMargins(const QMargins& margins);
    QMargins margins() const { return m_margins; }

    // The two charts of one screen are read side by side, so they share one
    // value axis: the same range, chosen from the values of both, starting
    // at 0 (or below, for negative values) with round tick steps. A bar of
    // the same value is then equally tall in both charts, and changing one
    // bar leaves the others where they are unless the range must grow.
    static void ShareValueAxis(Chart& first, Chart& second);

    // The value-axis range for bars from lo to hi: from min(lo, 0) to
    // max(hi, 0), widened to whole ticks of a step 1, 2 or 5 times a power
    // of ten (at least 1), about five steps in all.
    struct AxisRange {
        double min = 0.0;
        double max = 0.0;
        int ticks = 0;
        bool operator==(const AxisRange&) const = default;
    };
    static AxisRange NiceRange(double lo, double hi);

    // What the value axis currently shows (for tests and layout checks).
    double axisMin() const { return m_range.min; }
    double axisMax() const { return m_range.max; }
    int axisTickCount() const { return m_range.ticks; }
    // Where the bars stand and where bar (row, column) is drawn, in the
    // widget's pixels.
    QRectF plotArea() const;
    QRectF barRect(int row, int column) const;
    // How many times the layout was worked out, and the rectangles given to
    // update() since the last call (for tests of what a change repaints).
    int layoutCount() const { return m_layoutCount; }
    QVector<QRect> takeUpdates();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Layout;
    void checkCell(int row, int column) const;
    void gridChanged();
    void updateValueAxis();
    void setRange(const AxisRange& range);
    void valueSpan(double& lo, double& hi) const;
    // Marks the layout stale and repaints everything.
    void relayout();
    const Layout& layout() const;
    QRectF barRectIn(const Layout& l, int row, int column) const;
    void repaint(const QRectF& r);
    // Puts the bars' labels and values into the accessible description, so
    // a screen reader reads the numbers the bars show.
    void describe();
    static QColor defaultColor(int series);

    int m_columns = 1;
    int m_rows = 1;
    int m_row = 1;
    int m_column = 1;
    QVector<QVector<double>> m_values; // [column-1][row-1]
    QStringList m_labels;
    QVector<QColor> m_colors;
    QString m_axisTitle[2];
    QStringList m_rowLabels;
    int m_fillStyle = ChartStyle::FillNull;
    int m_brushStyle = ChartStyle::BrushSolid;
    QColor m_fillColor{Qt::white};
    int m_frameStyle = ChartStyle::FrameNull;
    int m_shadowStyle = ChartStyle::ShadowNull;
    QMargins m_margins{2, 2, 2, 2};
    AxisRange m_range = NiceRange(0.0, 0.0);

    mutable std::unique_ptr<Layout> m_layout; // null while stale
    mutable int m_layoutCount = 0;
    QVector<QRect> m_updates;
    QPointer<Chart> m_partner; // the chart this one shares its value axis with
};
