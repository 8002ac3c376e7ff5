// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One of the two pictures that explain the product-price analysis, in a
// plain bordered window centred on the screen with a close button.
#include "Form.h"

#include <QPointer>

#include <cstdint>

class QPushButton;

class frmGraph : public Form {
public:
    frmGraph() : Form(QStringLiteral("frmGraph")) {}

    // 0 shows Image\graph1.bmp, any other value Image\graph2.bmp.
    std::int16_t mPic = 0;

    QPointer<QPushButton> cmdClose;

    void cmdClose_Click();

protected:
    // A picture that cannot be loaded is reported with "Error Loading
    // picture"; the loading then fails (RunTimeError) and no window stays.
    void Form_Load() override;
    void Form_Paint(QPainter& p) override;
    // Escape closes the window.
    void Form_KeyPress(int keyAscii) override;
};
