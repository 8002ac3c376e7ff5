// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmSuperCat.h"
#include "Button.h"
#include "Strings.h"
#include "RunTimeError.h"
#include "clsPopulation.h"

#include <QComboBox>
#include <QCoreApplication>

frmSuperCat::frmSuperCat() : InputDialog(QStringLiteral("frmSuperCat"), QStringLiteral("\\Image\\frmSuperCat.bmp")) {}

void frmSuperCat::BuildInput(FormWindow* w)
{
    cboSuperCat = new QComboBox(w);
    cboSuperCat->setGeometry(125, 62, 70, 32);
    QFont f = cboSuperCat->font();
    f.setPointSizeF(13.5);
    cboSuperCat->setFont(f);
    cboSuperCat->setEditable(false);
    cboSuperCat->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
}

QString frmSuperCat::HeaderText() const
{
    return Header(127, LoadResString(130));
}

void frmSuperCat::ShowValue()
{
    // A position outside the list (a stored category outside 1 to 3) leaves
    // nothing selected; OK then asks for a choice.
    cboSuperCat->setCurrentIndex(SuperCat >= 0 && SuperCat < cboSuperCat->count() ? SuperCat : -1);
}

bool frmSuperCat::TakeValue()
{
    const int position = cboSuperCat->currentIndex();
    if (position < 0) {
        // Writing category 0 would leave the store without a service table.
        ShowMessage(QCoreApplication::translate("frmSuperCat", "Επιλέξτε κατηγορία 1, 2 ή 3."));
        cboSuperCat->setFocus();
        return false;
    }
    SuperCat = position + 1;
    return true;
}

void frmSuperCat::ShowInitialValue()
{
    // Read through the opener's scenario; a failed read
    // leaves no selection, a category outside 1 to 3 leaves the list as it is.
    std::int32_t initial = 0;
    try {
        clsPopulation* data = m_Data;
        if (!data) {
            cboSuperCat->setCurrentIndex(-1);
            return;
        }
        std::int32_t current = 0;
        data->ReadSuper(m_Area, current, initial);
    } catch (const RunTimeError&) {
        cboSuperCat->setCurrentIndex(-1);
        ShowMessage(QCoreApplication::translate("frmSuperCat", "Η αρχική τιμή δεν διαβάστηκε από τη βάση δεδομένων."));
        return;
    }
    if (initial == 0)
        cboSuperCat->setCurrentIndex(-1);
    else if (initial >= 1 && initial <= 3)
        cboSuperCat->setCurrentIndex(initial - 1);
}

std::vector<QWidget*> frmSuperCat::TabOrder() const
{
    return {btnFirstPrice, btnCancel, btnOK, cboSuperCat};
}
