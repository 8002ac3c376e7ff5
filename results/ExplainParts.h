#pragma once
// Pieces shared by the three windows that explain the results (where a
// store's figures come from, the pupil's experiments, the demand curve): the
// results screen's text style, placing a window over the one that opened it,
// and the row of store choices Π1 ... Π5.
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QButtonGroup;
class QFont;
class QLabel;
class QPushButton;
class QRect;
class QTableWidget;
class QWidget;

namespace explain {

QFont Sans(double points, bool bold);

// A label in the results screen's ink colour, transparent.
QLabel* Text(QWidget* parent, const QRect& r, double points, bool bold, int alignment);

// A read-only table in the results screen's look at r: the headings, `rows`
// empty rows, fixed columns of the given widths, whole rows chosen one at a
// time.
QTableWidget* Table(QWidget* parent, const QRect& r, const QStringList& headings, int rows, const QList<int>& widths);

// Puts w in the middle of the active window (the one that opened it), or of
// the program's screen.
void CentreOnOwner(QWidget* w);

// A whole number as the results table writes it, from an unrounded term:
// to the nearest, halves to even.
QString Whole(double value);

// Five checkable buttons Π1 ... Π5 in a row from (x, y), one of them chosen
// at a time; arrows move between them. chosen(s) is called with the store
// number when the pupil picks one.
struct StoreChoice {
    std::array<QPushButton*, 5> buttons{};
    QButtonGroup* group = nullptr;
    void Choose(int store);   // checks the button without calling chosen
};
StoreChoice NewStoreChoice(QWidget* parent, int x, int y, const std::function<void(int)>& chosen);

}  // namespace explain
