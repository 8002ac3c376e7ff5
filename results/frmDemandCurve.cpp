#include "frmDemandCurve.h"

#include "AnalysisData.h"
#include "Button.h"
#include "ExplainParts.h"
#include "RunTimeError.h"
#include "ScenarioErrors.h"
#include "Skin.h"
#include "Strings.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <limits>

namespace {
// About this many steps between half and twice the initial price.
constexpr std::int64_t kSteps = 60;

QFont ChartFont(double points, bool bold = false) { return explain::Sans(points, bold); }

QScatterSeries* Marker(const QString& name, const QColor& colour, const CurvePoint& p)
{
    auto* s = new QScatterSeries;
    s->setName(name);
    s->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    s->setMarkerSize(11);
    s->setColor(colour);
    s->setBorderColor(colour.darker(150));
    s->append(p.price, p.served);
    return s;
}
}

void frmDemandCurve::Form_Load()
{
    FormWindow* w = Window();
    SetPicture(QStringLiteral("\\Image\\frmDemandCurve.bmp"));
    w->setFixedSize(Picture().size());
    lblCaption = NewCaption(w, w->width() - 40, {8, 3});

    btnClose = NewButton(w, Face::Close, {w->width() - 22, 3});
    QObject::connect(btnClose, &Button::Click, w, [this] { btnClose_Click(); });
    ClickOnKeys(btnClose);

    lblStore = explain::Text(w, {12, 30, 130, 24}, 9, true, Qt::AlignLeft | Qt::AlignVCenter);
    lblStore->setText(QStringLiteral("Πολυκατάστημα:"));
    const explain::StoreChoice choice = explain::NewStoreChoice(w, 140, 30, [this](int s) { ShowStore(s); });
    for (std::size_t i = 0; i < 5; ++i)
        cmdStore[i] = choice.buttons[i];

    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setBackgroundBrush(QColor(251, 255, 138));
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(ChartFont(8));
    chtCurve = new QChartView(chart, w);
    chtCurve->setGeometry(16, 66, 528, 272);
    chtCurve->setRenderHint(QPainter::Antialiasing);
    chtCurve->setFocusPolicy(Qt::NoFocus);

    lblNow = explain::Text(w, {20, 340, 520, 38}, 9, false, Qt::AlignLeft | Qt::AlignVCenter);
    lblNow->setWordWrap(true);

    explain::CentreOnOwner(w);
    const int first = m_Store >= 1 && m_Store <= 5 ? m_Store : 1;
    ShowStore(first);
    cmdStore[static_cast<std::size_t>(first - 1)]->setFocus();
}

void frmDemandCurve::ShowStore(int s)
{
    if (s < 1 || s > 5 || !IsLoaded())
        return;
    IAnalysisData* data = m_Data;
    if (!data)
        throw RunTimeError(ScenarioErr::ObjectNotSet,
                           QStringLiteral("Η καμπύλη ζήτησης χρειάζεται τα στοιχεία της ανάλυσης."));
    m_shown = s;
    cmdStore[static_cast<std::size_t>(s - 1)]->setChecked(true);
    lblCaption->setText(QStringLiteral("Καμπύλη ζήτησης του Π%1").arg(s));
    SetTitle(lblCaption->text());

    std::int32_t initial = 0;
    std::int32_t current = 0;
    data->ReadPrice(s, initial, current);
    // Half to twice the initial price, widened to take in a current price
    // outside it; prices are whole numbers above 0.
    const std::int64_t top = std::numeric_limits<std::int32_t>::max();
    std::int64_t from = std::max<std::int64_t>(1, initial / 2);
    std::int64_t to = std::min<std::int64_t>(top, std::int64_t(initial) * 2);
    from = std::min<std::int64_t>(from, std::max<std::int32_t>(1, current));
    to = std::max<std::int64_t>(to, current);
    to = std::max(to, from);
    const auto step = static_cast<std::int32_t>(std::max<std::int64_t>(1, (to - from) / kSteps));

    clsSolve solve(*data);
    m_curve = solve.PriceCurve(s, static_cast<std::int32_t>(from), static_cast<std::int32_t>(to), step);
    m_initial = solve.PriceCurve(s, std::max(1, initial), std::max(1, initial), 1).front();
    m_current = solve.PriceCurve(s, std::max(1, current), std::max(1, current), 1).front();

    QChart* chart = chtCurve->chart();
    chart->removeAllSeries();
    // removeAxis only hands the axis back to the caller; it is deleted here
    // so that switching stores does not keep every earlier pair of axes.
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }

    auto* line = new QLineSeries;
    line->setName(QStringLiteral("Καταναλωτές του Π%1").arg(s));
    line->setPen(QPen(QColor(0x1d, 0x35, 0x57), 2.5));
    for (const CurvePoint& p : m_curve)
        line->append(p.price, p.served);
    chart->addSeries(line);
    chart->addSeries(Marker(QStringLiteral("Αρχική τιμή %1").arg(m_initial.price), QColor(0x2a, 0x9d, 0x8f), m_initial));
    chart->addSeries(Marker(QStringLiteral("Τρέχουσα τιμή %1").arg(m_current.price), QColor(0xc0, 0x39, 0x2b), m_current));

    auto* x = new QValueAxis;
    x->setTitleText(LoadResString(125));
    x->setLabelFormat(QStringLiteral("%d"));
    x->setRange(static_cast<double>(from), static_cast<double>(to));
    x->setTickCount(6);
    auto* y = new QValueAxis;
    y->setTitleText(LoadResString(145));
    y->setLabelFormat(QStringLiteral("%d"));
    double most = 1.0;
    for (const CurvePoint& p : m_curve)
        most = std::max(most, static_cast<double>(p.served));
    y->setRange(0.0, most * 1.05);
    y->applyNiceNumbers();
    for (QValueAxis* a : {x, y}) {
        a->setLabelsFont(ChartFont(8));
        a->setTitleFont(ChartFont(8, true));
        a->setGridLineColor(QColor(0xc8, 0xd6, 0xe6));
    }
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }

    lblNow->setText(QStringLiteral("Στην τρέχουσα τιμή %1 το Π%2 εξυπηρετεί %3 καταναλωτές (στην αρχική τιμή %4: %5).")
                        .arg(m_current.price)
                        .arg(s)
                        .arg(m_current.served)
                        .arg(m_initial.price)
                        .arg(m_initial.served));
}

void frmDemandCurve::btnClose_Click() { Unload(); }
