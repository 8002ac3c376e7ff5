// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The analysis screen on a copy of the scenario: set-up for each parameter,
// the map colours, charts and legends, edits through the input dialogs, the
// seasonality panel, the results button, and calculations that fail after a
// pupil's entry.
#include "ProgramFixture.h"
#include "OpenAnalysis.h"
#include "NoDisplay.h"
#include "BoxWatcher.h"
#include "Button.h"
#include "Chart.h"
#include "Connection.h"
#include "DisplayMode.h"
#include "Form.h"
#include "Strings.h"
#include "clsGetColor.h"
#include "clsPopulation.h"
#include "clsSolve.h"
#include "dataEnv.h"
#include "frmAnalyze.h"
#include "frmGetPlithismo.h"
#include "frmGetPlithismoPerc.h"
#include "frmIncomeInput.h"
#include "frmPriceInput.h"
#include "frmSolve.h"
#include "frmExperiments.h"
#include <QTableWidget>
#include "frmSuperCat.h"
#include "mdlGeneral.h"
#include "ProgramFlow.h"
#include "mdlMAIN.h"

#include <QApplication>
#include "CurveChart.h"
#include <QAccessible>
#include <QComboBox>
#include <QRegularExpression>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>

namespace {
class Analyze : public ProgramFixture {
protected:
    // Shared by every test in the fixture: tests compare Count() before and after an action to
    // tell whether the screen showed a message, and read Texts() for the wording.
    BoxWatcher messages; // answers the real message boxes

    // Answered true to the base fixture; the legends, percentages and tooltips expected below are
    // written with the Greek thousands dot and decimal comma, as in "2.000 - 2.999" and "12,5".
    bool GreekNumbers() const override { return true; }

    // Runs body once the modal dialog d is open, then lets the edit finish.
    template <class D> static void WhenOpen(D& d, std::function<void(D&)> body)
    {
        // A zero-delay single shot runs as soon as an event loop turns, which is inside the modal
        // loop that the following click starts, so WhenOpen must be called before the action that
        // opens d; d is captured by reference and must outlive the timer, which the Form::Get
        // references do.
        QTimer::singleShot(0, [&d, body] {
            // A dialog that never opened fails the test here and the body is skipped, so nothing
            // acts on an unloaded form.
            EXPECT_TRUE(d.IsLoaded());
            if (!d.IsLoaded())
                return;
            body(d);
            // A body that leaves the dialog open (an empty body, or an OK that the dialog refused)
            // is cancelled here so the modal loop returns and the test cannot hang waiting for a
            // pupil.
            if (d.IsLoaded())
                d.btnCancel_Click();
        });
    }

    // Reads through its own connection named "look", separate from the program's, and returns
    // column 0 of the first row; with no row the QVariant stays invalid and toInt() then gives 0.
    QVariant Value(const QString& sql)
    {
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
        QVariant v;
        {
            c.setDatabaseName(db);
            EXPECT_TRUE(c.open());
            QSqlQuery q(c);
            EXPECT_TRUE(q.exec(sql));
            if (q.next())
                v = q.value(0);
            c.close();
        }
        // Clearing the last handle before removeDatabase leaves no QSqlDatabase object still
        // holding the named connection.
        c = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("look"));
        return v;
    }
    // Changes the scenario file behind the screen's back (a teacher's file).
    void Change(const QString& sql)
    {
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("change"));
        {
            c.setDatabaseName(db);
            // An ASSERT inside this void helper returns only from Change, not from the calling
            // test, so the test goes on after a failed write.
            ASSERT_TRUE(c.open());
            QSqlQuery q(c);
            ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
            c.close();
        }
        c = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("change"));
    }
    // Runs body while the results screen is shown modally, then closes it.
    static void WhenResultsOpen(const std::function<void(frmSolve&)>& body)
    {
        // Allocated on the heap because it must outlive this call: it keeps firing every 10 ms
        // until the results window is both running its modal loop and the active modal widget,
        // then stops and schedules its own deletion.
        auto* poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [poll, body] {
            auto& results = Form::Get<frmSolve>();
            // Checking the active modal widget as well as IsModalRunning makes sure the body runs
            // inside the results screen's own loop, not before it has become the window on top.
            if (!results.IsModalRunning() || QApplication::activeModalWidget() != results.Window())
                return;
            poll->stop();
            poll->deleteLater();
            body(results);
            // Unloading ends the results screen's modal loop, so the click that opened it returns
            // and the test continues after it.
            results.Unload();
        });
        poll->start();
    }
    // Column 1 holds the initial figure and column 2 the one the analysis edits: after an edit
    // Population(3, 2) holds the new value while Population(3, 1) keeps the old one.
    std::int32_t Population(int n, int column)
    {
        return Value(QStringLiteral("SELECT population%1 FROM tbl_Neighborhood WHERE code = %2").arg(column).arg(n))
            .toInt();
    }
    // The red, green and blue out-parameters are filled and thrown away; only the packed colour
    // the function returns is compared with the areas' BackColor.
    static std::int32_t PopColor(std::int32_t v)
    {
        std::int32_t r = 0, g = 0, b = 0;
        return g_GetColor->GetColor(v, r, g, b);
    }
    // A snapshot of the five store circles' fill colours; comparing two snapshots tells whether a
    // change ran the calculation again.
    static std::array<std::int32_t, 5> CircleColors(frmAnalyze& a)
    {
        std::array<std::int32_t, 5> c{};
        for (std::size_t i = 0; i < 5; ++i)
            c[i] = a.spRadius[i]->FillColor();
        return c;
    }
};
}

TEST_F(Analyze, PopulationSetUpColoursChartsLegendsAndStores)
{
    OpenAnalysis({0}, [&](frmAnalyze& a) {
        EXPECT_EQ(a.lblCaption->text(), "Επεξεργασία χάρτη - Πληθυσμός");
        EXPECT_FALSE(a.m_FormAction);
        // Neighbourhoods are numbered 1 to 7 in the charts and the database, while the But array
        // is indexed from 0, hence j.
        for (int n = 1; n <= 7; ++n) {
            const auto j = static_cast<std::size_t>(n - 1);
            const std::int32_t pop = Population(n, 1);
            // Before any change the initial chart and the final chart show the same population for
            // every neighbourhood.
            EXPECT_EQ(a.MSChart1[0]->data(1, n), pop) << n;
            EXPECT_EQ(a.MSChart1[1]->data(1, n), pop) << n;
            const std::int32_t color = PopColor(pop);
            ASSERT_GE(color, 0) << n;
            EXPECT_EQ(a.But[j]->BackColor(), color) << n;
            // The packed colour keeps red in the low byte, green in the next and blue in the
            // third; for 0x3366CC that is red 0xCC, green 0x66, blue 0x33.
            const QColor rgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
            EXPECT_EQ(a.MSChart1[0]->seriesColor(n), rgb) << n;
            EXPECT_EQ(a.MSChart1[1]->seriesColor(n), rgb) << n;
            EXPECT_EQ(a.MSChart1[0]->columnLabel(n), QStringLiteral("Γ%1").arg(n));
            EXPECT_EQ(a.But[j]->toolTip(),
                      QStringLiteral("Ο πληθυσμός της γειτονιάς %1 είναι %2 κάτοικοι").arg(n).arg(pop));
        }
        // The category axis title is each neighbourhood label preceded by a space, in order Γ1 to
        // Γ7.
        EXPECT_EQ(a.MSChart1[0]->axisTitle(0), " Γ1  Γ2  Γ3  Γ4  Γ5  Γ6  Γ7");
        EXPECT_EQ(a.MSChart1[1]->axisTitle(1), "Καταναλωτές");

        // Legends: caption, first row grouped in the Greek format, open class.
        EXPECT_EQ(a.lblLimCap->text(), "Κάτοικοι");
        EXPECT_EQ(a.lblLimCap->toolTip(), LoadResString(138));
        EXPECT_TRUE(a.lblLimCap->isVisibleTo(a.Window()));
        // Legend rows are counted up to the first hidden one; open is overwritten on each shown
        // row, so it ends true only if the last visible row is the open class.
        int shown = 0;
        bool open = false;
        for (std::size_t i = 0; i < 9; ++i) {
            if (!a.lblLim[i]->isVisibleTo(a.Window()))
                break;
            ++shown;
            open = a.lblLim[i]->text().startsWith("Πάνω από ");
        }
        EXPECT_GT(shown, 1);
        EXPECT_TRUE(open);
        // The town's population classes: thousands grouped with the Greek dot,
        // the open class plain.
        EXPECT_EQ(a.lblLim[0]->text(), "0 - 1.999");
        EXPECT_EQ(a.lblLim[1]->text(), "2.000 - 2.999");
        // The last visible row is the open class, and its bound is written without the grouping
        // dot, "7999" rather than "7.999".
        EXPECT_EQ(a.lblLim[static_cast<std::size_t>(shown - 1)]->text(), "Πάνω από 7999");
        EXPECT_EQ(a.lblLimCirCap->text(), "Εξυπηρέτηση");
        EXPECT_EQ(a.lblLimCirCap->toolTip(), LoadResString(137));
        // The circle legend shows six service classes, indexes 0 to 5, from the 10% steps up to ">
        // 49%"; the seventh label stays hidden.
        EXPECT_EQ(a.lblLimCir[1]->text(), "10% - 19%");
        EXPECT_EQ(a.lblLimCir[5]->text(), "> 49%");
        EXPECT_FALSE(a.lblLimCir[6]->isVisibleTo(a.Window()));

        // Stores: dot centred on the store, Π label ending at the hot spot's corner,
        // circles coloured, prices hidden.
        const QRect dot2 = a.shSuper[1]->geometry();
        // Π2's dot is centred at 160, 205 on the map; the category test later expects the same
        // centre after the circle is resized.
        EXPECT_EQ(dot2.center(), QPoint(160, 205));
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(a.imgHotSuper[i]->pos(), a.shSuper[i]->pos());
            // QRect::bottomRight() is inclusive, so one pixel is added to both coordinates to
            // reach the hot spot's top-left corner.
            EXPECT_EQ(a.lblSP[i]->geometry().bottomRight() + QPoint(1, 1), a.imgHotSuper[i]->pos());
            EXPECT_GE(a.spRadius[i]->FillColor(), 0) << i;
            EXPECT_FALSE(a.lblPrice[i]->isVisibleTo(a.Window()));
        }
        // Π3 is a category-3 store: radius 85.
        EXPECT_EQ(a.spRadius[2]->width(), 170);
    });
}

TEST_F(Analyze, EachParameterShowsItsCaptionAndPanels)
{
    // Each row names an analysis type and sub choice together with the panels expected for it; the
    // income flag also switches the legend caption and the final chart's axis title.
    const struct {
        std::int16_t type, sub;
        const char* caption;
        bool charts, prices, season, income;
    } cases[] = {
        {0, 0, "Επεξεργασία χάρτη - Πληθυσμός", true, false, false, false},
        {1, 0, "Επεξεργασία χάρτη - Εισόδημα", true, false, false, true},
        {2, 0, "Επεξεργασία χάρτη - Κατηγορία Πολυκαταστήματος ( Πληθυσμός)", false, false, false, false},
        {2, 1, "Επεξεργασία χάρτη - Κατηγορία Πολυκαταστήματος ( Εισόδημα)", false, false, false, true},
        {3, 0, "Επεξεργασία χάρτη - Τιμή Προϊόντος", false, true, false, false},
        {4, 0, "Επεξεργασία χάρτη - Εποχικότητα", true, false, true, false},
    };
    // Every case opens a fresh screen, so no state carries over from the previous parameter.
    for (const auto& c : cases) {
        OpenAnalysis({c.type, c.sub}, [&](frmAnalyze& a) {
            QWidget* w = a.Window();
            EXPECT_EQ(a.lblCaption->text(), QString::fromUtf8(c.caption));
            EXPECT_EQ(a.MSChart1[0]->isVisibleTo(w), c.charts) << c.caption;
            EXPECT_EQ(a.MSChart1[1]->isVisibleTo(w), c.charts) << c.caption;
            // Every card is titled: the neighbourhood charts' or, where they
            // are hidden, the cards of one store.
            EXPECT_TRUE(a.Text1->isVisibleTo(w)) << c.caption;
            EXPECT_EQ(a.lblPrice[0]->isVisibleTo(w), c.prices) << c.caption;
            EXPECT_EQ(a.btnEpoxway->isVisibleTo(w), c.season) << c.caption;
            EXPECT_FALSE(a.picEpoxikotita->isVisibleTo(w)) << c.caption;
            EXPECT_EQ(a.lblLimCap->text(), c.income ? "Εισόδημα (Δρχ)" : "Κάτοικοι") << c.caption;
            EXPECT_EQ(a.MSChart1[1]->axisTitle(1), c.income ? "Εισόδημα" : "Καταναλωτές") << c.caption;
            if (c.prices) {
                // Π1's price label under the price analysis shows 13800 with no grouping dot,
                // followed by the currency.
                EXPECT_EQ(a.lblPrice[0]->text(), "13800 Δρχ");
            }
            if (c.season) {
                // The seasonality screen starts on the first way with no percentage entered, so
                // the final chart equals the initial one column by column.
                EXPECT_TRUE(a.optOptions[0]->isChecked());
                EXPECT_EQ(a.clsPop->season.option, 0);
                for (int n = 1; n <= 7; ++n)
                    EXPECT_EQ(a.MSChart1[0]->data(1, n), a.MSChart1[1]->data(1, n));
            }
            // Going back unloads the screen and releases its population object, which the next
            // case's screen creates again.
            a.btnBack_Click();
            EXPECT_FALSE(a.IsLoaded());
            EXPECT_EQ(a.clsPop, nullptr);
        });
    }
}

TEST_F(Analyze, PopulationEditWritesRecoloursAndRedrawsOnlyThatColumn)
{
    OpenAnalysis({0}, [&](frmAnalyze& a) {
        const auto circlesBefore = CircleColors(a);
        // A press on Γ3 at 10, 20 pixels inside its area.
        emit a.But[2]->MouseDown(1, 0, 150.f, 300.f);
        EXPECT_EQ(a.DialogX(), (235 + 10) * 15);
        EXPECT_EQ(a.DialogY(), (103 + 20) * 15);

        std::int32_t shownAtOpening = -1;
        QPoint placed;
        // The population dialog is set up before the Click signal below, which opens it modally at
        // the recorded press.
        WhenOpen<frmGetPlithismo>(Form::Get<frmGetPlithismo>(), [&](frmGetPlithismo& d) {
            shownAtOpening = d.Population;
            placed = d.Window()->pos();
            d.txtPopulation->setText("20000");
            d.btnOK_Click();
        });
        // The click follows the press, so the dialog opens where the press was rather than at a
        // default place.
        emit a.But[2]->Click();
        EXPECT_EQ(shownAtOpening, Population(3, 1));
        // The dialog is placed in pixels at the press: 3675 / 15 = 245 and 123 × 15 / 15 = 123.
        EXPECT_EQ(placed, QPoint(245, 123));
        EXPECT_EQ(Population(3, 2), 20000);
        EXPECT_EQ(Population(3, 1), shownAtOpening);
        EXPECT_EQ(a.MSChart1[1]->data(1, 3), 20000);
        // Only the final chart takes the edit; the initial chart keeps the value read at opening.
        EXPECT_EQ(a.MSChart1[0]->data(1, 3), shownAtOpening);
        // Every other neighbourhood's final value still equals its initial one, so the edit redrew
        // Γ3's column only.
        for (int n : {1, 2, 4, 5, 6, 7})
            EXPECT_EQ(a.MSChart1[1]->data(1, n), a.MSChart1[0]->data(1, n)) << n;
        EXPECT_EQ(a.But[2]->BackColor(), PopColor(20000));
        // Changed circle colours show that the edit ran the calculation and the stores' shares
        // moved.
        EXPECT_NE(CircleColors(a), circlesBefore);
        EXPECT_EQ(messages.Count(), 0);

        // Cancelled: nothing changes.
        WhenOpen<frmGetPlithismo>(Form::Get<frmGetPlithismo>(), [](frmGetPlithismo& d) {
            d.txtPopulation->setText("1");
            d.btnCancel_Click();
        });
        // A click on Γ3's label opens the same population dialog as the area, with index 2 for
        // neighbourhood 3.
        a.lblN_Click(2);
        EXPECT_EQ(Population(3, 2), 20000);
    });

    // Closing and opening again starts from the initial scenario.
    OpenAnalysis({0}, [&](frmAnalyze&) { EXPECT_EQ(Population(3, 2), Population(3, 1)); });
}

TEST_F(Analyze, ClicksThatDoNotApplyDoNothing)
{
    OpenAnalysis({2, 0}, [](frmAnalyze& a) {
        // A neighbourhood click under the store-category analysis opens nothing.
        a.But_Click(0);
        EXPECT_FALSE(Form::Get<frmGetPlithismo>().IsLoaded());
    });
    OpenAnalysis({0}, [](frmAnalyze& a) {
        // Store clicks under the population analysis open nothing either.
        a.lblSP_Click(1);
        EXPECT_FALSE(Form::Get<frmSuperCat>().IsLoaded());
        EXPECT_FALSE(Form::Get<frmPriceInput>().IsLoaded());
    });
}

TEST_F(Analyze, StoreCategoryChangeResizesItsCircle)
{
    OpenAnalysis({2, 0}, [&](frmAnalyze& a) {
        // A category-1 store's circle is 90 pixels wide, against 170 for category 3.
        EXPECT_EQ(a.spRadius[1]->width(), 90); // Π2 starts in category 1
        // The press on Π2's hot spot sets the dialog position 15 pixels to the right of the hot
        // spot, in units of 15 per pixel.
        a.imgHotSuper_MouseDown(1);
        EXPECT_EQ(a.DialogX(), (a.imgHotSuper[1]->x() + 15) * 15);
        std::int32_t preselected = -1;
        // The combo box is indexed from 0, so index 0 is category 1 and index 2 is category 3, as
        // the database check below shows.
        WhenOpen<frmSuperCat>(Form::Get<frmSuperCat>(), [&](frmSuperCat& d) {
            preselected = d.cboSuperCat->currentIndex();
            d.cboSuperCat->setCurrentIndex(2);
            d.btnOK_Click();
        });
        a.lblSP_Click(1);
        EXPECT_EQ(preselected, 0);
        EXPECT_EQ(Value("SELECT categ2 FROM tbl_Super WHERE code = 2").toInt(), 3);
        EXPECT_EQ(a.spRadius[1]->width(), 170);
        // The circle grows around the store's dot: its centre stays at 160, 205.
        EXPECT_EQ(a.shSuper[1]->geometry().center(), QPoint(160, 205));
    });
}

TEST_F(Analyze, PriceChangeShowsTheNewPrice)
{
    OpenAnalysis({3}, [&](frmAnalyze& a) {
        WhenOpen<frmPriceInput>(Form::Get<frmPriceInput>(), [](frmPriceInput& d) {
            // Π2's price is 14900 when the screen opens.
            EXPECT_EQ(d.Price, 14900);
            d.txtPrice->setText("9000");
            d.btnOK_Click();
        });
        a.lblPrice_Click(1);
        EXPECT_EQ(a.lblPrice[1]->text(), "9000 Δρχ");
        // The new price label is placed at the store's dot.
        EXPECT_EQ(a.lblPrice[1]->pos(), a.shSuper[1]->pos());
        EXPECT_EQ(Value("SELECT price2 FROM tbl_Super WHERE code = 2").toInt(), 9000);
        // Π3 lies near the map's right edge: its label stays whole inside it.
        EXPECT_LE(a.lblPrice[2]->geometry().right(), a.PictureRegion1->width() - 1);
        EXPECT_EQ(a.lblPrice[2]->y(), a.shSuper[2]->y());
    });
}

namespace {
// A chart's values in column c, over its rows.
double ColumnSum(const Chart* chart, int c)
{
    // Chart rows are numbered from 1 to rowCount() inclusive, as the loop bound shows.
    double sum = 0;
    for (int r = 1; r <= chart->rowCount(); ++r)
        sum += chart->data(r, c);
    return sum;
}

// The demand curve drawn on a card: the line's points and the marked
// current price.
struct DrawnCurve {
    QList<QPointF> line;
    QPointF current;
};
// Copies the curve's points and takes the marker whose name starts with "Τρέχουσα"; if several
// match the last one wins, and with none current stays at 0, 0.
DrawnCurve CurveOn(CurveChart* view)
{
    DrawnCurve d;
    d.line = view->points().toList();
    for (const CurveChart::Marker& m : view->markers())
        if (m.name.startsWith("Τρέχουσα"))
            d.current = m.at;
    return d;
}

// Writes nothing unless the environment variable names a folder; the picture is then saved there
// as name.png.
void KeepPicture(QWidget* w, const char* name)
{
    // For looking at: TELVOR2_ANALYSIS_SHOTS=folder keeps the screen.
    if (const QString shots = qEnvironmentVariable("TELVOR2_ANALYSIS_SHOTS"); !shots.isEmpty())
        w->grab().save(QStringLiteral("%1/%2.png").arg(shots, QString::fromUtf8(name)));
}
}

// The price and store-category analyses have no neighbourhood charts: their
// two cards show one store, drawn with the explaining windows' own pieces,
// and follow each change as the other analyses' charts do.
TEST_F(Analyze, PriceCardsShowTheDemandCurveAndFiguresOfTheStoreChosen)
{
    OpenAnalysis({3}, [&](frmAnalyze& a) {
        ASSERT_TRUE(a.chtCurve && a.chtStore[1]);
        // Under the price analysis the first chart card holds the demand curve, so chtStore[0] is
        // never created and only the second store card exists.
        EXPECT_FALSE(a.chtStore[0]) << "one chart card holds the curve";
        EXPECT_TRUE(a.chtCurve->isVisibleTo(a.Window()));
        EXPECT_TRUE(a.chtStore[1]->isVisibleTo(a.Window()));
        // The cards show Π1 until the pupil picks another store.
        EXPECT_EQ(a.CardStore(), 1);
        const std::int32_t price1 = Value("SELECT price2 FROM tbl_Super WHERE code = 1").toInt();
        DrawnCurve c = CurveOn(a.chtCurve);
        ASSERT_GE(c.line.size(), 10);
        // The curve starts at half the current price: with Π1 at 13800 the first point lies at
        // 6900.
        EXPECT_EQ(c.line.front().x(), price1 / 2);
        EXPECT_EQ(c.current.x(), price1);
        EXPECT_TRUE(a.Text1->text().contains("Καμπύλη ζήτησης του Π1")) << a.Text1->text().toStdString();
        KeepPicture(a.Window(), "price-cards");

        // Π2's price changes: both cards show Π2, the current price marked at
        // the new price with the consumers the results count there.
        WhenOpen<frmPriceInput>(Form::Get<frmPriceInput>(), [](frmPriceInput& d) {
            d.txtPrice->setText("9000");
            d.btnOK_Click();
        });
        a.lblPrice_Click(1);
        EXPECT_EQ(a.CardStore(), 2);
        std::array<std::int32_t, 6> before{}, after{};
        // ItemPrice fills what each store serves before and after the price change; index 1 is Π2.
        clsSolve(*a.clsPop).ItemPrice(before, after);
        c = CurveOn(a.chtCurve);
        // The current-price marker sits at the new price, with the number of consumers the results
        // count for Π2 at that price.
        EXPECT_EQ(c.current, QPointF(9000, after[1]));
        EXPECT_TRUE(a.Text2->text().contains("Π2")) << a.Text2->text().toStdString();
        ASSERT_EQ(a.chtStore[1]->columnCount(), 2);
        // Each card column sums one value per neighbourhood; the tolerance allows one unit per row
        // for per-row rounding.
        EXPECT_NEAR(ColumnSum(a.chtStore[1], 1), before[1], a.chtStore[1]->rowCount());
        EXPECT_NEAR(ColumnSum(a.chtStore[1], 2), after[1], a.chtStore[1]->rowCount());
        EXPECT_NE(before[1], after[1]);
        KeepPicture(a.Window(), "price-cards-p2");

        // To a screen reader: the curve is a table of its points, the figures
        // a table of neighbourhoods.
        QAccessibleInterface* curve = QAccessible::queryAccessibleInterface(a.chtCurve.data());
        ASSERT_TRUE(curve && curve->tableInterface());
        EXPECT_EQ(curve->text(QAccessible::Name), "Καμπύλη ζήτησης του Π2");
        EXPECT_EQ(curve->tableInterface()->rowCount(), c.line.size());
        // The first cell is the first point's price in the Greek format, so 4500 would read
        // "4.500".
        EXPECT_EQ(curve->tableInterface()->cellAt(0, 0)->text(QAccessible::Name),
                  QLocale(QLocale::Greek).toString(qlonglong(c.line.front().x())));
        QAccessibleInterface* terms = QAccessible::queryAccessibleInterface(a.chtStore[1].data());
        ASSERT_TRUE(terms && terms->tableInterface());
        // The store table has two rows, before and after, with one column per neighbourhood titled
        // Γ.
        EXPECT_EQ(terms->tableInterface()->rowCount(), 2);
        EXPECT_TRUE(terms->tableInterface()->columnDescription(0).startsWith("Γ"));

        // A store only looked at (its dialog cancelled) is shown too.
        WhenOpen<frmPriceInput>(Form::Get<frmPriceInput>(), [](frmPriceInput&) {});
        a.lblPrice_Click(2);
        EXPECT_EQ(a.CardStore(), 3);
        EXPECT_TRUE(a.Text1->text().contains("Π3"));
    });
}

TEST_F(Analyze, CategoryCardsShowTheStoreChangedBeforeAndAfter)
{
    OpenAnalysis({2, 0}, [&](frmAnalyze& a) {
        // The category analysis uses both store cards, before and after, and no curve.
        ASSERT_TRUE(a.chtStore[0] && a.chtStore[1]);
        EXPECT_FALSE(a.chtCurve);
        EXPECT_TRUE(a.chtStore[0]->isVisibleTo(a.Window()));
        EXPECT_EQ(a.CardStore(), 1);
        WhenOpen<frmSuperCat>(Form::Get<frmSuperCat>(), [&](frmSuperCat& d) {
            d.cboSuperCat->setCurrentIndex(2);
            d.btnOK_Click();
        });
        a.lblSP_Click(1);
        EXPECT_EQ(a.CardStore(), 2);
        std::array<std::int32_t, 6> before{}, after{};
        // SuperCat fills what each store serves before and after the category change; index 1 is
        // Π2.
        clsSolve(*a.clsPop).SuperCat(before, after, 0);
        EXPECT_LT(before[1], after[1]) << "category 3 serves more";
        // Each card holds one column, the before card the first state and the after card the
        // second.
        for (const Chart* chart : a.chtStore)
            EXPECT_EQ(chart->columnCount(), 1);
        EXPECT_NEAR(ColumnSum(a.chtStore[0], 1), before[1], a.chtStore[0]->rowCount());
        EXPECT_NEAR(ColumnSum(a.chtStore[1], 1), after[1], a.chtStore[1]->rowCount());
        EXPECT_TRUE(a.Text1->text().contains("Π2"));
        // The after card's accessible name names the store and says the figures come after the
        // change.
        EXPECT_EQ(a.chtStore[1]->accessibleName(), "Γράφημα: Καταναλωτές του Π2 ανά γειτονιά, μετά");
        KeepPicture(a.Window(), "category-cards");
    });
}

TEST_F(Analyze, UniformSeasonalChangeRaisesTheFinalStateOnly)
{
    OpenAnalysis({4}, [&](frmAnalyze& a) {
        const auto circles = CircleColors(a);
        // The button shows the seasonality panel with the uniform percentage field.
        a.btnEpoxway_Click();
        EXPECT_TRUE(a.picEpoxikotita->isVisible());
        EXPECT_EQ(a.txtPerc->text(), "0");
        a.txtPerc->setText("10");
        a.cmdInsert_Click();
        EXPECT_FALSE(a.picEpoxikotita->isVisible());
        // After the percentage is entered the panel is hidden again and the population object
        // holds 10 percent.
        EXPECT_EQ(a.clsPop->season.percent, 10.0);
        for (int n = 1; n <= 7; ++n) {
            const double initial = a.MSChart1[0]->data(1, n);
            EXPECT_EQ(initial, Population(n, 1));
            // Each final value is the initial one raised by 10 percent and rounded to the nearest
            // integer: 1234 × 1.1 = 1357.4 gives 1357.
            EXPECT_EQ(a.MSChart1[1]->data(1, n), std::nearbyint(initial * 1.1)) << n;
        }
        // A rise by the same percentage everywhere leaves the circles' colours as they were.
        EXPECT_EQ(CircleColors(a), circles);

        // 12.5 comes back with the Greek decimal comma when the panel shows again.
        a.txtPerc->setText("12,5");
        a.cmdInsert_Click();
        a.btnEpoxway_Click();
        EXPECT_EQ(a.txtPerc->text(), "12,5");

        // Text that is not a number: a message, nothing changes, panel stays.
        a.txtPerc->setText("δέκα");
        a.cmdInsert_Click();
        EXPECT_EQ(messages.Count(), 1);
        EXPECT_EQ(a.clsPop->season.percent, 12.5);
        EXPECT_TRUE(a.picEpoxikotita->isVisible());
    });
}

TEST_F(Analyze, PerNeighbourhoodPercentagesOnlyUnderTheThirdOption)
{
    OpenAnalysis({4}, [&](frmAnalyze& a) {
        // Under the first way a neighbourhood click opens no percentage dialog.
        a.But_Click(0); // option 0: nothing opens
        EXPECT_FALSE(Form::Get<frmGetPlithismoPerc>().IsLoaded());

        a.btnEpoxway_Click();
        // The third radio button, index 2, sets season.option to 2, closes the panel and disables
        // the uniform percentage field.
        a.optOptions[2]->click();
        EXPECT_EQ(a.clsPop->season.option, 2);
        EXPECT_FALSE(a.picEpoxikotita->isVisible());
        EXPECT_FALSE(a.txtPerc->isEnabled());
        const auto circles = CircleColors(a);
        double shown = -1;
        WhenOpen<frmGetPlithismoPerc>(Form::Get<frmGetPlithismoPerc>(), [&](frmGetPlithismoPerc& d) {
            // A neighbourhood with no percentage yet opens its dialog showing 0.
            shown = d.Population;
            d.txtPopulation->setText("-50");
            d.btnOK_Click();
        });
        // Index 3 is Γ4, whose percentage is stored in areaPercent[3].
        a.But_Click(3);
        EXPECT_EQ(shown, 0.0);
        EXPECT_EQ(a.clsPop->season.areaPercent[3], -50.0);
        // A drop of 50 percent halves Γ4's final value: 3000 would become 1500.
        EXPECT_EQ(a.MSChart1[1]->data(1, 4), std::nearbyint(Population(4, 1) * 0.5));
        // Γ3 has no percentage of its own and keeps its initial population.
        EXPECT_EQ(a.MSChart1[1]->data(1, 3), Population(3, 1));
        EXPECT_NE(CircleColors(a), circles); // this entry runs the calculation
    });
}

TEST_F(Analyze, IncomeProportionalOptionRecomputesAtOnce)
{
    OpenAnalysis({4}, [&](frmAnalyze& a) {
        a.btnEpoxway_Click();
        // The second radio button, index 1, applies the change at once without any percentage to
        // type.
        a.optOptions[1]->click();
        EXPECT_EQ(a.clsPop->season.option, 1);
        EXPECT_FALSE(a.picEpoxikotita->isVisible());
        // The total of all final incomes is the denominator shared by every neighbourhood.
        double incomes = 0;
        for (int n = 1; n <= 7; ++n)
            incomes += Value(QStringLiteral("SELECT income2 FROM tbl_Neighborhood WHERE code = %1").arg(n)).toInt();
        for (int n = 1; n <= 7; ++n) {
            const double p = Population(n, 1);
            const double inc =
                Value(QStringLiteral("SELECT income2 FROM tbl_Neighborhood WHERE code = %1").arg(n)).toInt();
            // Each neighbourhood grows by its own share of the total income: 2000 inhabitants with
            // income 300 out of 1500 gives 2000 + 2000 × 300 / 1500 = 2400.
            EXPECT_EQ(a.MSChart1[1]->data(1, n), std::nearbyint(p + p * inc / incomes)) << n;
        }
    });
}

TEST_F(Analyze, CalculationThatOverflowsIsRefusedAndTheScreenStaysUsable)
{
    OpenAnalysis({4}, [&](frmAnalyze& a) {
        const auto circles = CircleColors(a);
        a.btnEpoxway_Click();
        // A billion percent makes the calculation too large, so the screen refuses it with a
        // message.
        a.txtPerc->setText("1000000000");
        a.cmdInsert_Click();
        ASSERT_EQ(messages.Count(), 1);
        EXPECT_TRUE(messages.Texts()[0].contains("πολύ μεγάλη"));
        // The refused percentage is not kept: the percentage goes back to 0 and the final chart
        // equals the initial chart.
        EXPECT_EQ(a.clsPop->season.percent, 0.0);
        for (int n = 1; n <= 7; ++n)
            EXPECT_EQ(a.MSChart1[1]->data(1, n), a.MSChart1[0]->data(1, n)) << n;
        EXPECT_TRUE(a.IsLoaded());

        // The same through the per-neighbourhood dialog.
        a.optOptions[2]->click();
        WhenOpen<frmGetPlithismoPerc>(Form::Get<frmGetPlithismoPerc>(), [](frmGetPlithismoPerc& d) {
            d.txtPopulation->setText("1000000000");
            d.btnOK_Click();
        });
        a.But_Click(0);
        EXPECT_EQ(messages.Count(), 2);
        // The refused neighbourhood percentage is also put back to 0, and the circles keep their
        // colours.
        EXPECT_EQ(a.clsPop->season.areaPercent[0], 0.0);
        EXPECT_EQ(CircleColors(a), circles);

        // And a sensible value still goes through afterwards.
        WhenOpen<frmGetPlithismoPerc>(Form::Get<frmGetPlithismoPerc>(), [](frmGetPlithismoPerc& d) {
            d.txtPopulation->setText("20");
            d.btnOK_Click();
        });
        a.But_Click(0);
        // A 20 percent entry goes through with no new message and raises Γ1 by a factor of 1.2.
        EXPECT_EQ(messages.Count(), 2);
        EXPECT_EQ(a.MSChart1[1]->data(1, 1), std::nearbyint(Population(1, 1) * 1.2));
    });
}

TEST_F(Analyze, ResultsSeeTheAnswerAsParameterForStoreCategory)
{
    OpenAnalysis({2, 1}, [&](frmAnalyze& a) {
        AnalysisChoice seen{-1, -1};
        std::int16_t recorded = -1;
        bool shown = false;
        // The real results screen opens modally; it is looked at and closed
        // from inside its own loop. It is handed the analysis' choice, and the
        // program's record of it is not touched on the way.
        QTimer::singleShot(0, [&] {
            auto& results = Form::Get<frmSolve>();
            shown = results.IsLoaded() && results.Window()->isVisible();
            seen = results.m_Choice;
            recorded = g_AnalyzeType;
            results.Unload();
        });
        emit a.btnSolve->Click();
        EXPECT_TRUE(shown);
        // The results screen receives the analysis' full choice, type 2 with sub choice 1.
        EXPECT_EQ(seen, (AnalysisChoice{2, 1}));
        EXPECT_EQ(seen.ShownAs(), 1);
        // g_AnalyzeType keeps the type, 2, both while the results are shown and after they close.
        EXPECT_EQ(recorded, 2);
        EXPECT_EQ(g_AnalyzeType, 2);
        // The results screen points at the screen's own list of changes, the same object rather
        // than another list.
        EXPECT_EQ(Form::Get<frmSolve>().m_Experiments, &a.Experiments());
    });
}

TEST_F(Analyze, KeysActOnTheScreenCommands)
{
    OpenAnalysis({4}, [&](frmAnalyze& a) {
        // Each time the real results screen appears, it is counted and closed.
        int opened = 0;
        // The closer polls every 10 ms and unloads the results screen each time it finds it
        // loaded, counting each opening.
        QTimer closer;
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto& results = Form::Get<frmSolve>();
            if (results.IsLoaded()) {
                ++opened;
                results.Unload();
            }
        });
        closer.start();
        // Return and a full Space click each open the results once, so the count reaches 2.
        QTest::keyClick(a.btnSolve.data(), Qt::Key_Return);
        QTest::keyClick(a.btnSolve.data(), Qt::Key_Space);
        // A press of Space alone opens nothing, so the count stays at 2 until the release.
        QTest::keyPress(a.btnSolve.data(), Qt::Key_Space); // Space acts on release only
        QTest::qWait(30);
        EXPECT_EQ(opened, 2);
        // The Space release completes the click and opens the results a third time.
        QTest::keyRelease(a.btnSolve.data(), Qt::Key_Space);
        QTest::qWait(30);
        EXPECT_EQ(opened, 3);
        // A Space click on the seasonality button opens its panel just as a mouse click does.
        QTest::keyClick(a.btnEpoxway.data(), Qt::Key_Space);
        EXPECT_TRUE(a.picEpoxikotita->isVisible());
        // A Return release on the back button does nothing; only the press closes the screen.
        QTest::keyRelease(a.btnBack.data(), Qt::Key_Return); // Enter acts on press only
        EXPECT_TRUE(a.IsLoaded());
        QTest::keyPress(a.btnBack.data(), Qt::Key_Return);
        EXPECT_FALSE(a.IsLoaded());
    });
}

TEST_F(Analyze, RealMouseClicksReachAreasAndStoreLabels)
{
    OpenAnalysis({0}, [&](frmAnalyze& a) {
        QWidget* panel = a.PictureRegion1;
        // A point of Γ2's outline that nothing else on the map covers.
        QPoint inArea(-1, -1);
        // Γ2's outline is a list of rectangles; the first one whose centre is not covered by a
        // label or another area on the map is used.
        for (const QRect& r : a.But[1]->Shape()) {
            const QPoint p = a.But[1]->mapTo(panel, r.center());
            // childAt finds the top widget at that point of the panel, so only points where Γ2
            // itself is uppermost are taken.
            if (panel->childAt(p) == a.But[1]) {
                inArea = r.center();
                break;
            }
        }
        ASSERT_NE(inArea, QPoint(-1, -1));
        int area = 0;
        WhenOpen<frmGetPlithismo>(Form::Get<frmGetPlithismo>(), [&](frmGetPlithismo& d) { area = d.m_Area; });
        QTest::mouseClick(a.But[1], Qt::LeftButton, {}, inArea);
        EXPECT_EQ(area, 2);
        // Γ2's area starts at 105, 140 on the panel, and the dialog position adds the press point
        // at 15 units per pixel.
        EXPECT_EQ(a.DialogX(), (105 + inArea.x()) * 15);
        EXPECT_EQ(a.DialogY(), (140 + inArea.y()) * 15);

        // The label Γ5 opens neighbourhood 5's dialog where it was pressed,
        // as a press on the area does (not where the last press was).
        QPoint at;
        WhenOpen<frmGetPlithismo>(Form::Get<frmGetPlithismo>(), [&](frmGetPlithismo& d) {
            area = d.m_Area;
            at = d.Window()->pos();
        });
        QTest::mouseClick(a.lblN[4], Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_EQ(area, 5);
        // The dialog's top-left corner lands at the window position plus the label's position plus
        // the press point 10, 10.
        EXPECT_EQ(at, a.Window()->pos() + a.lblN[4]->pos() + QPoint(10, 10));
    });

    // Under the price analysis, a press on Π4's hot spot opens its dialog
    // with the top-left corner on the hot spot.
    OpenAnalysis({3}, [&](frmAnalyze& p) {
        int store = 0;
        QPoint at;
        WhenOpen<frmPriceInput>(Form::Get<frmPriceInput>(), [&](frmPriceInput& d) {
            store = d.m_Area;
            at = d.Window()->pos();
        });
        QTest::mouseClick(p.imgHotSuper[3], Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_EQ(store, 4);
        // A hot-spot press places the dialog 15 pixels right and 25 pixels down from the hot spot,
        // whatever point was pressed.
        EXPECT_EQ(at, p.imgHotSuper[3]->pos() + QPoint(15, 25));

        // The store's name Π2 opens its dialog where it was pressed.
        WhenOpen<frmPriceInput>(Form::Get<frmPriceInput>(), [&](frmPriceInput& d) {
            store = d.m_Area;
            at = d.Window()->pos();
        });
        QTest::mouseClick(p.lblSP[1], Qt::LeftButton, {}, QPoint(6, 8));
        EXPECT_EQ(store, 2);
        // A press on the store name places the dialog at the press point, as a neighbourhood label
        // does.
        EXPECT_EQ(at, p.Window()->pos() + p.lblSP[1]->pos() + QPoint(6, 8));
    });
}

TEST_F(Analyze, WriteThatTheDatabaseRefusesIsReportedAndNothingChanges)
{
    OpenAnalysis({0}, [&](frmAnalyze& a) {
        // Γ6's final value as shown before the refused write.
        const double shown = a.MSChart1[1]->data(1, 6);
        // Another program holds the file's write lock while the pupil confirms.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
        {
            other.setDatabaseName(db);
            ASSERT_TRUE(other.open());
            QSqlQuery q(other);
            // BEGIN IMMEDIATE makes this other connection take SQLite's write lock at once, so the
            // screen's write of the new population fails while it is held.
            ASSERT_TRUE(q.exec("BEGIN IMMEDIATE"));
            WhenOpen<frmGetPlithismo>(Form::Get<frmGetPlithismo>(), [](frmGetPlithismo& d) {
                d.txtPopulation->setText("100");
                d.btnOK_Click();
            });
            // Index 5 is Γ6; the click returns only after the dialog has closed and the screen has
            // tried to write.
            a.But_Click(5);
            // The lock is released only after the screen has reported the failure.
            ASSERT_TRUE(q.exec("ROLLBACK"));
            other.close();
        }
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("locker"));

        ASSERT_EQ(messages.Count(), 1);
        EXPECT_TRUE(messages.Texts()[0].contains("κρατήθηκε η προηγούμενη τιμή"));
        EXPECT_TRUE(a.IsLoaded());
        // Column 2 still equals column 1, so the refused value was not written, and the chart
        // keeps the value shown before.
        EXPECT_EQ(Population(6, 2), Population(6, 1));
        EXPECT_EQ(a.MSChart1[1]->data(1, 6), shown);
        EXPECT_TRUE(a.Experiments().empty()) << "a refused change is no change";

        // With the lock gone the same entry goes through.
        WhenOpen<frmGetPlithismo>(Form::Get<frmGetPlithismo>(), [](frmGetPlithismo& d) {
            d.txtPopulation->setText("100");
            d.btnOK_Click();
        });
        a.But_Click(5);
        EXPECT_EQ(Population(6, 2), 100);
        EXPECT_EQ(messages.Count(), 1);
        // The change now goes through with no new message and becomes the first entry of the list.
        EXPECT_EQ(a.Experiments().size(), 1u);
    });
}

TEST_F(Analyze, SolveButtonShowsTheResultsScreenModally)
{
    OpenAnalysis({2, 0}, [&](frmAnalyze& a) {
        bool wasOpen = false;
        std::int16_t typeSeen = -1;
        QTimer::singleShot(0, [&] {
            auto& results = Form::Get<frmSolve>();
            // The results screen is both loaded and running its own modal loop while the Click
            // below has not yet returned.
            wasOpen = results.IsLoaded() && results.IsModalRunning();
            typeSeen = results.m_Choice.ShownAs();
            results.Unload();
        });
        emit a.btnSolve->Click();
        EXPECT_TRUE(wasOpen);
        // With sub choice 0 the choice is shown as 0.
        EXPECT_EQ(typeSeen, 0);
        EXPECT_EQ(g_AnalyzeType, 2);
        // After the results close the analysis screen is still loaded underneath.
        EXPECT_FALSE(Form::Get<frmSolve>().IsLoaded());
        EXPECT_TRUE(a.IsLoaded());
    });
}

TEST_F(Analyze, EmptyTownDividesByNothing)
{
    // Writes to the copy of the scenario through a connection of its own, released before the
    // screen opens; an ASSERT here returns only from the lambda.
    const auto run = [this](const char* sql) {
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("empty"));
        {
            c.setDatabaseName(db);
            ASSERT_TRUE(c.open());
            QSqlQuery q(c);
            ASSERT_TRUE(q.exec(QString::fromUtf8(sql)));
            c.close();
        }
        c = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("empty"));
    };
    // No incomes at all: the income-proportional change leaves every
    // population as it is.
    run("UPDATE tbl_Neighborhood SET income1 = 0, income2 = 0");
    OpenAnalysis({4}, [&](frmAnalyze& a) {
        a.btnEpoxway_Click();
        a.optOptions[1]->click();
        EXPECT_EQ(messages.Count(), 0);
        for (int n = 1; n <= 7; ++n) {
            // Positive values show the populations are still there; the final chart equals the
            // initial one and no message is shown.
            EXPECT_GT(a.MSChart1[1]->data(1, n), 0.0) << n;
            EXPECT_EQ(a.MSChart1[1]->data(1, n), a.MSChart1[0]->data(1, n)) << n;
        }
    });

    // No inhabitants either: nothing is served, every circle shows share 0.
    run("UPDATE tbl_Neighborhood SET population1 = 0, population2 = 0");
    OpenAnalysis({0}, [&](frmAnalyze& e) {
        std::int32_t r = 0, g = 0, b = 0;
        // The colour for a share of 0 is the one every circle is expected to show.
        const std::int32_t zeroShare = g_GetColor->GetCircleColor(0, r, g, b);
        ASSERT_GE(zeroShare, 0);
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(e.spRadius[i]->FillColor(), zeroShare) << i;
        EXPECT_EQ(messages.Count(), 0);
        EXPECT_TRUE(e.IsLoaded());
    });
}

TEST_F(Analyze, IncomeEditRecoloursBothChartsSeriesByTheFinalValue)
{
    OpenAnalysis({1}, [&](frmAnalyze& a) {
        const double before = a.MSChart1[0]->data(1, 4);
        // The income dialog keeps its value in a field named txtPrice.
        WhenOpen<frmIncomeInput>(Form::Get<frmIncomeInput>(), [](frmIncomeInput& d) {
            d.txtPrice->setText("900");
            d.btnOK_Click();
        });
        // Index 3 is Γ4; the label click opens the income dialog for that neighbourhood.
        a.lblN_Click(3);
        EXPECT_EQ(Value("SELECT income2 FROM tbl_Neighborhood WHERE code = 4").toInt(), 900);
        // Only the final chart takes the new income; the initial chart keeps the value read at
        // opening.
        EXPECT_EQ(a.MSChart1[1]->data(1, 4), 900.0);
        EXPECT_EQ(a.MSChart1[0]->data(1, 4), before);
        std::int32_t r = 0, g = 0, b = 0;
        const std::int32_t c = g_GetColor->GetColorIncome(900, r, g, b);
        ASSERT_GE(c, 0);
        EXPECT_EQ(a.But[3]->BackColor(), c);
        // Both charts colour Γ4's series by the final income, not the initial one.
        EXPECT_EQ(a.MSChart1[0]->seriesColor(4), QColor(r, g, b));
        EXPECT_EQ(a.MSChart1[1]->seriesColor(4), QColor(r, g, b));
        EXPECT_EQ(a.But[3]->toolTip(), "Το εισόδημα της γειτονιάς 4 είναι 900 χιλιάδες δραχμές");
    });
}

// --- charts that can be compared, shares, refused entries, plain Greek ------

namespace {
// How tall the chart draws bar n (row 1), in pixels.
double BarHeight(Chart& c, int n)
{
    // Row 1, column n; the chart must already be laid out and drawn, so the tests process events
    // before reading heights.
    return c.barRect(1, n).height();
}

// Both charts of a screen show one value axis: same range, 0 at the bottom,
// ticks at a round step (1, 2 or 5 times a power of ten).
void ExpectOneRoundAxis(Chart& first, Chart& second)
{
    EXPECT_EQ(first.axisMin(), 0.0);
    EXPECT_EQ(second.axisMin(), 0.0);
    EXPECT_EQ(first.axisMax(), second.axisMax());
    EXPECT_EQ(first.axisTickCount(), second.axisTickCount());
    ASSERT_GT(first.axisTickCount(), 1);
    // The tick step is the range divided by the gaps between ticks: 0 to 25000 with 6 ticks gives
    // a step of 5000.
    const double step = (first.axisMax() - first.axisMin()) / (first.axisTickCount() - 1);
    // The step is brought to a number between 1 and 10 by dividing by its power of ten: 5000 /
    // 1000 = 5.
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
    EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 || std::abs(mantissa - 5) < 1e-9)
        << "step " << step;
}

bool HasLatinLetters(const QString& text)
{
    // Only the ASCII letters A to Z and a to z count; Greek letters and digits do not.
    return text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
}
}

TEST_F(Analyze, UniformSeasonalChangeDrawsEveryFinalBarTenPercentTaller)
{
    OpenAnalysis({4}, [&](frmAnalyze& a) {
        a.btnEpoxway_Click();
        a.txtPerc->setText("10");
        a.cmdInsert_Click();
        // Events are processed so both charts are laid out and drawn before their bars are
        // measured.
        QApplication::processEvents();
        ExpectOneRoundAxis(*a.MSChart1[0], *a.MSChart1[1]);
        for (int n = 1; n <= 7; ++n) {
            const double initial = BarHeight(*a.MSChart1[0], n);
            ASSERT_GT(initial, 0.0) << n;
            // Bars drawn on the same axis are in proportion to their values, so each final bar is
            // 1.1 times its initial bar, within the width of a rounded pixel.
            EXPECT_NEAR(BarHeight(*a.MSChart1[1], n) / initial, 1.1, 0.002) << "bar " << n;
        }

        // The results screen's two charts compare the stores the same way.
        bool seen = false;
        // Must be set up before the Solve click below, whose modal loop it waits for.
        WhenResultsOpen([&](frmSolve& r) {
            seen = true;
            QApplication::processEvents();
            ExpectOneRoundAxis(*r.MSChart1[0], *r.MSChart1[1]);
            for (int s = 1; s <= 5; ++s) {
                const double initial = BarHeight(*r.MSChart1[0], s);
                ASSERT_GT(initial, 0.0) << s;
                // A uniform 10 percent rise makes every store serve 10 percent more, so the
                // results' bars keep the same ratio.
                EXPECT_NEAR(BarHeight(*r.MSChart1[1], s) / initial, 1.1, 0.002) << "store " << s;
            }
        });
        emit a.btnSolve->Click();
        EXPECT_TRUE(seen);
        EXPECT_EQ(messages.Count(), 0);
    });
}

TEST_F(Analyze, ChangingOneNeighbourhoodRedrawsOnlyItsBar)
{
    OpenAnalysis({0}, [&](frmAnalyze& a) {
        QApplication::processEvents();
        // Γ7 has the most inhabitants: lowering it must not stretch the others.
        int largest = 1;
        for (int n = 2; n <= 7; ++n)
            if (Population(n, 1) > Population(largest, 1))
                largest = n;
        // Indexed 1 to 7 by neighbourhood number; entry 0 is unused.
        std::array<double, 8> heights{};
        for (int n = 1; n <= 7; ++n)
            heights[static_cast<std::size_t>(n)] = BarHeight(*a.MSChart1[1], n);

        WhenOpen<frmGetPlithismo>(Form::Get<frmGetPlithismo>(), [](frmGetPlithismo& d) {
            d.txtPopulation->setText("1500");
            d.btnOK_Click();
        });
        a.But_Click(largest - 1);
        ASSERT_EQ(Population(largest, 2), 1500);
        QApplication::processEvents();
        // The initial chart still holds the largest value, so the shared axis keeps its range and
        // the other bars keep their height.
        ExpectOneRoundAxis(*a.MSChart1[0], *a.MSChart1[1]);
        for (int n = 1; n <= 7; ++n) {
            const double now = BarHeight(*a.MSChart1[1], n);
            // 1500 is well under half of the largest population, so its bar is drawn at less than
            // half its former height.
            if (n == largest)
                EXPECT_LT(now, heights[static_cast<std::size_t>(n)] / 2);
            else
                EXPECT_NEAR(now, heights[static_cast<std::size_t>(n)], 0.01) << "bar " << n;
            EXPECT_NEAR(BarHeight(*a.MSChart1[0], n), heights[static_cast<std::size_t>(n)], 0.01)
                << "initial bar " << n;
        }
    });
}

TEST_F(Analyze, PriceFarAboveTwiceTheInitialServesNobodyAndOthersKeepTheirShares)
{
    OpenAnalysis({3}, [&](frmAnalyze& a) {
        // What the stores serve at the initial prices.
        std::array<std::int32_t, 6> served{}, unused{};
        // The figures at the initial prices; Population fills the stores' served counts in its
        // first array.
        clsSolve(*a.clsPop).Population(served, unused);

        WhenOpen<frmPriceInput>(Form::Get<frmPriceInput>(), [](frmPriceInput& d) {
            d.txtPrice->setText("61000");
            d.btnOK_Click();
        });
        // Index 4 is Π5, whose price is set to 61000.
        a.lblPrice_Click(4);
        ASSERT_EQ(Value("SELECT price2 FROM tbl_Super WHERE code = 5").toInt(), 61000);
        EXPECT_EQ(messages.Count(), 0);

        std::int32_t r = 0, g = 0, b = 0;
        EXPECT_EQ(a.spRadius[4]->FillColor(), g_GetColor->GetCircleColor(0, r, g, b)) << "store 5 serves nobody";
        const double others = served[0] + served[1] + served[2] + served[3];
        for (std::size_t i = 0; i < 4; ++i) {
            // The four remaining stores share all customers: one serving 3000 out of 12000 gets
            // 3000 / 12000 × 100 = 25.
            const auto share = static_cast<std::int32_t>(std::nearbyint(served[i] / others * 100));
            EXPECT_EQ(a.spRadius[i]->FillColor(), g_GetColor->GetCircleColor(share, r, g, b)) << "store " << i + 1;
        }

        // The results screen agrees: nobody served by Π5, never fewer.
        bool seen = false;
        WhenResultsOpen([&](frmSolve& res) {
            seen = true;
            // The results screen agrees with the figures at the initial prices for Π5 before the
            // change, and shows 0 after it.
            EXPECT_EQ(res.Initial()[4], served[4]);
            EXPECT_EQ(res.Final()[4], 0);
            for (std::size_t i = 0; i < 4; ++i)
                EXPECT_EQ(res.Final()[i], served[i]) << i;
        });
        emit a.btnSolve->Click();
        EXPECT_TRUE(seen);
    });
}

TEST_F(Analyze, SeasonalDropBelowAHundredPercentIsRefusedOnTheScreen)
{
    OpenAnalysis({4}, [&](frmAnalyze& a) {
        a.btnEpoxway_Click();
        // A drop of more than 100 percent is refused with the message below, and the percentage
        // stays 0.
        a.txtPerc->setText("-150");
        a.cmdInsert_Click();
        ASSERT_EQ(messages.Count(), 1);
        EXPECT_EQ(messages.Texts()[0], "Η ζήτηση μειώνεται το πολύ κατά 100%.");
        EXPECT_EQ(a.clsPop->season.percent, 0.0);
        EXPECT_TRUE(a.picEpoxikotita->isVisible());
        for (int n = 1; n <= 7; ++n)
            EXPECT_EQ(a.MSChart1[1]->data(1, n), a.MSChart1[0]->data(1, n)) << n;

        // All the demand gone is the most there can be.
        a.txtPerc->setText("-100");
        a.cmdInsert_Click();
        EXPECT_EQ(messages.Count(), 1);
        EXPECT_EQ(a.clsPop->season.percent, -100.0);
        for (int n = 1; n <= 7; ++n)
            EXPECT_EQ(a.MSChart1[1]->data(1, n), 0.0) << n;
    });
}

TEST_F(Analyze, FailedCalculationIsToldInPlainGreekAndEmptyChartsKeepTheirLabels)
{
    OpenAnalysis({3}, [&](frmAnalyze& a) {
        // A teacher's scenario where store 3 has no initial price.
        Change(QStringLiteral("UPDATE tbl_Super SET price1 = 0 WHERE code = 3"));
        a.clsPop->Reload(); // the analysis works on what it read; it reads the file again

        // A price change on the analysis screen is taken back and explained.
        WhenOpen<frmPriceInput>(Form::Get<frmPriceInput>(), [](frmPriceInput& d) {
            d.txtPrice->setText("9000");
            d.btnOK_Click();
        });
        // Index 0 is Π1; the calculation with Π3 lacking its initial price fails, so the change is
        // taken back with a message.
        a.lblPrice_Click(0);
        ASSERT_EQ(messages.Count(), 1);
        const QString change = messages.Texts()[0];
        EXPECT_TRUE(change.startsWith("Η αλλαγή δεν μπόρεσε να γίνει")) << change.toStdString();
        // After a blank line the message carries its explanation, starting with 11 and naming Π3.
        EXPECT_TRUE(change.contains("\n\n11 ")) << change.toStdString();
        EXPECT_TRUE(change.contains("Π3")) << change.toStdString();
        // The message has no Latin letters, so it is written wholly in Greek.
        EXPECT_FALSE(HasLatinLetters(change)) << change.toStdString();

        // The results screen says why it has no figures, and its empty charts
        // still name the stores.
        bool seen = false;
        WhenResultsOpen([&](frmSolve& r) {
            seen = true;
            // The results screen reports that nothing was computed, and its two charts still show
            // five columns named Π1 to Π5.
            EXPECT_FALSE(r.Computed());
            for (Chart* c : r.MSChart1) {
                ASSERT_EQ(c->columnCount(), 5);
                for (int s = 1; s <= 5; ++s)
                    EXPECT_EQ(c->columnLabel(s), QStringLiteral("Π%1").arg(s));
            }
        });
        emit a.btnSolve->Click();
        EXPECT_TRUE(seen);
        // The results screen adds its own message after the one from the price change.
        ASSERT_EQ(messages.Count(), 2);
        const QString results = messages.Texts()[1];
        EXPECT_TRUE(results.startsWith("Δεν ήταν δυνατός ο υπολογισμός")) << results.toStdString();
        EXPECT_TRUE(results.contains("\n\n11 ")) << results.toStdString();
        EXPECT_TRUE(results.contains("Π3")) << results.toStdString();
        EXPECT_FALSE(HasLatinLetters(results)) << results.toStdString();
    });
}

// Every change the pupil confirms is kept for this opening of the screen,
// with what the stores serve right after it (the results screen's figures);
// a cancelled dialog or an unchanged value is no change, and opening the
// screen again starts a new list, as it starts from the initial values.
TEST_F(Analyze, ChangesAreListedPerOpeningWithTheFiguresAfterEach)
{
    OpenAnalysis({0}, [&](frmAnalyze& a) {
        const std::int32_t initial3 = Population(3, 1);
        // Opens the population dialog of the given neighbourhood, numbered from 1, and confirms
        // the typed value.
        const auto edit = [&](int area, const char* typed) {
            WhenOpen<frmGetPlithismo>(Form::Get<frmGetPlithismo>(), [typed](frmGetPlithismo& d) {
                d.txtPopulation->setText(typed);
                d.btnOK_Click();
            });
            a.But_Click(area - 1);
        };
        // Population fills the final figures in its second array and returns the total, which the
        // first entry is compared with.
        const auto figuresNow = [&a] {
            std::array<std::int32_t, 6> b{}, f{};
            clsSolve solve(*a.clsPop);
            const std::int32_t total = solve.Population(b, f);
            return std::pair{f, total};
        };
        edit(3, "20000");
        const auto [afterFirst, totalFirst] = figuresNow();
        WhenOpen<frmGetPlithismo>(Form::Get<frmGetPlithismo>(), [](frmGetPlithismo& d) {
            d.txtPopulation->setText("1");
            d.btnCancel_Click();
        });
        // Index 3 is Γ4; a cancelled dialog adds no entry.
        a.But_Click(3); // Γ4, cancelled
        edit(3, "15000");
        // Typing Γ5's current value again changes nothing, so no entry is added.
        edit(5, QString::number(Population(5, 2)).toUtf8().constData()); // the same value again
        edit(5, "2000");

        // A reference to the screen's own list, still read after the results screen has closed.
        const ExperimentList& list = a.Experiments();
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(list[0].change, "Πληθυσμός Γ3");
        EXPECT_EQ(list[0].from, initial3);
        EXPECT_EQ(list[0].to, 20000);
        for (std::size_t s = 0; s < 5; ++s)
            EXPECT_EQ(list[0].served[s], afterFirst[s]) << "store " << s + 1;
        EXPECT_EQ(list[0].total, totalFirst);
        EXPECT_EQ(list[1].change, "Πληθυσμός Γ3");
        // The second edit of Γ3 starts from 20000, the value the first edit left, not from the
        // initial figure.
        EXPECT_EQ(list[1].from, 20000);
        EXPECT_EQ(list[1].to, 15000);
        EXPECT_EQ(list[2].change, "Πληθυσμός Γ5");
        EXPECT_EQ(list[2].to, 2000);

        // The results screen lists them, the last with its own final figures.
        std::array<std::int32_t, 6> shownFinal{};
        int rows = -1;
        QString lastRow;
        WhenResultsOpen([&](frmSolve& r) {
            shownFinal = r.Final();
            EXPECT_EQ(r.cmdExperiments->text(), "Οι αλλαγές μου (3)");
            // Inside the results screen's loop a second zero-delay shot waits for the list window
            // that the click below opens modally.
            QTimer::singleShot(0, [&] {
                auto& l = Form::Get<frmExperiments>();
                rows = l.tblExperiments->rowCount();
                // Columns 1 and 3 of the third row hold the change's name and its new value.
                lastRow = l.tblExperiments->item(2, 1)->text() + " " + l.tblExperiments->item(2, 3)->text();
                EXPECT_TRUE(l.lblEmpty->isHidden());
                l.btnClose_Click();
            });
            emit r.cmdExperiments->clicked();
        });
        emit a.btnSolve->Click();
        EXPECT_EQ(rows, 3);
        EXPECT_EQ(lastRow, "Πληθυσμός Γ5 2000");
        // The last entry's figures equal the final figures that the results screen shows.
        for (std::size_t s = 0; s < 5; ++s)
            EXPECT_EQ(list[2].served[s], shownFinal[s]) << "store " << s + 1;
    });

    // A price analysis opened afresh starts an empty list.
    OpenAnalysis({3}, [&](frmAnalyze& p) {
        EXPECT_TRUE(p.Experiments().empty());
        WhenOpen<frmPriceInput>(Form::Get<frmPriceInput>(), [](frmPriceInput& d) {
            d.txtPrice->setText("9000");
            d.btnOK_Click();
        });
        p.lblPrice_Click(1);
        ASSERT_EQ(p.Experiments().size(), 1u);
        EXPECT_EQ(p.Experiments()[0].change, "Τιμή Π2");
        EXPECT_EQ(p.Experiments()[0].from, 14900);
        EXPECT_EQ(p.Experiments()[0].to, 9000);
    });
}

// Seasonality: the uniform percentage and a change of way are changes too;
// the set-up's choice of the first way is not.
TEST_F(Analyze, SeasonalityEntriesAreListedAsChanges)
{
    OpenAnalysis({4}, [&](frmAnalyze& a) {
        // Choosing the first way at set-up is not recorded as a change.
        EXPECT_TRUE(a.Experiments().empty());
        a.btnEpoxway_Click();
        a.txtPerc->setText("10");
        a.cmdInsert_Click();
        // The panel is shown again so the third way can be picked.
        a.btnEpoxway_Click();
        a.optOptions[2]->click();
        ASSERT_EQ(a.Experiments().size(), 2u);
        EXPECT_EQ(a.Experiments()[0].change, "Εποχικότητα (%)");
        EXPECT_EQ(a.Experiments()[0].to, 10.0);
        EXPECT_EQ(a.Experiments()[1].change, "Τρόπος εποχικότητας");
        // The list numbers the ways from 1, while season.option counts from 0: option 2 is listed
        // as 3.
        EXPECT_EQ(a.Experiments()[1].from, 1.0);
        EXPECT_EQ(a.Experiments()[1].to, 3.0);
        // Under the third way with no neighbourhood percentage yet, the stores
        // serve what they served at first.
        std::array<std::int32_t, 6> b{}, f{};
        clsSolve solve(*a.clsPop);
        solve.Population(b, f);
        for (std::size_t s = 0; s < 5; ++s)
            EXPECT_EQ(a.Experiments()[1].served[s], b[s]);
    });
}

// A click or key the window system had addressed to the map before
// «Επιστροφή» closed the screen reaches a window that only waits to be
// deleted: it must not open a dialog over data that is gone, nor load the
// screen again unseen.
TEST_F(Analyze, EventsForTheClosedScreensMapAreDropped)
{
    struct Case {
        const char* what;
        std::int16_t type;
        std::function<void(frmAnalyze&)> act;
    };
    const Case cases[] = {
        {"click on Γ2", 0,
         [](frmAnalyze& a) { QTest::mouseClick(a.But[1], Qt::LeftButton, {}, a.But[1]->Shape().begin()->center()); }},
        {"Enter on Γ4", 1, [](frmAnalyze& a) { QTest::keyClick(a.But[3], Qt::Key_Return); }},
        {"click on Π4", 3,
         [](frmAnalyze& a) { QTest::mouseClick(a.imgHotSuper[3], Qt::LeftButton, {}, QPoint(3, 3)); }},
        {"click on label Γ5", 0,
         [](frmAnalyze& a) { QTest::mouseClick(a.lblN[4], Qt::LeftButton, {}, QPoint(10, 10)); }},
    };
    for (const Case& c : cases) {
        OpenAnalysis({c.type}, [&](frmAnalyze& a) {
            // QPointer becomes null once the window is deleted, so it shows whether the closed
            // window still exists.
            const QPointer<QWidget> stale = a.Window();
            // Going back unloads the screen, but the window object stays until the program is
            // idle.
            QTest::mouseClick(a.btnBack, Qt::LeftButton);
            ASSERT_FALSE(a.IsLoaded()) << c.what;
            ASSERT_TRUE(stale) << c.what << ": the closed window is deleted only when the program is idle";
            bool opened = false;
            // Each input dialog that could open is watched; should one open, it is noted and
            // unloaded so the test cannot hang.
            for (InputDialog* d : std::initializer_list<InputDialog*>{
                     &Form::Get<frmGetPlithismo>(), &Form::Get<frmIncomeInput>(), &Form::Get<frmPriceInput>()})
                QTimer::singleShot(0, [d, &opened] {
                    if (d->IsLoaded()) {
                        opened = true;
                        d->Unload();
                    }
                });
            // The event goes to the widgets of the closed window, which still exist.
            c.act(a);
            // The wait lets any queued event or timer run before the checks.
            QTest::qWait(10);
            EXPECT_FALSE(opened) << c.what;
            // The closed screen was not loaded again, and no message was shown.
            EXPECT_FALSE(a.IsLoaded()) << c.what;
            EXPECT_EQ(messages.Count(), 0) << c.what;
        });
    }
}

// A window whose picture is missing or damaged (an input dialog, the
// results screen): the pupil is told the window could not open, not that
// the scenario or the calculation failed; nothing is written and the map
// goes on working.
TEST_F(Analyze, WindowThatCannotLoadItsPictureIsReportedAsSuch)
{
    struct Case {
        const char* picture;
        std::int16_t type;
        bool garbage;
        // The expected opening of the message for that window's case.
        const char* message;
    };
    const Case cases[] = {
        {"frmGetPlithismo.bmp", 0, false, "Το παράθυρο για την αλλαγή δεν μπόρεσε να ανοίξει"},
        {"frmPriceInput.bmp", 3, true, "Το παράθυρο για την αλλαγή δεν μπόρεσε να ανοίξει"},
        {"frmSolve.bmp", 1, false, "Τα αποτελέσματα δεν μπόρεσαν να εμφανιστούν"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString images = QStringLiteral(TELVOR2_PROGRAM_DIR) + QStringLiteral("/Image");
        ASSERT_TRUE(QDir().mkpath(folder.filePath("Image")));
        // Every picture of the program's Image folder is copied into the temporary folder, so only
        // the chosen one is missing or damaged.
        for (const QString& name : QDir(images).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(images + '/' + name, folder.filePath("Image/" + name)));
        const QString picture = folder.filePath(QStringLiteral("Image/") + c.picture);
        ASSERT_TRUE(QFile::remove(picture));
        if (c.garbage) {
            QFile f(picture);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // The file starts with BM, as a bitmap file does, but holds no picture.
            f.write("BM not a picture at all");
        }
        const int before = messages.Count();
        OpenAnalysis({c.type}, [&](frmAnalyze& a) {
            // The windows opened from here on read their pictures from the
            // damaged folder; the map screen beneath reads its own again.
            g_AppPath = folder.path() + QLatin1Char('/');
            const struct Restore {
                // The destructor puts the program path back even when an ASSERT leaves the lambda
                // early.
                ~Restore() { g_AppPath = QStringLiteral(TELVOR2_PROGRAM_DIR "/"); }
            } restore;
            const bool solve = QString::fromLatin1(c.picture) == "frmSolve.bmp";
            // Should the window open after all, it is closed rather than left
            // waiting for a pupil.
            bool opened = false;
            // The zero-delay shot runs inside the modal loop of a window that opened after all,
            // and closes it.
            QTimer::singleShot(0, [&] {
                if (c.type == 0 && Form::Get<frmGetPlithismo>().IsLoaded()) {
                    opened = true;
                    Form::Get<frmGetPlithismo>().btnCancel_Click();
                } else if (c.type == 3 && Form::Get<frmPriceInput>().IsLoaded()) {
                    opened = true;
                    Form::Get<frmPriceInput>().btnCancel_Click();
                } else if (solve && Form::Get<frmSolve>().IsLoaded()) {
                    opened = true;
                    Form::Get<frmSolve>().Unload();
                }
            });
            // The results button for the frmSolve case, Γ6's population for type 0, and Π2's price
            // for the price case.
            if (solve)
                a.btnSolve_Click();
            else if (c.type == 0)
                a.But_Click(5);
            else
                a.lblPrice_Click(1);
            EXPECT_FALSE(opened);
            ASSERT_EQ(messages.Count(), before + 1);
            const QString text = messages.Texts().back();
            EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.message))) << text.toStdString();
            // The message names the picture that could not be read, and says nothing of the
            // scenario or of a calculation.
            EXPECT_TRUE(text.contains(c.picture)) << text.toStdString();
            EXPECT_FALSE(text.contains("σεναρίου") || text.contains("υπολογ")) << text.toStdString();
            EXPECT_TRUE(a.IsLoaded());
            EXPECT_TRUE(a.Experiments().empty());
            EXPECT_EQ(Population(5, 2), Population(5, 1));
            // Π2's final price still equals its initial price, so no price was written.
            EXPECT_EQ(Value("SELECT price2 FROM tbl_Super WHERE code = 2"),
                      Value("SELECT price1 FROM tbl_Super WHERE code = 2"));
        });
    }
}

// One change computes once, whatever is analysed and however the pupil makes
// it: the circles, the store cards and the list of changes all show that one
// result, which is the scenario as it is after the change. The results
// screen computes once more when it opens, for its table, charts and the
// pupil's record together.
TEST_F(Analyze, OneChangeComputesOnceAndTheScreenShowsThatResult)
{
    // Confirms the typed text in any input dialog; box is a plain function pointer, which the
    // capture-free lambdas passed below convert to.
    const auto typed = [](auto& dialog, QLineEdit* (*box)(), const char* text) {
        WhenOpen<std::remove_reference_t<decltype(dialog)>>(dialog, [box, text](auto& d) {
            box()->setText(QString::fromUtf8(text));
            d.btnOK_Click();
        });
    };
    // Picks category 3, index 2, in the category dialog and confirms.
    const auto category = [] {
        WhenOpen<frmSuperCat>(Form::Get<frmSuperCat>(), [](frmSuperCat& d) {
            d.cboSuperCat->setCurrentIndex(2);
            d.btnOK_Click();
        });
    };
    // Clicks the hot spot of store s, numbered from 1.
    const auto pressStore = [](frmAnalyze& a, int s) {
        QTest::mouseClick(a.imgHotSuper[static_cast<std::size_t>(s - 1)], Qt::LeftButton);
    };
    const struct {
        const char* what;
        AnalysisChoice choice;
        std::function<void(frmAnalyze&)> before;
        // before sets up the screen without being counted; change is the one change whose
        // calculations are counted.
        std::function<void(frmAnalyze&)> change;
    } cases[] = {
        {"population of Γ3",
         {0, 0},
         {},
         [&](frmAnalyze& a) {
             typed(
                 Form::Get<frmGetPlithismo>(), [] { return Form::Get<frmGetPlithismo>().txtPopulation.data(); },
                 "20000");
             // The press and then the click open the dialog at the press, as on the population
             // screen.
             emit a.But[2]->MouseDown(1, 0, 150.f, 300.f);
             emit a.But[2]->Click();
         }},
        {"income of Γ5",
         {1, 0},
         {},
         [&](frmAnalyze& a) {
             typed(
                 Form::Get<frmIncomeInput>(), [] { return Form::Get<frmIncomeInput>().txtPrice.data(); }, "30000");
             emit a.But[4]->Click();
         }},
        {"category of Π2, by consumers",
         {2, 0},
         {},
         [&](frmAnalyze& a) {
             category();
             pressStore(a, 2);
         }},
        {"category of Π2, by income",
         {2, 1},
         {},
         [&](frmAnalyze& a) {
             category();
             pressStore(a, 2);
         }},
        {"price of Π2 while the cards show Π1",
         {3, 0},
         {},
         [&](frmAnalyze& a) {
             typed(
                 Form::Get<frmPriceInput>(), [] { return Form::Get<frmPriceInput>().txtPrice.data(); }, "20000");
             pressStore(a, 2);
         }},
        {"seasonal percentage of Γ4",
         {4, 0},
         [](frmAnalyze& a) {
             a.btnEpoxway_Click();
             a.optOptions[2]->click();
         },
         [&](frmAnalyze& a) {
             typed(
                 Form::Get<frmGetPlithismoPerc>(), [] { return Form::Get<frmGetPlithismoPerc>().txtPopulation.data(); },
                 "80");
             emit a.But[3]->Click();
         }},
        {"uniform seasonal percentage",
         {4, 0},
         [](frmAnalyze& a) { a.btnEpoxway_Click(); },
         [](frmAnalyze& a) {
             a.txtPerc->setText("10");
             a.cmdInsert->click();
         }},
        {"another seasonal way",
         {4, 0},
         [](frmAnalyze& a) { a.btnEpoxway_Click(); },
         [](frmAnalyze& a) { a.optOptions[1]->click(); }},
    };
    for (const auto& c : cases) {
        OpenAnalysis(c.choice, [&](frmAnalyze& a) {
            // before runs ahead of the counts, so showing the panel or choosing a way is not
            // measured as the change.
            if (c.before)
                c.before(a);
            const std::size_t listed = a.Experiments().size();
            const std::uint64_t runs = CalculationRuns();
            c.change(a);
            // Exactly one calculation run for the change, counted through CalculationRuns.
            EXPECT_EQ(CalculationRuns() - runs, 1u) << c.what;
            EXPECT_EQ(messages.Count(), 0) << c.what;
            ASSERT_TRUE(a.Result()) << c.what;
            ASSERT_EQ(a.Experiments().size(), listed + 1) << c.what;
            const Experiment& listedNow = a.Experiments().back();

            // What is shown is the scenario after the change.
            const DemandResult now = Compute(*a.clsPop, a.Result()->model);
            EXPECT_EQ(a.Result()->after, now.after) << c.what;
            for (std::size_t s = 0; s < 5; ++s) {
                std::int32_t r = 0, g = 0, b = 0;
                EXPECT_EQ(a.spRadius[s]->FillColor(), g_GetColor->GetCircleColor(now.shares[s], r, g, b))
                    << c.what << ", Π" << s + 1;
                EXPECT_EQ(listedNow.served[s], now.after[s]) << c.what << ", Π" << s + 1;
            }
            EXPECT_EQ(listedNow.total, now.total) << c.what;
            // Only the category and price analyses have a second store card; it must show Π2, the
            // store the change was made to.
            if (a.chtStore[1]) {
                const int s = a.CardStore();
                EXPECT_EQ(s, 2) << c.what;
                // Under the price analysis the after figures are in column 2; under the category
                // analysis the card has only column 1.
                EXPECT_NEAR(ColumnSum(a.chtStore[1], a.chtCurve ? 2 : 1), now.after[static_cast<std::size_t>(s - 1)],
                            a.chtStore[1]->rowCount())
                    << c.what;
            }

            const std::uint64_t beforeResults = CalculationRuns();
            bool shown = false;
            WhenResultsOpen([&](frmSolve& r) {
                shown = r.Computed();
                EXPECT_EQ(r.Final(), now.after) << c.what;
            });
            a.btnSolve_Click();
            EXPECT_TRUE(shown) << c.what;
            // Opening the results screen runs the calculation exactly once more, for its table,
            // charts and record together.
            EXPECT_EQ(CalculationRuns() - beforeResults, 1u) << c.what << ": the results screen";
        });
    }
}
