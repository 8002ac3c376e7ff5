// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChartAccessible.h"
#include "Chart.h"
#include "Accessible.h"
#include "AccessibleCell.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLocale>
#include <QPointer>
#include <cmath>
#include <vector>

namespace {

QString ValueText(double v)
{
    return Accessible::Number(v);
}

// The heading of the chart's category (row) r, 1-based: its label on the
// category axis, else the value axis' title.
QString CategoryHeading(const Chart* chart, int r)
{
    // Returns the chart row's label when it exists and is non-empty; otherwise it returns the
    // value axis' title. For example, with labels {"A", ""} and r = 2, the heading is the axis
    // title. With r = 3 the index is out of range, and the heading is also the axis title.
    const QStringList& labels = chart->rowLabels();
    if (r >= 1 && r <= labels.size() && !labels[r - 1].isEmpty())
        return labels[r - 1];
    return chart->axisTitle(1);
}

// One cell of the accessible table. The grid is transposed against the chart: m_row is a series (a
// chart column) and m_column is a category (a chart row). The chart is reached through the base
// class's m_table pointer.
class ChartCell : public AccessibleCell {
public:
    ChartCell(Chart* chart, int row, int column) : AccessibleCell(chart, row, column) {}

    bool isValid() const override
    {
        const Chart* c = chart();
        // The cell stops being valid once its chart is gone or the chart's grid has shrunk past
        // it. Each text() call checks this first, so a stale cell reports empty strings instead of
        // reading outside the grid.
        return c && m_row < c->columnCount() && m_column < c->rowCount();
    }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name || t == QAccessible::Value)
            return ValueText(chart()->data(m_column + 1, m_row + 1));
        if (t == QAccessible::Description) {
            // The bar's series and its category, so that two cells of the
            // same series (Αρχική) in different neighbourhoods differ.
            const QString category = CategoryHeading(chart(), m_column + 1);
            const QString series = chart()->columnLabel(m_row + 1);
            // Gives only the series when there is no category heading or when the heading repeats
            // the series label. Otherwise it gives "series, category".
            return category.isEmpty() || category == series ? series : series + QStringLiteral(", ") + category;
        }
        return {};
    }

private:
    Chart* chart() const { return static_cast<Chart*>(m_table.data()); }
};

// Exposes the chart to accessibility clients as a table. Each series is a table row and each
// category a table column, as in ChartCell. Cells are created lazily by cellAt and cached by
// registered id in m_cells. Nothing can be selected.
class ChartAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit ChartAccessible(Chart* chart) : QAccessibleWidget(chart, QAccessible::Table) {}
    // Unregisters every cached cell, so no registered cell interface outlives the table interface.
    ~ChartAccessible() override { Forget(); }

    Chart* chart() const { return static_cast<Chart*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The cells are the table's children.
    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Children are numbered row by row: with 3 columns, index 7 is cell (2, 1). This matches
        // the order in which cellAt fills m_cells.
        return cellAt(index / columnCount(), index % columnCount());
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // A linear search over the cache. The position in m_cells equals the child index because
        // cellAt stores cells row-major. The result is -1 when the cells have not been built yet.
        for (int i = 0; i < int(m_cells.size()); ++i)
            if (QAccessible::accessibleInterface(m_cells[size_t(i)]) == child)
                return i;
        return -1;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // The rows and columns are swapped here: table rows are the chart's columns (series), and
    // table columns are the chart's rows (categories).
    int rowCount() const override { return chart()->columnCount(); }
    int columnCount() const override { return chart()->rowCount(); }
    QString rowDescription(int row) const override
    {
        return row >= 0 && row < rowCount() ? chart()->columnLabel(row + 1) : QString();
    }
    QString columnDescription(int column) const override { return CategoryHeading(chart(), column + 1); }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return nullptr;
        const size_t count = size_t(rowCount() * columnCount());
        // The cache is rebuilt whenever its size no longer matches rows × columns. Existing cells
        // are unregistered first, then one cell per (row, column) is registered in row-major
        // order.
        if (m_cells.size() != count) {
            // The chart was given another grid: new cells for it.
            const_cast<ChartAccessible*>(this)->Forget();
            for (int r = 0; r < rowCount(); ++r)
                for (int c = 0; c < columnCount(); ++c)
                    m_cells.push_back(QAccessible::registerAccessibleInterface(new ChartCell(chart(), r, c)));
        }
        return QAccessible::accessibleInterface(m_cells[size_t(row * columnCount() + column)]);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // Deletes every registered cell interface and empties the cache. It is used both when
    // rebuilding the grid and when the table is destroyed.
    void Forget()
    {
        for (QAccessible::Id id : m_cells)
            QAccessible::deleteAccessibleInterface(id);
        m_cells.clear();
    }
    mutable std::vector<QAccessible::Id> m_cells;
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    // Answers only for objects whose class name is "Chart" and that really are Chart instances.
    // Any other class returns nullptr.
    if (className == QLatin1String("Chart"))
        if (auto* chart = qobject_cast<Chart*>(object))
            return new ChartAccessible(chart);
    return nullptr;
}
}

void InstallChartAccessibility()
{
    // The static flag makes repeated calls install the factory only once, so Qt never sees it
    // registered twice.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(Factory);
}
