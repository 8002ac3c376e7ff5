// The bar chart adapter: the data grid, labels, titles, colours and backdrop
// as the screens set them, and the errors of a wrong cell.
#include "Chart.h"
#include "RunTimeError.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLocale>
#include <QValueAxis>
#include <gtest/gtest.h>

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

QBarSet* SetOf(Chart& c, int column)
{
    auto* series = qobject_cast<QBarSeries*>(c.chart()->series().at(0));
    return series->barSets().at(column - 1);
}
}

TEST(Chart, GridFilledCellByCellDrawsOneSeriesPerColumn)
{
    Chart c;
    c.setColumnCount(5);
    c.setRowCount(1);
    const int values[] = {1200, 0, 350, 4800, 75};
    for (int s = 1; s <= 5; ++s) {
        c.setRow(1);
        c.setColumn(s);
        c.setData(QString::number(values[s - 1]));
        c.setColumnLabel(QStringLiteral("Π%1").arg(s));
    }
    auto* series = qobject_cast<QBarSeries*>(c.chart()->series().at(0));
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->count(), 5);
    for (int s = 1; s <= 5; ++s) {
        EXPECT_EQ(c.data(1, s), values[s - 1]);
        EXPECT_EQ(SetOf(c, s)->at(0), values[s - 1]);
        EXPECT_EQ(SetOf(c, s)->label(), QStringLiteral("Π%1").arg(s));
    }
    // The value axis takes in every bar.
    EXPECT_LE(c.axisMin(), 0);
    EXPECT_GE(c.axisMax(), 4800);

    // Shrinking keeps the values that still fit.
    c.setColumnCount(3);
    EXPECT_EQ(series->count(), 3);
    EXPECT_EQ(c.data(1, 3), 350);
    EXPECT_EQ(c.columnLabel(2), "Π2");
}

TEST(Chart, DataTextInEitherNumberFormatAndNegativeValues)
{
    QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));
    Chart c;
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
    QLocale::setDefault(QLocale::c());
}

TEST(Chart, CellsOutsideTheGridRaiseSubscriptError)
{
    Chart c;
    c.setColumnCount(7);
    c.setRowCount(1);
    const std::function<void()> wrong[] = {
        [&] { c.setColumn(0); }, [&] { c.setColumn(8); },   [&] { c.setRow(2); },
        [&] { c.setSeriesColor(8, 1, 2, 3); },              [&] { c.setAxisTitle(2, "x"); },
    };
    for (const auto& f : wrong)
        EXPECT_EQ(ErrorNumber(f), ErrNo::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumber([&] { c.setColumnCount(0); }), ErrNo::InvalidProcedureCall);
    EXPECT_EQ(c.column(), 1);
}

TEST(Chart, TitlesColoursAndBackdrop)
{
    Chart c;
    c.setColumnCount(7);
    c.setAxisTitle(0, QStringLiteral("Σημεία πώλησης προϊόντος"));
    c.setAxisTitle(1, QStringLiteral("Καταναλωτές"));
    EXPECT_EQ(c.chart()->axes(Qt::Horizontal).at(0)->titleText(), "Σημεία πώλησης προϊόντος");
    EXPECT_EQ(c.chart()->axes(Qt::Vertical).at(0)->titleText(), "Καταναλωτές");

    c.setSeriesColor(7, 10, 300, -4);   // components are kept within 0..255
    EXPECT_EQ(c.seriesColor(7), QColor(10, 255, 0));
    EXPECT_EQ(SetOf(c, 7)->color(), QColor(10, 255, 0));
    // Colours survive a change of the grid.
    c.setRowCount(2);
    EXPECT_EQ(SetOf(c, 7)->color(), QColor(10, 255, 0));

    c.setBackdropFillColor(251, 255, 138);
    EXPECT_NE(c.chart()->backgroundBrush().color(), QColor(251, 255, 138)) << "no fill until the fill style is brush";
    c.setBackdropFillStyle(ChartStyle::FillBrush);
    c.setBackdropBrushStyle(ChartStyle::BrushSolid);
    EXPECT_EQ(c.chart()->backgroundBrush().color(), QColor(251, 255, 138));
    c.setBackdropFrameStyle(ChartStyle::FrameSingle);
    EXPECT_NE(c.chart()->backgroundPen().style(), Qt::NoPen);
    c.setBackdropShadowStyle(ChartStyle::ShadowDrop);
    EXPECT_TRUE(c.chart()->isDropShadowEnabled());
}

TEST(Chart, TwoChartsShareOneRoundValueAxis)
{
    Chart initial;
    Chart final;
    Chart::ShareValueAxis(initial, final);
    for (Chart* c : {&initial, &final}) {
        c->setColumnCount(3);
        c->setRowCount(1);
    }
    const auto fill = [](Chart& c, std::initializer_list<double> values) {
        int n = 0;
        for (double v : values) {
            c.setColumn(++n);
            c.setData(v);
        }
    };
    const auto axis = [](Chart& c) { return qobject_cast<QValueAxis*>(c.chart()->axes(Qt::Vertical).at(0)); };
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
        fill(initial, c.first);
        fill(final, c.second);
        for (Chart* chart : {&initial, &final}) {
            EXPECT_EQ(axis(*chart)->min(), c.min) << c.what;
            EXPECT_EQ(axis(*chart)->max(), c.max) << c.what;
            EXPECT_EQ(axis(*chart)->tickCount(), c.ticks) << c.what;
        }
    }
}
