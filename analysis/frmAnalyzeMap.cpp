// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The analysis screen's map panel: the neighbourhood areas coloured by
// population or income class, the stores with their service circles coloured
// by each store's share of the served total, the price labels and the two
// legends.
#include "frmAnalyze.h"
#include "KeyCodes.h"
#include "Skin.h"
#include "ImageFile.h"
#include "Accessible.h"
#include "Button.h"
#include "HandCursor.h"
#include "Recordset.h"
#include "Rounding.h"
#include "RunCache.h"
#include "Strings.h"
#include "clsGetColor.h"
#include "clsPopulation.h"
#include "mdlGeneral.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QLabel>
#include <QLocale>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QCoreApplication>

#include <array>
#include <cmath>

namespace {
// Neighbourhood n at index n - 1: its area (the size of its mask) and label.
constexpr std::array<std::pair<std::array<int, 4>, std::array<int, 2>>, 7> Areas{{
    {{212, 9, 190, 175}, {275, 86}},
    {{105, 140, 157, 157}, {196, 248}},
    {{235, 103, 171, 173}, {274, 174}},
    {{52, 240, 164, 160}, {102, 255}},
    {{199, 261, 133, 140}, {237, 295}},
    {{282, 206, 146, 189}, {381, 228}},
    {{117, 363, 209, 128}, {162, 429}},
}};

// The colour shown where the classes hold no class for a value.
constexpr std::int32_t NoClassColor = 0xC0C0C0;

QColor ColorOf(std::int32_t value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Reports presses and clicks (press and release inside) on a plain label.
class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, std::function<void(QPointF)> press, std::function<void()> click)
        : QObject(parent), m_press(std::move(press)), m_click(std::move(click))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !w->isEnabled())
            return false;
        if (e->type() == QEvent::MouseButtonPress) {
            auto* me = static_cast<QMouseEvent*>(e);
            if (me->button() != Qt::LeftButton)
                return false;
            m_down = true;
            if (m_press)
                m_press(me->position() * TwipsPerPixel);
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            auto* me = static_cast<QMouseEvent*>(e);
            if (me->button() != Qt::LeftButton || !m_down)
                return false;
            m_down = false;
            if (w->rect().contains(me->position().toPoint()) && m_click)
                m_click();
            return true;
        }
        return false;
    }

private:
    std::function<void(QPointF)> m_press;
    std::function<void()> m_click;
    bool m_down = false;
};

// Hands the arrow keys, Enter and Space typed on a map item to the screen
// before the item sees them; the screen says whether it used the key.
class MapKeyFilter : public QObject {
public:
    MapKeyFilter(QObject* parent, std::function<bool(int)> key) : QObject(parent), m_key(std::move(key)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(e);
            // Enter and Space click by the keyboard's one rule: Enter as it
            // goes down, never again while it is held; Space's press is
            // left to the item for its pressed look.
            if (IsClickKey(ke))
                return IsKeyClick(ke) ? m_key(ke->key()) : ke->key() != Qt::Key_Space;
            return m_key(ke->key());
        }
        if (e->type() == QEvent::KeyRelease) {
            auto* ke = static_cast<QKeyEvent*>(e);
            // The item ends its pressed look first; the dialog opens after.
            if (IsKeyClick(ke))
                QMetaObject::invokeMethod(
                    parent(), [k = m_key, key = ke->key()] { k(key); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<bool(int)> m_key;
};

// A map label whose text has an outline, so it reads on any class colour
// beneath: the outline where the colour is light, the text where it is dark.
class OutlinedLabel : public QLabel {
public:
    OutlinedLabel(QWidget* parent, QColor text, QColor outline) : QLabel(parent), m_text(text), m_outline(outline) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Outlining text means building and stroking its glyph path, which
        // is slow; a label is repainted whenever anything under it changes
        // on the map, so the outlined text is drawn once into a picture and
        // the picture is reused until the text, font or size changes. The
        // pictures are shared by every opening of the screen, and the same
        // names and figures come back on each.
        const qreal dpr = devicePixelRatioF();
        const QString key = text() + QLatin1Char('\n') + font().key() + QLatin1Char('\n') + QString::number(width())
            + QLatin1Char('x') + QString::number(height()) + QLatin1Char('@') + QString::number(dpr) + QLatin1Char(' ')
            + m_text.name(QColor::HexArgb) + m_outline.name(QColor::HexArgb);
        if (key != m_cacheKey) {
            m_cacheKey = key;
            m_cache = Drawn().Get(key, [&] {
                QPixmap drawn(size() * dpr);
                drawn.setDevicePixelRatio(dpr);
                drawn.fill(Qt::transparent);
                QPainter c(&drawn);
                c.setRenderHint(QPainter::Antialiasing);
                const QFontMetrics fm(font());
                QPainterPath path;
                path.addText(2, fm.ascent() + 1, font(), text());
                c.strokePath(path, QPen(m_outline, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                c.fillPath(path, m_text);
                c.end();
                return drawn;
            });
        }
        QPainter p(this);
        p.drawPixmap(0, 0, m_cache);
    }

private:
    // The outlined texts drawn so far, the most recent few hundred: the
    // seven neighbourhoods' and five stores' names and figures of a few
    // openings, each a small picture.
    static RunCache<QString, QPixmap>& Drawn()
    {
        static auto& drawn = *new RunCache<QString, QPixmap>(256);
        return drawn;
    }

    QColor m_text;
    QColor m_outline;
    QPixmap m_cache;
    QString m_cacheKey;
};

// A whole number as a screen reader says it to the pupil, in the language's
// format (2.600 in Greek, 2,600 in English), whatever the system's locale.
QString GroupedNumber(std::int64_t value)
{
    return Accessible::Number(static_cast<double>(value));
}

QLabel* NewLabel(QWidget* parent, QRect geometry, const QColor& text = QColor(), const QColor& background = QColor())
{
    auto* l = new QLabel(parent);
    l->setGeometry(geometry);
    SetPlainColours(l, text, background);
    return l;
}
}

void frmAnalyze::BuildMap(QWidget* w)
{
    auto* panel = new QWidget(w);
    panel->setGeometry(15, 25, 437, 514);
    SetPlainColours(panel, QColor(), OleColorToQColor(OleColors::WindowBackground, panel->palette()));
    PictureRegion1 = panel;

    for (int j = 0; j < 7; ++j) {
        auto* b = new Button(panel);
        b->setMaskColor(255);
        b->setMaskPicture(ReadImageAs(QStringLiteral(":/regions/But%1.png").arg(j), "png"));
        const auto& [r, l] = Areas[static_cast<std::size_t>(j)];
        b->move(r[0], r[1]);
        if (b->width() != r[2] || b->height() != r[3])
            b->resize(r[2], r[3]);
        b->setCursor(HandCursor());
        b->setBackColor(NoClassColor);
        But[static_cast<std::size_t>(j)] = b;
        QObject::connect(b, &Button::MouseDown, w,
                         [this, j](int, int, float x, float y) { But_MouseDown(j, QPointF(x, y)); });
        QObject::connect(b, &Button::Click, w, [this, j] { But_Click(j); });
        b->installEventFilter(new MapKeyFilter(b, [this, j](int key) { return MapKey(j, key); }));
    }

    QFont big = w->font();
    big.setBold(true);
    big.setPointSizeF(13.5);

    for (int i = 0; i < 5; ++i) {
        const auto k = static_cast<std::size_t>(i);
        spRadius[k] = new MapCircle(panel, QColor(0, 0x80, 0), 2);
        // A thin white ring keeps the red dot visible on a dark circle.
        shSuper[k] = new MapCircle(panel, Qt::white, 2);
        shSuper[k]->SetFillColor(255);
        shSuper[k]->SetWidth(17);
        shSuper[k]->SetHeight(17);

        imgHotSuper[k] = new QLabel(panel);
        imgHotSuper[k]->resize(24, 23);
        imgHotSuper[k]->setCursor(HandCursor());
        imgHotSuper[k]->setToolTip(LoadResString(130) + QString::number(i + 1));
        imgHotSuper[k]->setFocusPolicy(Qt::TabFocus);
        imgHotSuper[k]->setProperty("focusRingShape", QStringLiteral("ellipse"));
        imgHotSuper[k]->setProperty("focusRingMargin", 12);
        // A button to screen readers, whose press opens the store's dialog.
        Accessible::SetPressAction(imgHotSuper[k], [this, i] { MapKey(7 + i, Qt::Key_Return); });
        imgHotSuper[k]->setAccessibleName(LoadResString(130) + QString::number(i + 1));
        imgHotSuper[k]->installEventFilter(
            new MapKeyFilter(imgHotSuper[k], [this, i](int key) { return MapKey(7 + i, key); }));
        imgHotSuper[k]->installEventFilter(new ClickFilter(
            imgHotSuper[k], [this, i](QPointF) { imgHotSuper_MouseDown(i); }, [this, i] { imgHotSuper_Click(i); }));

        // White on a dark red outline: the store's red, and readable on
        // every circle colour and area beneath.
        lblSP[k] = new OutlinedLabel(panel, Qt::white, QColor(0x6a, 0x00, 0x08));
        lblSP[k]->setGeometry(0, 0, 31, 24);
        lblSP[k]->setFont(big);
        lblSP[k]->setText(LoadResString(130) + QString::number(i + 1));
        lblSP[k]->installEventFilter(new ClickFilter(
            lblSP[k], [this, i](QPointF p) { lblSP_MouseDown(i, p); }, [this, i] { lblSP_Click(i); }));

        lblPrice[k] = NewLabel(panel, QRect(0, 0, 10, 10), Qt::black, QColor(0xff, 0xff, 0xc0));
        lblPrice[k]->setFrameShape(QFrame::Box);
        lblPrice[k]->setFont(big);
        lblPrice[k]->setAlignment(Qt::AlignCenter);
        lblPrice[k]->setCursor(HandCursor());
        lblPrice[k]->setVisible(false);
        lblPrice[k]->installEventFilter(new ClickFilter(
            lblPrice[k], [this, i](QPointF p) { lblPrice_MouseDown(i, p); }, [this, i] { lblPrice_Click(i); }));
    }

    for (int j = 0; j < 7; ++j) {
        const auto k = static_cast<std::size_t>(j);
        const auto& l = Areas[k].second;
        lblN[k] = new OutlinedLabel(panel, Qt::white, QColor(0x1a, 0x1a, 0x1a));
        lblN[k]->setGeometry(l[0], l[1], 36, 25);
        lblN[k]->setFont(big);
        lblN[k]->setText(LoadResString(129) + QString::number(j + 1));
        lblN[k]->setCursor(HandCursor());
        lblN[k]->installEventFilter(new ClickFilter(
            lblN[k], [this, j](QPointF p) { lblN_MouseDown(j, p); }, [this, j] { lblN_Click(j); }));
    }

    // Legends, hidden until filled.
    QFont small = w->font();
    small.setPointSizeF(8);
    QFont capFont = small;
    capFont.setBold(true);
    capFont.setUnderline(true);
    const QColor plain = Qt::black;
    lblLimCap = NewLabel(panel, QRect(36, 4, 117, 14), plain);
    lblLimCap->setFont(capFont);
    lblLimCap->hide();
    for (int i = 0; i < 9; ++i) {
        const auto k = static_cast<std::size_t>(i);
        lblLimCol[k] = NewLabel(panel, QRect(12, static_cast<int>(std::lround(22 + 17.2 * i)), 23, 13));
        lblLimCol[k]->setFrameShape(QFrame::Box);
        lblLim[k] = NewLabel(panel, QRect(36, static_cast<int>(std::lround(21 + 17.2 * i)), 104, 16), plain);
        lblLim[k]->setFont(small);
        lblLimCol[k]->hide();
        lblLim[k]->hide();
    }
    lblLimCirCap = NewLabel(panel, QRect(171, 4, 155, 14), plain);
    lblLimCirCap->setFont(capFont);
    lblLimCirCap->hide();
    for (int i = 0; i < 10; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const bool first = i < 7;
        const QRect swatch = first ? QRect(147, 22 + 14 * i, 23, 13) : QRect(226, 21 + 14 * (i - 7), 23, 13);
        const QRect text = first ? QRect(171, swatch.y(), 55, 14) : QRect(250, swatch.y(), 51, 14);
        Label1[k] = NewLabel(panel, swatch);
        Label1[k]->setFrameShape(QFrame::Box);
        lblLimCir[k] = NewLabel(panel, text, plain);
        lblLimCir[k]->setFont(small);
        Label1[k]->hide();
        lblLimCir[k]->hide();
    }
}

void frmAnalyze::ShowPopulation()
{
    ShowNeighbourhoods(false);
}

void frmAnalyze::ShowIncome()
{
    ShowNeighbourhoods(true);
}

void frmAnalyze::ShowNeighbourhoods(bool income)
{
    SetupCharts(income);
    const bool seasonal = !income && m_Choice.type == 4;

    // The income total, for the change in proportion to income.
    double incomeTotal = 0;
    std::array<std::int32_t, 7> incomes{};
    if (seasonal) {
        for (int n = 1; n <= 7; ++n) {
            std::int32_t inc2 = 0;
            clsPop->ReadIncome(n, incomes[static_cast<std::size_t>(n - 1)], inc2);
            incomeTotal += inc2;
        }
    }

    for (int n = 1; n <= 7; ++n) {
        const auto j = static_cast<std::size_t>(n - 1);
        std::int32_t initial = 0;
        std::int32_t final = 0;
        if (income)
            clsPop->ReadIncome(n, initial, final);
        else
            clsPop->ReadPopulation(n, initial, final);

        if (seasonal) {
            // With no income at all there is nothing to be proportional
            // to: the population stays as it is.
            const double share = incomeTotal == 0 ? 0.0 : incomes[j] / incomeTotal;
            final = RoundToLong(SeasonalPopulation(clsPop->season.option, clsPop->season, j, initial, share));
        }

        SetChartValue(n, initial, final);

        std::int32_t r = 0;
        std::int32_t g = 0;
        std::int32_t b = 0;
        std::int32_t color = income ? m_Colours.GetColorIncome(final, r, g, b) : m_Colours.GetColor(final, r, g, b);
        if (color < 0) {
            color = NoClassColor;
            r = g = b = 0xC0;
        }
        But[j]->setBackColor(color);
        SetChartColor(n, r, g, b);

        // What a screen reader says of the area: its name and the value
        // its colour stands for.
        const QString amount = GroupedNumber(final);
        But[j]->setAccessibleName(income ? QCoreApplication::translate("frmAnalyzeMap", "Γειτονιά %1%2: εισόδημα %3")
                                               .arg(LoadResString(129))
                                               .arg(n)
                                               .arg(amount)
                                         : QCoreApplication::translate("frmAnalyzeMap", "Γειτονιά %1%2: %3 κάτοικοι")
                                               .arg(LoadResString(129))
                                               .arg(n)
                                               .arg(amount));
        But[j]->setAccessibleDescription(
            QCoreApplication::translate("frmAnalyzeMap", "Πατήστε Enter για να αλλάξετε την τιμή"));
        But[j]->setToolTip(
            income ? LoadResString(113) + QLatin1Char(' ') + QString::number(n) + QLatin1Char(' ') + LoadResString(111)
                    + QLatin1Char(' ') + QString::number(final) + QLatin1Char(' ') + LoadResString(114)
                   : LoadResString(110) + QLatin1Char(' ') + QString::number(n) + QLatin1Char(' ') + LoadResString(111)
                    + QLatin1Char(' ') + QString::number(final) + QLatin1Char(' ') + LoadResString(112));
    }
}

void frmAnalyze::PlaceStores()
{
    for (int s = 1; s <= 5; ++s) {
        const auto i = static_cast<std::size_t>(s - 1);
        clsPop->CirclePOS(*spRadius[i], *shSuper[i], s);
        const QPoint corner = shSuper[i]->pos();
        imgHotSuper[i]->move(corner);
        lblSP[i]->move(corner.x() - lblSP[i]->width(), corner.y() - lblSP[i]->height());
        lblPrice[i]->move(corner);
        if (m_Choice.type == 3) {
            std::int32_t price1 = 0;
            std::int32_t price2 = 0;
            clsPop->ReadPrice(s, price1, price2);
            lblPrice[i]->setText(QString::number(price2) + QCoreApplication::translate("frmAnalyzeMap", " Δρχ"));
            lblPrice[i]->adjustSize();
            // A label that would run past the panel's right edge is pulled
            // back just enough to be read whole.
            const int overhang = lblPrice[i]->geometry().right() + 1 - PictureRegion1->width();
            if (overhang > 0)
                lblPrice[i]->move(corner.x() - overhang, corner.y());
        }
    }
}

void frmAnalyze::ColorCircles()
{
    if (!m_Result)
        return;
    const auto& before = m_Result->before;
    const auto& after = m_Result->after;
    // A store serving fewer than nobody shows share 0 and the others their
    // share of what is really served; nothing served gives 0 everywhere.
    const std::array<std::int32_t, 5>& shares = m_Result->shares;
    for (std::size_t i = 0; i < 5; ++i) {
        const std::int32_t share = shares[i];
        std::int32_t r = 0;
        std::int32_t g = 0;
        std::int32_t b = 0;
        spRadius[i]->SetFillColor(m_Colours.GetCircleColor(share, r, g, b));
        const QString unit = m_Choice.type == 1 ? QCoreApplication::translate("frmAnalyzeMap", "εισόδημα")
                                                : QCoreApplication::translate("frmAnalyzeMap", "καταναλωτές");
        QString name = QCoreApplication::translate("frmAnalyzeMap", "Πολυκατάστημα %1%2: %3 %4 πριν, %5 μετά, %6%")
                           .arg(LoadResString(130))
                           .arg(i + 1)
                           .arg(unit)
                           .arg(GroupedNumber(before[i]))
                           .arg(GroupedNumber(after[i]))
                           .arg(share);
        if (m_Choice.type == 3 && lblPrice[i])
            name += QCoreApplication::translate("frmAnalyzeMap", ", τιμή ") + lblPrice[i]->text();
        imgHotSuper[i]->setAccessibleName(name);
        spRadius[i]->setAccessibleName(name);
        // Enter changes a store's category or price; in the other analyses
        // the stores are only read, and nothing promises otherwise.
        const bool editable = m_Choice.type == 2 || m_Choice.type == 3;
        imgHotSuper[i]->setAccessibleDescription(
            editable ? QCoreApplication::translate("frmAnalyzeMap", "Πατήστε Enter για να αλλάξετε την τιμή")
                     : QString());
    }
}

void frmAnalyze::ShowPrices(bool visible)
{
    for (auto& l : lblPrice)
        l->setVisible(visible);
}

namespace {
// One row of a legend as its swatch colour and its two bounds; a value that
// is not a whole number raises the error a read from the file raises.
struct LegendClass {
    QColor colour;
    std::int32_t l1 = 0;
    std::int32_t l2 = 0;
};

LegendClass ClassOf(const ColourScales::Legend& legend, std::size_t i)
{
    const auto& row = legend.rows[i];
    const QString& where = legend.where[static_cast<qsizetype>(i)];
    LegendClass c;
    c.colour = ColorOf(OleColors::FromRgb(FieldAsLong(row[2], where, QStringLiteral("Red")),
                                          FieldAsLong(row[3], where, QStringLiteral("Green")),
                                          FieldAsLong(row[4], where, QStringLiteral("Blue"))));
    c.l1 = FieldAsLong(row[0], where, QStringLiteral("l1"));
    c.l2 = FieldAsLong(row[1], where, QStringLiteral("l2"));
    return c;
}

// The legend as the screen read it when it opened; the reason when it could
// not be read.
const ColourScales::Legend& Readable(const ColourScales::Legend& legend)
{
    if (legend.error)
        throw *legend.error;
    return legend;
}
}

void frmAnalyze::FillAreaLegend()
{
    const bool income = IncomeView();
    const ColourScales::Legend& legend = Readable(income ? m_Colours.IncomeLegend() : m_Colours.PopulationLegend());
    lblLimCap->setText(income ? LoadResString(108) + QLatin1Char(' ') + LoadResString(141) : LoadResString(109));
    lblLimCap->setToolTip(LoadResString(income ? 139 : 138));
    lblLimCap->show();

    // Bounds grouped by thousands in the user's format.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    for (std::size_t i = 0; i < legend.rows.size() && i <= 8; ++i) {
        const LegendClass c = ClassOf(legend, i);
        SetPlainColours(lblLimCol[i], QColor(), c.colour);
        if (c.l1 == -1) {
            lblLim[i]->setText(QCoreApplication::translate("frmAnalyzeMap", "Πάνω από ") + QString::number(c.l2));
            lblLimCol[i]->show();
            lblLim[i]->show();
            break;
        }
        lblLim[i]->setText(locale.toString(c.l1) + QStringLiteral(" - ") + locale.toString(c.l2));
        lblLimCol[i]->show();
        lblLim[i]->show();
    }
}

void frmAnalyze::FitLegendText(std::size_t i)
{
    // A text of the first column may run on to the right as long as the
    // second column has no swatch on its row; the pupil then reads it whole.
    QLabel* text = lblLimCir[i];
    const int wanted = text->sizeHint().width();
    if (wanted <= text->width())
        return;
    const bool besideSecondColumn = i < 3 && Label1[i + 7]->isVisibleTo(PictureRegion1);
    if (i < 7 && !besideSecondColumn)
        text->resize(wanted, text->height());
}

void frmAnalyze::FillCircleLegend()
{
    const ColourScales::Legend& legend = Readable(m_Colours.CircleLegend());
    lblLimCirCap->setText(LoadResString(136));
    lblLimCirCap->setToolTip(LoadResString(IncomeView() ? 140 : 137));
    lblLimCirCap->show();
    for (std::size_t i = 0; i < legend.rows.size() && i <= 9; ++i) {
        const LegendClass c = ClassOf(legend, i);
        SetPlainColours(Label1[i], QColor(), c.colour);
        if (c.l1 == -1) {
            lblLimCir[i]->setText(QStringLiteral("> ") + QString::number(c.l2) + QLatin1Char('%'));
            Label1[i]->show();
            lblLimCir[i]->show();
            break;
        }
        lblLimCir[i]->setText(QString::number(c.l1) + QStringLiteral("% - ") + QString::number(c.l2)
                              + QLatin1Char('%'));
        Label1[i]->show();
        lblLimCir[i]->show();
    }
    for (std::size_t i = 0; i < 7; ++i)
        FitLegendText(i);
}
