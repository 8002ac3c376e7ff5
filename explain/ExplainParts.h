// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Pieces shared by the windows that explain the results, the results screen
// and the analysis screen's cards: their text, rules and tables in the skin's
// ink and type, placing a window over the one that opened it, the row of
// store choices Π1 ... Π5, a store's figures by neighbourhood as a chart and
// the demand curve.
#include "clsSolve.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class Chart;
class IAnalysisData;
class QButtonGroup;
class CurveChart;
class QFrame;
class QLabel;
class QPushButton;
class QRect;
class QTableWidget;
class QWidget;

namespace explain {

// A label in the ink colour (skin::Ink), transparent, in the program's type.
QLabel* Text(QWidget* parent, const QRect& r, double points, bool bold, int alignment);

// A line in the ink colour filling r: a table's rule.
QFrame* Line(QWidget* parent, const QRect& r);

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
    void Choose(int store); // checks the button without calling chosen
};
StoreChoice NewStoreChoice(QWidget* parent, int x, int y, const std::function<void(int)>& chosen);

// A store's figures split by neighbourhood as a bar chart: two series,
// before and after (Αρχική, Τελική), one group of bars per neighbourhood the
// store serves. SetupTerms gives the chart its series and titles once;
// ShowTerms draws one store and is false when it serves no neighbourhood.
// Terms::Before or Terms::After draws that one series alone.
enum class Terms { Both, Before, After };
void SetupTerms(Chart* chart, bool income, Terms which = Terms::Both);
bool ShowTerms(Chart* chart, const StoreDemand& store, Terms which = Terms::Both);

// The demand curve of the price analysis: a chart view (not focusable;
// to screen readers a table of its points) and the drawing of one store's
// curve in it, from half to twice its initial price, widened to take in
// the current price, with the initial and the current price marked.
struct Curve {
    std::vector<CurvePoint> points;
    CurvePoint initial;
    CurvePoint current;
};
CurveChart* NewCurveView(QWidget* parent, const QRect& r);
Curve DrawCurve(CurveChart* view, int store, IAnalysisData& data);

} // namespace explain
