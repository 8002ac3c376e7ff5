// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The demand curve of the price analysis: the consumers a store serves as
// its price moves from half to twice its initial price, worked out by the
// price calculation itself, with the initial and the current price marked.
// The pupil can switch between the five stores. Modal.
#include "ExplainWindow.h"
#include "clsSolve.h"

#include <QPointer>

#include <array>
#include <vector>

class CurveChart;
class IAnalysisData;
class QLabel;
class QPushButton;

class frmDemandCurve : public ExplainWindow {
public:
    frmDemandCurve() : ExplainWindow(QStringLiteral("frmDemandCurve"), {QStringLiteral("\\Image\\frmDemandCurve.bmp")})
    {
    }

    // Set before loading: the store shown first, and the scenario the
    // analysis works on.
    int m_Store = 1;
    IAnalysisData* m_Data = nullptr;

    QPointer<QLabel> lblStore;
    std::array<QPointer<QPushButton>, 5> cmdStore;
    QPointer<CurveChart> chtCurve;
    QPointer<QLabel> lblNow;

    // Shows the curve of store s (1 to 5).
    void ShowStore(int s);
    int Store() const { return m_shown; }
    const std::vector<CurvePoint>& Curve() const { return m_curve; }
    // The two marked points: at the initial and at the current price.
    CurvePoint InitialPoint() const { return m_initial; }
    CurvePoint CurrentPoint() const { return m_current; }

protected:
    void Explain_Load(FormWindow* w) override;

private:
    std::vector<CurvePoint> m_curve;
    CurvePoint m_initial;
    CurvePoint m_current;
    int m_shown = 1;
};
