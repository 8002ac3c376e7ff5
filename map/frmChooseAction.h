// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "Form.h"

#include <QPointer>
#include <array>
#include <functional>

class Button;
class QLabel;

// The action chooser: a small pop-up of the map screen with one button per
// parameter (0 population, 1 income, 2 store category, 3 product price,
// 4 seasonality). A choice records the parameter in the shared state, asks
// frmQuestion1 for the store-category analysis, and reports the choice to the
// flow, which opens the analysis screen modally. It closes itself when it loses the focus. An analysis screen
// that cannot load (its scenario data cannot be read) is reported in a
// message and the pupil stays on the map screen.
class frmChooseAction : public Form {
public:
    frmChooseAction() : Form(QStringLiteral("frmChooseAction")) {}

    QPointer<QLabel> Label1;
    std::array<QPointer<Button>, 5> btnEpiloges;

    void btnEpiloges_Click(int index);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
};
