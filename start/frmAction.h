// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "Form.h"

#include <QPointer>
#include <QTimer>

class Button;

// The information window: the logo with the five parameters, on top of
// every window, closing by itself on the 15th tick of a 100 ms timer.
class frmAction : public Form {
public:
    frmAction() : Form(QStringLiteral("frmAction")) {}

    QPointer<Button> btnPlithismos, tbnEisodima, btnPrice, btnEpoxikotita, Category;
    QPointer<QTimer> Timer1;
    double m_Ticks = 0;

    void Timer1_Timer();

protected:
    void Form_Load() override;
    void Form_Activate() override;
};
