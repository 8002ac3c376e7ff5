// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmDemandCurve.h"

#include "AnalysisData.h"
#include "ExplainParts.h"
#include "RunTimeError.h"
#include "ScenarioErrors.h"
#include "Skin.h"
#include "Strings.h"

#include "CurveChart.h"
#include <QLabel>
#include <QPushButton>
#include <QCoreApplication>

// Creates the store choice, the curve view and the text line before ShowStore runs, because
// ShowStore writes into each of them.
void frmDemandCurve::Explain_Load(FormWindow* w)
{
    lblStore = explain::Text(w, {12, 30, 130, 24}, 9, true, Qt::AlignLeft | Qt::AlignVCenter);
    lblStore->setText(QCoreApplication::translate("frmDemandCurve", "Πολυκατάστημα:"));
    const explain::StoreChoice choice = explain::NewStoreChoice(w, 140, 30, [this](int s) { ShowStore(s); });
    for (std::size_t i = 0; i < 5; ++i)
        cmdStore[i] = choice.buttons[i];

    chtCurve = explain::NewCurveView(w, {16, 66, 528, 272});

    lblNow = explain::Text(w, {20, 340, 520, 38}, 9, false, Qt::AlignLeft | Qt::AlignVCenter);
    lblNow->setWordWrap(true);

    // A store number out of range falls back to store 1. The focus goes to that store's button.
    const int first = m_Store >= 1 && m_Store <= 5 ? m_Store : 1;
    ShowStore(first);
    cmdStore[static_cast<std::size_t>(first - 1)]->setFocus();
}

void frmDemandCurve::ShowStore(int s)
{
    // Calls before loading, or for a store outside 1 to 5, do nothing.
    if (s < 1 || s > 5 || !IsLoaded())
        return;
    IAnalysisData* data = m_Data;
    // The data is checked on every change of store, because each store's curve is drawn anew from
    // it.
    if (!data)
        throw RunTimeError(
            ScenarioErr::ObjectNotSet,
            QCoreApplication::translate("frmDemandCurve", "Η καμπύλη ζήτησης χρειάζεται τα στοιχεία της ανάλυσης."));
    m_shown = s;
    cmdStore[static_cast<std::size_t>(s - 1)]->setChecked(true);
    SetCaption(QCoreApplication::translate("frmDemandCurve", "Καμπύλη ζήτησης του Π%1").arg(s));

    // DrawCurve draws the curve and returns its points and the two marked points. They are kept so
    // that Curve, InitialPoint and CurrentPoint report what is on screen.
    const explain::Curve c = explain::DrawCurve(chtCurve, s, *data);
    m_curve = c.points;
    m_initial = c.initial;
    m_current = c.current;

    // Each chained arg fills the lowest remaining placeholder, so %1 to %5 take the values in the
    // order written.
    lblNow->setText(
        QCoreApplication::translate("frmDemandCurve",
                                    "Στην τρέχουσα τιμή %1 το Π%2 εξυπηρετεί %3 καταναλωτές (στην αρχική τιμή %4: %5).")
            .arg(m_current.price)
            .arg(s)
            .arg(m_current.served)
            .arg(m_initial.price)
            .arg(m_initial.served));
}
