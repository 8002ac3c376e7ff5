// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmIncomeInput.h"
#include "Button.h"
#include "Strings.h"

#include <QLineEdit>
#include <QCoreApplication>

frmIncomeInput::frmIncomeInput()
    : WholeNumberDialog(QStringLiteral("frmIncomeInput"), QStringLiteral("Image\\frmIncomeinput.bmp"))
{
}

void frmIncomeInput::BuildInput(FormWindow* w)
{
    // Seven characters at most, left as typed; the price box of the same width is right-aligned.
    txtPrice = NewTextBox(w, 7, false);
}

QString frmIncomeInput::HeaderText() const
{
    return Header(106, LoadResString(129));
}

QString frmIncomeInput::Refusal(std::int32_t value) const
{
    // Zero income is accepted; only values below 0 are refused.
    return value < 0 ? QCoreApplication::translate("frmIncomeInput", "Το εισόδημα δεν γίνεται αρνητικό.") : QString();
}

std::vector<QWidget*> frmIncomeInput::TabOrder() const
{
    // Focus starts on Ακύρωση, so pressing Enter straight away cancels, as in the price dialog.
    return {btnCancel, btnOK, txtPrice, btnFirstPrice};
}
