// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pupil's experiments on this opening of the analysis screen: every
// confirmed change in order, from which value to which, and what the five
// stores and all of them together serve right after it. Modal, read only.
#include "Experiments.h"
#include "Form.h"

#include <QPointer>

class Button;
class QLabel;
class QTableWidget;

class frmExperiments : public Form {
public:
    frmExperiments() : Form(QStringLiteral("frmExperiments")) {}

    // Set before loading.
    ExperimentList m_List;
    bool m_Income = false;

    QPointer<QLabel> lblCaption;
    QPointer<Button> btnClose;
    QPointer<QTableWidget> tblExperiments;
    QPointer<QLabel> lblEmpty;

    void btnClose_Click();

    // The columns' headings, as on the screen and in the workbook.
    static QStringList Headings();

protected:
    void Form_Load() override;
    // Escape closes the window.
    void Form_KeyPress(int keyAscii) override;
};
