// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The results screen's part in the pupil's worksheet: keeping the record of
// what the screen shows, and the two buttons that print it or list the
// pupil's kept work.
#include "frmSolve.h"

#include "Button.h"
#include "MsgBox.h"
#include "RunTimeError.h"
#include "Skin.h"
#include "clsSolve.h"
#include "AnalysisData.h"
#include "frmMyWork.h"
#include "frmWorksheet.h"
#include "mdlGeneral.h"

#include <QDateTime>
#include <QCoreApplication>
#include <QTimer>

void frmSolve::BuildWorkControls(FormWindow* w)
{
    // Right of the graph buttons of the price analysis, under the title band.
    btnWorksheet = NewButton(w, Face::Worksheet, {498, 27});
    btnWorksheet->setToolTip(
        QCoreApplication::translate("frmSolveWork", "Το φύλλο εργασίας σας: εκτύπωση ή αποθήκευση ως PDF"));
    QObject::connect(btnWorksheet, &Button::Click, w, GuardedSlot([this] { btnWorksheet_Click(); }));
    btnMyWork = NewButton(w, Face::MyWork, {584, 27});
    btnMyWork->setToolTip(
        QCoreApplication::translate("frmSolveWork", "Οι εργασίες που κρατήθηκαν από τις αναλύσεις σας"));
    QObject::connect(btnMyWork, &Button::Click, w, GuardedSlot([this] { btnMyWork_Click(); }));
    m_work = WorkRecord{};
    m_workPath.clear();
    m_workError.clear();
    m_workPending = false;
}

void frmSolve::Form_Paint(QPainter&)
{
    // Drawn: the record waiting to be kept is kept on the next turn of the
    // event loop, after the drawing has reached the display.
    if (m_workPending)
        QTimer::singleShot(0, Window(), GuardedSlot([this] { KeepWorkIfPending(); }));
}

void frmSolve::KeepWorkIfPending()
{
    if (!m_workPending)
        return;
    m_workPending = false;
    KeepWork();
}

void frmSolve::KeepWork()
{
    WorkRecord r;
    const int seasonOption = m_Data ? m_Data->season.option : 0;
    r.analysis = std::clamp<int>(m_Choice.type, 0, 4);
    r.answer = r.analysis == 2 ? std::clamp<int>(m_Choice.subType, 0, 1) : 0;
    r.seasonOption = std::clamp<int>(seasonOption, 0, 2);
    r.login = LoginName();
    r.saved = QDateTime::currentDateTime();
    r.changes = Experiments();
    for (std::size_t i = 0; i < 5; ++i) {
        r.initial[i] = m_Initial[i];
        r.final[i] = m_Final[i];
        r.categories[i] = m_Categ[i];
    }
    r.levels = g_Levels;
    r.store = m_chosen;
    // The name the pupil gave on an earlier worksheet of this analysis stays.
    const std::optional<WorkRecord> before = LatestRecordOfKind(r, WorkFolder());
    r.pupil = before && !before->pupil.isEmpty() ? before->pupil : DesktopUserName();

    m_workError.clear();
    const std::optional<DemandModel> model = m_Choice.Model(seasonOption);
    try {
        if (!model)
            throw RunTimeError(ErrNo::InvalidProcedureCall,
                               QCoreApplication::translate("frmSolveWork", "Άγνωστη ανάλυση."));
        if (!m_Data)
            throw RunTimeError(ErrNo::InvalidProcedureCall,
                               QCoreApplication::translate(
                                   "frmSolveWork", "Ο υπολογισμός της ζήτησης δεν έχει τα στοιχεία της πόλης."));
        if (!m_Result)
            throw RunTimeError(ErrNo::InvalidProcedureCall,
                               QCoreApplication::translate("frmSolveWork", "Άγνωστη ανάλυση."));
        const DemandBreakdown& terms = m_Result->terms;
        for (std::size_t s = 0; s < 5; ++s)
            for (std::size_t n = 0; n < 7; ++n)
                r.terms[s][n] = {terms[s].terms[n].served, terms[s].terms[n].before, terms[s].terms[n].after};
    } catch (const RunTimeError& e) {
        m_workError = e.Message();
        return;
    }
    m_work = r;
    m_workPath.clear();
    // Only an opening that carries a change is kept, as a record of its own:
    // the pupil's history stays whole, and looking at the results again
    // without a change adds nothing to it. The worksheet of this opening can
    // still be printed from the screen.
    if (m_work.changes.empty())
        return;
    const NewRecord saved = SaveNewRecord(m_work, WorkFolder());
    m_workPath = saved.path;
    m_workError = saved.error;
    // The screen goes on; the worksheet can still be printed from here.
    if (!m_workError.isEmpty())
        qWarning("%s", qPrintable(m_workError));
}

void frmSolve::Form_Unload()
{
    KeepWorkIfPending();
    // The record names the store the pupil looked at last.
    if (m_computed && !m_workPath.isEmpty() && m_work.store != m_chosen) {
        m_work.store = m_chosen;
        if (const std::optional<QString> error = SaveRecordAt(m_work, m_workPath))
            qWarning("%s", qPrintable(*error));
    }
}

void frmSolve::btnWorksheet_Click()
{
    KeepWorkIfPending();
    if (!m_computed || m_work.saved.isNull()) {
        MsgBox(
            LoadedWindow(), QMessageBox::Warning,
            QCoreApplication::translate("frmSolveWork",
                                        "Ο υπολογισμός των αποτελεσμάτων δεν ολοκληρώθηκε, γι' αυτό δεν υπάρχει φύλλο "
                                        "εργασίας."));
        return;
    }
    m_work.store = m_chosen;
    auto& sheet = Form::Get<frmWorksheet>();
    sheet.m_Work = m_work;
    sheet.m_WorkFile = m_workPath;
    OpenExplaining(sheet, QCoreApplication::translate("frmSolveWork", "Το φύλλο εργασίας δεν μπόρεσε να ανοίξει."));
    if (sheet.m_Work.pupil != m_work.pupil)
        m_work.pupil = sheet.m_Work.pupil;
}

void frmSolve::btnMyWork_Click()
{
    KeepWorkIfPending();
    // The list shows what was kept; the pupil hears first if this analysis
    // could not be kept.
    if (!m_workError.isEmpty())
        MsgBox(LoadedWindow(), QMessageBox::Warning,
               QCoreApplication::translate("frmSolveWork", "Η εργασία αυτής της ανάλυσης δεν κρατήθηκε.\n\n%1")
                   .arg(m_workError));
    OpenExplaining(Form::Get<frmMyWork>(),
                   QCoreApplication::translate("frmSolveWork", "Οι εργασίες σας δεν μπόρεσαν να εμφανιστούν."));
}
