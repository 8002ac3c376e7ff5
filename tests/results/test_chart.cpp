// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The bar chart: the data grid, labels, titles, colours and backdrop as the
// screens set them, the errors of a wrong cell, what it draws, and what a
// change repaints, what a screen reader reads of it. The curve chart's round
// axes and points.
#include "Chart.h"
#include "CurveChart.h"
#include "RunTimeError.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLocale>
#include <gtest/gtest.h>

#include <functional>

namespace {
int ErrorNumber(const std::function<void()>& f)
{
    try {
        f();
    } catch (const RunTimeError& e) {
        return e.Number();
    }
    return 0;
}

QImage Picture(QWidget& w)
{
    return w.grab().toImage();
}

// The colour in the middle of a rectangle of the picture.
QColor MiddleOf(const QImage& image, const QRectF& r)
{
    return image.pixelColor(r.center().toPoint());
}

void Fill(Chart& c, std::initializer_list<double> values)
{
    int n = 0;
    for (double v : values) {
        c.setColumn(++n);
        c.setData(v);
    }
}
}

TEST(Chart, GridFilledCellByCellDrawsOneBarPerColumn)
{
    Chart c;
    c.resize(323, 200);
    c.setColumnCount(5);
    c.setRowCount(1);
    const int values[] = {1200, 0, 350, 4800, 75};
    const QColor colours[] = {Qt::red, Qt::darkGreen, Qt::blue, Qt::magenta, Qt::darkCyan};
    for (int s = 1; s <= 5; ++s) {
        c.setRow(1);
        c.setColumn(s);
        c.setData(QString::number(values[s - 1]));
        c.setColumnLabel(QStringLiteral("Π%1").arg(s));
        c.setSeriesColor(s, colours[s - 1].red(), colours[s - 1].green(), colours[s - 1].blue());
    }
    // The value axis takes in every bar.
    EXPECT_EQ(c.axisMin(), 0);
    EXPECT_EQ(c.axisMax(), 5000);

    // Bars side by side, left to right, as tall as their values, standing
    // on the plot's bottom and drawn in their colours.
    const QImage image = Picture(c);
    const QRectF plot = c.plotArea();
    ASSERT_GT(plot.width(), 100);
    ASSERT_GT(plot.height(), 100);
    for (int s = 1; s <= 5; ++s) {
        const QRectF bar = c.barRect(1, s);
        EXPECT_EQ(c.data(1, s), values[s - 1]);
        EXPECT_NEAR(bar.bottom(), plot.bottom(), 0.01) << s;
        EXPECT_NEAR(bar.height(), plot.height() * values[s - 1] / 5000.0, 0.01) << s;
        if (s > 1) {
            EXPECT_NEAR(bar.left(), c.barRect(1, s - 1).right(), 0.01) << s;
        }
        if (bar.height() > 4) {
            EXPECT_EQ(MiddleOf(image, bar), colours[s - 1]) << s;
        }
    }

    // Shrinking keeps the values that still fit.
    c.setColumnCount(3);
    EXPECT_EQ(c.data(1, 3), 350);
    EXPECT_EQ(c.columnLabel(2), "Π2");
    EXPECT_EQ(ErrorNumber([&] { c.barRect(1, 4); }), ErrNo::SubscriptOutOfRange);
}

TEST(Chart, DataTextInEitherNumberFormatAndNegativeValues)
{
    QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));
    Chart c;
    c.resize(323, 200);
    c.setColumnCount(2);
    c.setColumn(1);
    c.setData(QStringLiteral("-150"));
    c.setColumn(2);
    c.setData(QStringLiteral("2.5"));
    EXPECT_EQ(c.data(1, 1), -150);
    EXPECT_EQ(c.data(1, 2), 2.5);
    EXPECT_LE(c.axisMin(), -150);
    EXPECT_EQ(ErrorNumber([&] { c.setData(QStringLiteral("πολλά")); }), ErrNo::TypeMismatch);
    EXPECT_EQ(c.data(1, 2), 2.5);
    // A negative bar hangs down from the zero line, a positive one stands on it.
    EXPECT_NEAR(c.barRect(1, 1).top(), c.barRect(1, 2).bottom(), 0.01);
    EXPECT_GT(c.barRect(1, 1).height(), 10 * c.barRect(1, 2).height());
    QLocale::setDefault(QLocale::c());
}

TEST(Chart, CellsOutsideTheGridRaiseSubscriptError)
{
    Chart c;
    c.setColumnCount(7);
    c.setRowCount(1);
    const std::function<void()> wrong[] = {
        [&] { c.setColumn(0); },
        [&] { c.setColumn(8); },
        [&] { c.setRow(2); },
        [&] { c.setSeriesColor(8, 1, 2, 3); },
        [&] { c.setAxisTitle(2, "x"); },
    };
    for (const auto& f : wrong)
        EXPECT_EQ(ErrorNumber(f), ErrNo::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumber([&] { c.setColumnCount(0); }), ErrNo::InvalidProcedureCall);
    EXPECT_EQ(c.column(), 1);
}

TEST(Chart, TitlesColoursAndBackdrop)
{
    Chart c;
    c.resize(323, 200);
    c.setColumnCount(7);
    c.setAxisTitle(0, QStringLiteral("Σημεία πώλησης προϊόντος"));
    c.setAxisTitle(1, QStringLiteral("Καταναλωτές"));
    EXPECT_EQ(c.axisTitle(0), "Σημεία πώλησης προϊόντος");
    EXPECT_EQ(c.axisTitle(1), "Καταναλωτές");

    c.setSeriesColor(7, 10, 300, -4); // components are kept within 0..255
    EXPECT_EQ(c.seriesColor(7), QColor(10, 255, 0));
    // Colours survive a change of the grid.
    c.setRowCount(2);
    EXPECT_EQ(c.seriesColor(7), QColor(10, 255, 0));

    // The backdrop is white until its fill style is a solid brush; the
    // frame is a line along the widget's edge, half of it inside.
    const QPoint inside(c.width() / 2, 3);
    c.setBackdropFillColor(251, 255, 138);
    EXPECT_EQ(c.backdropColor(), QColor(Qt::white));
    EXPECT_EQ(Picture(c).pixelColor(inside), QColor(Qt::white));
    c.setBackdropFillStyle(ChartStyle::FillBrush);
    c.setBackdropBrushStyle(ChartStyle::BrushSolid);
    EXPECT_EQ(c.backdropColor(), QColor(251, 255, 138));
    EXPECT_EQ(Picture(c).pixelColor(inside), QColor(251, 255, 138));
    EXPECT_EQ(Picture(c).pixelColor(0, c.height() / 2), QColor(251, 255, 138));
    c.setBackdropFrameStyle(ChartStyle::FrameSingle);
    const QImage framed = Picture(c);
    for (const QPoint edge : {QPoint(0, c.height() / 2), QPoint(c.width() - 1, c.height() / 2),
                              QPoint(c.width() / 2, 0), QPoint(c.width() / 2, c.height() - 1)})
        EXPECT_LT(framed.pixelColor(edge).lightness(), 140) << edge.x() << "," << edge.y();
    EXPECT_EQ(framed.pixelColor(1, c.height() / 2), QColor(251, 255, 138));
    c.setBackdropShadowStyle(ChartStyle::ShadowDrop);
    EXPECT_EQ(c.backdropShadowStyle(), ChartStyle::ShadowDrop);
}

TEST(Chart, TwoChartsShareOneRoundValueAxis)
{
    Chart initial;
    Chart final;
    Chart::ShareValueAxis(initial, final);
    for (Chart* c : {&initial, &final}) {
        c->resize(321, 174);
        c->setColumnCount(3);
        c->setRowCount(1);
    }
    const struct {
        const char* what;
        std::initializer_list<double> first, second;
        double min, max;
        int ticks;
    } cases[] = {
        {"empty charts", {0, 0, 0}, {0, 0, 0}, 0, 5, 6},
        {"the larger set decides, 0 at the bottom", {2500, 3200, 7500}, {2750, 3520, 8250}, 0, 10000, 6},
        {"a small final state keeps the initial range", {420, 610, 190}, {420, 100, 190}, 0, 800, 5},
        {"negative values reach below 0", {-150, 2.5, 0}, {0, 0, 0}, -150, 50, 5},
    };
    for (const auto& c : cases) {
        Fill(initial, c.first);
        Fill(final, c.second);
        for (Chart* chart : {&initial, &final}) {
            EXPECT_EQ(chart->axisMin(), c.min) << c.what;
            EXPECT_EQ(chart->axisMax(), c.max) << c.what;
            EXPECT_EQ(chart->axisTickCount(), c.ticks) << c.what;
        }
        // Equal values, equal bars.
        EXPECT_EQ(initial.barRect(1, 1).height() > 0, c.first.begin()[0] != 0) << c.what;
        if (c.first.begin()[0] == c.second.begin()[0]) {
            EXPECT_NEAR(initial.barRect(1, 1).height(), final.barRect(1, 1).height(), 0.01) << c.what;
        }
    }
}

// A changed value repaints its bar's old and new place only; the layout is
// worked out again only when the axis' range, a text or the size changes.
TEST(Chart, OneChangedValueRepaintsOnlyItsBar)
{
    Chart initial;
    Chart final;
    Chart::ShareValueAxis(initial, final);
    for (Chart* c : {&initial, &final}) {
        c->resize(321, 174);
        c->setColumnCount(7);
        c->setRowCount(1);
        c->setAxisTitle(1, QStringLiteral("Καταναλωτές"));
        Fill(*c, {2600, 1800, 5200, 900, 3100, 4400, 7000});
        c->plotArea(); // laid out
        c->takeUpdates();
    }
    const int layouts = final.layoutCount();

    final.setColumn(4);
    const QRectF before = final.barRect(1, 4);
    final.setData(1500.0);
    const QRectF after = final.barRect(1, 4);
    QVector<QRect> updates = final.takeUpdates();
    ASSERT_EQ(updates.size(), 1);
    EXPECT_TRUE(updates[0].contains((before | after).toRect()));
    EXPECT_FALSE(updates[0].intersects(final.barRect(1, 3).toAlignedRect().adjusted(2, 0, -2, 0)));
    EXPECT_FALSE(updates[0].intersects(final.barRect(1, 5).toAlignedRect().adjusted(2, 0, -2, 0)));
    EXPECT_TRUE(initial.takeUpdates().isEmpty()) << "the other chart is left alone";
    EXPECT_EQ(final.layoutCount(), layouts);

    // The same value again, and a value the axis already covers in the
    // other chart's colour: nothing or the bar only.
    final.setData(1500.0);
    EXPECT_TRUE(final.takeUpdates().isEmpty());
    final.setSeriesColor(4, 200, 30, 30);
    updates = final.takeUpdates();
    ASSERT_FALSE(updates.isEmpty());
    for (const QRect& r : updates)
        EXPECT_LT(r.width() * r.height(), final.width() * final.height() / 4);

    // Beyond the axis: both charts are drawn again on the wider range.
    final.setData(12000.0);
    EXPECT_EQ(final.axisMax(), 15000);
    EXPECT_EQ(initial.axisMax(), 15000);
    EXPECT_EQ(final.takeUpdates().value(0), final.rect());
    EXPECT_EQ(initial.takeUpdates().value(0), initial.rect());
    final.plotArea();
    EXPECT_EQ(final.layoutCount(), layouts + 1);

    // A new size lays out once, however often it is painted.
    final.resize(400, 220);
    Picture(final);
    Picture(final);
    EXPECT_EQ(final.layoutCount(), layouts + 2);
    EXPECT_NEAR(final.plotArea().bottom() - final.barRect(1, 4).top(), final.plotArea().height() * 12000.0 / 15000.0,
                0.01);
}

// To a screen reader a chart is a table of its figures: a row per series
// named by its legend label, a column per category headed by its label (or
// the value axis' title), each cell a figure in Greek, said with its series
// and category. A new grid gives a new table.
TEST(Chart, ReadAsATableOfItsFigures)
{
    Chart c;
    c.setColumnCount(2);
    c.setRowCount(3);
    c.setAxisTitle(1, QStringLiteral("Καταναλωτές"));
    const double values[3][2] = {{1200, 1350.5}, {0, 40}, {2500, 2600}};
    for (int r = 1; r <= 3; ++r) {
        c.setRow(r);
        for (int s = 1; s <= 2; ++s) {
            c.setColumn(s);
            c.setData(values[r - 1][s - 1]);
        }
    }
    c.setColumn(1);
    c.setColumnLabel(QStringLiteral("Αρχική"));
    c.setColumn(2);
    c.setColumnLabel(QStringLiteral("Τελική"));
    c.setRowLabels({QStringLiteral("Γ1"), QStringLiteral("Γ4"), QString()});
    c.setAccessibleName(QStringLiteral("Γράφημα"));

    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(&c);
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->role(), QAccessible::Table);
    EXPECT_EQ(chart->text(QAccessible::Name), QStringLiteral("Γράφημα"));
    QAccessibleTableInterface* t = chart->tableInterface();
    ASSERT_TRUE(t);
    ASSERT_EQ(t->rowCount(), 2);
    ASSERT_EQ(t->columnCount(), 3);
    EXPECT_EQ(chart->childCount(), 6);
    EXPECT_EQ(t->rowDescription(0), QStringLiteral("Αρχική"));
    EXPECT_EQ(t->rowDescription(1), QStringLiteral("Τελική"));
    EXPECT_EQ(t->columnDescription(1), QStringLiteral("Γ4"));
    EXPECT_EQ(t->columnDescription(2), QStringLiteral("Καταναλωτές")) << "an unnamed category: the value axis' title";

    const struct {
        int row, column;
        const char* name;
        const char* description;
    } cells[] = {
        {0, 0, "1.200", "Αρχική, Γ1"},
        {1, 0, "1.350,5", "Τελική, Γ1"},
        {0, 1, "0", "Αρχική, Γ4"},
        {1, 2, "2.600", "Τελική, Καταναλωτές"},
    };
    for (const auto& cell : cells) {
        QAccessibleInterface* i = t->cellAt(cell.row, cell.column);
        ASSERT_TRUE(i) << cell.row << "," << cell.column;
        EXPECT_EQ(i->role(), QAccessible::Cell) << "a figure, not a row's heading";
        EXPECT_EQ(i->text(QAccessible::Name), QString::fromUtf8(cell.name));
        EXPECT_EQ(i->text(QAccessible::Description), QString::fromUtf8(cell.description));
        EXPECT_EQ(chart->indexOfChild(i), cell.row * 3 + cell.column);
    }
    EXPECT_EQ(t->cellAt(2, 0), nullptr);
    EXPECT_EQ(t->cellAt(0, 3), nullptr);

    // Another grid: the table follows it.
    c.setColumnCount(1);
    c.setRowCount(1);
    EXPECT_EQ(t->rowCount(), 1);
    EXPECT_EQ(t->columnCount(), 1);
    ASSERT_TRUE(t->cellAt(0, 0));
    EXPECT_EQ(t->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("1.200"));
}

TEST(CurveChart, RoundAxesAndPointsInPixels)
{
    const struct {
        double min, max;
        double niceMin, niceMax;
        int ticks;
    } cases[] = {
        {0, 1575, 0, 2000, 5}, // 1500 consumers and 5 % above
        {0, 105, 0, 150, 4},   {0, 1.05, 0, 1.5, 4},
        {50, 200, 50, 200, 4}, {0, 0, 0, 1, 2}, // nothing served at any price
    };
    for (const auto& c : cases) {
        const CurveChart::Axis a = CurveChart::NiceAxis(QStringLiteral("y"), c.min, c.max);
        EXPECT_DOUBLE_EQ(a.min, c.niceMin) << c.max;
        EXPECT_DOUBLE_EQ(a.max, c.niceMax) << c.max;
        EXPECT_EQ(a.ticks, c.ticks) << c.max;
    }

    CurveChart chart;
    chart.resize(528, 272);
    chart.setCurve(QStringLiteral("Καταναλωτές"), QColor(0x1d, 0x35, 0x57), 2.5, {{50, 1500}, {200, 0}});
    chart.setMarkers({{QStringLiteral("Αρχική"), QColor(0x2a, 0x9d, 0x8f), {100, 1000}}});
    chart.setAxes({QStringLiteral("Τιμή"), 50, 200, 6}, CurveChart::NiceAxis(QStringLiteral("Καταναλωτές"), 0, 1575));
    const QPointF start = chart.toPixel({50, 1500});
    const QPointF end = chart.toPixel({200, 0});
    const QPointF marker = chart.toPixel({100, 1000});
    EXPECT_LT(start.x(), end.x());
    EXPECT_LT(start.y(), end.y()) << "more consumers are drawn higher";
    EXPECT_TRUE(chart.rect().contains(start.toPoint()) && chart.rect().contains(end.toPoint()));
    const QImage image = Picture(chart);
    EXPECT_EQ(image.pixelColor(marker.toPoint()), QColor(0x2a, 0x9d, 0x8f));
    const QPointF onLine = (start + end) / 2;
    EXPECT_EQ(image.pixelColor(onLine.toPoint()), QColor(0x1d, 0x35, 0x57));
}
