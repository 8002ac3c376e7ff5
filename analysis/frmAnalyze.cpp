// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The analysis screen: set-up, buttons, closing, and the guard that keeps a
// failed calculation from ending the program.
#include "frmAnalyze.h"
#include "CurveChart.h"
#include "AppPath.h"
#include "ImageFile.h"
#include "AnalysisData.h"
#include "BarControl.h"
#include "Button.h"
#include "HandCursor.h"
#include "RunTimeError.h"
#include "ScenarioErrors.h"
#include "ProgramScreen.h"
#include "Skin.h"
#include "Strings.h"
#include "clsPopulation.h"
#include "clsSolve.h"
#include "ScreenFlow.h"
#include "mdlGeneral.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QLabel>
#include "MsgBox.h"
#include <QPainter>
#include <QRadioButton>
#include <QCoreApplication>

#include <cmath>
#include <vector>

Button* frmAnalyze::FaceButton(QWidget* parent, const QString& name, const QString& mask, OleColor maskColor,
                               QPoint pos, bool handCursor)
{
    auto* b = new Button(parent);
    b->setMaskColor(maskColor);
    b->setMaskPicture(ReadImageAs(QStringLiteral(":/faces/%1.png").arg(mask), "png"));
    b->setPicture(ReadImageAs(ResourceInLanguage(QStringLiteral(":/faces/%1.png").arg(name)), "png"));
    b->setPictureDown(ReadImageAs(ResourceInLanguage(QStringLiteral(":/faces/%1_down.png").arg(name)), "png"));
    b->move(pos);
    b->setMouseTracking(true);
    if (handCursor)
        b->setCursor(HandCursor());
    b->setFocusPolicy(Qt::StrongFocus);
    b->setClickOnKeys(true);
    return b;
}

// --- MapCircle --------------------------------------------------------------

MapCircle::MapCircle(QWidget* parent, QColor border, int borderWidth)
    : QWidget(parent), m_border(border), m_borderWidth(borderWidth)
{
    // Shapes take no clicks: a press on them reaches what lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MapCircle::SetLeft(float value)
{
    m_left = value;
    Place();
}
void MapCircle::SetTop(float value)
{
    m_top = value;
    Place();
}
void MapCircle::SetWidth(float value)
{
    m_width = value;
    Place();
}
void MapCircle::SetHeight(float value)
{
    m_height = value;
    Place();
}

void MapCircle::SetFillColor(std::int32_t color)
{
    if (m_fill == color)
        return;
    m_fill = color;
    update();
}

void MapCircle::Place()
{
    setGeometry(static_cast<int>(std::lround(m_left)), static_cast<int>(std::lround(m_top)),
                std::max(0, static_cast<int>(std::lround(m_width))),
                std::max(0, static_cast<int>(std::lround(m_height))));
}

void MapCircle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal inset = m_borderWidth / 2.0;
    const QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    p.setPen(m_borderWidth > 0 ? QPen(m_border, m_borderWidth) : Qt::NoPen);
    if (m_fill >= 0)
        p.setBrush(QColor(m_fill & 0xFF, (m_fill >> 8) & 0xFF, (m_fill >> 16) & 0xFF));
    else
        p.setBrush(Qt::NoBrush);
    p.drawEllipse(r);
}

// --- set-up and closing -----------------------------------------------------

frmAnalyze::frmAnalyze() : Form(QStringLiteral("frmAnalyze")) {}

frmAnalyze::~frmAnalyze() = default;

void frmAnalyze::Form_Load()
{
    FormWindow* w = Window();
    SetPicture(QStringLiteral("\\Image\\frmAnalyze.bmp"));
    w->setFixedSize(800, 600);
    w->move(ProgramScreenRect().topLeft());

    BuildControls(w);

    // The colour scales, read once for every colouring of this opening.
    if (!g_GetColor)
        throw RunTimeError(ScenarioErr::ObjectNotSet,
                           QCoreApplication::translate("frmAnalyze", "Ο χρωματισμός των κύκλων δεν έχει ξεκινήσει."));
    m_Colours = g_GetColor->ReadScales();
    // The scenario starts from its initial values on every opening.
    clsPop = std::make_unique<clsPopulation>();
    clsPop->DefaultValues();
    ResetSeason();
    // Each opening starts a new list of experiments, as it starts from the
    // initial values.
    m_Experiments.clear();
    m_cardStore = 1;
    m_Result.reset();
    // The last opening's store cards may still wait, hidden, to be deleted
    // with its window: this opening makes its own, or none.
    chtCurve = nullptr;
    chtStore = {};

    QString caption = LoadResString(118) + QStringLiteral(" - ") + LoadResString(122 + m_Choice.type);
    if (m_Choice.type == 2)
        caption += QStringLiteral(" ( ") + LoadResString(122 + m_Choice.subType) + QStringLiteral(")");
    lblCaption->setText(caption);
    SetTitle(caption);

    switch (m_Choice.type) {
    case 0:
        ShowCharts(true);
        ShowPopulation();
        break;
    case 1:
        ShowCharts(true);
        ShowIncome();
        break;
    case 2:
    case 3:
        ShowCharts(false);
        BuildStoreCards(w);
        if (m_Choice.type == 3)
            ShowPrices(true);
        if (m_Choice.subType != 0)
            ShowIncome();
        else
            ShowPopulation();
        break;
    case 4:
        optOptions[0]->setChecked(true);
        optOptions_Click(0);
        btnEpoxway->setVisible(true);
        ShowPopulation();
        ShowCharts(true);
        break;
    default:
        break;
    }
    m_FormAction = false;

    PlaceStores();
    Recalculate();
    ColorCircles();
    FillAreaLegend();
    FillCircleLegend();
    ShowStoreCards();
}

void frmAnalyze::BuildControls(FormWindow* w)
{
    lblCaption = NewCaption(w, 708, {11, 3});

    btnHelp[1] = NewButton(w, Face::Help, {750, 3});
    btnClose = NewButton(w, Face::Close, {768, 3});
    btnHelp[0] = FaceButton(w, QStringLiteral("bighelp"), QStringLiteral("bighelp_mask"), 255, {464, 439}, false);
    btnHelp[0]->setVisible(false);

    BuildMap(w);
    BuildCharts(w);
    BuildSeasonPanel(w);

    const QString command = QStringLiteral("command_mask");
    btnEpoxway = FaceButton(w, QStringLiteral("cmd_season"), command, 255, {604, 397}, true);
    btnEpoxway->setVisible(false);
    btnSolve = FaceButton(w, QStringLiteral("cmd_solve"), command, 255, {604, 446}, true);
    btnBack = NewButton(w, Face::Back, {604, 494});

    QObject::connect(btnHelp[0], &Button::Click, w, [this] { btnHelp_Click(); });
    QObject::connect(btnHelp[1], &Button::Click, w, [this] { btnHelp_Click(); });
    QObject::connect(btnClose, &Button::Click, w, [this] { btnBack_Click(); });
    QObject::connect(btnBack, &Button::Click, w, [this] { btnBack_Click(); });
    QObject::connect(btnSolve, &Button::Click, w, [this] { btnSolve_Click(); });
    QObject::connect(btnEpoxway, &Button::Click, w, [this] { btnEpoxway_Click(); });
    btnHelp[0]->setAccessibleName(QCoreApplication::translate("frmAnalyze", "Βοήθεια"));
    btnEpoxway->setAccessibleName(QCoreApplication::translate("frmAnalyze", "Εποχικότητα"));
    btnSolve->setAccessibleName(QCoreApplication::translate("frmAnalyze", "Αποτελέσματα"));
    btnHide->setAccessibleName(QCoreApplication::translate("frmAnalyze", "Κλείσιμο του πίνακα εποχικότητας"));

    BarControl1 = new BarControl(w);
    BarControl1->setGeometry(0, 549, 800, 51);

    // Tab starts on the map (Γ1 to Γ7, then Π1 to Π5), goes on to the
    // seasonality panel and the screen's commands, then the help and close
    // icons and the toolbar.
    std::vector<QWidget*> order;
    for (int i = 0; i < 12; ++i)
        order.push_back(MapItem(i));
    for (auto& o : optOptions)
        order.push_back(o);
    for (QWidget* c : std::initializer_list<QWidget*>{txtPerc.data(), cmdInsert.data(), btnHide.data(),
                                                      btnEpoxway.data(), btnSolve.data(), btnBack.data(),
                                                      btnHelp[0].data(), btnHelp[1].data(), btnClose.data()})
        order.push_back(c);
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    for (int i = 0; i < 5; ++i)
        QWidget::setTabOrder(i == 0 ? static_cast<QWidget*>(btnClose) : BarControl1->imgBtn(i - 1),
                             BarControl1->imgBtn(i));
}

void frmAnalyze::Form_Unload()
{
    clsPop.reset();
}

void frmAnalyze::btnBack_Click()
{
    Unload();
}

void frmAnalyze::btnHelp_Click()
{
    Flow().HelpRequested(QStringLiteral("analyze.htm"));
}

void frmAnalyze::btnSolve_Click()
{
    if (!clsPop)
        return;
    try {
        Flow().ResultsRequested(m_Choice, *clsPop, m_Experiments);
    } catch (const RunTimeError& e) {
        // The analysis stays open and usable; the results can be asked for again.
        // The reason follows: a calculation that failed or the screen's own
        // picture, so the wording blames neither.
        ReportMessage(QCoreApplication::translate("frmAnalyze", "Τα αποτελέσματα δεν μπόρεσαν να εμφανιστούν.\n(%1)")
                          .arg(e.Message()));
    }
}

// --- failures ---------------------------------------------------------------

void frmAnalyze::ReportMessage(const QString& text)
{
    MsgBox(LoadedWindow(), QMessageBox::Warning, text);
}

QString frmAnalyze::CalculationMessage(const RunTimeError& e)
{
    switch (e.Number()) {
    case ErrNo::Overflow:
        return QCoreApplication::translate("frmAnalyze",
                                           "Η τιμή που δώσατε είναι πολύ μεγάλη για τον υπολογισμό της ζήτησης. "
                                           "Κρατήθηκε η προηγούμενη τιμή· δοκιμάστε έναν μικρότερο αριθμό.");
    default:
        // The description says, in the pupil's words, what stood in the way
        // (a store whose initial price is 0, a neighbourhood missing from the
        // scenario, ...); the number stays in front of it.
        return QCoreApplication::translate("frmAnalyze",
                                           "Η αλλαγή δεν μπόρεσε να γίνει· κρατήθηκε η προηγούμενη τιμή.\n\n%1")
            .arg(e.Message());
    }
}

bool frmAnalyze::Guarded(const std::function<void()>& change, const std::function<void()>& undo)
{
    try {
        change();
        return true;
    } catch (const RunTimeError& e) {
        const QString text = CalculationMessage(e);
        // The previous value goes back and the screen is drawn from it
        // again, so what the pupil sees agrees with the scenario.
        try {
            undo();
        } catch (const RunTimeError&) {
            // The previous state was drawn before; if even that fails now the
            // message below still tells the pupil the change was refused.
        }
        ReportMessage(text);
        return false;
    }
}

void frmAnalyze::Recalculate()
{
    m_Result.reset();
    if (const std::optional<DemandModel> model = m_Choice.Model(clsPop->season.option))
        m_Result = Compute(*clsPop, *model);
}

void frmAnalyze::ShowCalculation()
{
    Recalculate();
    ColorCircles();
    ShowStoreCards();
}

void frmAnalyze::Redraw()
{
    if (IncomeView())
        ShowIncome();
    else
        ShowPopulation();
    PlaceStores();
    ShowCalculation();
}

bool frmAnalyze::IncomeView() const
{
    return m_Choice.MapShowsIncome();
}

// --- the pupil's experiments -------------------------------------------------

void frmAnalyze::RecordExperiment(const QString& change, double from, double to)
{
    if (from == to || !m_Result)
        return;
    Experiment e{change, from, to, {}, m_Result->total};
    std::copy_n(m_Result->after.begin(), 5, e.served.begin());
    m_Experiments.push_back(e);
}
