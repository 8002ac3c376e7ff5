// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "Form.h"

#include <QPointer>
#include <array>
#include <cstdint>

class Button;
class QLabel;

// The question before a store-category analysis: is the stores' service
// computed by consumers (answer 0) or by income (answer 1)? Shown modally,
// centred on the screen; either answer button closes it.
class frmQuestion1 : public Form {
public:
    frmQuestion1() : Form(QStringLiteral("frmQuestion1")) {}

    // The index of the answer button last pressed; readable after closing.
    std::int16_t m_Answer = 0;

    QPointer<QLabel> lblCaption;
    QPointer<QLabel> Label2;
    std::array<QPointer<Button>, 2> btnAn;

    void btnAn_Click(int index);

protected:
    void Form_Load() override;
};
