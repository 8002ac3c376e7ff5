/*
 * Draws how many customers one store serves as its price changes. Form_Load builds the window and
 * shows the store in m_Store, or store 1 when m_Store is outside 1 to 5. Each of the five store
 * buttons calls ShowStore. ShowStore reads that store's initial and current price from m_Data,
 * picks a price range, and asks clsSolve::PriceCurve for the curve and for the single points at
 * the two prices. It keeps the results in m_curve, m_initial and m_current, and m_shown records
 * the store on show.
 */
#include "frmDemandCurve.h"

#include "AnalysisData.h"
#include "Button.h"
#include "ExplainParts.h"
#include "RunTimeError.h"
#include "ScenarioErrors.h"
#include "Skin.h"
#include "Strings.h"

#include "CurveChart.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <limits>

namespace {
// About this many steps between half and twice the initial price.
constexpr std::int64_t kSteps = 60;

QPointF At(const CurvePoint& p) { return {static_cast<double>(p.price), static_cast<double>(p.served)}; }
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

    chtCurve = new CurveChart(w);
    chtCurve->setGeometry(16, 66, 528, 272);
    chtCurve->setBackdropColor(QColor(251, 255, 138));
    chtCurve->setGridColor(QColor(0xc8, 0xd6, 0xe6));
    chtCurve->setMargins(QMargins(4, 4, 4, 4));
    chtCurve->setFocusPolicy(Qt::NoFocus);

    lblNow = explain::Text(w, {20, 340, 520, 38}, 9, false, Qt::AlignLeft | Qt::AlignVCenter);
    lblNow->setWordWrap(true);

    explain::CentreOnOwner(w);
    const int first = m_Store >= 1 && m_Store <= 5 ? m_Store : 1;
    ShowStore(first);
    // The focus starts on the button of the store first shown, which ShowStore has already
    // checked.
    cmdStore[static_cast<std::size_t>(first - 1)]->setFocus();
}

void frmDemandCurve::ShowStore(int s)
{
    // Calls made before the form is loaded, or for a store outside 1 to 5, change nothing.
    if (s < 1 || s > 5 || !IsLoaded())
        return;
    // Without analysis data no curve can be worked out, so ShowStore throws instead of drawing an
    // empty chart.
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
    // Worked example: initial 100 and current 250 give from 50 and to 200. The current price
    // widens this to 50 to 250. The step is then (250 − 50) / 60 = 3 by integer division.
    std::int64_t from = std::max<std::int64_t>(1, initial / 2);
    // The doubling is done in 64 bits and capped at the largest 32-bit price, so a huge initial
    // price cannot overflow.
    std::int64_t to = std::min<std::int64_t>(top, std::int64_t(initial) * 2);
    from = std::min<std::int64_t>(from, std::max<std::int32_t>(1, current));
    to = std::max<std::int64_t>(to, current);
    // With initial 0 and current 0, the steps give from 1 and to 0. This line lifts to to 1, so
    // the range is never backwards.
    to = std::max(to, from);
    // The step is at least 1 so the walk always moves forward. The cast cannot overflow, because
    // both ends lie within 1 and the 32-bit maximum.
    const auto step = static_cast<std::int32_t>(std::max<std::int64_t>(1, (to - from) / kSteps));

    clsSolve solve(*data);
    m_curve = solve.PriceCurve(s, static_cast<std::int32_t>(from), static_cast<std::int32_t>(to), step);
    // A range from a price to itself with step 1 gives the point at exactly that price. Prices
    // below 1 are read as 1.
    m_initial = solve.PriceCurve(s, std::max(1, initial), std::max(1, initial), 1).front();
    m_current = solve.PriceCurve(s, std::max(1, current), std::max(1, current), 1).front();

    QVector<QPointF> line;
    line.reserve(static_cast<qsizetype>(m_curve.size()));
    // Starting at 1 keeps the value axis from having zero height when every point serves 0.
    double most = 1.0;
    for (const CurvePoint& p : m_curve) {
        line.append(At(p));
        most = std::max(most, static_cast<double>(p.served));
    }
    chtCurve->setCurve(QStringLiteral("Καταναλωτές του Π%1").arg(s), QColor(0x1d, 0x35, 0x57), 2.5, line);
    chtCurve->setMarkers({{QStringLiteral("Αρχική τιμή %1").arg(m_initial.price), QColor(0x2a, 0x9d, 0x8f), At(m_initial)},
                          {QStringLiteral("Τρέχουσα τιμή %1").arg(m_current.price), QColor(0xc0, 0x39, 0x2b),
                           At(m_current)}});
    // The price axis spans exactly the range walked. The customer axis gets 5% headroom above the
    // highest point.
    chtCurve->setAxes({LoadResString(125), static_cast<double>(from), static_cast<double>(to), 6},
                      CurveChart::NiceAxis(LoadResString(145), 0.0, most * 1.05));

    lblNow->setText(QStringLiteral("Στην τρέχουσα τιμή %1 το Π%2 εξυπηρετεί %3 καταναλωτές (στην αρχική τιμή %4: %5).")
                        .arg(m_current.price)
                        .arg(s)
                        .arg(m_current.served)
                        .arg(m_initial.price)
                        .arg(m_initial.served));
}

void frmDemandCurve::btnClose_Click() { Unload(); }
