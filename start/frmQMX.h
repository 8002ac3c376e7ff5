// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "Form.h"

// The hidden picture screen: slides down into view when it becomes active
// and slides away and closes on a click. Loading errors are ignored.
class frmQMX : public Form {
public:
    frmQMX() : Form(QStringLiteral("frmQMX")) {}

    void Form_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool Form_Event(QEvent* e) override;
};
