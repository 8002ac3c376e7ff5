// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExplainParts.h"
#include "Skin.h"

#include "Accessible.h"
#include "AnalysisData.h"
#include "Chart.h"
#include "CurveChart.h"
#include "ProgramScreen.h"
#include "Strings.h"

#include "RunTimeError.h"
#include <QApplication>
#include <QButtonGroup>
#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace explain {

QLabel* Text(QWidget* parent, const QRect& r, double points, bool bold, int alignment)
{
    // The parent owns the label; r is in the parent's coordinates.
    auto* l = new QLabel(parent);
    l->setGeometry(r);
    l->setFont(skin::Font(points, bold));
    l->setAlignment(Qt::Alignment(alignment));
    SetPlainColours(l, skin::Ink);
    return l;
}

// The rule is as thick as r is high, e.g. a height of 1 gives a one-pixel line.
QFrame* Line(QWidget* parent, const QRect& r)
{
    auto* line = new QFrame(parent);
    line->setGeometry(r);
    SetPlainColours(line, QColor(), skin::Ink);
    return line;
}

QTableWidget* Table(QWidget* parent, const QRect& r, const QStringList& headings, int rows, const QList<int>& widths)
{
    // The column count comes from the headings.
    auto* t = new QTableWidget(rows, static_cast<int>(headings.size()), parent);
    t->setGeometry(r);
    // Tab leaves the table for the next control, as in every other window
    // (without a window manager a table that kept it would trap the
    // keyboard); the arrow keys move between its cells.
    t->setTabKeyNavigation(false);
    t->setFont(skin::Font(8.5));
    t->setHorizontalHeaderLabels(headings);
    t->horizontalHeader()->setFont(skin::Font(8.5, true));
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->verticalHeader()->hide();
    // Rows are 22 pixels high; the vertical header stays hidden but still sets the row height.
    t->verticalHeader()->setDefaultSectionSize(22);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setAlternatingRowColors(true);
    // %1 is the ink colour for text and borders, %2 the grid-line colour.
    t->setStyleSheet(QStringLiteral("QTableWidget { color: %1; background: white; alternate-background-color: #f3f7fc;"
                                    " gridline-color: %2; border: none; }"
                                    "QHeaderView::section { color: %1; background: #e3ecf7; border: none;"
                                    " border-bottom: 1px solid %1; padding: 3px; }"
                                    "QTableWidget::item:selected { background: #cfe0f5; color: %1; }")
                         .arg(skin::Ink.name(), skin::GridLine.name()));
    // Widths past the last heading are ignored, and columns without a width keep Qt's default.
    for (int c = 0; c < widths.size() && c < headings.size(); ++c)
        t->setColumnWidth(c, widths[c]);
    return t;
}

void CentreOnOwner(QWidget* w)
{
    // When w is itself the active window, it is centred on the program's screen instead.
    QWidget* owner = QApplication::activeWindow();
    const QRect area = owner && owner != w ? owner->frameGeometry() : ProgramScreenRect();
    // An owner 800×600 at (100, 50) puts a 400×300 window at (300, 200). An invalid area leaves w
    // where it is.
    if (area.isValid())
        w->move(area.x() + (area.width() - w->width()) / 2, area.y() + (area.height() - w->height()) / 2);
}

// 2.5 gives "2" and 3.5 gives "4".
QString Whole(double value)
{
    // nearbyint rounds in the current mode, to nearest with halves to even.
    return QString::number(std::nearbyint(value), 'f', 0);
}

namespace {
// A store's button: the left and right (or up and down) arrows choose the
// store beside it, as in a row of options.
class StoreButton : public QPushButton {
public:
    StoreButton(const QString& text, QWidget* parent, std::function<void(int)> step)
        : QPushButton(text, parent), m_step(std::move(step))
    {
    }

protected:
    // Space, Enter and every other key go to QPushButton, which keeps clicking and Tab as they
    // are.
    void keyPressEvent(QKeyEvent* e) override
    {
        switch (e->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            // Left or Up asks for the store before this one, Right or Down for the one after.
            RunGuarded([this] { m_step(-1); });
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            RunGuarded([this] { m_step(1); });
            break;
        default:
            QPushButton::keyPressEvent(e);
            break;
        }
    }

private:
    std::function<void(int)> m_step;
};
}

void StoreChoice::Choose(int store)
{
    // A number outside 1–5 is ignored. setChecked in the exclusive group unchecks the others and
    // emits no idClicked.
    if (store >= 1 && store <= 5)
        buttons[static_cast<std::size_t>(store - 1)]->setChecked(true);
}

StoreChoice NewStoreChoice(QWidget* parent, int x, int y, const std::function<void(int)>& chosen)
{
    StoreChoice c;
    c.group = new QButtonGroup(parent);
    c.group->setExclusive(true);
    // The group ids equal the store numbers, so button(s + by) finds the neighbour. Left on Π1
    // asks for id 0 and Right on Π5 for id 6; both are null, so nothing happens.
    for (int s = 1; s <= 5; ++s) {
        QButtonGroup* group = c.group;
        auto* b =
            new StoreButton(QCoreApplication::translate("ExplainParts", "Π%1").arg(s), parent, [group, s](int by) {
                if (QAbstractButton* next = group->button(s + by)) {
                    next->setFocus(Qt::OtherFocusReason);
                    // click() checks the button and emits idClicked, so moving by arrow also calls
                    // chosen.
                    next->click();
                }
            });
        // 46-pixel buttons every 52 pixels leave 6-pixel gaps: Π5 starts at x + 208 and the row
        // ends at x + 254.
        b->setGeometry(x + (s - 1) * 52, y, 46, 24);
        b->setFont(skin::Font(9, true));
        b->setCheckable(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::StrongFocus);
        b->setToolTip(QCoreApplication::translate("ExplainParts", "Πολυκατάστημα Π%1").arg(s));
        // The chosen store reads at a glance: dark, like the title band.
        b->setStyleSheet(
            QStringLiteral(
                "QPushButton { color: %1; background: #f4f7fb; border: 1px solid #8fa6c1; border-radius: 4px; }"
                "QPushButton:hover { background: #e3ecf7; }"
                "QPushButton:focus { border: 2px solid %1; }"
                "QPushButton:checked { color: white; background: %1; border: 1px solid #10223a; }"
                "QPushButton:checked:focus { border: 2px solid #e9a23b; }")
                .arg(skin::Ink.name()));
        c.group->addButton(b, s);
        // One store of five is shown: to a screen reader the five are
        // options, not check boxes to tick each.
        Accessible::SetOption(b);
        c.buttons[static_cast<std::size_t>(s - 1)] = b;
    }
    // idClicked comes from a click or click() only, never from Choose.
    QObject::connect(c.group, &QButtonGroup::idClicked, parent, [chosen](int s) { RunGuarded([&] { chosen(s); }); });
    return c;
}

void SetupTerms(Chart* chart, bool income, Terms which)
{
    // One chart column per series drawn.
    chart->setColumnCount(which == Terms::Both ? 2 : 1);
    chart->setRowCount(1);
    chart->setBackdropFillStyle(ChartStyle::FillBrush);
    chart->setBackdropBrushStyle(ChartStyle::BrushSolid);
    chart->setBackdropFillColor(skin::ChartBackdrop.red(), skin::ChartBackdrop.green(), skin::ChartBackdrop.blue());
    // Chart columns count from 1; with Terms::After the only series is column 1.
    int column = 1;
    if (which != Terms::After) {
        chart->setColumn(column++);
        chart->setColumnLabel(QCoreApplication::translate("ExplainParts", "Αρχική"));
    }
    if (which != Terms::Before) {
        chart->setColumn(column);
        chart->setColumnLabel(QCoreApplication::translate("ExplainParts", "Τελική"));
        // The after bars keep their colour when drawn alone.
        chart->setSeriesColor(column, 230, 159, 0);
    }
    chart->setAxisTitle(0, QCoreApplication::translate("ExplainParts", "Γειτονιές"));
    chart->setAxisTitle(1, LoadResString(income ? 146 : 145));
}

bool ShowTerms(Chart* chart, const StoreDemand& store, Terms which)
{
    QStringList rowLabels;
    // Labels Γn go only to the neighbourhoods the store serves, so the row count equals the number
    // served.
    for (int n = 1; n <= 7; ++n)
        if (store.terms[static_cast<std::size_t>(n - 1)].served)
            rowLabels << QCoreApplication::translate("ExplainParts", "Γ%1").arg(n);
    if (rowLabels.isEmpty()) {
        // Nothing to draw: no bars, rather than the last store's.
        chart->setRowCount(1);
        chart->setRow(1);
        for (int c = 1; c <= chart->columnCount(); ++c) {
            chart->setColumn(c);
            chart->setData(0.0);
        }
        chart->setRowLabels({QString()});
        return false;
    }
    chart->setRowCount(static_cast<int>(rowLabels.size()));
    int row = 1;
    // Rows are filled in the same order the labels were made, so row k gets the k-th label.
    for (const DemandTerm& t : store.terms) {
        if (!t.served)
            continue;
        chart->setRow(row++);
        int column = 1;
        if (which != Terms::After) {
            chart->setColumn(column++);
            chart->setData(t.before);
        }
        if (which != Terms::Before) {
            chart->setColumn(column);
            chart->setData(t.after);
        }
    }
    chart->setRowLabels(rowLabels);
    return true;
}

namespace {
// About this many steps between half and twice the initial price.
constexpr std::int64_t kCurveSteps = 60;

// x is the price and y the consumers served.
QPointF At(const CurvePoint& p)
{
    return {static_cast<double>(p.price), static_cast<double>(p.served)};
}
}

CurveChart* NewCurveView(QWidget* parent, const QRect& r)
{
    auto* view = new CurveChart(parent);
    view->setGeometry(r);
    view->setBackdropColor(skin::ChartBackdrop);
    view->setGridColor(skin::GridLine);
    view->setMargins(QMargins(4, 4, 4, 4));
    view->setFocusPolicy(Qt::NoFocus);
    // To a screen reader the curve is the table of its points: the price
    // and the consumers served at it, read from the line drawn.
    Accessible::SetTable(view, [view] {
        Accessible::TableContent t;
        t.columns = QStringList{QCoreApplication::translate("ExplainParts", "Τιμή (Δρχ)"), LoadResString(145)};
        for (const QPointF& p : view->points())
            t.rows << QStringList{Accessible::Number(p.x()), Accessible::Number(p.y())};
        return t;
    });
    return view;
}

Curve DrawCurve(CurveChart* view, int store, IAnalysisData& data)
{
    Curve c;
    std::int32_t initial = 0;
    std::int32_t current = 0;
    // Both prices come back through the reference arguments.
    data.ReadPrice(store, initial, current);
    // Half to twice the initial price, widened to take in a current price
    // outside it; prices are whole numbers above 0.
    const std::int64_t top = std::numeric_limits<std::int32_t>::max();
    // 64-bit arithmetic keeps initial × 2 from overflowing before the clamp to the int32 maximum.
    // With initial 100 and current 250, from is 50 and to is 250; with current 0, from drops to 1.
    std::int64_t from = std::max<std::int64_t>(1, initial / 2);
    std::int64_t to = std::min<std::int64_t>(top, std::int64_t(initial) * 2);
    from = std::min<std::int64_t>(from, std::max<std::int32_t>(1, current));
    to = std::max<std::int64_t>(to, current);
    // to never falls below from: initial 0 and current 0 give from 1 and to 0, raised to 1.
    to = std::max(to, from);
    // With from 50 and to 250, the step is 200 / 60 = 3.
    const auto step = static_cast<std::int32_t>(std::max<std::int64_t>(1, (to - from) / kCurveSteps));

    clsSolve solve(data);
    c.points = solve.PriceCurve(store, static_cast<std::int32_t>(from), static_cast<std::int32_t>(to), step);
    // A one-price curve gives the point at that price; max(1, …) keeps the price above 0.
    c.initial = solve.PriceCurve(store, std::max(1, initial), std::max(1, initial), 1).front();
    c.current = solve.PriceCurve(store, std::max(1, current), std::max(1, current), 1).front();

    QVector<QPointF> line;
    line.reserve(static_cast<qsizetype>(c.points.size()));
    // Starting at 1 gives the y axis some height even when nobody is served.
    double most = 1.0;
    for (const CurvePoint& p : c.points) {
        line.append(At(p));
        most = std::max(most, static_cast<double>(p.served));
    }
    view->setCurve(QCoreApplication::translate("ExplainParts", "Καταναλωτές του Π%1").arg(store), skin::Ink, 2.5, line);
    view->setMarkers({{QCoreApplication::translate("ExplainParts", "Αρχική τιμή %1").arg(c.initial.price),
                       QColor(0x2a, 0x9d, 0x8f), At(c.initial)},
                      {QCoreApplication::translate("ExplainParts", "Τρέχουσα τιμή %1").arg(c.current.price),
                       QColor(0xc0, 0x39, 0x2b), At(c.current)}});
    // The y axis reaches 5% above the highest point, e.g. 420 for 400 consumers.
    view->setAxes({LoadResString(125), static_cast<double>(from), static_cast<double>(to), 6},
                  CurveChart::NiceAxis(LoadResString(145), 0.0, most * 1.05));

    view->setAccessibleName(QCoreApplication::translate("ExplainParts", "Καμπύλη ζήτησης του Π%1").arg(store));
    view->setAccessibleDescription(
        QCoreApplication::translate("ExplainParts",
                                    "Αρχική τιμή %1 Δρχ: %2 καταναλωτές. Τρέχουσα τιμή %3 Δρχ: %4 καταναλωτές.")
            .arg(Accessible::Number(c.initial.price), Accessible::Number(c.initial.served),
                 Accessible::Number(c.current.price), Accessible::Number(c.current.served)));
    // Screen readers are told the table of points was reset, and its keyboard cursor is clamped to
    // the new size.
    Accessible::TableChanged(view);
    return c;
}

} // namespace explain
