// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pupil's experiments on this opening of the analysis screen: every
// confirmed change in order, from which value to which, and what the five
// stores and all of them together serve right after it. Modal, read only.
#include "Experiments.h"
#include "ExplainWindow.h"

#include <QPointer>

class QLabel;
class QTableWidget;

class frmExperiments : public ExplainWindow {
public:
    frmExperiments() : ExplainWindow(QStringLiteral("frmExperiments"), {QStringLiteral("\\Image\\frmExperiments.bmp")})
    {
    }

    // Set before loading.
    ExperimentList m_List;
    bool m_Income = false;

    QPointer<QTableWidget> tblExperiments;
    QPointer<QLabel> lblEmpty;

    // The columns' headings, as on the screen and in the workbook.
    static QStringList Headings();

protected:
    void Explain_Load(FormWindow* w) override;
};
