// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program used without a mouse, on the real screens: the focus ring on
// every kind of control (and no ring for a pupil who uses the mouse), the
// arrow keys between the neighbourhoods and stores of the analysis map,
// Enter and Space opening their dialogs, and the names a screen reader
// reads, with their current values.
#include "ProgramFixture.h"
#include "OpenAnalysis.h"
#include "NoDisplay.h"
#include "BarControl.h"
#include "BoxWatcher.h"
#include "Button.h"
#include "Chart.h"
#include "BarControl.h"
#include "DisplayMode.h"
#include "FocusRing.h"
#include "Form.h"
#include "HotSpot.h"
#include "dataEnv.h"
#include "frmAnalyze.h"
#include "frmGetPlithismo.h"
#include "frmMain.h"
#include "frmSolve.h"
#include "frmMap.h"
#include "frmPrevPososta.h"
#include "ImageFile.h"
#include "mdlForms.h"
#include "frmPriceInput.h"
#include "frmSuperCat.h"
#include "mdlGeneral.h"
#include "ProgramFlow.h"
#include "ScreenFlow.h"
#include "mdlMAIN.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QSplitter>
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

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {
class Access : public ProgramFixture {
protected:
    BoxWatcher messages;

    bool GreekNumbers() const override { return true; }
    void SetUp() override
    {
        // A steady text cursor, so two renders of a focused box differ only
        // by what the test looks for.
        QApplication::setCursorFlashTime(0);
        FocusRing::SetKeyboardMode(false);
        ProgramFixture::SetUp();
    }
    void TearDown() override
    {
        ProgramFixture::TearDown();
        FocusRing::SetKeyboardMode(false);
    }

    std::int32_t Population(int n)
    {
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
        std::int32_t v = -1;
        {
            c.setDatabaseName(db);
            EXPECT_TRUE(c.open());
            QSqlQuery q(c);
            EXPECT_TRUE(q.exec(QStringLiteral("SELECT population2 FROM tbl_Neighborhood WHERE code = %1").arg(n)));
            if (q.next())
                v = q.value(0).toInt();
            c.close();
        }
        c = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("look"));
        return v;
    }

    // Runs body once the modal dialog d is open, then cancels it.
    template <class D> static void WhenOpen(D& d, std::function<void(D&)> body)
    {
        auto* poll = new QTimer;
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, [poll, &d, body] {
            if (!d.IsModalRunning())
                return;
            poll->stop();
            poll->deleteLater();
            body(d);
            if (d.IsLoaded())
                d.btnCancel_Click();
        });
        poll->start();
    }
};

// The part of a window render around a control, with room for its ring.
QImage Around(QWidget* window, QWidget* control)
{
    // The ring and one pixel more; a store's marker asks for a wider ring.
    const QVariant wider = control->property("focusRingMargin");
    const int m = (wider.isValid() ? wider.toInt() : 3) + 1;
    const QRect r(control->mapTo(window, QPoint(-m, -m)), control->size() + QSize(2 * m, 2 * m));
    return window->grab().toImage().copy(r);
}

// Pixels of the ring's two colours in img where reference has another colour.
std::pair<int, int> RingPixels(const QImage& img, const QImage& reference)
{
    int dark = 0;
    int white = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (reference.pixel(x, y) == p)
                continue;
            if (p == FocusRing::Outer.rgb())
                ++dark;
            if (p == FocusRing::Inner.rgb())
                ++white;
        }
    return {dark, white};
}

struct Kind {
    const char* name;
    std::int16_t analysis;
    std::function<QWidget*(frmAnalyze&)> control;
    // Our own drawing: with the mouse, focus changes nothing on the screen.
    bool ownDrawing;
};
}

TEST_F(Access, FocusRingShowsOnEveryKindOfControlOnlyAfterTheKeyboard)
{
    const Kind kinds[] = {
        {"screen command", 0, [](frmAnalyze& a) { return a.btnSolve.data(); }, true},
        {"small icon", 0, [](frmAnalyze& a) { return a.btnClose.data(); }, true},
        {"neighbourhood area", 0, [](frmAnalyze& a) { return a.But[2].data(); }, true},
        {"store", 3, [](frmAnalyze& a) { return a.imgHotSuper[1].data(); }, true},
        {"toolbar picture", 0, [](frmAnalyze& a) { return a.BarControl1->imgBtn(1); }, true},
        {"option button", 4,
         [](frmAnalyze& a) {
             a.btnEpoxway_Click();
             return a.optOptions[1].data();
         },
         false},
        {"text box", 4,
         [](frmAnalyze& a) {
             a.btnEpoxway_Click();
             return a.txtPerc.data();
         },
         false},
        {"push button", 4,
         [](frmAnalyze& a) {
             a.btnEpoxway_Click();
             return a.cmdInsert.data();
         },
         false},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        OpenAnalysis({k.analysis}, [&](frmAnalyze& a) {
            QWidget* w = a.Window();
            QWidget* c = k.control(a);
            ASSERT_TRUE(c && c->isVisible());
            a.btnBack->setFocus(Qt::OtherFocusReason);
            const QImage unfocused = Around(w, c);

            // Focus that came with a click: the screen looks as without the ring.
            c->setFocus(Qt::MouseFocusReason);
            ASSERT_TRUE(c->hasFocus());
            const QImage mouseFocus = Around(w, c);
            if (k.ownDrawing) {
                EXPECT_EQ(mouseFocus, unfocused);
            }

            // A Tab somewhere turns the keyboard look on: the ring appears.
            QTest::keyClick(w, Qt::Key_Tab);
            c->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(FocusRing::KeyboardMode());
            const QImage keyboardFocus = Around(w, c);
            // For looking at: TELVOR2_ACCESS_SHOTS=folder keeps each screen.
            if (const QString shots = qEnvironmentVariable("TELVOR2_ACCESS_SHOTS"); !shots.isEmpty())
                w->grab().save(
                    QStringLiteral("%1/focus-%2.png").arg(shots, QString::fromUtf8(k.name).replace(' ', '-')));
            EXPECT_NE(keyboardFocus, mouseFocus);
            // Both colours of the ring are there.
            const auto [dark, white] = RingPixels(keyboardFocus, mouseFocus);
            // On a white panel only the dark band shows, and so on.
            EXPECT_GT(dark + white, 16);
            EXPECT_GT(std::max(dark, white), 8);

            // A mouse press anywhere takes the ring away again (Qt's own
            // controls may keep the toolkit's focus frame until clicked).
            QTest::mousePress(a.lblCaption, Qt::LeftButton);
            QTest::mouseRelease(a.lblCaption, Qt::LeftButton);
            EXPECT_FALSE(FocusRing::KeyboardMode());
            const QImage afterPress = Around(w, c);
            EXPECT_EQ(RingPixels(afterPress, mouseFocus).first, 0);
            if (k.ownDrawing) {
                EXPECT_EQ(afterPress, mouseFocus);
            }
        });
    }
}

TEST_F(Access, InputDialogListAndMainScreenHotSpotShowTheRing)
{
    // The category dialog's list, and the main screen's town hot spot.
    auto& d = Form::Get<frmSuperCat>();
    d.m_Area = 1;
    d.SuperCat = 0;
    d.Load();
    d.Show(0);
    d.Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.Window()));
    QComboBox* list = d.Window()->findChild<QComboBox*>();
    ASSERT_TRUE(list);
    list->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(list->hasFocus());
    const QImage mouse = Around(d.Window(), list);
    FocusRing::SetKeyboardMode(true);
    EXPECT_NE(Around(d.Window(), list), mouse);
    d.Unload();

    FocusRing::SetKeyboardMode(false);
    auto& m = Form::Get<frmMain>();
    HotSpot* town = m.Image1;
    ASSERT_TRUE(town);
    m.Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m.Window()));
    const QImage before = Around(m.Window(), town);
    town->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(town->hasFocus());
    EXPECT_EQ(Around(m.Window(), town), before);
    FocusRing::SetKeyboardMode(true);
    EXPECT_NE(Around(m.Window(), town), before);
}

TEST_F(Access, ArrowKeysWalkTheNeighbourhoodsThenTheStoresAndRoundAgain)
{
    OpenAnalysis({0}, [&](frmAnalyze& a) {
        // The map in the order a pupil walks it: Γ1 .. Γ7, then Π1 .. Π5.
        std::vector<QWidget*> map;
        for (const auto& area : a.But)
            map.push_back(area);
        for (const auto& store : a.imgHotSuper)
            map.push_back(store);
        ASSERT_EQ(map.size(), 12u);
        a.But[0]->setFocus(Qt::TabFocusReason);
        // Right and Down go forward: Γ1 .. Γ7, Π1 .. Π5, Γ1.
        for (std::size_t step = 1; step <= 12; ++step) {
            QTest::keyClick(QApplication::focusWidget(), step % 2 ? Qt::Key_Right : Qt::Key_Down);
            EXPECT_EQ(QApplication::focusWidget(), map[step % 12]) << step;
        }
        // Left and Up go back, round the beginning: Π5, Π4.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        EXPECT_EQ(QApplication::focusWidget(), a.imgHotSuper[4].data());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), a.imgHotSuper[3].data());
        // Tab goes the same way through the map, then on to the commands.
        a.But[6]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), a.imgHotSuper[0].data());
        a.imgHotSuper[4]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), a.btnSolve.data());
    });
}

TEST_F(Access, EnterAndSpaceOpenTheDialogOfTheFocusedNeighbourhoodOrStore)
{
    int opened = 0;
    OpenAnalysis({0}, [&](frmAnalyze& a) {
        // Enter on Γ3: its population dialog, where a press on the area's
        // middle opens it: as every press on an area, left of and above the
        // press by the map panel's offset on the screen.
        WhenOpen<frmGetPlithismo>(Form::Get<frmGetPlithismo>(), [&](frmGetPlithismo& d) {
            ++opened;
            EXPECT_EQ(d.m_Area, 3);
            const QPoint middle = a.But[2]->mapToGlobal(a.But[2]->rect().center());
            const QPoint expected = middle - a.PictureRegion1->pos();
            EXPECT_LE((d.Window()->pos() - expected).manhattanLength(), 2)
                << d.Window()->pos().x() << "," << d.Window()->pos().y() << ", not " << expected.x() << ","
                << expected.y() << " for a press at " << middle.x() << "," << middle.y();
        });
        a.But[2]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(a.But[2], Qt::Key_Return);
        EXPECT_EQ(opened, 1);
        // Enter held down: its repeats open nothing more (a dialog they
        // opened would be counted and closed here).
        int extra = 0;
        QTimer closer;
        closer.setInterval(5);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            frmGetPlithismo& d = Form::Get<frmGetPlithismo>();
            if (d.IsModalRunning()) {
                ++extra;
                d.btnCancel_Click();
            }
        });
        closer.start();
        for (int i = 0; i < 3; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
            QApplication::sendEvent(a.But[2], &repeat);
        }
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(a.But[2], &up);
        QCoreApplication::processEvents();
        closer.stop();
        EXPECT_EQ(extra, 0);
        EXPECT_EQ(opened, 1);

        // Space on Γ5: the area shows its pressed look while the key is down
        // (as the button control does), and the dialog opens on release.
        WhenOpen<frmGetPlithismo>(Form::Get<frmGetPlithismo>(), [&](frmGetPlithismo& d) {
            ++opened;
            EXPECT_EQ(d.m_Area, 5);
            EXPECT_FALSE(a.But[4]->IsPressedLook());
        });
        a.But[4]->setFocus(Qt::TabFocusReason);
        QTest::keyPress(a.But[4], Qt::Key_Space);
        EXPECT_TRUE(a.But[4]->IsPressedLook());
        QTest::keyRelease(a.But[4], Qt::Key_Space);
        EXPECT_TRUE(QTest::qWaitFor([&] { return opened == 2; }));
        EXPECT_TRUE(Form::Get<frmAnalyze>().IsLoaded());
        // Back on the map, the focus is where it was.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == a.But[4].data(); }))
            << (QApplication::focusWidget() ? QApplication::focusWidget()->window()->windowRole().toStdString() + " "
                        + QApplication::focusWidget()->accessibleName().toStdString() + " visible "
                        + std::to_string(QApplication::focusWidget()->window()->isVisible()) + " active "
                        + (QApplication::activeWindow() ? QApplication::activeWindow()->windowRole().toStdString()
                                                        : "none")
                                            : "no focus");
    });

    // Enter on a store opens its price dialog under the price analysis.
    OpenAnalysis({3}, [&](frmAnalyze& p) {
        WhenOpen<frmPriceInput>(Form::Get<frmPriceInput>(), [&](frmPriceInput& d) {
            ++opened;
            EXPECT_EQ(d.m_Area, 2);
        });
        p.imgHotSuper[1]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(p.imgHotSuper[1], Qt::Key_Return);
        EXPECT_EQ(opened, 3);
    });
}

TEST_F(Access, ScreenReaderNamesCarryTheCurrentValues)
{
    // Said in Greek figures (2.600) whatever the system's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    OpenAnalysis({0}, [&](frmAnalyze& a) {
        const QLocale greek(QLocale::Greek, QLocale::Greece);
        for (int n = 1; n <= 7; ++n) {
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(a.But[static_cast<std::size_t>(n - 1)]);
            ASSERT_TRUE(i);
            EXPECT_EQ(i->role(), QAccessible::Button);
            EXPECT_EQ(i->text(QAccessible::Name),
                      QStringLiteral("Γειτονιά Γ%1: %2 κάτοικοι").arg(n).arg(greek.toString(Population(n))));
        }
        QAccessibleInterface* store = QAccessible::queryAccessibleInterface(a.imgHotSuper[0]);
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->text(QAccessible::Name).startsWith(QStringLiteral("Πολυκατάστημα Π1: καταναλωτές ")))
            << store->text(QAccessible::Name).toStdString();
        for (auto [control, name] : {std::pair<QWidget*, const char*>{a.btnSolve, "Αποτελέσματα"},
                                     {a.btnBack, "Επιστροφή"},
                                     {a.btnClose, "Κλείσιμο"},
                                     {a.btnHelp[1], "Βοήθεια"},
                                     {a.BarControl1->imgBtn(4), "Έξοδος από το πρόγραμμα"}}) {
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(control);
            ASSERT_TRUE(i);
            EXPECT_EQ(i->text(QAccessible::Name), QString::fromUtf8(name));
            EXPECT_EQ(i->role(), QAccessible::Button) << name;
            ASSERT_TRUE(i->actionInterface()) << name;
            EXPECT_TRUE(i->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }

        // The initial-state chart is a table of its bars: a row per
        // neighbourhood, each cell the population its bar shows.
        QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(a.MSChart1[0].data());
        ASSERT_TRUE(chart);
        EXPECT_EQ(chart->role(), QAccessible::Table);
        EXPECT_EQ(chart->text(QAccessible::Name), QStringLiteral("Γράφημα: Αρχική Κατάσταση"));
        QAccessibleTableInterface* table = chart->tableInterface();
        ASSERT_TRUE(table);
        ASSERT_EQ(table->rowCount(), 7);
        ASSERT_EQ(table->columnCount(), 1);
        EXPECT_EQ(chart->childCount(), 7);
        for (int n = 1; n <= 7; ++n) {
            EXPECT_EQ(table->rowDescription(n - 1), QStringLiteral("Γ%1").arg(n));
            QAccessibleInterface* cell = table->cellAt(n - 1, 0);
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->text(QAccessible::Name), greek.toString(Population(n))) << n;
            EXPECT_EQ(chart->indexOfChild(cell), n - 1);
        }

        // A new population is read out at once.
        WhenOpen<frmGetPlithismo>(Form::Get<frmGetPlithismo>(), [](frmGetPlithismo& d) {
            d.Window()->findChild<QLineEdit*>()->setText(QStringLiteral("2600"));
            d.btnOK_Click();
        });
        a.But[2]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(a.But[2], Qt::Key_Return);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(a.But[2])->text(QAccessible::Name),
                  QStringLiteral("Γειτονιά Γ3: 2.600 κάτοικοι"));
        EXPECT_EQ(table->cellAt(2, 0)->text(QAccessible::Name), QStringLiteral("2.600"));

        // The screen reader's press on the help icon does what a click does.
        bool helpOpened = false;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible() && t->windowRole() == QStringLiteral("frmHelp")) {
                    helpOpened = true;
                    poll.stop();
                    t->close();
                }
        });
        poll.start();
        QAccessible::queryAccessibleInterface(a.btnHelp[1])
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(QTest::qWaitFor([&] { return helpOpened; }));
    });
}

// What a screen reader is told of the input dialogs: each is a dialog, the
// category's drop-down list is labelled by the dialog's header (its own
// name is its current choice), and a refusal is a notice, said as it shows.
// The stores promise Enter only where Enter changes something.
TEST_F(Access, InputDialogsTellTheirPurposeAndTheirRefusals)
{
    OpenAnalysis({0}, [&](frmAnalyze& a) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(a.Window())->role(), QAccessible::Window);
        EXPECT_FALSE(
            QAccessible::queryAccessibleInterface(a.imgHotSuper[0])->text(QAccessible::Description).contains("Enter"))
            << "the population analysis changes no store";
        bool seen = false;
        WhenOpen<frmGetPlithismo>(Form::Get<frmGetPlithismo>(), [&](frmGetPlithismo& d) {
            seen = true;
            EXPECT_EQ(QAccessible::queryAccessibleInterface(d.Window())->role(), QAccessible::Dialog);
            QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(d.lblMessage.data());
            ASSERT_TRUE(notice);
            EXPECT_EQ(notice->role(), QAccessible::Notification);
            d.Window()->findChild<QLineEdit*>()->setText(QStringLiteral("-5"));
            d.btnOK_Click();
            EXPECT_TRUE(d.IsLoaded());
            EXPECT_EQ(notice->text(QAccessible::Name), QStringLiteral("Ο πληθυσμός δεν γίνεται αρνητικός."));
        });
        a.But[0]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(a.But[0], Qt::Key_Return);
        EXPECT_TRUE(seen);
    });
    OpenAnalysis({3}, [&](frmAnalyze& p) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(p.imgHotSuper[0])->text(QAccessible::Description),
                  QStringLiteral("Πατήστε Enter για να αλλάξετε την τιμή"));
    });
    OpenAnalysis({2, 0}, [&](frmAnalyze& c) {
        bool seen = false;
        WhenOpen<frmSuperCat>(Form::Get<frmSuperCat>(), [&](frmSuperCat& d) {
            seen = true;
            QAccessibleInterface* list = QAccessible::queryAccessibleInterface(d.cboSuperCat.data());
            ASSERT_TRUE(list);
            QStringList labels;
            for (const auto& [other, relation] : list->relations(QAccessible::Label))
                labels << other->text(QAccessible::Name);
            EXPECT_EQ(labels, QStringList{d.lblHeader->text()});
            EXPECT_TRUE(d.lblHeader->text().endsWith(QStringLiteral("Π1"))) << d.lblHeader->text().toStdString();
        });
        c.imgHotSuper[0]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c.imgHotSuper[0], Qt::Key_Return);
        EXPECT_TRUE(seen);
    });
}

namespace {
double Luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text of a label or button, read or replaced.
QString TextOf(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    return {};
}

void SetTextOf(QWidget* w, const QString& text)
{
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
}

// The contrast of a control's text against what lies right behind it,
// measured on the window as drawn: the window with the text and with the
// text taken away (the control's own box, if it has one, stays); where they
// differ is the text with its outline. The figure is the contrast reached
// by the best tenth of those pixels (the strokes' cores; the rest are soft
// edges), 0 when the text left no mark at all.
double TextContrast(QWidget* window, QWidget* control)
{
    const QRect r(control->mapTo(window, QPoint(0, 0)), control->size());
    const QImage with = window->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
    const QString text = TextOf(control);
    const QSize size = control->size();
    SetTextOf(control, QString());
    control->resize(size);
    const QImage without = window->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
    SetTextOf(control, text);
    control->resize(size);
    std::vector<double> c;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                c.push_back(Contrast(with.pixel(x, y), without.pixel(x, y)));
    if (c.size() < 10)
        return 0;
    std::sort(c.begin(), c.end());
    return c[c.size() * 9 / 10];
}

// Every visible, enabled control with text on the window.
std::vector<std::pair<QWidget*, QString>> TextControls(QWidget* window)
{
    std::vector<std::pair<QWidget*, QString>> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || !w->isEnabled())
            continue;
        auto* l = qobject_cast<QLabel*>(w);
        if (l && !l->pixmap().isNull())
            continue;
        const QString text = TextOf(w);
        if (!text.trimmed().isEmpty())
            out.emplace_back(w, text);
    }
    return out;
}
}

TEST_F(Access, EveryTextOnTheScreensHasContrastOfAtLeastFourAndAHalf)
{
    // Each entry opens its screen and hands its window to the check.
    using Check = std::function<void(QWidget*)>;
    struct Screen {
        const char* name;
        std::function<void(const Check&)> open;
    };
    const Screen screens[] = {
        {"main", [](const Check& check) { check(Form::Get<frmMain>().Window()); }},
        {"map",
         [](const Check& check) {
             auto& m = Form::Get<frmMap>();
             m.Load();
             m.Show(0);
             emit m.btnAnalyse->MouseMove(0, 0, 0, 0); // the explanation shows
             check(m.Window());
         }},
        {"analysis: population",
         [](const Check& check) { OpenAnalysis({0}, [&](frmAnalyze& a) { check(a.Window()); }); }},
        {"analysis: income", [](const Check& check) { OpenAnalysis({1}, [&](frmAnalyze& a) { check(a.Window()); }); }},
        {"analysis: price", [](const Check& check) { OpenAnalysis({3}, [&](frmAnalyze& a) { check(a.Window()); }); }},
        {"analysis: seasonality panel",
         [](const Check& check) {
             OpenAnalysis({4}, [&](frmAnalyze& a) {
                 a.btnEpoxway_Click();
                 check(a.Window());
             });
         }},
        // The results screen and the percentages table, each on its own
        // over the analysis screen.
        {"results: price",
         [](const Check& check) {
             OpenAnalysis({3}, [&](frmAnalyze&) {
                 auto& s = Form::Get<frmSolve>();
                 s.Load();
                 s.Show(0);
                 check(s.Window());
                 s.Unload();
             });
         }},
        {"percentages table",
         [](const Check& check) {
             OpenAnalysis({0}, [&](frmAnalyze&) {
                 auto& s = Form::Get<frmPrevPososta>();
                 s.Load();
                 s.Show(0);
                 check(s.Window());
                 s.Unload();
             });
         }},
        {"population dialog",
         [](const Check& check) {
             auto& d = Form::Get<frmGetPlithismo>();
             d.m_Area = 3;
             d.Population = 2600;
             d.Load();
             d.Show(0);
             check(d.Window());
         }},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        bool checked = false;
        s.open([&checked](QWidget* w) {
            checked = true;
            ASSERT_TRUE(w);
            const auto controls = TextControls(w);
            EXPECT_FALSE(controls.empty());
            for (const auto& [c, text] : controls) {
                const double contrast = TextContrast(w, c);
                EXPECT_GE(contrast, 4.5) << text.toStdString() << " (" << c->metaObject()->className() << ")";
            }
        });
        EXPECT_TRUE(checked);
        // Back to the main screen alone (an analysis left it for the map).
        UnloadAllButMain();
        if (!Form::Get<frmMain>().IsLoaded())
            Flow().HomeRequested();
    }
}

TEST_F(Access, CaptionsBakedIntoTheButtonFacesHaveContrastOfAtLeastFourAndAHalf)
{
    // The captions are white on the accent colour. Text pixels are the
    // light ones (white and the lighter half of their soft edges); the face behind them is every other pixel inside the
    // mask, in the caption's rows and right of the icon, that is not next to
    // text (those are the glyphs' soft edges). The lightest of those must
    // still give white a contrast of 4.5.
    const char* faces[] = {"cmd_analyse",       "cmd_createmap", "cmd_back",        "cmd_season",   "cmd_solve",
                           "choice_population", "choice_income", "choice_category", "choice_price", "choice_season",
                           "answer_population", "answer_income", "dlg_firstprice",  "dlg_ok",       "dlg_cancel"};
    for (const char* name : faces) {
        for (const char* look : {"", "_down"}) {
            SCOPED_TRACE(std::string(name) + look);
            const QImage face =
                ReadImageAs(QStringLiteral(":/faces/%1%2.png").arg(QLatin1String(name), QLatin1String(look)), "png")
                    .convertToFormat(QImage::Format_ARGB32);
            ASSERT_FALSE(face.isNull());
            const QString family = QLatin1String(name).startsWith(QLatin1String("cmd_")) ? QStringLiteral("command")
                : QLatin1String(name).startsWith(QLatin1String("dlg_"))                  ? QStringLiteral("dialog")
                                                                                         : QStringLiteral("choice");
            const QImage mask = ReadImageAs(QStringLiteral(":/faces/%1_mask.png").arg(family), "png")
                                    .convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(mask.size(), face.size());
            // The icon sits in the left quarter of the command and choice faces.
            const int left = family == QLatin1String("dialog") ? 0 : face.width() / 4;
            auto text = [&](int x, int y) {
                const QRgb p = face.pixel(x, y);
                return qAlpha(p) == 255 && Luminance(p) > 0.4;
            };
            int top = face.height();
            int bottom = -1;
            int textPixels = 0;
            for (int y = 0; y < face.height(); ++y)
                for (int x = left; x < face.width(); ++x)
                    if (text(x, y)) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                        ++textPixels;
                    }
            ASSERT_GT(textPixels, 20);
            double worst = 21;
            for (int y = top; y <= bottom; ++y)
                for (int x = left; x < face.width(); ++x) {
                    const QRgb p = face.pixel(x, y);
                    if (qAlpha(p) != 255 || text(x, y) || (mask.pixel(x, y) & 0xFFFFFF) == 0xFF0000)
                        continue;
                    bool nearText = false;
                    for (int dy = -2; dy <= 2 && !nearText; ++dy)
                        for (int dx = -2; dx <= 2 && !nearText; ++dx) {
                            const int nx = x + dx;
                            const int ny = y + dy;
                            nearText = nx >= 0 && ny >= 0 && nx < face.width() && ny < face.height() && text(nx, ny);
                        }
                    if (!nearText)
                        worst = std::min(worst, Contrast(qRgb(255, 255, 255), p));
                }
            EXPECT_GE(worst, 4.5);
        }
    }
}

// The ring keeps clear of the prices beside the stores, shows white against
// the dark title band on the small icons, and stays out of Qt's own dialogs
// (the toolbar's program chooser), whose layouts would take it in.
TEST_F(Access, FocusRingKeepsClearOfPricesReadsOnTheTitleBandAndStaysOutOfQtsDialogs)
{
    OpenAnalysis({3}, [&](frmAnalyze& a) {
        QWidget* w = a.Window();
        QTest::keyClick(w, Qt::Key_Tab);
        ASSERT_TRUE(FocusRing::KeyboardMode());
        int reached = 0;
        for (std::size_t s = 0; s < 5; ++s) {
            SCOPED_TRACE(s + 1);
            QWidget* store = a.imgHotSuper[s];
            QLabel* price = a.lblPrice[s];
            ASSERT_TRUE(price->isVisible());
            a.btnBack->setFocus(Qt::TabFocusReason);
            const QRect place(price->mapTo(w, QPoint(0, 0)), price->size());
            const QImage unfocused = w->grab(place).toImage();
            store->setFocus(Qt::TabFocusReason);
            EXPECT_EQ(w->grab(place).toImage(), unfocused) << "the price reads the same with the ring on its store";
            const QVariant wider = store->property("focusRingMargin");
            const int m = wider.isValid() ? wider.toInt() : 3;
            if (store->geometry().adjusted(-m, -m, m, m).intersects(price->geometry()))
                ++reached;
        }
        EXPECT_GT(reached, 0) << "a store's ring would reach its price";

        // The close icon on the dark title band: its ring is white outside.
        a.btnClose->setFocus(Qt::TabFocusReason);
        const QImage icon = a.btnClose->grab().toImage();
        const QPoint edge(0, icon.height() / 2);
        EXPECT_EQ(icon.pixel(edge), FocusRing::Inner.rgb());
        const QImage band = w->grab(QRect(a.btnClose->mapTo(w, QPoint(-2, edge.y())), QSize(1, 1))).toImage();
        EXPECT_GE(Contrast(icon.pixel(edge), band.pixel(0, 0)), 4.5) << "white against the band";

        // The toolbar's program chooser, a Qt dialog: Tab through it to its
        // sidebar; no ring of ours is added to it and its splitter keeps its
        // two panes.
        int rings = -1;
        int panes = -1;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d)
                return;
            poll.stop();
            for (int i = 0; i < 12; ++i)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : d, Qt::Key_Tab);
            if (auto* side = d->findChild<QWidget*>(QStringLiteral("sidebar")))
                side->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            rings = static_cast<int>(d->findChildren<QWidget*>(QStringLiteral("focusRing")).size());
            if (auto* split = d->findChild<QSplitter*>(QStringLiteral("splitter")))
                panes = split->count();
            d->reject();
        });
        poll.start();
        EXPECT_FALSE(a.BarControl1->GetShellProg(2));
        EXPECT_EQ(rings, 0);
        EXPECT_EQ(panes, 2);
    });
}
