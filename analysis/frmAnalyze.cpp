// Set-up, buttons and closing of the analysis screen.
#include "frmAnalyze.h"
#include "BarControl.h"
#include "Button.h"
#include "Skin.h"
#include "Strings.h"
#include "clsPopulation.h"
#include "frmHelp.h"
#include "mdlGeneral.h"

#include <QLabel>

frmAnalyze::frmAnalyze() : Form(QStringLiteral("frmAnalyze")) {}

frmAnalyze::~frmAnalyze() = default;

void frmAnalyze::Form_Load()
{
    FormWindow* w = Window();
    SetPicture(QStringLiteral("\\Image\\frmAnalyze.bmp"));
    w->setFixedSize(800, 600);
    w->move(0, 0);

    lblCaption = NewCaption(w, 708, {11, 3});
    QString caption = LoadResString(118) + QStringLiteral(" - ") + LoadResString(122 + m_AnalyzeType);
    if (m_AnalyzeType == 2)
        caption += QStringLiteral(" ( ") + LoadResString(122 + m_SubType) + QStringLiteral(")");
    lblCaption->setText(caption);

    btnHelp[1] = NewButton(w, Face::Help, {750, 3});
    btnClose = NewButton(w, Face::Close, {768, 3});
    btnBack = NewButton(w, Face::Back, {604, 494});
    QObject::connect(btnHelp[1], &Button::Click, w, [this] { btnHelp_Click(); });
    QObject::connect(btnClose, &Button::Click, w, [this] { btnBack_Click(); });
    QObject::connect(btnBack, &Button::Click, w, [this] { btnBack_Click(); });

    BarControl1 = new BarControl(w);
    BarControl1->setGeometry(0, 549, 800, 51);
    m_FormAction = false;
}

void frmAnalyze::Form_Unload()
{
    clsPop.reset();
}

bool frmAnalyze::Form_Event(QEvent*) { return false; }

void frmAnalyze::btnBack_Click() { Unload(); }

void frmAnalyze::btnHelp_Click()
{
    auto& help = Form::Get<frmHelp>();
    help.FileName = QStringLiteral("analyze.htm");
    help.Show(1);
}

// Filled in by the map, editing and chart parts of the screen.
void frmAnalyze::ShowPopulation() {}
void frmAnalyze::ShowIncome() {}
void frmAnalyze::PlaceStores() {}
void frmAnalyze::ColorCircles() {}
void frmAnalyze::RefreshMarkers() {}
void frmAnalyze::ShowPrices(bool) {}
void frmAnalyze::FillAreaLegend() {}
void frmAnalyze::FillCircleLegend() {}
void frmAnalyze::ShowCharts(bool) {}
void frmAnalyze::ResetSeason() {}
void frmAnalyze::btnSolve_Click() {}
void frmAnalyze::btnEpoxway_Click() {}
void frmAnalyze::btnHide_Click() {}
void frmAnalyze::optOptions_Click(int) {}
void frmAnalyze::cmdInsert_Click() {}
void frmAnalyze::But_MouseDown(int, QPoint) {}
void frmAnalyze::But_MouseUp(int) {}
void frmAnalyze::But_Click(int) {}
void frmAnalyze::lblN_Click(int) {}
void frmAnalyze::imgHotSuper_MouseDown(int) {}
void frmAnalyze::imgHotSuper_Click(int) {}
void frmAnalyze::lblSP_Click(int) {}
void frmAnalyze::lblPrice_MouseDown(int, QPoint) {}
void frmAnalyze::lblPrice_Click(int) {}
