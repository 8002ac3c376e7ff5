// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "Form.h"

#include <QPointer>
#include <array>

class QCheckBox;

// The layer chooser: three boxes (buildings, zones, stores) whose every click
// changes the map at once. Closes on Escape or when it loses the focus.
class frmMapType : public Form {
public:
    frmMapType() : Form(QStringLiteral("frmMapType")) {}

    std::array<QPointer<QCheckBox>, 3> CheckMap;
    // True while loading sets the boxes, so those changes are not clicks.
    bool Loading = false;

    void CheckMap_Click(int index);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
};
