// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The five input dialogs of the analysis screen: headers, what OK, Cancel and
// the initial-value button hand back, keys and focus, refused entries and
// placement near the screen's edges.
#include "ScenarioCopy.h"
#include "OpenAnalysis.h"
#include "ProgramFixture.h"
#include "NoDisplay.h"
#include "Button.h"
#include "Connection.h"
#include "DisplayMode.h"
#include "Form.h"
#include "ProgramScreen.h"
#include "InputDialog.h"
#include "Strings.h"
#include "clsPopulation.h"
#include "dataEnv.h"
#include "frmGetPlithismo.h"
#include "frmGetPlithismoPerc.h"
#include "frmIncomeInput.h"
#include "frmPriceInput.h"
#include "frmAnalyze.h"
#include "frmSuperCat.h"
#include "mdlGeneral.h"
#include "ProgramFlow.h"
#include "mdlMAIN.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {
// Loads the dialog at (x, y) pixels, shows it modally and runs body once it
// is the active window; a dialog body left open is cancelled.
void RunDialog(InputDialog& d, const std::function<void()>& body, QPoint at = {100, 100})
{
    d.Load();
    d.Window()->move(at);
    bool ran = false;
    QTimer::singleShot(0, d.Window(), [&] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(d.Window()));
        body();
        ran = true;
        if (d.IsLoaded())
            d.btnCancel_Click();
    });
    d.Show(1);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(d.IsLoaded());
}

class Dialogs : public ::testing::Test {
protected:
    QTemporaryDir dir;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ResetGeneralState();
        ResetSharedDataEnv();
        QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));
        g_AppPath = QStringLiteral(TELVOR2_PROGRAM_DIR "/");
        UseScenarioCopy(dir);
    }
    void TearDown() override
    {
        for (Form* f : std::vector<Form*>(Forms()))
            f->Unload();
        SetDatabaseFile({});
        ResetSharedDataEnv();
        QLocale::setDefault(QLocale::c());
    }

    static QString Typed(QLineEdit* box, const QString& text)
    {
        box->clear();
        QTest::keyClicks(box, text);
        return box->text();
    }
};
}

TEST_F(Dialogs, HeadersNameTheNeighbourhoodOrStore)
{
    auto& pop = Form::Get<frmGetPlithismo>();
    auto& perc = Form::Get<frmGetPlithismoPerc>();
    auto& income = Form::Get<frmIncomeInput>();
    auto& price = Form::Get<frmPriceInput>();
    auto& cat = Form::Get<frmSuperCat>();
    pop.m_Area = 3;
    perc.m_Area = 3;
    income.m_Area = 5;
    price.m_Area = 2;
    cat.m_Area = 4;
    const struct {
        InputDialog* d;
        QString header;
    } cases[] = {
        {&pop, "Πληθυσμός γειτονιάς Γ3"},
        {&perc, "Μεταβολή ζήτησης γειτονιάς 3"},
        {&income, "Εισόδημα γειτονιάς Γ5"},
        {&price, "Nέα τιμή του πολυκαταστήματος 2"},
        {&cat, "Επιλέξτε κατηγορία πολυκαταστήματος Π4"},
    };
    for (const auto& c : cases) {
        c.d->Load();
        EXPECT_EQ(c.d->lblHeader->text(), c.header);
        if (c.d == &cat) {
            EXPECT_EQ(cat.lblCaption(), cat.lblHeader.data());
        }
        EXPECT_EQ(c.d->Window()->size(), QSize(320, 180)) << c.header.toStdString();
        EXPECT_EQ(c.d->btnFirstPrice->isVisibleTo(c.d->Window()), c.d != &perc) << c.header.toStdString();
        c.d->Unload();
    }
}

TEST_F(Dialogs, TypedNumbersFollowTheUsersFormat)
{
    const QLocale greek(QLocale::Greek, QLocale::Greece);
    const struct {
        const char* text;
        std::optional<std::int32_t> whole;
        std::optional<double> exact;
    } cases[] = {
        {"2,5", 2, 2.5},
        {"3,5", 4, 3.5},
        {"  -12 ", -12, -12.0},
        {"+7", 7, 7.0},
        {"0", 0, 0.0},
        {"1.500", 1500, 1500.0},
        {"2147483647", 2147483647, 2147483647.0},
        {"2147483648", std::nullopt, 2147483648.0},
        {"", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
        {"12a", std::nullopt, std::nullopt},
        {"2.5.1", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const WholeNumber n = ParseWholeNumber(QString::fromUtf8(c.text), greek);
        EXPECT_EQ(n.value, c.whole) << c.text;
        EXPECT_EQ(n.refusal.isEmpty(), c.whole.has_value()) << c.text;
        EXPECT_EQ(ParseTypedNumber(QString::fromUtf8(c.text), greek), c.exact) << c.text;
    }
    EXPECT_EQ(ParseWholeNumber("abc", greek).refusal, "Γράψτε έναν αριθμό, π.χ. 1500.");
    EXPECT_EQ(ParseWholeNumber("9999999999", greek).refusal, "Ο αριθμός είναι πολύ μεγάλος.");
}

TEST_F(Dialogs, OkHandsBackTheEntryAndCancelTheValueAtOpening)
{
    auto& pop = Form::Get<frmGetPlithismo>();
    pop.m_Area = 2;
    pop.Population = 4321;
    RunDialog(pop, [&] {
        EXPECT_EQ(pop.txtPopulation->text(), "4321");
        EXPECT_EQ(pop.txtPopulation->maxLength(), 9);
        Typed(pop.txtPopulation, "2,5");
        emit pop.btnOK->Click();
    });
    EXPECT_TRUE(pop.Action);
    EXPECT_EQ(pop.Population, 2);

    auto& perc = Form::Get<frmGetPlithismoPerc>();
    perc.Population = -7.5;
    RunDialog(perc, [&] {
        EXPECT_EQ(perc.txtPopulation->text(), "-7,5");
        Typed(perc.txtPopulation, "2,5");
        emit perc.btnOK->Click();
    });
    EXPECT_TRUE(perc.Action);
    EXPECT_DOUBLE_EQ(perc.Population, 2.5);

    auto& income = Form::Get<frmIncomeInput>();
    income.Price = 900;
    RunDialog(income, [&] {
        EXPECT_EQ(income.txtPrice->maxLength(), 7);
        Typed(income.txtPrice, "12345678");
        EXPECT_EQ(income.txtPrice->text(), "1234567");
        emit income.btnCancel->Click();
    });
    EXPECT_FALSE(income.Action);
    EXPECT_EQ(income.Price, 900);

    auto& price = Form::Get<frmPriceInput>();
    price.Price = 50;
    RunDialog(price, [&] {
        EXPECT_EQ(price.txtPrice->maxLength(), 7);
        EXPECT_TRUE(price.txtPrice->alignment() & Qt::AlignRight);
        Typed(price.txtPrice, "75");
        emit price.btnOK->Click();
    });
    EXPECT_TRUE(price.Action);
    EXPECT_EQ(price.Price, 75);
}

TEST_F(Dialogs, AnEntryThatIsNotANumberIsRefusedInsideTheDialog)
{
    auto& pop = Form::Get<frmGetPlithismo>();
    pop.Population = 800;
    pop.Action = true;
    RunDialog(pop, [&] {
        for (const char* text : {"", "abc", "1e20"}) {
            Typed(pop.txtPopulation, text);
            emit pop.btnOK->Click();
            ASSERT_TRUE(pop.IsLoaded()) << text;
            EXPECT_FALSE(pop.lblMessage->text().isEmpty()) << text;
            EXPECT_EQ(pop.Population, 800) << text;
            EXPECT_EQ(QApplication::focusWidget(), pop.txtPopulation.data()) << text;
        }
        // A good entry afterwards is taken and the message is gone.
        Typed(pop.txtPopulation, "950");
        emit pop.btnFirstPrice->Click();
        EXPECT_TRUE(pop.lblMessage->text().isEmpty());
        Typed(pop.txtPopulation, "950");
        emit pop.btnOK->Click();
    });
    EXPECT_TRUE(pop.Action);
    EXPECT_EQ(pop.Population, 950);

    auto& perc = Form::Get<frmGetPlithismoPerc>();
    perc.Population = 4;
    RunDialog(perc, [&] {
        perc.txtPopulation->setText(QStringLiteral("δέκα"));
        emit perc.btnOK->Click();
        ASSERT_TRUE(perc.IsLoaded());
        EXPECT_EQ(perc.lblMessage->text(), "Γράψτε έναν αριθμό, π.χ. 12,5.");
        emit perc.btnCancel->Click();
    });
    EXPECT_FALSE(perc.Action);
    EXPECT_DOUBLE_EQ(perc.Population, 4);
}

// Values the scenario cannot hold are refused inside the dialog, with a
// plain Greek reason, like an entry that is not a number; the first value
// that is allowed is taken.
TEST_F(Dialogs, ImpossibleValuesAreRefusedAndTheLimitIsTaken)
{
    auto& pop = Form::Get<frmGetPlithismo>();
    auto& income = Form::Get<frmIncomeInput>();
    auto& price = Form::Get<frmPriceInput>();
    auto& perc = Form::Get<frmGetPlithismoPerc>();
    QLineEdit* boxes[] = {nullptr, nullptr, nullptr, nullptr};
    const struct {
        InputDialog* d;
        int box;
        std::vector<const char*> refused;
        const char* reason;
        const char* limit;
        std::function<double()> taken;
    } cases[] = {
        {&pop, 0, {"-1", "-2500"}, "Ο πληθυσμός δεν γίνεται αρνητικός.", "0", [&] { return pop.Population; }},
        {&income, 1, {"-1", "-450"}, "Το εισόδημα δεν γίνεται αρνητικό.", "0", [&] { return income.Price; }},
        {&price, 2, {"0", "-5", "0,4"}, "Η τιμή πρέπει να είναι πάνω από 0.", "1", [&] { return price.Price; }},
        {&perc,
         3,
         {"-100,5", "-250"},
         "Η ζήτηση μειώνεται το πολύ κατά 100%.",
         "-100",
         [&] { return perc.Population; }},
    };
    pop.Population = 800;
    income.Price = 300;
    price.Price = 13500;
    perc.Population = 10;
    for (const auto& c : cases) {
        const double atOpening = c.taken();
        RunDialog(*c.d, [&] {
            boxes[0] = pop.txtPopulation;
            boxes[1] = income.txtPrice;
            boxes[2] = price.txtPrice;
            boxes[3] = perc.txtPopulation;
            QLineEdit* box = boxes[c.box];
            for (const char* text : c.refused) {
                Typed(box, QString::fromUtf8(text));
                emit c.d->btnOK->Click();
                ASSERT_TRUE(c.d->IsLoaded()) << text;
                EXPECT_EQ(c.d->lblMessage->text(), QString::fromUtf8(c.reason)) << text;
                EXPECT_EQ(c.taken(), atOpening) << text;
                EXPECT_EQ(box->selectedText(), box->text()) << text;
            }
            Typed(box, QString::fromUtf8(c.limit));
            emit c.d->btnOK->Click();
            EXPECT_FALSE(c.d->IsLoaded()) << c.limit;
        });
        EXPECT_TRUE(c.d->Action) << c.reason;
        EXPECT_EQ(c.taken(), QLocale().toDouble(QString::fromUtf8(c.limit))) << c.reason;
    }
}

// The dialog shows the initial value its caller handed it, and reads
// nothing itself: it does so even with no database to read.
TEST_F(Dialogs, InitialValueButtonShowsTheValueHandedIn)
{
    SetDatabaseFile(dir.path() + QStringLiteral("/missing.mdb"));
    const struct {
        WholeNumberDialog* d;
        QLineEdit* (*box)();
        std::int32_t* value;
    } cases[] = {
        {&Form::Get<frmGetPlithismo>(), [] { return Form::Get<frmGetPlithismo>().txtPopulation.data(); },
         &Form::Get<frmGetPlithismo>().Population},
        {&Form::Get<frmIncomeInput>(), [] { return Form::Get<frmIncomeInput>().txtPrice.data(); },
         &Form::Get<frmIncomeInput>().Price},
        {&Form::Get<frmPriceInput>(), [] { return Form::Get<frmPriceInput>().txtPrice.data(); },
         &Form::Get<frmPriceInput>().Price},
    };
    for (const auto& c : cases) {
        c.d->m_Area = 2;
        c.d->Initial = 4321;
        *c.value = 70;
        RunDialog(*c.d, [&] {
            EXPECT_EQ(c.box()->text(), "70");
            emit c.d->btnFirstPrice->Click();
            ASSERT_TRUE(c.d->IsLoaded());
            EXPECT_EQ(c.box()->text(), "4321");
            EXPECT_TRUE(c.d->lblMessage->text().isEmpty());
            emit c.d->btnOK->Click();
        });
        EXPECT_TRUE(c.d->Action);
        EXPECT_EQ(*c.value, 4321);
    }
}

TEST_F(Dialogs, FocusStartsAndMovesAsEachDialogOrdersIt)
{
    auto& pop = Form::Get<frmGetPlithismo>();
    auto& perc = Form::Get<frmGetPlithismoPerc>();
    auto& income = Form::Get<frmIncomeInput>();
    auto& price = Form::Get<frmPriceInput>();
    auto& cat = Form::Get<frmSuperCat>();
    cat.SuperCat = 0;
    using Order = std::function<std::vector<QWidget*>()>;
    const struct {
        InputDialog* d;
        Order order;
    } cases[] = {
        {&pop,
         [&] {
             return std::vector<QWidget*>{pop.txtPopulation, pop.btnOK, pop.btnCancel, pop.btnFirstPrice};
         }},
        {&perc,
         [&] {
             return std::vector<QWidget*>{perc.txtPopulation, perc.btnOK, perc.btnCancel};
         }},
        {&income,
         [&] {
             return std::vector<QWidget*>{income.btnCancel, income.btnOK, income.txtPrice, income.btnFirstPrice};
         }},
        {&price,
         [&] {
             return std::vector<QWidget*>{price.btnCancel, price.btnOK, price.txtPrice, price.btnFirstPrice};
         }},
        {&cat,
         [&] {
             return std::vector<QWidget*>{cat.btnFirstPrice, cat.btnCancel, cat.btnOK, cat.cboSuperCat};
         }},
    };
    for (const auto& c : cases) {
        RunDialog(*c.d, [&] {
            const std::vector<QWidget*> order = c.order();
            for (std::size_t i = 0; i < order.size(); ++i) {
                EXPECT_EQ(QApplication::focusWidget(), order[i]) << c.d->Name().toStdString() << " step " << i;
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            EXPECT_EQ(QApplication::focusWidget(), order.front()) << c.d->Name().toStdString();
        });
    }
}

TEST_F(Dialogs, EnterAndSpaceActOnlyOnOkAndCancel)
{
    // Income: the focus starts on Cancel, so Enter straight away cancels.
    auto& income = Form::Get<frmIncomeInput>();
    income.Price = 10;
    income.Action = true;
    RunDialog(income, [&] {
        income.txtPrice->setText("99");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(income.IsLoaded());
    });
    EXPECT_FALSE(income.Action);
    EXPECT_EQ(income.Price, 10);

    // Population: Enter in the box does nothing; Space on OK acts on release,
    // after the pressed face has come and gone.
    auto& pop = Form::Get<frmGetPlithismo>();
    pop.Population = 10;
    RunDialog(pop, [&] {
        Typed(pop.txtPopulation, "77");
        QTest::keyClick(pop.txtPopulation, Qt::Key_Return);
        ASSERT_TRUE(pop.IsLoaded());
        pop.btnOK->setFocus();
        QTest::keyPress(pop.btnOK, Qt::Key_Space);
        EXPECT_TRUE(pop.btnOK->IsPressedLook());
        EXPECT_TRUE(pop.IsLoaded());
        QTest::keyRelease(pop.btnOK, Qt::Key_Space);
        EXPECT_FALSE(pop.IsLoaded());
    });
    EXPECT_TRUE(pop.Action);
    EXPECT_EQ(pop.Population, 77);

    // Category: the focus starts on the initial-value button, which answers
    // no key.
    auto& cat = Form::Get<frmSuperCat>();
    cat.SuperCat = 0;
    RunDialog(cat, [&] {
        ASSERT_EQ(QApplication::focusWidget(), cat.btnFirstPrice.data());
        cat.cboSuperCat->setCurrentIndex(2);
        QTest::keyClick(cat.btnFirstPrice, Qt::Key_Return);
        QTest::keyClick(cat.btnFirstPrice, Qt::Key_Space);
        EXPECT_TRUE(cat.IsLoaded());
        EXPECT_EQ(cat.cboSuperCat->currentIndex(), 2);
        QTest::keyClick(cat.btnOK, Qt::Key_Return);
    });
    EXPECT_TRUE(cat.Action);
    EXPECT_EQ(cat.SuperCat, 3);
}

TEST_F(Dialogs, CategoryListTakesAPositionAndGivesACategory)
{
    auto& cat = Form::Get<frmSuperCat>();
    cat.m_Area = 2;
    cat.SuperCat = 1;
    RunDialog(cat, [&] {
        EXPECT_EQ(cat.cboSuperCat->count(), 3);
        EXPECT_EQ(cat.cboSuperCat->currentText(), "2");
        EXPECT_TRUE(cat.btnOK->cursor().shape() == Qt::BitmapCursor);
        cat.cboSuperCat->setCurrentIndex(2);
        emit cat.btnOK->Click();
    });
    EXPECT_TRUE(cat.Action);
    EXPECT_EQ(cat.SuperCat, 3);

    // A position outside the list selects nothing; OK then asks for a choice
    // instead of handing back category 0.
    cat.SuperCat = 5;
    RunDialog(cat, [&] {
        EXPECT_EQ(cat.cboSuperCat->currentIndex(), -1);
        emit cat.btnOK->Click();
        ASSERT_TRUE(cat.IsLoaded());
        EXPECT_EQ(cat.lblMessage->text(), "Επιλέξτε κατηγορία 1, 2 ή 3.");
        // Without the analysis screen there is no data to read: no selection.
        emit cat.btnFirstPrice->Click();
        EXPECT_EQ(cat.cboSuperCat->currentIndex(), -1);
        emit cat.btnCancel->Click();
    });
    EXPECT_FALSE(cat.Action);
    EXPECT_EQ(cat.SuperCat, 5);
}

TEST_F(Dialogs, DialogNearTheEdgeIsPulledBackInside)
{
    const QRect screen = ProgramScreenRect();
    const int right = screen.right() + 1, bottom = screen.bottom() + 1;
    const struct {
        QPoint at;
        QPoint expected;
    } cases[] = {
        {{100, 120}, {100, 120}},
        {{right - 100, 120}, {right - 320, 120}},
        {{100, bottom - 50}, {100, bottom - 180}},
        {{right - 10, bottom - 10}, {right - 320, bottom - 180}},
        {{-40, -30}, {-40, -30}},
    };
    auto& price = Form::Get<frmPriceInput>();
    for (const auto& c : cases)
        RunDialog(
            price, [&] { EXPECT_EQ(price.Window()->pos(), c.expected) << c.at.x() << "," << c.at.y(); }, c.at);
}

namespace {
// The dialogs as the analysis screen of the running program opens them.
class DialogsInTheProgram : public ProgramFixture {
protected:
    bool GreekNumbers() const override { return true; }
};
}

// The analysis screen hands each dialog the scenario's initial value of the
// neighbourhood or store pressed, also after the current value has changed.
TEST_F(DialogsInTheProgram, InitialValueComesThroughTheAnalysisScreen)
{
    const struct {
        AnalysisChoice choice;
        std::function<void(frmAnalyze&)> press;
        std::function<void(frmAnalyze&, std::int32_t&, std::int32_t&)> read;
        WholeNumberDialog* d;
        QLineEdit* (*box)();
    } cases[] = {
        {{0, 0},
         [](frmAnalyze& a) { emit a.But[2]->Click(); },
         [](frmAnalyze& a, std::int32_t& i, std::int32_t& c) {
             a.clsPop->ReadPopulation(3, i, c);
             a.clsPop->WritePopulation(3, i + 111);
         },
         &Form::Get<frmGetPlithismo>(),
         [] { return Form::Get<frmGetPlithismo>().txtPopulation.data(); }},
        {{1, 0},
         [](frmAnalyze& a) { emit a.But[3]->Click(); },
         [](frmAnalyze& a, std::int32_t& i, std::int32_t& c) {
             a.clsPop->ReadIncome(4, i, c);
             a.clsPop->WriteIncome(4, i + 111);
         },
         &Form::Get<frmIncomeInput>(),
         [] { return Form::Get<frmIncomeInput>().txtPrice.data(); }},
        {{3, 0},
         [](frmAnalyze& a) { a.lblPrice_Click(4); },
         [](frmAnalyze& a, std::int32_t& i, std::int32_t& c) {
             a.clsPop->ReadPrice(5, i, c);
             a.clsPop->WritePrice(5, i + 111);
         },
         &Form::Get<frmPriceInput>(),
         [] { return Form::Get<frmPriceInput>().txtPrice.data(); }},
    };
    for (const auto& c : cases) {
        OpenAnalysis(c.choice, [&](frmAnalyze& analyze) {
            std::int32_t initial = 0, current = 0;
            c.read(analyze, initial, current);
            ASSERT_GT(initial, 0) << c.choice.type;
            QString shown, first;
            QTimer::singleShot(0, [&] {
                ASSERT_TRUE(c.d->IsLoaded());
                shown = c.box()->text();
                emit c.d->btnFirstPrice->Click();
                first = c.box()->text();
                c.d->btnCancel_Click();
            });
            c.press(analyze);
            EXPECT_EQ(shown, QString::number(initial + 111)) << c.choice.type;
            EXPECT_EQ(first, QString::number(initial)) << c.choice.type;
        });
    }
}

TEST_F(DialogsInTheProgram, CategoryInitialValueComesThroughTheAnalysisScreen)
{
    OpenAnalysis({2, 0}, [&](frmAnalyze& analyze) {
        ASSERT_TRUE(analyze.clsPop);
        std::int32_t current = 0, initial = 0;
        analyze.clsPop->ReadSuper(2, current, initial);
        ASSERT_GE(initial, 1);
        ASSERT_LE(initial, 3);
        const std::int32_t other = initial % 3 + 1;
        analyze.clsPop->WriteSuper(2, other);

        auto& cat = Form::Get<frmSuperCat>();
        cat.m_Area = 2;
        cat.SuperCat = other - 1;
        // As the analysis screen opens it: handed the scenario it works on.
        cat.m_Data = analyze.clsPop.get();
        RunDialog(cat, [&] {
            EXPECT_EQ(cat.cboSuperCat->currentIndex(), other - 1);
            emit cat.btnFirstPrice->Click();
            EXPECT_TRUE(cat.IsLoaded());
            EXPECT_EQ(cat.cboSuperCat->currentIndex(), initial - 1);
            emit cat.btnOK->Click();
        });
        EXPECT_TRUE(cat.Action);
        EXPECT_EQ(cat.SuperCat, initial);
    });
}
