// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "InputDialog.h"

// A store's new product price (at most 7 characters, right-aligned);
// Αρχική Τιμή shows the scenario's initial price. The focus starts on
// Ακύρωση, so Enter straight away cancels.
class frmPriceInput : public WholeNumberDialog {
public:
    frmPriceInput();

    std::int32_t Price = 0;
    QPointer<QLineEdit> txtPrice;

protected:
    void BuildInput(FormWindow* w) override;
    QString HeaderText() const override;
    std::int32_t& Value() override { return Price; }
    QLineEdit* Box() const override { return txtPrice; }
    QString Refusal(std::int32_t value) const override;
    std::vector<QWidget*> TabOrder() const override;
};
