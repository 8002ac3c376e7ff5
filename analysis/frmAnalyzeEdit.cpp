// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Editing on the analysis map: clicks on neighbourhoods and stores open the
// input dialogs, a confirmed value is written to the scenario and the map
// is drawn again; the seasonality panel applies a seasonal change.
#include "frmAnalyze.h"
#include "Skin.h"
#include "Button.h"
#include "HandCursor.h"
#include "InputDialog.h"
#include "RunTimeError.h"
#include "clsPopulation.h"
#include "frmGetPlithismo.h"
#include "frmGetPlithismoPerc.h"
#include "frmIncomeInput.h"
#include "frmPriceInput.h"
#include "frmSuperCat.h"
#include "mdlGeneral.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QCoreApplication>

#include <cmath>

namespace {
// Rounds to the nearest whole twip, halves away from zero: 1.5 becomes 2 and -1.5 becomes -2.
std::int32_t RoundTwips(double twips)
{
    return static_cast<std::int32_t>(std::lround(twips));
}

// Message for a read or write of the scenario that failed before anything
// was changed.
QString DataMessage(const RunTimeError& e)
{
    // The scenario's own error text follows after a blank line, so the pupil sees both the plain
    // statement and the detail.
    return QCoreApplication::translate("frmAnalyzeEdit",
                                       "Τα στοιχεία του σεναρίου δεν μπόρεσαν να διαβαστούν ή να γραφτούν. "
                                       "Δεν άλλαξε τίποτα.\n\n%1")
        .arg(e.Message());
}

// An input dialog that could not be loaded (its picture missing or
// damaged): told apart from a scenario failure so the message does not
// send the teacher looking at the data.
struct DialogNotLoaded {
    // The error raised when the dialog was loaded. It is carried in its own type so that
    // EditNeighbourhood and EditStore can catch it apart from a RunTimeError of the scenario and
    // show DialogMessage instead of DataMessage.
    RunTimeError error;
};

// Used only for a DialogNotLoaded; like DataMessage, it promises that nothing changed, which holds
// because every write waits until after the dialog has closed.
QString DialogMessage(const RunTimeError& e)
{
    return QCoreApplication::translate("frmAnalyzeEdit",
                                       "Το παράθυρο για την αλλαγή δεν μπόρεσε να ανοίξει. "
                                       "Δεν άλλαξε τίποτα.\n\n%1")
        .arg(e.Message());
}
}

// --- the seasonality panel ----------------------------------------------------

void frmAnalyze::BuildSeasonPanel(QWidget* w)
{
    // The panel starts hidden; btnEpoxway_Click shows it and raises it above the map, and
    // btnHide_Click, cmdInsert_Click and some of the options hide it again.
    auto* panel = new QFrame(w);
    panel->setGeometry(464, 254, 303, 141);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::ButtonText, Qt::black);
    panel->setPalette(pal);
    panel->setFrameShape(QFrame::Box);
    panel->hide();
    picEpoxikotita = panel;

    QFont f = w->font();
    f.setPointSizeF(8.25);
    QFont bold = f;
    bold.setBold(true);

    Label3 = new QLabel(QCoreApplication::translate("frmAnalyzeEdit", "Τρόποι εποχικότητας"), panel);
    Label3->move(13, 4);
    Label3->setFont(bold);
    Label3->adjustSize();
    auto* line = new QFrame(panel);
    line->setGeometry(4, 20, 287, 3);
    SetPlainColours(line, QColor(), Qt::black);

    // The close button only hides the panel; it keeps the option and percentage already chosen.
    btnHide = FaceButton(panel, QStringLiteral("panelclose"), QStringLiteral("panelclose_mask"), 255, {275, 2}, true);
    QObject::connect(btnHide, &Button::Click, w, GuardedSlot([this] { btnHide_Click(); }));

    // The position of each radio button in these arrays is the option number that optOptions_Click
    // stores in season.option, from 0 to 2.
    const QString texts[3] = {QCoreApplication::translate("frmAnalyzeEdit", "1. Ομοιόμορφη μεταβολή της ζήτησης"),
                              QCoreApplication::translate("frmAnalyzeEdit", "2. Μεταβολή ανάλογη του εισοδήματος"),
                              QCoreApplication::translate("frmAnalyzeEdit", "3. Μεταβολή αυθαίρετη ανά περιοχή")};
    const int tops[3] = {27, 92, 119};
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(texts[i], panel);
        // A little taller than the 13-pixel row so the indicator is not cut.
        o->setGeometry(14, tops[i] - 2, 277, 17);
        o->setFont(f);
        o->setStyleSheet(QStringLiteral("background: white; color: black;"));
        QObject::connect(o, &QRadioButton::clicked, w, GuardedSlot([this, i] { optOptions_Click(i); }));
        optOptions[static_cast<std::size_t>(i)] = o;
    }

    lblA1 = new QLabel(QCoreApplication::translate("frmAnalyzeEdit", "Ποσοστό μεταβολής"), panel);
    lblA1->move(45, 42);
    lblA1->setFont(f);
    lblA1->adjustSize();
    // The typed text is read only when Εισαγωγή is pressed (cmdInsert_Click); until then it can
    // differ from the stored percentage.
    txtPerc = new QLineEdit(panel);
    txtPerc->setGeometry(45, 58, 30, 23);
    txtPerc->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtPerc->setFont(f);
    txtPerc->setMaxLength(12);
    Label2 = new QLabel(QStringLiteral("%"), panel);
    Label2->move(79, 62);
    Label2->setFont(f);
    Label2->adjustSize();
    cmdInsert = new QPushButton(QCoreApplication::translate("frmAnalyzeEdit", "Εισαγωγή"), panel);
    cmdInsert->setGeometry(94, 59, 61, 19);
    cmdInsert->setFont(f);
    QObject::connect(cmdInsert, &QPushButton::clicked, w, GuardedSlot([this] { cmdInsert_Click(); }));
}

// Clears the uniform percentage and every neighbourhood's own percentage; the chosen option is
// left as it is.
void frmAnalyze::ResetSeason()
{
    clsPop->season.percent = 0;
    clsPop->season.areaPercent.fill(0);
}

void frmAnalyze::ShowSeasonPercentage()
{
    // The stored percentage replaces whatever was typed and not applied.
    // This runs whenever the panel is shown rather than on every repaint, so
    // typing in the box is never overwritten while the pupil types.
    QLocale locale;
    // Without group separators, 1500 shows as 1500 rather than with a thousands mark. The 'g'
    // format with 15 digits drops trailing zeros, so 12.5 shows as 12.5, written with the locale's
    // decimal sign.
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    txtPerc->setText(locale.toString(clsPop->season.percent, 'g', 15));
}

// The text is refreshed before the panel appears. Focus goes to the box only when the first option
// is chosen, because only that option enables it.
void frmAnalyze::btnEpoxway_Click()
{
    ShowSeasonPercentage();
    picEpoxikotita->show();
    picEpoxikotita->raise();
    if (optOptions[0]->isChecked() && txtPerc->isEnabled())
        txtPerc->setFocus();
}

void frmAnalyze::btnHide_Click()
{
    picEpoxikotita->hide();
}

// The percentage controls are disabled first, and only option 0 enables them again. The previous
// option is kept so that undo can restore both the stored option and its radio button; a previous
// value outside 0 to 2 checks no button.
void frmAnalyze::optOptions_Click(int index)
{
    txtPerc->setEnabled(false);
    lblA1->setEnabled(false);
    cmdInsert->setEnabled(false);
    const std::int16_t previous = clsPop->season.option;
    clsPop->season.option = static_cast<std::int16_t>(index);
    const auto undo = [this, previous] {
        clsPop->season.option = previous;
        if (previous >= 0 && previous < 3)
            optOptions[static_cast<std::size_t>(previous)]->setChecked(true);
        ShowPopulation();
    };
    // Another way is another calculation: the circles follow it. The
    // set-up's choice of the first way is no experiment of the pupil, and
    // the opening computes on its own.
    const auto record = [this, previous, index] {
        // Nothing is recorded while the screen is being set up (m_FormAction) or when the option
        // clicked is the one already chosen. Options are logged from 1, so a change from the first
        // way to the third is recorded as 1 to 3.
        if (m_FormAction || previous == index)
            return;
        // If ShowCalculation throws, the option stays chosen but no experiment is recorded.
        try {
            ShowCalculation();
        } catch (const RunTimeError&) {
            // A way the calculation cannot follow (no income at all to be
            // proportional to) is still the pupil's choice and the map shows
            // it; there are only no figures to keep.
            return;
        }
        RecordExperiment(QCoreApplication::translate("frmAnalyzeEdit", "Τρόπος εποχικότητας"), previous + 1, index + 1);
    };
    switch (index) {
    case 0:
        txtPerc->setEnabled(true);
        lblA1->setEnabled(true);
        cmdInsert->setEnabled(true);
        if (picEpoxikotita->isVisible())
            txtPerc->setFocus();
        record();
        break;
    case 1:
        // The proportional way changes the population straight away. Only if that redraw succeeds
        // is the panel hidden and the change recorded; otherwise undo puts back the earlier option
        // and redraws.
        if (Guarded([this] { ShowPopulation(); }, undo)) {
            picEpoxikotita->hide();
            record();
        }
        break;
    // With the third way, each neighbourhood's percentage is set through EditNeighbourhood, whose
    // seasonal case opens its dialog only while this option is chosen.
    case 2:
        picEpoxikotita->hide();
        record();
        break;
    default:
        break;
    }
}

// The text is checked in two steps, first as a number and then against SeasonPercentRefusal. On
// either failure the text is selected so the pupil can type over it, and nothing is stored.
void frmAnalyze::cmdInsert_Click()
{
    const std::optional<double> value = ParseTypedNumber(txtPerc->text());
    if (!value) {
        ReportMessage(
            QCoreApplication::translate("frmAnalyzeEdit", "Γράψτε το ποσοστό μεταβολής ως αριθμό, π.χ. 10 ή -5,5."));
        txtPerc->setFocus();
        txtPerc->selectAll();
        return;
    }
    if (const QString refusal = SeasonPercentRefusal(*value); !refusal.isEmpty()) {
        ReportMessage(refusal);
        txtPerc->setFocus();
        txtPerc->selectAll();
        return;
    }
    // The old percentage serves both the undo and the "from" value of the recorded experiment.
    const double previous = clsPop->season.percent;
    clsPop->season.percent = *value;
    picEpoxikotita->hide();
    // The percentage is recorded only if both the population and the calculation redraw. On
    // failure the old percentage is restored and both are redrawn with it.
    if (Guarded(
            [this] {
                ShowPopulation();
                ShowCalculation();
            },
            [this, previous] {
                clsPop->season.percent = previous;
                ShowPopulation();
                ShowCalculation();
            }))
        RecordExperiment(QCoreApplication::translate("frmAnalyzeEdit", "Εποχικότητα (%)"), previous,
                         clsPop->season.percent);
}

// --- presses on the map -------------------------------------------------------

void frmAnalyze::RecordPress(const QWidget* control, QPointF pointerTwips)
{
    // The control's position is converted from pixels to twips and the pointer offset, already in
    // twips, is added; the sum is where the next dialog will open.
    m_DialogX = RoundTwips(PixelsToTwips(control->x()) + pointerTwips.x());
    m_DialogY = RoundTwips(PixelsToTwips(control->y()) + pointerTwips.y());
}

void frmAnalyze::But_MouseDown(int index, QPointF pos)
{
    RecordPress(But[static_cast<std::size_t>(index)], pos);
}

void frmAnalyze::lblPrice_MouseDown(int index, QPointF pos)
{
    RecordPress(lblPrice[static_cast<std::size_t>(index)], pos);
}

void frmAnalyze::lblN_MouseDown(int index, QPointF pos)
{
    RecordPress(lblN[static_cast<std::size_t>(index)], pos);
}

void frmAnalyze::lblSP_MouseDown(int index, QPointF pos)
{
    RecordPress(lblSP[static_cast<std::size_t>(index)], pos);
}

void frmAnalyze::imgHotSuper_MouseDown(int index)
{
    const QLabel* hot = imgHotSuper[static_cast<std::size_t>(index)];
    // A store is pressed as a whole, with no pointer offset. The hot spot's position is added to
    // the map panel's offset, so the dialog opens at the store's corner.
    m_DialogX = PixelsToTwips(hot->x() + PictureRegion1->x());
    m_DialogY = PixelsToTwips(hot->y() + PictureRegion1->y());
}

// Controls are indexed from 0 and neighbourhoods and stores are numbered from 1, so index 0 edits
// Γ1 or Π1.
void frmAnalyze::But_Click(int index)
{
    EditNeighbourhood(index + 1);
}
void frmAnalyze::lblN_Click(int index)
{
    EditNeighbourhood(index + 1);
}
void frmAnalyze::imgHotSuper_Click(int index)
{
    EditStore(index + 1);
}
void frmAnalyze::lblSP_Click(int index)
{
    EditStore(index + 1);
}
void frmAnalyze::lblPrice_Click(int index)
{
    EditStore(index + 1);
}

// --- the keyboard on the map ---------------------------------------------------

QWidget* frmAnalyze::MapItem(int item) const
{
    // The keyboard order runs through the seven neighbourhood buttons (items 0 to 6) and then the
    // five stores (items 7 to 11); any other number gives null.
    if (item >= 0 && item < 7)
        return But[static_cast<std::size_t>(item)];
    if (item >= 7 && item < 12)
        return imgHotSuper[static_cast<std::size_t>(item - 7)];
    return nullptr;
}

bool frmAnalyze::MapKey(int item, int key)
{
    constexpr int Items = 12;
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Up: {
        // Going back by Items - 1 is the same as going back by 1, modulo 12, without a negative
        // remainder. For example, Left on item 0 gives (0 + 11) % 12 = 11, the last store. Hidden
        // or disabled items are skipped, up to the 11 others. The key counts as used even if none
        // can take focus.
        const int step = key == Qt::Key_Right || key == Qt::Key_Down ? 1 : Items - 1;
        for (int k = 1; k < Items; ++k) {
            QWidget* next = MapItem((item + step * k) % Items);
            if (next && next->isVisible() && next->isEnabled()) {
                next->setFocus(Qt::TabFocusReason);
                break;
            }
        }
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Without a pointer press there is no place to open the dialog, so a neighbourhood uses
        // its button's centre and a store repeats the press on its hot spot.
        if (item < 7) {
            const Button* b = But[static_cast<std::size_t>(item)];
            m_DialogX = PixelsToTwips(b->x() + b->width() / 2);
            m_DialogY = PixelsToTwips(b->y() + b->height() / 2);
            But_Click(item);
        } else {
            imgHotSuper_MouseDown(item - 7);
            imgHotSuper_Click(item - 7);
        }
        return true;
    default:
        return false;
    }
}

// --- the edits ----------------------------------------------------------------

namespace {
// Loads a dialog, puts it at (x, y) twips from the analysis window's
// corner (where the pupil pressed) and waits until it has closed.
void OpenDialog(InputDialog& dialog, QPoint origin, std::int32_t x, std::int32_t y)
{
    // A failed Load is rethrown as DialogNotLoaded, so the caller reports a dialog that could not
    // open rather than bad scenario data.
    try {
        dialog.Load();
    } catch (const RunTimeError& e) {
        throw DialogNotLoaded{e};
    }
    dialog.Window()->move(origin + QPoint(TwipsToPixels(x), TwipsToPixels(y)));
    dialog.Show(1);
}
}

// The analysis type picks what a neighbourhood click edits: 0 population, 1 income, 4 the per-area
// seasonal percentage; any other type does nothing. Each case reads the value, opens its dialog,
// stops if the dialog was not confirmed, and prepares apply, undo and the log entry. The write
// happens only later, in ApplyEdit.
void frmAnalyze::EditNeighbourhood(int n)
{
    if (m_FormAction)
        return;
    std::function<void()> apply;
    std::function<void()> undo;
    QString change;
    double from = 0.0;
    double to = 0.0;
    try {
        switch (m_Choice.type) {
        case 0: {
            std::int32_t initial = 0;
            std::int32_t current = 0;
            clsPop->ReadPopulation(n, initial, current);
            auto& d = Form::Get<frmGetPlithismo>();
            d.m_Area = n;
            d.Population = current;
            d.Initial = initial;
            OpenDialog(d, Window()->pos(), m_DialogX, m_DialogY);
            if (!d.Action)
                return;
            const std::int32_t value = d.Population;
            apply = [this, n, value] {
                clsPop->WritePopulation(n, value);
                ShowPopulation();
            };
            // Undo writes back the value read before the dialog opened, not the initial one.
            undo = [this, n, current] { clsPop->WritePopulation(n, current); };
            change = QCoreApplication::translate("frmAnalyzeEdit", "Πληθυσμός Γ%1").arg(n);
            from = current;
            to = value;
            break;
        }
        case 1: {
            std::int32_t initial = 0;
            std::int32_t current = 0;
            clsPop->ReadIncome(n, initial, current);
            auto& d = Form::Get<frmIncomeInput>();
            d.m_Area = n;
            d.Price = current;
            d.Initial = initial;
            OpenDialog(d, Window()->pos(), m_DialogX, m_DialogY);
            if (!d.Action)
                return;
            const std::int32_t value = d.Price;
            apply = [this, n, value] {
                clsPop->WriteIncome(n, value);
                ShowIncome();
            };
            undo = [this, n, current] { clsPop->WriteIncome(n, current); };
            change = QCoreApplication::translate("frmAnalyzeEdit", "Εισόδημα Γ%1").arg(n);
            from = current;
            to = value;
            break;
        }
        case 4: {
            // The per-area percentage can be edited only under the third seasonal way, and only
            // for a neighbourhood that has a slot in areaPercent.
            if (clsPop->season.option != 2)
                return;
            const auto j = static_cast<std::size_t>(n - 1);
            if (j >= clsPop->season.areaPercent.size())
                return;
            auto& d = Form::Get<frmGetPlithismoPerc>();
            d.m_Area = n;
            d.Population = clsPop->season.areaPercent[j];
            OpenDialog(d, Window()->pos(), m_DialogX, m_DialogY);
            if (!d.Action)
                return;
            const double previous = clsPop->season.areaPercent[j];
            const double value = d.Population;
            apply = [this, j, value] {
                clsPop->season.areaPercent[j] = value;
                ShowPopulation();
            };
            undo = [this, j, previous] { clsPop->season.areaPercent[j] = previous; };
            change = QCoreApplication::translate("frmAnalyzeEdit", "Εποχικότητα Γ%1 (%)").arg(n);
            from = previous;
            to = value;
            break;
        }
        default:
            return;
        }
    } catch (const DialogNotLoaded& e) {
        ReportMessage(DialogMessage(e.error));
        return;
    } catch (const RunTimeError& e) {
        ReportMessage(DataMessage(e));
        return;
    }
    if (ApplyEdit(apply, undo))
        RecordExperiment(change, from, to);
}

// In the price analysis the cards switch to the clicked store before the dialog opens, so the
// switch stays even if the dialog is then cancelled. If the cards cannot be drawn, the store shown
// before is put back and nothing is edited.
void frmAnalyze::EditStore(int s)
{
    if (m_FormAction)
        return;
    // The price cards show the store the pupil chose, changed or not.
    if (m_Choice.type == 3 && m_cardStore != s) {
        const int before = m_cardStore;
        m_cardStore = s;
        if (!Guarded([this] { ShowStoreCards(); },
                     [this, before] {
                         m_cardStore = before;
                         ShowStoreCards();
                     }))
            return;
    }
    std::function<void()> apply;
    std::function<void()> undo;
    QString change;
    double from = 0.0;
    double to = 0.0;
    try {
        switch (m_Choice.type) {
        case 2: {
            std::int32_t current = 0;
            std::int32_t initial = 0;
            clsPop->ReadSuper(s, current, initial);
            auto& d = Form::Get<frmSuperCat>();
            d.SuperCat = current - 1;
            d.m_Area = s;
            d.m_Data = clsPop.get();
            OpenDialog(d, Window()->pos(), m_DialogX, m_DialogY);
            if (!d.Action)
                return;
            const std::int32_t value = d.SuperCat;
            // Only the three categories exist; nothing chosen changes nothing.
            if (value < 1 || value > 3)
                return;
            // The cards show the store changed last.
            apply = [this, s, value] {
                clsPop->WriteSuper(s, value);
                m_cardStore = s;
            };
            // The store shown is captured when undo is made, before apply sets it to s, so an undo
            // returns the cards to the store shown before the edit.
            undo = [this, s, current, shown = m_cardStore] {
                clsPop->WriteSuper(s, current);
                m_cardStore = shown;
            };
            change = QCoreApplication::translate("frmAnalyzeEdit", "Κατηγορία Π%1").arg(s);
            from = current;
            to = value;
            break;
        }
        case 3: {
            std::int32_t initial = 0;
            std::int32_t current = 0;
            clsPop->ReadPrice(s, initial, current);
            auto& d = Form::Get<frmPriceInput>();
            d.m_Area = s;
            d.Price = current;
            d.Initial = initial;
            OpenDialog(d, Window()->pos(), m_DialogX, m_DialogY);
            if (!d.Action)
                return;
            const std::int32_t value = d.Price;
            // The new price reaches the map through ApplyEdit's PlaceStores, which rewrites the
            // price labels.
            apply = [this, s, value] { clsPop->WritePrice(s, value); };
            undo = [this, s, current] { clsPop->WritePrice(s, current); };
            change = QCoreApplication::translate("frmAnalyzeEdit", "Τιμή Π%1").arg(s);
            from = current;
            to = value;
            break;
        }
        default:
            return;
        }
    } catch (const DialogNotLoaded& e) {
        ReportMessage(DialogMessage(e.error));
        return;
    } catch (const RunTimeError& e) {
        ReportMessage(DataMessage(e));
        return;
    }
    if (ApplyEdit(apply, undo))
        RecordExperiment(change, from, to);
}

// Writes a pupil's change and redraws the stores and circles; if that fails,
// the change is taken back and the whole map drawn again.
bool frmAnalyze::ApplyEdit(const std::function<void()>& apply, const std::function<void()>& undo)
{
    // Both closures run within this call, so holding them by reference is enough. The undo is
    // followed by a full Redraw because a failure may have left the map partly updated.
    return Guarded(
        [this, &apply] {
            apply();
            PlaceStores();
            ShowCalculation();
        },
        [this, &undo] {
            undo();
            Redraw();
        });
}
