// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmGetPlithismo.h"
#include "Button.h"
#include "Strings.h"

#include <QLineEdit>
#include <QCoreApplication>

// Passes the dialog's form name and its background picture path to the shared whole-number dialog.
frmGetPlithismo::frmGetPlithismo()
    : WholeNumberDialog(QStringLiteral("frmGetPlithismo"), QStringLiteral("Image\\frmGetPlithismo.bmp"))
{
}

void frmGetPlithismo::BuildInput(FormWindow* w)
{
    // The box takes at most nine characters, as the class comment says; unlike the price box it is
    // not right-aligned.
    txtPopulation = NewTextBox(w, 9, false);
}

QString frmGetPlithismo::HeaderText() const
{
    return Header(105, LoadResString(129));
}

QString frmGetPlithismo::Refusal(std::int32_t value) const
{
    // Only negative counts are refused, so a population of 0 is accepted, while -1 gets this
    // message.
    return value < 0 ? QCoreApplication::translate("frmGetPlithismo", "Ο πληθυσμός δεν γίνεται αρνητικός.") : QString();
}

std::vector<QWidget*> frmGetPlithismo::TabOrder() const
{
    // Focus starts in the text box, not on Cancel as in the price and income dialogs.
    return {txtPopulation, btnOK, btnCancel, btnFirstPrice};
}
