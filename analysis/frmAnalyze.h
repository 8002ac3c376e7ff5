// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The analysis screen: the pupil works on one parameter of the scenario
// (population, income, store category, product price or seasonality) on the
// town map, sees the neighbourhoods and service circles coloured by class,
// two bar charts of the initial and final state, and opens the results.
//
// Split by concern: frmAnalyze.cpp (set-up, buttons, closing),
// frmAnalyzeMap.cpp (map rendering and legends), frmAnalyzeEdit.cpp (clicks
// on the map, the input dialogs, the seasonality panel),
// frmAnalyzeCharts.cpp (the two charts).
#include "AnalysisChoice.h"
#include "Experiments.h"
#include "Form.h"
#include "MapShape.h"
#include "clsGetColor.h"

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class BarControl;
class Button;
class Chart;
class clsPopulation;
class RunTimeError;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QFrame;
class CurveChart;

// A circle on the analysis map: a store's service circle (filled, with a
// border) or its dot. Its rectangle is the one the data-access class gives it
// in map-panel pixels.
class MapCircle : public QWidget, public IMapShape {
public:
    MapCircle(QWidget* parent, QColor border, int borderWidth);
    float Left() const override { return m_left; }
    float Top() const override { return m_top; }
    float Width() const override { return m_width; }
    float Height() const override { return m_height; }
    void SetLeft(float value) override;
    void SetTop(float value) override;
    void SetWidth(float value) override;
    void SetHeight(float value) override;
    // -1 (no class) leaves the circle unfilled.
    void SetFillColor(std::int32_t color) override;
    std::int32_t FillColor() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void Place();
    float m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    std::int32_t m_fill = -1;
    QColor m_border;
    int m_borderWidth = 1;
};

class frmAnalyze : public Form {
public:
    frmAnalyze();
    ~frmAnalyze() override;

    // While true, clicks on areas, store hot spots and labels do nothing.
    bool m_FormAction = true;
    // What is analysed: the parameter and, for a store category, the
    // question's answer. Handed in by the flow before the screen loads.
    AnalysisChoice m_Choice;
    // The analysis' data-access object; exists while the screen is loaded.
    std::unique_ptr<clsPopulation> clsPop;

    // Controls (null while the screen is unloaded).
    QPointer<QLabel> lblCaption;
    std::array<QPointer<Button>, 2> btnHelp;
    QPointer<Button> btnClose;
    QPointer<QWidget> PictureRegion1;
    std::array<QPointer<Chart>, 2> MSChart1;
    QPointer<QLabel> Text1;
    QPointer<QLabel> Text2;
    QPointer<QFrame> picEpoxikotita;
    QPointer<Button> btnEpoxway;
    QPointer<Button> btnSolve;
    QPointer<Button> btnBack;
    QPointer<BarControl> BarControl1;

    // Map panel items.
    std::array<QPointer<Button>, 7> But;
    std::array<QPointer<QLabel>, 7> lblN;
    std::array<QPointer<MapCircle>, 5> spRadius;
    std::array<QPointer<MapCircle>, 5> shSuper;
    std::array<QPointer<QLabel>, 5> imgHotSuper;
    std::array<QPointer<QLabel>, 5> lblSP;
    std::array<QPointer<QLabel>, 5> lblPrice;
    QPointer<QLabel> lblLimCap;
    std::array<QPointer<QLabel>, 9> lblLimCol;
    std::array<QPointer<QLabel>, 9> lblLim;
    QPointer<QLabel> lblLimCirCap;
    std::array<QPointer<QLabel>, 10> Label1;
    std::array<QPointer<QLabel>, 10> lblLimCir;

    // The price and store-category analyses show one store in the two
    // chart cards: the one last chosen on the map (price) or last changed
    // (category), Π1 at first. Price: its demand curve with its current
    // price marked (chtCurve) and its figures by neighbourhood before and
    // after (chtStore[1]); category: its figures by neighbourhood before
    // (chtStore[0]) and after (chtStore[1]). They follow every change.
    QPointer<CurveChart> chtCurve;
    std::array<QPointer<Chart>, 2> chtStore;
    int CardStore() const { return m_cardStore; }
    void ShowStoreCards();

    // The calculation of the state the screen shows: run once when the
    // screen opens and once per change; the circles, the store cards and
    // the experiments are drawn from it. Nothing when the analysis has no
    // calculation.
    const std::optional<DemandResult>& Result() const { return m_Result; }

    // Seasonality panel.
    QPointer<QLabel> Label3;
    QPointer<Button> btnHide;
    std::array<QPointer<QRadioButton>, 3> optOptions;
    QPointer<QLabel> lblA1;
    QPointer<QLineEdit> txtPerc;
    QPointer<QLabel> Label2;
    QPointer<QPushButton> cmdInsert;

    // Map rendering.
    void ShowPopulation();
    void ShowIncome();
    void PlaceStores();
    void ColorCircles();
    void ShowPrices(bool visible);
    void FillAreaLegend();
    void FillCircleLegend();
    // Charts.
    void ShowCharts(bool visible);
    // Seasonality.
    void ResetSeason();

    // Buttons and map events.
    void btnSolve_Click();
    void btnBack_Click();
    void btnHelp_Click();
    void btnEpoxway_Click();
    void btnHide_Click();
    void optOptions_Click(int index);
    void cmdInsert_Click();
    // Mouse positions are in twips from the control's top-left corner.
    void But_MouseDown(int index, QPointF pos);
    void But_Click(int index);
    // A press on a neighbourhood's or store's name: its dialog opens where
    // the name was pressed, as after a press on the area itself.
    void lblN_MouseDown(int index, QPointF pos);
    void lblN_Click(int index);
    void imgHotSuper_MouseDown(int index);
    void imgHotSuper_Click(int index);
    void lblSP_MouseDown(int index, QPointF pos);
    void lblSP_Click(int index);
    void lblPrice_MouseDown(int index, QPointF pos);
    void lblPrice_Click(int index);

    // The changes the pupil confirmed since this opening of the screen, in
    // order, each with what the stores serve right after it.
    const ExperimentList& Experiments() const { return m_Experiments; }

    // The keyboard on the map: items 0 to 6 are the neighbourhoods Γ1 to
    // Γ7, 7 to 11 the stores Π1 to Π5. Arrow keys move the focus along that
    // order (right and down forward, left and up back, round the end);
    // Enter, or Space released, opens the item's dialog as a click does,
    // at the item's middle. True when the key was used.
    bool MapKey(int item, int key);
    QWidget* MapItem(int item) const;

    // Where the next input dialog opens, in twips.
    std::int32_t DialogX() const { return m_DialogX; }
    std::int32_t DialogY() const { return m_DialogY; }

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    static Button* FaceButton(QWidget* parent, const QString& name, const QString& mask, std::int32_t maskColor,
                              QPoint pos, bool handCursor);
    void BuildControls(FormWindow* w);
    void BuildMap(QWidget* w);
    void BuildSeasonPanel(QWidget* w);
    void BuildCharts(QWidget* w);
    void SetupCharts(bool income);
    void SetChartValue(int n, std::int32_t initial, std::int32_t final);
    void SetChartColor(int n, int r, int g, int b);
    void ShowNeighbourhoods(bool income);
    bool IncomeView() const;
    // Runs a change of the scenario and its redrawing. On a calculation or
    // database failure, undo puts the previous value back and redraws what
    // the change had redrawn, and the pupil is told why; the screen stays
    // usable. False when the change failed.
    bool Guarded(const std::function<void()>& change, const std::function<void()>& undo);
    bool ApplyEdit(const std::function<void()>& apply, const std::function<void()>& undo);
    // Runs the calculation of the analysis over the scenario as it is now
    // into m_Result.
    void Recalculate();
    // Recalculates and redraws what follows from the calculation: the
    // circles and the store cards.
    void ShowCalculation();
    void Redraw();
    void ReportMessage(const QString& text);
    static QString CalculationMessage(const RunTimeError& e);
    // Where the next dialog opens, from a press on a control of the map panel.
    void RecordPress(const QWidget* control, QPointF pointerTwips);
    void EditNeighbourhood(int n);
    void EditStore(int s);
    void ShowSeasonPercentage();

    void FitLegendText(std::size_t i);
    void BuildStoreCards(QWidget* w);

    // Adds a confirmed change to the experiments, with the stores' figures
    // of the calculation just run for it; a change to the same value is no
    // experiment.
    void RecordExperiment(const QString& change, double from, double to);

    int m_cardStore = 1;
    std::optional<DemandResult> m_Result;
    // The colour scales of areas and circles, read when the screen opens.
    ColourScales m_Colours;
    std::int32_t m_DialogX = 0;
    std::int32_t m_DialogY = 0;
    ExperimentList m_Experiments;
};
