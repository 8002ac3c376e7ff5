// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmChooseAction.h"
#include "Button.h"
#include "Skin.h"
#include "Strings.h"
#include "AnalysisChoice.h"
#include "ScreenFlow.h"
#include "frmMap.h"
#include "frmQuestion1.h"
#include "mdlForms.h"
#include "mdlGeneral.h"

#include "RunTimeError.h"

#include <QLabel>
#include <QCoreApplication>
#include "MsgBox.h"

void frmChooseAction::Form_Load()
{
    FormWindow* w = Window();
    SetPicture(QStringLiteral("Image\\frmChooseAction.bmp"));
    w->setFixedSize(249, 230);

    Label1 = NewCaption(w, 230, {10, 4});
    Label1->setText(QCoreApplication::translate("frmChooseAction", "Επιλογές"));
    SetTitle(LoadResString(103) + QStringLiteral(": ") + Label1->text());
    // Escape closes the chooser, as losing the focus does.
    CloseOnEscape();

    constexpr Face faces[] = {Face::ChoicePopulation, Face::ChoiceIncome, Face::ChoiceCategory, Face::ChoicePrice,
                              Face::ChoiceSeason};
    constexpr int tops[] = {34, 71, 107, 144, 181};
    for (int i = 0; i < 5; ++i) {
        Button* b = NewButton(w, faces[i], {22, tops[i]});
        btnEpiloges[i] = b;
        QObject::connect(b, &Button::Click, w, [this, i] { btnEpiloges_Click(i); });
    }
}

void frmChooseAction::Form_Activate()
{
    KeepOnScreen(*this, 150);
}

void frmChooseAction::Form_Deactivate()
{
    Unload();
}

void frmChooseAction::btnEpiloges_Click(int index)
{
    const auto i = static_cast<std::int16_t>(index);
    // The program's record of the choice; the analysis is handed its own.
    g_AnalyzeType = i;
    g_SubType = i;
    // The handler runs on after the chooser has gone.
    Unload();

    AnalysisChoice choice{i, 0};
    if (i == 2) {
        auto& question = Form::Get<frmQuestion1>();
        question.Show(1);
        choice.subType = question.m_Answer;
    }
    try {
        Flow().AnalysisChosen(choice);
    } catch (const RunTimeError& e) {
        // The reason follows: a picture of the screen as often as the
        // scenario's data.
        const QString text =
            QCoreApplication::translate("frmChooseAction", "Η ανάλυση δεν μπόρεσε να ανοίξει.\n\n%1").arg(e.Message());
        MsgBox(LoadedWindow(), QMessageBox::Warning, text);
    }

    // The map screen beneath becomes the active window again (and so reloads
    // its map); without a window manager nothing else would activate it.
    auto& map = Form::Get<frmMap>();
    if (map.IsLoaded()) {
        map.Window()->raise();
        map.Window()->activateWindow();
    }
}
