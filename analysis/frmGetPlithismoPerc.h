// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "InputDialog.h"

// A neighbourhood's seasonal change of demand in per cent, fraction kept
// (the member is named Population). It has no initial-value button.
class frmGetPlithismoPerc : public InputDialog {
public:
    frmGetPlithismoPerc();

    double Population = 0;
    QPointer<QLineEdit> txtPopulation;
    QPointer<QLabel> lblPerc; // "Ποσοστό Μεταβολής:" above the box
    QPointer<QLabel> lblPercSign; // "%" after it

protected:
    void BuildInput(FormWindow* w) override;
    QString HeaderText() const override;
    void SaveValue() override { m_saved = Population; }
    void RestoreValue() override { Population = m_saved; }
    void ShowValue() override;
    bool TakeValue() override;
    void ShowInitialValue() override {}
    std::vector<QWidget*> TabOrder() const override;
    bool HasFirstPrice() const override { return false; }

private:
    double m_saved = 0;
};
