// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One of the two pictures that explain the product-price analysis, in a
// plain bordered window centred on the screen with a close button.
#include "ExplainWindow.h"

#include <QPointer>

#include <cstdint>

class QPushButton;

class frmGraph : public ExplainWindow {
public:
    frmGraph() : ExplainWindow(QStringLiteral("frmGraph"), PlainFrame()) {}

    // 0 shows Image\graph1.bmp, any other value Image\graph2.bmp.
    std::int16_t mPic = 0;

    QPointer<QPushButton> cmdClose;

    void cmdClose_Click();

protected:
    // A picture that cannot be loaded is reported with "Error Loading
    // picture"; the loading then fails (RunTimeError) and no window stays.
    void Explain_Load(FormWindow* w) override;
    void Form_Paint(QPainter& p) override;

private:
    // No title band: the picture fills the window, in the middle of the
    // program's screen, with a plain close button of its own.
    static Frame PlainFrame();
};
