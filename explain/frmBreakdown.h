// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Why a store's figures are what they are: its amount before and after the
// change split by neighbourhood, one line for each neighbourhood it serves
// (the term the calculation adds for it, before, after and the change), the
// store's figures from the results table below them, and a small bar chart
// of the same. Opened from the results screen for one store; the pupil can
// move to the other stores here. Modal.
#include "ExplainWindow.h"
#include "clsSolve.h"

#include <QPointer>
#include <QStringList>

#include <array>
#include <cstdint>

class Chart;
class QLabel;
class QPushButton;

class frmBreakdown : public ExplainWindow {
public:
    frmBreakdown() : ExplainWindow(QStringLiteral("frmBreakdown"), {QStringLiteral("\\Image\\frmBreakdown.bmp")}) {}

    // Set before loading: the store shown first, the calculation, and the
    // results table's figures for each store (index s - 1), which the total
    // line repeats.
    int m_Store = 1;
    DemandModel m_Model = DemandModel::Population;
    // The scenario the analysis works on; handed in before loading.
    IAnalysisData* m_Data = nullptr;
    std::array<std::int32_t, 6> m_Initial{};
    std::array<std::int32_t, 6> m_Final{};

    QPointer<QLabel> lblStore;
    std::array<QPointer<QPushButton>, 5> cmdStore;
    QPointer<QLabel> lblTable;
    QPointer<QLabel> lblNote;
    QPointer<Chart> chtTerms;
    QPointer<QLabel> lblNone;

    // Shows store s (1 to 5).
    void ShowStore(int s);
    int Store() const { return m_shown; }
    // The lines of the table as shown: neighbourhood, before, after and
    // change, the last line the total.
    const QList<QStringList>& Lines() const { return m_lines; }
    const DemandBreakdown& Terms() const { return m_terms; }

protected:
    void Explain_Load(FormWindow* w) override;

private:
    DemandBreakdown m_terms{};
    QList<QStringList> m_lines;
    int m_shown = 1;
};
