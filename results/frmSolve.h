// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The results screen: for the analysed parameter, what each of the five
// stores served before and after the pupil's change, as a table, two bar
// charts and, when consumers are counted, a red level mark beside every
// store that serves more than the level of its category. Everything is
// computed while the screen loads, so each opening shows fresh figures.
#include "AnalysisChoice.h"
#include "Experiments.h"
#include "Form.h"
#include "WorkRecord.h"

#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class Button;
class IAnalysisData;
class Chart;
class QLabel;
class QPushButton;

class frmSolve : public Form {
public:
    frmSolve() : Form(QStringLiteral("frmSolve")) {}

    // Handed in by the flow before the screen loads: what is analysed, the
    // scenario the analysis works on, and the changes tried on it so far.
    AnalysisChoice m_Choice;
    IAnalysisData* m_Data = nullptr;
    const ExperimentList* m_Experiments = nullptr;

    QPointer<QLabel> lblCaption;
    QPointer<Button> btnClose;
    QPointer<QPushButton> cmdShowPos;
    QPointer<QPushButton> cmdExportToExcel;
    std::array<QPointer<QPushButton>, 2> cmdGraph;
    QPointer<QLabel> lblHead;
    std::array<QPointer<QLabel>, 4> lblGrid;
    std::array<QPointer<QLabel>, 4> lblStats;
    std::array<QPointer<QLabel>, 5> lblCol;
    QPointer<QLabel> Label1;
    QPointer<QLabel> Label2;
    std::array<QPointer<Chart>, 2> MSChart1;

    // Beyond the table, on the pupil's request: a store's row (click, or
    // Enter / Space on it) and cmdBreakdown open where its figures come
    // from; cmdExperiments lists the changes made on this opening of the
    // analysis screen; cmdCurve (price analysis only) shows the demand curve
    // of the chosen store.
    std::array<QPointer<QWidget>, 5> rowStore;
    // The table as a screen reader reads it: a row per store (Π1 ... Π5),
    // the three figures of each in Greek number format. It lies under the
    // rows and takes no input.
    QPointer<QWidget> tblStats;
    QPointer<QPushButton> cmdBreakdown;
    QPointer<QPushButton> cmdExperiments;
    QPointer<QPushButton> cmdCurve;
    // The store last chosen in the table, 1 to 5.
    int ChosenStore() const { return m_chosen; }

    // Per store s at index s - 1 (index 5 is never written): served before
    // and after the change, and the store's current category.
    const std::array<std::int32_t, 6>& Initial() const { return m_Initial; }
    const std::array<std::int32_t, 6>& Final() const { return m_Final; }
    const std::array<std::int32_t, 6>& Category() const { return m_Categ; }
    // Whether the last loading could compute the figures.
    bool Computed() const { return m_computed; }

    void btnClose_Click();
    void cmdShowPos_Click();
    void cmdExportToExcel_Click();
    void cmdGraph_Click(int index);
    void ShowBreakdown(int store);
    void cmdExperiments_Click();
    void cmdCurve_Click();

    // The pupil's worksheet: btnWorksheet prints it or saves it as PDF,
    // btnMyWork lists the work kept from earlier analyses. Each opening
    // that computes its figures with at least one change keeps them as a
    // new record of the pupil's history; Work() is this opening's record,
    // WorkFile() its file (empty when none was kept), WorkError() why it
    // could not be written (empty when it was).
    QPointer<Button> btnWorksheet;
    QPointer<Button> btnMyWork;
    void btnWorksheet_Click();
    void btnMyWork_Click();
    const WorkRecord& Work() const { return m_work; }
    const QString& WorkFile() const { return m_workPath; }
    const QString& WorkError() const { return m_workError; }

    // Full path of the last workbook saved, empty when the last export saved
    // none.
    const QString& LastWorkbook() const { return m_lastWorkbook; }

protected:
    void Form_Load() override;
    void Form_Unload() override;
    void Form_Paint(QPainter& p) override;

private:
    void Calculate();
    void ExportToExcel();
    void BuildExplainControls(FormWindow* w);
    void BuildWorkControls(FormWindow* w);
    void KeepWork();
    // Keeps the record now if it is still waiting to be kept.
    void KeepWorkIfPending();
    // Runs a window opened from the results screen; a failure to fill it is
    // told to the pupil and the results screen stays as it was.
    void OpenExplaining(Form& window, const QString& failure);
    const ExperimentList& Experiments() const;

    std::array<std::int32_t, 6> m_Initial{};
    std::array<std::int32_t, 6> m_Final{};
    std::array<std::int32_t, 6> m_Categ{};
    // The one calculation of this opening: the table, the charts and the
    // pupil's record are made of it.
    std::optional<DemandResult> m_Result;
    bool m_computed = false;
    int m_chosen = 1;
    QString m_lastWorkbook;
    WorkRecord m_work;
    QString m_workPath;
    QString m_workError;
    bool m_workPending = false;
};
