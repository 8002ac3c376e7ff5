// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The two chart cards of the price and store-category analyses, which have
// no neighbourhood charts: they show one store, drawn by the same pieces as
// the windows that explain the results (the demand curve, the figures by
// neighbourhood).
#include "frmAnalyze.h"

#include "AnalysisData.h"
#include "Chart.h"
#include "ExplainParts.h"
#include "clsPopulation.h"
#include "clsSolve.h"
#include "mdlGeneral.h"

#include "CurveChart.h"

#include <QLabel>
#include <QCoreApplication>

namespace {
// The places of the two neighbourhood charts, on the same cards.
const QRect kUpper(464, 25, 321, 174);
const QRect kLower(465, 203, 321, 174);
}

void frmAnalyze::BuildStoreCards(QWidget* w)
{
    const bool price = m_Choice.type == 3;
    const bool income = m_Choice.subType != 0;
    if (price) {
        chtCurve = explain::NewCurveView(w, kUpper);
        // Under the title box that lies over the card's top edge.
        chtCurve->setMargins(QMargins(4, 16, 4, 2));
    } else {
        chtStore[0] = new Chart(w);
        chtStore[0]->setGeometry(kUpper);
        explain::SetupTerms(chtStore[0], income, explain::Terms::Before);
    }
    chtStore[1] = new Chart(w);
    chtStore[1]->setGeometry(kLower);
    explain::SetupTerms(chtStore[1], income && !price, price ? explain::Terms::Both : explain::Terms::After);
    if (chtStore[0])
        // Before and after are compared bar by bar: one value axis.
        Chart::ShareValueAxis(*chtStore[0], *chtStore[1]);
    for (Chart* c : chtStore) {
        if (!c)
            continue;
        QMargins margins = c->margins();
        margins.setTop(16);
        c->setMargins(margins);
    }
    // The title boxes name what each card shows (ShowStoreCards).
    for (QLabel* t : {Text1.data(), Text2.data()}) {
        t->show();
        t->raise();
    }
}

void frmAnalyze::ShowStoreCards()
{
    if (!IsLoaded() || !chtStore[1] || !clsPop || !m_Result)
        return;
    const int s = m_cardStore >= 1 && m_cardStore <= 5 ? m_cardStore : 1;
    const QString store = QCoreApplication::translate("frmAnalyzeCards", "Π%1").arg(s);
    const StoreDemand& terms = m_Result->terms[static_cast<std::size_t>(s - 1)];
    const QString what = CountsIncome(m_Result->model) ? QCoreApplication::translate("frmAnalyzeCards", "Εισόδημα")
                                                       : QCoreApplication::translate("frmAnalyzeCards", "Καταναλωτές");

    auto title = [](QLabel* box, const QString& text) {
        box->setText(QLatin1Char(' ') + text + QLatin1Char(' '));
        box->adjustSize();
        box->setFixedHeight(14);
    };
    if (chtCurve) {
        const explain::Curve curve = explain::DrawCurve(chtCurve, s, *clsPop);
        // The card is small: the value axis goes without its title, which
        // the card's title box says.
        CurveChart::Axis y = chtCurve->yAxis();
        y.title.clear();
        chtCurve->setAxes(chtCurve->xAxis(), y);
        // Short legend names, to fit the card's width: the title box names
        // the store.
        QVector<CurveChart::Marker> marks = chtCurve->markers();
        for (CurveChart::Marker& m : marks)
            m.name = m.name.section(QLatin1Char(' '), 0, 0) + QCoreApplication::translate("frmAnalyzeCards", " τιμή");
        chtCurve->setMarkers(marks);
        chtCurve->setCurve(store, QColor(0x1d, 0x35, 0x57), 2.5, chtCurve->points());
        title(Text1,
              QCoreApplication::translate("frmAnalyzeCards", "Καμπύλη ζήτησης του %1, τιμή %2 Δρχ")
                  .arg(store)
                  .arg(curve.current.price));
        title(Text2, QCoreApplication::translate("frmAnalyzeCards", "%1 του %2 ανά γειτονιά").arg(what, store));
        explain::ShowTerms(chtStore[1], terms);
        chtStore[1]->setAccessibleName(
            QCoreApplication::translate("frmAnalyzeCards", "Γράφημα: %1 του %2 ανά γειτονιά, πριν και μετά")
                .arg(what, store));
    } else {
        title(Text1, QCoreApplication::translate("frmAnalyzeCards", "%1 του %2 ανά γειτονιά: πριν").arg(what, store));
        title(Text2, QCoreApplication::translate("frmAnalyzeCards", "%1 του %2 ανά γειτονιά: μετά").arg(what, store));
        explain::ShowTerms(chtStore[0], terms, explain::Terms::Before);
        explain::ShowTerms(chtStore[1], terms, explain::Terms::After);
        chtStore[0]->setAccessibleName(
            QCoreApplication::translate("frmAnalyzeCards", "Γράφημα: %1 του %2 ανά γειτονιά, πριν").arg(what, store));
        chtStore[1]->setAccessibleName(
            QCoreApplication::translate("frmAnalyzeCards", "Γράφημα: %1 του %2 ανά γειτονιά, μετά").arg(what, store));
    }
}
