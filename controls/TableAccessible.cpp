// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Tables of text for screen readers (Accessible::SetTable) and the Greek
// number format of everything a screen reader says.
#include "Accessible.h"
#include "AccessibleCell.h"
#include "Language.h"
#include "Translation.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QLocale>
#include <QPointer>
#include <QWidget>

#include <cmath>
#include <vector>

namespace {

using Content = std::function<Accessible::TableContent()>;

QHash<const QWidget*, Content>& Tables()
{
    static QHash<const QWidget*, Content> tables;
    return tables;
}

Accessible::TableContent ContentOf(const QWidget* w)
{
    const auto it = Tables().constFind(w);
    return it != Tables().constEnd() && *it ? (*it)() : Accessible::TableContent{};
}

QString CellText(const Accessible::TableContent& t, int row, int column)
{
    if (row < 0 || row >= t.rows.size() || column < 0 || column >= t.rows[row].size())
        return {};
    return t.rows[row][column];
}

class TextCell : public AccessibleCell {
public:
    TextCell(QWidget* table, int row, int column) : AccessibleCell(table, row, column) {}

    QString text(QAccessible::Text t) const override
    {
        if (!m_table)
            return {};
        const Accessible::TableContent c = ContentOf(m_table);
        if (t == QAccessible::Name || t == QAccessible::Value)
            return CellText(c, m_row, m_column);
        if (t == QAccessible::Description) {
            // Where the cell stands: its row's name and its column's heading.
            const QString row = CellText(c, m_row, 0);
            const QString column = m_column < c.columns.size() ? c.columns[m_column] : QString();
            return m_column == 0 ? column : row + QStringLiteral(", ") + column;
        }
        return {};
    }
    QAccessible::Role role() const override { return m_column == 0 ? QAccessible::RowHeader : QAccessible::Cell; }
};

class TableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TableAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Table) {}
    ~TableAccessible() override { Forget(); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override
    {
        const int columns = columnCount();
        if (index < 0 || index >= childCount() || columns == 0)
            return nullptr;
        return cellAt(index / columns, index % columns);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < int(m_cells.size()); ++i)
            if (QAccessible::accessibleInterface(m_cells[size_t(i)]) == child)
                return i;
        return -1;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    int rowCount() const override { return int(ContentOf(widget()).rows.size()); }
    int columnCount() const override { return int(ContentOf(widget()).columns.size()); }
    QString rowDescription(int row) const override { return CellText(ContentOf(widget()), row, 0); }
    QString columnDescription(int column) const override
    {
        const QStringList columns = ContentOf(widget()).columns;
        return column >= 0 && column < columns.size() ? columns[column] : QString();
    }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        const int rows = rowCount();
        const int columns = columnCount();
        if (row < 0 || column < 0 || row >= rows || column >= columns)
            return nullptr;
        if (m_cells.size() != size_t(rows * columns) || m_columns != columns) {
            // Another shape of table: new cells for it.
            const_cast<TableAccessible*>(this)->Forget();
            m_columns = columns;
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < columns; ++c)
                    m_cells.push_back(QAccessible::registerAccessibleInterface(new TextCell(widget(), r, c)));
        }
        return QAccessible::accessibleInterface(m_cells[size_t(row * columns + column)]);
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
    void modelChange(QAccessibleTableModelChangeEvent*) override { Forget(); }

private:
    void Forget()
    {
        for (QAccessible::Id id : m_cells)
            QAccessible::deleteAccessibleInterface(id);
        m_cells.clear();
        m_columns = 0;
    }
    mutable std::vector<QAccessible::Id> m_cells;
    mutable int m_columns = 0;
};

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (w && Tables().contains(w))
        return new TableAccessible(w);
    return nullptr;
}

} // namespace

namespace Accessible {

QString Number(double value, int decimals)
{
    QLocale locale = LocaleOf(UiLanguage());
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    const bool whole = std::abs(value - std::round(value)) < 1e-9;
    QString text = locale.toString(value, 'f', whole ? 0 : decimals);
    // No trailing zeros after the decimal sign: 12,5 rather than 12,50.
    const QString comma = locale.decimalPoint();
    if (!whole && text.contains(comma)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(comma))
            text.chop(comma.size());
    }
    return text;
}

void SetTable(QWidget* w, std::function<TableContent()> content)
{
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(Factory);
    }
    if (!Tables().contains(w))
        QObject::connect(w, &QObject::destroyed, [w] { Tables().remove(w); });
    Tables().insert(w, std::move(content));
    // A plain interface Qt may have made already goes, so that the next
    // question gets the table.
    if (QAccessible::isActive()) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        if (i && !i->tableInterface())
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
    }
}

void TableChanged(QWidget* w)
{
    if (!w || !QAccessible::isActive())
        return;
    QAccessibleTableModelChangeEvent e(w, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&e);
}

} // namespace Accessible
