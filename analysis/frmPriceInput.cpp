// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmPriceInput.h"
#include "Button.h"

#include <QLineEdit>
#include <QCoreApplication>

frmPriceInput::frmPriceInput()
    : WholeNumberDialog(QStringLiteral("frmPriceInput"), QStringLiteral("\\Image\\frmPriceInput.bmp"))
{
}

void frmPriceInput::BuildInput(FormWindow* w)
{
    // Seven characters at most, right-aligned, the only box of these dialogs set that way.
    txtPrice = NewTextBox(w, 7, true);
}

QString frmPriceInput::HeaderText() const
{
    return Header(128, QString());
}

QString frmPriceInput::Refusal(std::int32_t value) const
{
    // Unlike population and income, zero is refused too: 0 gets the message, and 1 is the smallest
    // accepted price.
    return value <= 0 ? QCoreApplication::translate("frmPriceInput", "Η τιμή πρέπει να είναι πάνω από 0.") : QString();
}

std::vector<QWidget*> frmPriceInput::TabOrder() const
{
    // The order begins at Ακύρωση, so Enter at once cancels without changing the price.
    return {btnCancel, btnOK, txtPrice, btnFirstPrice};
}
