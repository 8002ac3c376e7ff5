/*
 * Builds the pieces shared by the results explanation windows: fonts, labels and tables in one
 * look, centring, whole-number text and the Π1…Π5 store row. Text and Table both take their fonts
 * from Sans, so every piece uses one family. NewStoreChoice puts five StoreButtons into an
 * exclusive QButtonGroup whose ids are the store numbers 1–5. Arrow keys move through those ids,
 * and the group's idClicked signal calls the caller's chosen(s) under RunGuarded.
 * StoreChoice::Choose checks a button directly, without going through idClicked.
 */
#include "ExplainParts.h"

#include "ProgramScreen.h"

#include "RunTimeError.h"
#include <QApplication>
#include <QButtonGroup>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include <cmath>

namespace explain {

QFont Sans(double points, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QLabel* Text(QWidget* parent, const QRect& r, double points, bool bold, int alignment)
{
    auto* l = new QLabel(parent);
    l->setGeometry(r);
    l->setFont(Sans(points, bold));
    // Callers pass Qt alignment flags combined into an int; here they become Qt::Alignment again.
    l->setAlignment(Qt::Alignment(alignment));
    l->setStyleSheet(QStringLiteral("color: #1d3557; background: transparent;"));
    return l;
}

QTableWidget* Table(QWidget* parent, const QRect& r, const QStringList& headings, int rows, const QList<int>& widths)
{
    // The number of columns is taken from the headings.
    auto* t = new QTableWidget(rows, static_cast<int>(headings.size()), parent);
    t->setGeometry(r);
    t->setFont(Sans(8.5, false));
    t->setHorizontalHeaderLabels(headings);
    t->horizontalHeader()->setFont(Sans(8.5, true));
    // Fixed sections keep the widths set below, even when the user drags a header.
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(22);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setAlternatingRowColors(true);
    t->setStyleSheet(QStringLiteral(
        "QTableWidget { color: #1d3557; background: white; alternate-background-color: #f3f7fc;"
        " gridline-color: #c8d6e6; border: none; }"
        "QHeaderView::section { color: #1d3557; background: #e3ecf7; border: none;"
        " border-bottom: 1px solid #1d3557; padding: 3px; }"
        "QTableWidget::item:selected { background: #cfe0f5; color: #1d3557; }"));
    // Extra widths are ignored. Columns without a width keep Qt's default width.
    for (int c = 0; c < widths.size() && c < headings.size(); ++c)
        t->setColumnWidth(c, widths[c]);
    return t;
}

void CentreOnOwner(QWidget* w)
{
    QWidget* owner = QApplication::activeWindow();
    // Falls back to the program's screen when there is no active window or when w itself is the
    // active one.
    const QRect area = owner && owner != w ? owner->frameGeometry() : ProgramScreenRect();
    // An invalid area leaves w where it is.
    if (area.isValid())
        w->move(area.x() + (area.width() - w->width()) / 2, area.y() + (area.height() - w->height()) / 2);
}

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
    void keyPressEvent(QKeyEvent* e) override
    {
        switch (e->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up: RunGuarded([this] { m_step(-1); }); break;
        case Qt::Key_Right:
        case Qt::Key_Down: RunGuarded([this] { m_step(1); }); break;
        // Other keys keep the normal behaviour, so Space still presses the button.
        default: QPushButton::keyPressEvent(e); break;
        }
    }

private:
    std::function<void(int)> m_step;
};
}

void StoreChoice::Choose(int store)
{
    // Store numbers outside 1–5 are ignored. setChecked does not emit clicked, so chosen is not
    // called; the exclusive group unchecks the other buttons.
    if (store >= 1 && store <= 5)
        buttons[static_cast<std::size_t>(store - 1)]->setChecked(true);
}

StoreChoice NewStoreChoice(QWidget* parent, int x, int y, const std::function<void(int)>& chosen)
{
    StoreChoice c;
    c.group = new QButtonGroup(parent);
    c.group->setExclusive(true);
    for (int s = 1; s <= 5; ++s) {
        QButtonGroup* group = c.group;
        auto* b = new StoreButton(QStringLiteral("Π%1").arg(s), parent, [group, s](int by) {
            // At the ends there is no neighbour to move to. Left on Π1 asks for id 0 and Right on
            // Π5 for id 6; both find no button and nothing happens. click() checks the neighbour
            // and emits idClicked, so chosen runs just as for a mouse click.
            if (QAbstractButton* next = group->button(s + by)) {
                next->setFocus(Qt::OtherFocusReason);
                next->click();
            }
        });
        // Buttons are 46 pixels wide at a 52-pixel pitch, leaving 6-pixel gaps. Π5 starts at
        // x+208, so the row spans 254 pixels.
        b->setGeometry(x + (s - 1) * 52, y, 46, 24);
        b->setFont(Sans(9, true));
        b->setCheckable(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::StrongFocus);
        b->setToolTip(QStringLiteral("Πολυκατάστημα Π%1").arg(s));
        // The chosen store reads at a glance: dark, like the title band.
        b->setStyleSheet(QStringLiteral(
            "QPushButton { color: #1d3557; background: #f4f7fb; border: 1px solid #8fa6c1; border-radius: 4px; }"
            "QPushButton:hover { background: #e3ecf7; }"
            "QPushButton:focus { border: 2px solid #1d3557; }"
            "QPushButton:checked { color: white; background: #1d3557; border: 1px solid #10223a; }"
            "QPushButton:checked:focus { border: 2px solid #e9a23b; }"));
        // The id equals the store number, which both the arrow lookup above and idClicked rely on.
        c.group->addButton(b, s);
        c.buttons[static_cast<std::size_t>(s - 1)] = b;
    }
    // chosen is captured by value, so the connection keeps its own copy after the caller's
    // function is gone.
    QObject::connect(c.group, &QButtonGroup::idClicked, parent, [chosen](int s) { RunGuarded([&] { chosen(s); }); });
    return c;
}

}  // namespace explain
