// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "InputDialog.h"

// A neighbourhood's new population, typed in inhabitants (at most 9
// characters); Αρχική Τιμή shows the scenario's initial population.
class frmGetPlithismo : public WholeNumberDialog {
public:
    frmGetPlithismo();

    std::int32_t Population = 0;
    QPointer<QLineEdit> txtPopulation;

protected:
    void BuildInput(FormWindow* w) override;
    QString HeaderText() const override;
    std::int32_t& Value() override { return Population; }
    QLineEdit* Box() const override { return txtPopulation; }
    QString Refusal(std::int32_t value) const override;
    std::vector<QWidget*> TabOrder() const override;
};
