// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmGetPlithismoPerc.h"
#include "Skin.h"
#include "Button.h"

#include <QLabel>
#include <QLineEdit>
#include <QCoreApplication>

frmGetPlithismoPerc::frmGetPlithismoPerc()
    : InputDialog(QStringLiteral("frmGetPlithismoPerc"), QStringLiteral("Image\\frmGetPlithismoPerc.bmp"))
{
}

void frmGetPlithismoPerc::BuildInput(FormWindow* w)
{
    txtPopulation = NewTextBox(w, 0, false);
    // The labels take the text box's font as their base, so they match its family; only the size
    // and weight change.
    QFont f = txtPopulation->font();
    f.setPointSize(10);
    f.setBold(true);
    lblPerc = new QLabel(QCoreApplication::translate("frmGetPlithismoPerc", "Ποσοστό Μεταβολής:"), w);
    lblPerc->setGeometry(100, 42, 200, 18);
    lblPerc->setFont(f);
    // Both labels use the same dark blue on a plain background.
    SetPlainColours(lblPerc, QColor(0x1d, 0x35, 0x57));
    lblPercSign = new QLabel(QStringLiteral("%"), w);
    lblPercSign->setGeometry(256, 62, 30, 32);
    // The label already holds its own 10-point copy of the font, so enlarging the font here
    // changes only the % sign.
    f.setPointSizeF(13.5);
    lblPercSign->setFont(f);
    SetPlainColours(lblPercSign, QColor(0x1d, 0x35, 0x57));
}

QString frmGetPlithismoPerc::HeaderText() const
{
    return Header(135, QString());
}

void frmGetPlithismoPerc::ShowValue()
{
    // Shows the stored percentage, with its fraction kept.
    txtPopulation->setText(PlainNumber(Population));
}

bool frmGetPlithismoPerc::TakeValue()
{
    // Unparsable text yields no value rather than 0, so an empty or mistyped box is refused, not
    // read as a 0% change.
    const std::optional<double> value = ParseTypedNumber(txtPopulation->text());
    if (!value) {
        ShowMessage(
            QCoreApplication::translate("frmGetPlithismoPerc", "Γράψτε έναν αριθμό, π.χ. %1.").arg(PlainNumber(12.5)));
        txtPopulation->setFocus();
        txtPopulation->selectAll();
        return false;
    }
    // An empty refusal text means the percentage is acceptable.
    if (const QString refusal = SeasonPercentRefusal(*value); !refusal.isEmpty()) {
        ShowMessage(refusal);
        txtPopulation->setFocus();
        txtPopulation->selectAll();
        return false;
    }
    // The value is stored only after both checks pass, so a refused entry leaves the earlier
    // percentage in place.
    Population = *value;
    return true;
}

std::vector<QWidget*> frmGetPlithismoPerc::TabOrder() const
{
    // No Αρχική Τιμή button appears in the order because HasFirstPrice returns false.
    return {txtPopulation, btnOK, btnCancel};
}
