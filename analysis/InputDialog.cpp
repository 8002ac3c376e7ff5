// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InputDialog.h"
#include "Accessible.h"
#include "Button.h"
#include "Rounding.h"
#include "RunTimeError.h"
#include "Skin.h"
#include "Strings.h"
#include "mdlForms.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QCoreApplication>
#include <cmath>

// Reads and checks what the pupil types into the analysis screen's small input dialogs, and runs
// the lifecycle those dialogs share. ParseTypedNumber trims blanks and accepts only a finite
// number in the user's format. ParseWholeNumber rounds that number to 32 bits or returns a Greek
// refusal. Form_Load builds the header, the message line, the three buttons and the subclass's
// input, then calls SaveValue before ShowValue so that Cancel can restore the value the caller
// set. OK closes only when TakeValue succeeds; Cancel and closing from outside restore the saved
// value and leave Action false.
std::optional<double> ParseTypedNumber(const QString& text, const QLocale& locale)
{
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

WholeNumber ParseWholeNumber(const QString& text, const QLocale& locale)
{
    const std::optional<double> number = ParseTypedNumber(text, locale);
    if (!number)
        return {std::nullopt, QCoreApplication::translate("InputDialog", "Γράψτε έναν αριθμό, π.χ. 1500.")};
    try {
        // A number outside 32 bits makes RoundToLong throw RunTimeError; the catch turns this into
        // the "too big" refusal instead of letting the error escape.
        return {RoundToLong(*number), {}};
    } catch (const RunTimeError&) {
        return {std::nullopt, QCoreApplication::translate("InputDialog", "Ο αριθμός είναι πολύ μεγάλος.")};
    }
}

QString SeasonPercentRefusal(double percent)
{
    // Exactly -100 is taken, leaving no demand; -100.5 is refused. There is no upper limit here.
    if (percent < LowestSeasonPercent)
        return QCoreApplication::translate("InputDialog", "Η ζήτηση μειώνεται το πολύ κατά 100%.");
    return {};
}

InputDialog::InputDialog(QString name, QString picture) : Form(std::move(name)), m_picture(std::move(picture)) {}

void InputDialog::Form_Load()
{
    FormWindow* w = Window();
    SetPicture(m_picture);
    w->setFixedSize(Picture().size());

    lblHeader = new QLabel(w);
    // The width comes from the window, so setFixedSize must run first: a 320-wide background gives
    // a 304-pixel header.
    lblHeader->setGeometry(8, 3, w->width() - 16, 18);
    QFont bold = lblHeader->font();
    bold.setBold(true);
    bold.setPointSizeF(9.75);
    lblHeader->setFont(bold);
    SetPlainColours(lblHeader, QApplication::palette().color(QPalette::HighlightedText));
    lblHeader->setAttribute(Qt::WA_TranslucentBackground);

    lblMessage = new QLabel(w);
    lblMessage->setGeometry(16, 96, 288, 20);
    lblMessage->setAlignment(Qt::AlignCenter);
    SetPlainColours(lblMessage, QColor(0xb0, 0x00, 0x20));
    QFont small = lblMessage->font();
    small.setPointSize(9);
    small.setBold(true);
    lblMessage->setFont(small);
    // A refusal is said as it appears: the focus stays in the box.
    Accessible::SetNotice(lblMessage);
    lblMessage->hide();

    const bool hand = HandCursorOnButtons();
    btnFirstPrice = NewButton(w, Face::DialogFirstPrice, {18, 138}, hand);
    btnOK = NewButton(w, Face::DialogOK, {120, 138}, hand);
    btnCancel = NewButton(w, Face::DialogCancel, {222, 138}, hand);
    // HasFirstPrice is true unless a subclass overrides it.
    btnFirstPrice->setVisible(HasFirstPrice());
    // The initial value answers the mouse only.
    btnFirstPrice->setClickOnKeys(false);

    QObject::connect(btnOK, &Button::Click, w, [this] { btnOK_Click(); });
    QObject::connect(btnCancel, &Button::Click, w, [this] { btnCancel_Click(); });
    QObject::connect(btnFirstPrice, &Button::Click, w, [this] { btnFirstPrice_Click(); });

    BuildInput(w);

    // The copy is taken before the pupil can edit anything, so RestoreValue can always return to
    // the caller's value.
    SaveValue();
    ShowValue();
    lblHeader->setText(HeaderText());
    SetTitle(lblHeader->text());
    // The box or list is named by the header, so a screen reader says what
    // the value is for.
    // A drop-down list is named by its current choice on Linux; the header
    // labels it as well, which screen readers say before the choice.
    for (QWidget* input : w->findChildren<QWidget*>()) {
        // This runs after BuildInput and after the header text is set, so the subclass's input is
        // found and named. Only drop-down lists become the header's buddy.
        if (qobject_cast<QLineEdit*>(input) || qobject_cast<QComboBox*>(input))
            input->setAccessibleName(lblHeader->text());
        if (qobject_cast<QComboBox*>(input))
            lblHeader->setBuddy(input);
    }
    // A long header (the category dialog's) gets a smaller type, down to
    // 8 points, so the store's number stays in view.
    QFont header = lblHeader->font();
    // The size drops in 0.25-point steps from 9.75 points, so there are at most 7 steps down to 8.
    // At 8 points the loop stops even if the text still overflows.
    while (header.pointSizeF() > 8.0
           && QFontMetrics(header).horizontalAdvance(lblHeader->text()) > lblHeader->width()) {
        header.setPointSizeF(header.pointSizeF() - 0.25);
    }
    lblHeader->setFont(header);

    const std::vector<QWidget*> order = TabOrder();
    // Each control is linked to the next one. A single control makes no link, and an empty list
    // leaves the focus unset.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    if (!order.empty())
        order.front()->setFocus();
}

void InputDialog::Form_Activate()
{
    KeepOnScreen(*this, 0);
}

void InputDialog::Form_QueryClose()
{
    btnCancel_Click();
}

void InputDialog::btnOK_Click()
{
    // Clicks that arrive after unloading are ignored, because TakeValue reads the input control.
    if (!IsLoaded())
        return;
    ClearMessage();
    // A failed TakeValue has already shown its message, so the dialog stays open and Action is
    // unchanged.
    if (!TakeValue())
        return;
    Action = true;
    Unload();
}

void InputDialog::btnCancel_Click()
{
    // The caller then reads its own value back alongside Action false.
    RestoreValue();
    Action = false;
    Unload();
}

void InputDialog::btnFirstPrice_Click()
{
    if (!IsLoaded())
        return;
    ClearMessage();
    ShowInitialValue();
}

void InputDialog::ShowMessage(const QString& text)
{
    Accessible::Say(lblMessage, text);
}

void InputDialog::ClearMessage()
{
    Accessible::Say(lblMessage, QString());
}

QString InputDialog::Header(int stringId, const QString& letter) const
{
    // For example, m_Area 3 with letter "Γ" gives the resource text, a space, then "Γ3".
    return LoadResString(stringId) + QLatin1Char(' ') + letter + QString::number(m_Area);
}

QLineEdit* InputDialog::NewTextBox(FormWindow* w, int maxLength, bool rightAligned)
{
    auto* box = new QLineEdit(w);
    box->setGeometry(100, 62, 150, 32);
    QFont f = box->font();
    f.setPointSizeF(13.5);
    box->setFont(f);
    // A maxLength of 0 or less keeps QLineEdit's default limit.
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    if (rightAligned)
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

QString InputDialog::PlainNumber(double value)
{
    QLocale locale;
    // Without separators, 1500.5 is written "1500.5", never "1,500.5".
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', QLocale::FloatingPointShortest);
}

void WholeNumberDialog::ShowValue()
{
    Box()->setText(QString::number(Value()));
}

bool WholeNumberDialog::TakeValue()
{
    WholeNumber n = ParseWholeNumber(Box()->text());
    if (n.value) {
        n.refusal = Refusal(*n.value);
        // A range refusal drops the value, so both kinds of refusal take the single path below,
        // whose message is never empty.
        if (!n.refusal.isEmpty())
            n.value.reset();
    }
    if (!n.value) {
        ShowMessage(n.refusal);
        Box()->setFocus();
        // The whole entry is selected so that typing replaces it.
        Box()->selectAll();
        return false;
    }
    Value() = *n.value;
    return true;
}

void WholeNumberDialog::ShowInitialValue()
{
    Box()->setText(QString::number(Initial));
}
