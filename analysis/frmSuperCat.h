// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "InputDialog.h"

#include <QLabel>

class QComboBox;
class clsPopulation;

// A store's new category. SuperCat comes in as the list position of the
// current category (category minus 1) and goes back on OK as the category
// number 1 to 3. Αρχική Τιμή selects the store's initial category, read
// through m_Data, the scenario its opener works on.
class frmSuperCat : public InputDialog {
public:
    frmSuperCat();

    std::int32_t SuperCat = 0;
    // The scenario the opener works on; handed in before the dialog shows.
    clsPopulation* m_Data = nullptr;
    QPointer<QComboBox> cboSuperCat;
    // The header of this dialog is named lblCaption.
    QLabel* lblCaption() const { return lblHeader; }

protected:
    void BuildInput(FormWindow* w) override;
    QString HeaderText() const override;
    void SaveValue() override { m_saved = SuperCat; }
    void RestoreValue() override { SuperCat = m_saved; }
    void ShowValue() override;
    bool TakeValue() override;
    void ShowInitialValue() override;
    std::vector<QWidget*> TabOrder() const override;
    bool HandCursorOnButtons() const override { return true; }

private:
    std::int32_t m_saved = 0;
};
