// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmMapType.h"
#include "HandCursor.h"
#include "frmMap.h"
#include "mdlForms.h"
#include "mdlGeneral.h"

#include "RunTimeError.h"
#include <QCheckBox>
#include <QCoreApplication>
#include "MsgBox.h"

void frmMapType::Form_Load()
{
    FormWindow* w = Window();
    SetPicture(QStringLiteral("\\Image\\frmChooseType.bmp"));
    w->setFixedSize(335, 140);
    // The caption drawn at the top of its background picture.
    SetTitle(QCoreApplication::translate("frmMapType", "Πληροφορίες του χάρτη"));
    CloseOnEscape();

    // Light yellow boxes with a tick picture for the ticked state; the layer
    // names are part of the background beside them.
    const QString style =
        QStringLiteral("QCheckBox { background: transparent; }"
                       "QCheckBox::indicator { width: 24px; height: 24px; image: url(:/faces/check_off.png); }"
                       "QCheckBox::indicator:checked { image: url(:/faces/check_on.png); }");
    // The layer names are in the picture; screen readers get them here.
    const QString names[3] = {QCoreApplication::translate("frmMapType", "Κτίρια"),
                              QCoreApplication::translate("frmMapType", "Ζώνες"),
                              QCoreApplication::translate("frmMapType", "Πολυκαταστήματα")};
    for (int i = 0; i < 3; ++i) {
        auto* box = new QCheckBox(w);
        box->setAccessibleName(names[i]);
        box->setGeometry(22, 32 + 34 * i, 24, 24);
        box->setStyleSheet(style);
        box->setCursor(HandCursor());
        CheckMap[i] = box;
        QObject::connect(box, &QCheckBox::toggled, w, GuardedSlot([this, i] { CheckMap_Click(i); }));
    }

    Loading = true;
    for (int i = 0; i < 3; ++i)
        if (g_MapLayers & (1 << i))
            CheckMap[i]->setChecked(true);
    Loading = false;
}

void frmMapType::Form_Activate()
{
    KeepOnScreen(*this, 150);
}

void frmMapType::Form_Deactivate()
{
    Unload();
}

void frmMapType::CheckMap_Click(int)
{
    if (Loading)
        return;
    int sum = 0;
    for (int i = 0; i < 3; ++i)
        if (CheckMap[i] && CheckMap[i]->isChecked())
            sum += 1 << i;
    if (sum != 0) {
        g_MapLayers = static_cast<std::int16_t>(sum);
        Form::Get<frmMap>().Form_DO();
        return;
    }
    MsgBox(Window(), QMessageBox::Information,
           QCoreApplication::translate("frmMapType", "Παρακαλώ επιλέξτε τουλάχιστον μία επιλογή"));
}
