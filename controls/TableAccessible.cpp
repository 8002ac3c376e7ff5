// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Tables for screen readers (Accessible::SetTable), of text or of a chart's
// figures, and the Greek number format of everything a screen reader says.
#include "Accessible.h"
#include "AccessibleCell.h"
#include "Language.h"
#include "Translation.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Content = std::function<Accessible::TableContent()>;

// Maps each widget given to SetTable to the function that builds its content. The function-local
// static exists from first use, and SetTable's destroyed connection removes each entry.
QHash<const QWidget*, Content>& Tables()
{
    static QHash<const QWidget*, Content> tables;
    return tables;
}

// Calls the content function on every query, so cells always read the current data. An
// unregistered widget or an empty function gives a table of zero rows and columns.
Accessible::TableContent ContentOf(const QWidget* w)
{
    const auto it = Tables().constFind(w);
    return it != Tables().constEnd() && *it ? (*it)() : Accessible::TableContent{};
}

// An index outside the table gives an empty string; each row is checked on its own, so rows
// shorter than the headings are allowed.
QString CellText(const Accessible::TableContent& t, int row, int column)
{
    if (row < 0 || row >= t.rows.size() || column < 0 || column >= t.rows[row].size())
        return {};
    return t.rows[row][column];
}

// The name of a row: its own name where the table gives one, else its first
// cell.
QString RowName(const Accessible::TableContent& t, int row)
{
    // When the table names its rows, only that list counts: a row past its end gets an empty name,
    // not its first cell.
    if (!t.rowNames.isEmpty())
        return row >= 0 && row < t.rowNames.size() ? t.rowNames[row] : QString();
    return CellText(t, row, 0);
}

// Where the keys stand in each table the keyboard may enter.
QHash<const QWidget*, QPoint>& Cursors()
{
    // Filled by MakeTableNavigable. Each point holds the row in x and the column in y, not screen
    // coordinates.
    static QHash<const QWidget*, QPoint> cursors;
    return cursors;
}

// A column's heading, the header a screen reader names a cell's column by.
class HeaderCell : public AccessibleCell {
public:
    // Row -1 marks the cell as a heading rather than a row of the content.
    HeaderCell(QWidget* table, int column) : AccessibleCell(table, -1, column) {}
    QString text(QAccessible::Text t) const override
    {
        // Only the name and the value carry the heading; any other text kind, or a table already
        // destroyed, gives an empty string.
        if (!m_table || (t != QAccessible::Name && t != QAccessible::Value))
            return {};
        const QStringList columns = ContentOf(m_table).columns;
        return m_column < columns.size() ? columns[m_column] : QString();
    }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
};

QAccessibleInterface* HeaderOf(QWidget* table, int column);
QAccessibleInterface* CellOf(QWidget* table, int row, int column);

class TextCell : public AccessibleCell {
public:
    TextCell(QWidget* table, int row, int column) : AccessibleCell(table, row, column) {}

    // Cells become focusable only in tables registered by MakeTableNavigable. The focused cell is
    // the one the cursor stands on, and only while the table widget itself has focus;
    // QPoint(m_row, m_column) follows the Cursors row-in-x layout.
    QAccessible::State state() const override
    {
        QAccessible::State s = AccessibleCell::state();
        if (m_table && Cursors().contains(m_table)) {
            s.focusable = true;
            s.focused = m_table->hasFocus() && Cursors().value(m_table) == QPoint(m_row, m_column);
        }
        return s;
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        // Taken from the table's interface, so every cell of a column shares one header object.
        QAccessibleInterface* h = HeaderOf(m_table, m_column);
        return h ? QList<QAccessibleInterface*>{h} : QList<QAccessibleInterface*>{};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override
    {
        // The row's first cell names it (a neighbourhood, a store), unless
        // the row has a name of its own.
        QAccessibleInterface* h = m_column > 0 && !NamedRows() ? CellOf(m_table, m_row, 0) : nullptr;
        return h ? QList<QAccessibleInterface*>{h} : QList<QAccessibleInterface*>{};
    }

    QString text(QAccessible::Text t) const override
    {
        if (!m_table)
            return {};
        // Read once per call, so the name and the description come from one content snapshot.
        const Accessible::TableContent c = ContentOf(m_table);
        if (t == QAccessible::Name || t == QAccessible::Value)
            return CellText(c, m_row, m_column);
        if (t == QAccessible::Description) {
            // Where the cell stands: its row's name and its column's heading
            // (for a chart's bar, its series and its category), so that two
            // cells of one row or one column differ.
            const QString row = RowName(c, m_row);
            const QString column = m_column < c.columns.size() ? c.columns[m_column] : QString();
            // With row names, a heading that is empty or repeats the row's name is dropped: row
            // "Γ1" under "Αρχική" gives "Γ1, Αρχική", while under "Γ1" it gives just "Γ1". Without
            // row names, column 0 is the row's own name, so only its heading is said.
            if (!c.rowNames.isEmpty())
                return column.isEmpty() || column == row ? row : row + QStringLiteral(", ") + column;
            return m_column == 0 ? column : row + QStringLiteral(", ") + column;
        }
        return {};
    }
    QAccessible::Role role() const override
    {
        // Without row names, the first column is reported as the row header, matching
        // rowHeaderCells.
        return m_column == 0 && !NamedRows() ? QAccessible::RowHeader : QAccessible::Cell;
    }

private:
    bool NamedRows() const { return m_table && !ContentOf(m_table).rowNames.isEmpty(); }
};

class TableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TableAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Table) {}
    // Releases every cell and header id this table registered, so Qt's registry keeps none for a
    // widget that is gone.
    ~TableAccessible() override { Forget(); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Children are the cells in row-major order.
    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override
    {
        const int columns = columnCount();
        if (index < 0 || index >= childCount() || columns == 0)
            return nullptr;
        // In a 3-column table, index 7 is row 2, column 1.
        return cellAt(index / columns, index % columns);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // The position in m_cells is the same row-major index child() uses, because cellAt pushes
        // the cells row by row. Before any cell has been built, this returns -1.
        for (int i = 0; i < int(m_cells.size()); ++i)
            if (QAccessible::accessibleInterface(m_cells[size_t(i)]) == child)
                return i;
        return -1;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    int rowCount() const override { return int(ContentOf(widget()).rows.size()); }
    int columnCount() const override { return int(ContentOf(widget()).columns.size()); }
    QString rowDescription(int row) const override { return RowName(ContentOf(widget()), row); }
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
        // Cells are built for the whole table on the first request and rebuilt when the shape
        // changes. A 2×3 table turning 3×2 keeps its cell count, so m_columns is compared as well.
        if (m_cells.size() != size_t(rows * columns) || m_columns != columns) {
            // Another shape of table: new cells for it.
            const_cast<TableAccessible*>(this)->Forget();
            m_columns = columns;
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < columns; ++c)
                    m_cells.push_back(QAccessible::registerAccessibleInterface(new TextCell(widget(), r, c)));
        }
        // The row-major index, e.g. row 1, column 2 of 3 columns is 5.
        return QAccessible::accessibleInterface(m_cells[size_t(row * columns + column)]);
    }
    QAccessibleInterface* headerAt(int column) const
    {
        if (column < 0 || column >= columnCount())
            return nullptr;
        // Headers are rebuilt whenever the column count no longer matches.
        if (m_headers.size() != size_t(columnCount())) {
            ForgetHeaders();
            for (int c = 0; c < columnCount(); ++c)
                m_headers.push_back(QAccessible::registerAccessibleInterface(new HeaderCell(widget(), c)));
        }
        return QAccessible::accessibleInterface(m_headers[size_t(column)]);
    }
    // No selection is reported, and every request to change one is refused.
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
    // Qt calls this for table model change events, such as the reset TableChanged sends, and the
    // cached cells go so the next cellAt builds them afresh.
    void modelChange(QAccessibleTableModelChangeEvent*) override { Forget(); }

private:
    void Forget()
    {
        for (QAccessible::Id id : m_cells)
            QAccessible::deleteAccessibleInterface(id);
        m_cells.clear();
        m_columns = 0;
        ForgetHeaders();
    }
    void ForgetHeaders() const
    {
        for (QAccessible::Id id : m_headers)
            QAccessible::deleteAccessibleInterface(id);
        m_headers.clear();
    }
    // Registered ids of the cells, row-major, rows × m_columns long.
    mutable std::vector<QAccessible::Id> m_cells;
    // Registered ids of the column headings, one per column.
    mutable std::vector<QAccessible::Id> m_headers;
    // The column count m_cells was built for.
    mutable int m_columns = 0;
};

QAccessibleInterface* HeaderOf(QWidget* table, int column)
{
    // headerAt belongs to TableAccessible only, not to QAccessibleTableInterface, hence the cast;
    // any other interface gives null.
    auto* t = dynamic_cast<TableAccessible*>(QAccessible::queryAccessibleInterface(table));
    return t ? t->headerAt(column) : nullptr;
}

QAccessibleInterface* CellOf(QWidget* table, int row, int column)
{
    QAccessibleInterface* t = QAccessible::queryAccessibleInterface(table);
    // A widget without a table interface gives null.
    return t && t->tableInterface() ? t->tableInterface()->cellAt(row, column) : nullptr;
}

// Tells a screen reader that the keys now stand on the table's current cell.
// Queued: when the table has just taken the focus, Qt's own news of that
// comes after the focus-in event, and the cell must be heard last.
void AnnounceCell(QWidget* table)
{
    QMetaObject::invokeMethod(
        table,
        [p = QPointer<QWidget>(table)] {
            // By the time the queued call runs, the widget may be deleted (QPointer then reads
            // null), may have lost focus, or no assistive technology may be listening; nothing is
            // sent in any of these cases.
            if (!p || !p->hasFocus() || !QAccessible::isActive())
                return;
            const QPoint c = Cursors().value(p);
            // x is the row and y the column, as stored in Cursors.
            if (QAccessibleInterface* cell = CellOf(p, c.x(), c.y())) {
                QAccessibleEvent e(cell, QAccessible::Focus);
                QAccessible::updateAccessibility(&e);
            }
        },
        Qt::QueuedConnection);
}

// The keys of a table the keyboard may enter.
class TableKeys : public QObject {
public:
    explicit TableKeys(QWidget* table) : QObject(table) {}

protected:
    // Installed on the table itself, so o is always the table.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* table = static_cast<QWidget*>(o);
        if (e->type() == QEvent::FocusIn) {
            AnnounceCell(table);
            // Returning false lets the table handle its focus-in as usual.
            return false;
        }
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        const Accessible::TableContent t = ContentOf(table);
        const int rows = int(t.rows.size());
        const int columns = int(t.columns.size());
        // With an empty table, every key passes through untouched.
        if (rows == 0 || columns == 0)
            return false;
        QPoint c = Cursors().value(table);
        const bool ctrl = k->modifiers() & Qt::ControlModifier;
        // Up and Down change the row (x), Left and Right the column (y). Home goes to the row's
        // first column, and Ctrl+Home to the first cell; End and Ctrl+End go to the matching last
        // cells.
        switch (k->key()) {
        case Qt::Key_Up:
            c.rx() -= 1;
            break;
        case Qt::Key_Down:
            c.rx() += 1;
            break;
        case Qt::Key_Left:
            c.ry() -= 1;
            break;
        case Qt::Key_Right:
            c.ry() += 1;
            break;
        case Qt::Key_Home:
            c = ctrl ? QPoint(0, 0) : QPoint(c.x(), 0);
            break;
        case Qt::Key_End:
            c = ctrl ? QPoint(rows - 1, columns - 1) : QPoint(c.x(), columns - 1);
            break;
        default:
            return false;
        }
        // Down on the last row of a 4-row table gives x 4, clamped back to 3. The cell is
        // unchanged, so nothing is announced, but the key is still consumed.
        c = QPoint(std::clamp(c.x(), 0, rows - 1), std::clamp(c.y(), 0, columns - 1));
        if (c != Cursors().value(table)) {
            Cursors().insert(table, c);
            AnnounceCell(table);
        }
        // Every handled key is eaten, even at an edge, so the widget's own handling never sees it.
        return true;
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    // Widgets not registered in Tables get null, so Qt goes on to its other factories.
    auto* w = qobject_cast<QWidget*>(object);
    if (w && Tables().contains(w))
        return new TableAccessible(w);
    return nullptr;
}

// A label that screen readers present as a notice: said when it shows.
QSet<const QWidget*>& Notices()
{
    // Labels passed to SetNotice; each entry is removed when its label is destroyed.
    static QSet<const QWidget*> notices;
    return notices;
}

class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QLabel* l) : QAccessibleWidget(l, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* NoticeFactory(const QString&, QObject* object)
{
    auto* l = qobject_cast<QLabel*>(object);
    if (l && Notices().contains(l))
        return new NoticeAccessible(l);
    return nullptr;
}

} // namespace

namespace Accessible {

// Group separators are switched on. A value within 1e-9 of a whole number is written with no
// decimals, so 3.0000000001 gives "3".
QString Number(double value, int decimals)
{
    QLocale locale = LocaleOf(UiLanguage());
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    const bool whole = std::abs(value - std::round(value)) < 1e-9;
    QString text = locale.toString(value, 'f', whole ? 0 : decimals);
    // No trailing zeros after the decimal sign: 12,5 rather than 12,50.
    const QString comma = locale.decimalPoint();
    // Only text that has a decimal sign is trimmed, so the zeros of a whole number such as 100
    // stay.
    if (!whole && text.contains(comma)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        // 2.004 with 2 decimals writes "2,00", which loses its zeros to "2," and then its sign to
        // "2".
        if (text.endsWith(comma))
            text.chop(comma.size());
    }
    return text;
}

void SetTable(QWidget* w, std::function<TableContent()> content)
{
    // The factory is installed once per process, on the first call.
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(Factory);
    }
    // The destroyed connection is made only once per widget; calling again only replaces the
    // content function.
    if (!Tables().contains(w))
        QObject::connect(w, &QObject::destroyed, [w] { Tables().remove(w); });
    Tables().insert(w, std::move(content));
    // A plain interface Qt may have made already goes, so that the next
    // question gets the table.
    if (QAccessible::isActive()) {
        // Qt keeps the interface it made for an object; deleting a plain one sends the next query
        // through Factory.
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        if (i && !i->tableInterface())
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
    }
}

void TableChanged(QWidget* w)
{
    // A cursor at (5, 1) in a table now 3 rows high moves to (2, 1). std::max(0, …) keeps the
    // range valid when the table is empty, sending the cursor to (0, 0).
    if (w && Cursors().contains(w)) {
        // The keys stay inside a table that became smaller.
        const TableContent t = ContentOf(w);
        const QPoint c = Cursors().value(w);
        Cursors().insert(w,
                         QPoint(std::clamp(c.x(), 0, std::max(0, int(t.rows.size()) - 1)),
                                std::clamp(c.y(), 0, std::max(0, int(t.columns.size()) - 1))));
    }
    // The cursor is clamped even when no assistive technology is active; only the event needs one.
    if (!w || !QAccessible::isActive())
        return;
    // A reset, so TableAccessible::modelChange drops all its cached cells.
    QAccessibleTableModelChangeEvent e(w, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&e);
}

} // namespace Accessible

namespace Accessible {

void MakeTableNavigable(QWidget* w)
{
    // Calling again does nothing, so no second filter or connection is added.
    if (Cursors().contains(w))
        return;
    // The keys start on the first cell.
    Cursors().insert(w, QPoint(0, 0));
    QObject::connect(w, &QObject::destroyed, [w] { Cursors().remove(w); });
    // StrongFocus lets both Tab and a click bring the keyboard into the table.
    w->setFocusPolicy(Qt::StrongFocus);
    // The filter is a child of the table and is deleted with it.
    w->installEventFilter(new TableKeys(w));
}

QPoint CurrentCell(const QWidget* w)
{
    // An unregistered widget gives (0, 0), QHash's default point.
    return Cursors().value(w);
}

void SetNotice(QLabel* label)
{
    // As in SetTable: one factory install, one destroyed connection per label, and any cached
    // interface that is not a notice is dropped.
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(NoticeFactory);
    }
    if (!Notices().contains(label))
        QObject::connect(label, &QObject::destroyed, [label] { Notices().remove(label); });
    Notices().insert(label);
    if (QAccessible::isActive()) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(label);
        if (i && !dynamic_cast<NoticeAccessible*>(i))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
    }
}

void Say(QLabel* label, const QString& text)
{
    // A null label is ignored.
    if (!label)
        return;
    label->setText(text);
    // A notice is read out as it comes into view; an empty one is out of
    // view (it shows nothing either way), so that a screen reader does not
    // announce an empty notice as its window opens.
    if (text.isEmpty()) {
        label->hide();
        return;
    }
    if (!label->isHidden()) {
        // In view already with another text: said again all the same.
        QAccessibleEvent e(label, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&e);
        return;
    }
    // Showing a hidden label makes Qt send its own show event, so none is sent here.
    label->show();
}

} // namespace Accessible
