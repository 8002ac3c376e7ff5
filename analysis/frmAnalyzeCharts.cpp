// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The analysis screen's two bar charts: the initial state (MSChart1(0)) and
// the final state (MSChart1(1)), one bar per neighbourhood in the colour of
// its class on the map.
#include "frmAnalyze.h"
#include "Chart.h"
#include "Strings.h"

#include <QLabel>
#include <QCoreApplication>

namespace {
QString CategoryTitle()
{
    return QCoreApplication::translate("frmAnalyzeCharts", " Γ1  Γ2  Γ3  Γ4  Γ5  Γ6  Γ7");
}
}

void frmAnalyze::BuildCharts(QWidget* w)
{
    MSChart1[0] = new Chart(w);
    MSChart1[0]->setGeometry(464, 25, 321, 174);
    MSChart1[1] = new Chart(w);
    MSChart1[1]->setGeometry(465, 203, 321, 174);
    MSChart1[0]->setAccessibleName(QCoreApplication::translate("frmAnalyzeCharts", "Γράφημα: Αρχική Κατάσταση"));
    MSChart1[1]->setAccessibleName(QCoreApplication::translate("frmAnalyzeCharts", "Γράφημα: Τελική Κατάσταση"));
    // Initial and final state are compared bar by bar: one value axis.
    Chart::ShareValueAxis(*MSChart1[0], *MSChart1[1]);
    // The title boxes lie over the charts' top edge: the plots start below
    // them, so the top label of the value axis stays readable.
    for (auto& c : MSChart1) {
        QMargins margins = c->margins();
        margins.setTop(16);
        c->setMargins(margins);
    }

    // The title boxes only label the charts: disabled, borderless, silver.
    const QString style = QStringLiteral("background: #c0c0c0; color: black; border: none;");
    Text1 = new QLabel(QCoreApplication::translate("frmAnalyzeCharts", "Αρχική Κατάσταση"), w);
    Text1->setGeometry(471, 29, 107, 14);
    Text2 = new QLabel(QCoreApplication::translate("frmAnalyzeCharts", "Τελική Κατάσταση"), w);
    Text2->setGeometry(468, 208, 153, 14);
    for (QLabel* t : {Text1.data(), Text2.data()}) {
        QFont f = t->font();
        f.setPointSizeF(8);
        t->setFont(f);
        t->setStyleSheet(style);
        t->setEnabled(false);
        t->raise();
    }
}

void frmAnalyze::ShowCharts(bool visible)
{
    MSChart1[0]->setVisible(visible);
    MSChart1[1]->setVisible(visible);
    Text1->setVisible(visible);
    Text2->setVisible(visible);
}

void frmAnalyze::SetupCharts(bool income)
{
    for (auto& c : MSChart1) {
        c->setColumnCount(7);
        c->setRowCount(1);
        // The legend names the neighbourhoods even before their values come
        // (or when reading them fails).
        for (int n = 1; n <= 7; ++n) {
            c->setColumn(n);
            c->setColumnLabel(LoadResString(129) + QString::number(n));
        }
        if (income) {
            c->setAxisTitle(1, LoadResString(108));
            c->setAxisTitle(0, CategoryTitle());
        } else {
            c->setAxisTitle(0, CategoryTitle());
            c->setAxisTitle(1, LoadResString(131));
        }
        c->setBackdropFillStyle(ChartStyle::FillBrush);
        c->setBackdropFrameStyle(ChartStyle::FrameSingle);
        c->setBackdropShadowStyle(ChartStyle::ShadowDrop);
    }
}

void frmAnalyze::SetChartValue(int n, std::int32_t initial, std::int32_t final)
{
    MSChart1[0]->setRow(1);
    MSChart1[0]->setColumn(n);
    MSChart1[0]->setData(static_cast<double>(initial));
    MSChart1[1]->setRow(1);
    MSChart1[1]->setColumn(n);
    MSChart1[1]->setData(static_cast<double>(final));
}

void frmAnalyze::SetChartColor(int n, int r, int g, int b)
{
    MSChart1[0]->setSeriesColor(n, r, g, b);
    MSChart1[1]->setSeriesColor(n, r, g, b);
    const QString label = LoadResString(129) + QString::number(n);
    MSChart1[0]->setColumnLabel(label);
    MSChart1[1]->setColumnLabel(label);
}
