// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pattern the five small input dialogs of the analysis screen share: the
// caller sets m_Area and the value member, loads the dialog, places it at the
// mouse press (in twips), shows it modally and afterwards reads Action and,
// when Action is true, the value member. The dialogs write nothing to the
// scenario themselves.
//
// Layout (320 x 180 background): a header in the title band, the input in the
// middle card, and three 80 x 30 buttons along the bottom: btnFirstPrice
// (shows the scenario's initial value), btnOK, btnCancel. Enter pressed on, or
// Space released on, btnOK or btnCancel acts as a click; btnFirstPrice answers
// the mouse only; nothing acts on the input itself, so Enter in a text box does
// nothing.
//
// An entry that is not a number, that does not fit, or that the value cannot
// be (a negative population or income, a price of 0 or less, a seasonal
// change below -100 %) is not taken: OK then shows a short Greek message in
// lblMessage under the input and the dialog stays open with the entry
// selected.
#include "Form.h"

#include <QLocale>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class Button;
class QLabel;
class QLineEdit;

// A number typed by the pupil in the user's number format (blanks around it
// and a leading sign allowed); nullopt when the text is not a finite number.
std::optional<double> ParseTypedNumber(const QString& text, const QLocale& locale = QLocale());
// The same, rounded to a whole number (halves to even) that fits 32 bits.
// The reason for a refusal is the Greek message to show.
struct WholeNumber {
    std::optional<std::int32_t> value;
    QString refusal;
};
WholeNumber ParseWholeNumber(const QString& text, const QLocale& locale = QLocale());

// A seasonal change of -100 % leaves no demand at all; below it there would
// be fewer consumers than nobody. Why a typed change is refused, as the Greek
// message to show; empty when it is taken.
constexpr double LowestSeasonPercent = -100.0;
QString SeasonPercentRefusal(double percent);

class InputDialog : public Form {
public:
    // Neighbourhood (1 to 7) or store (1 to 5) concerned.
    std::int32_t m_Area = 0;
    // True when the dialog was closed with OK, false when cancelled.
    bool Action = false;

    QPointer<QLabel> lblHeader;
    QPointer<Button> btnFirstPrice;
    QPointer<Button> btnOK;
    QPointer<Button> btnCancel;
    // The reason an entry was not taken; empty otherwise.
    QPointer<QLabel> lblMessage;

    void btnOK_Click();
    void btnCancel_Click();
    void btnFirstPrice_Click();

protected:
    InputDialog(QString name, QString picture);

    void Form_Load() override;
    void Form_Activate() override;
    // Closed from outside (window manager): a cancel.
    void Form_QueryClose() override;

    // Builds the input control on the window.
    virtual void BuildInput(FormWindow* w) = 0;
    virtual QString HeaderText() const = 0;
    // Keeps a copy of the value member, puts it back, shows it in the input.
    virtual void SaveValue() = 0;
    virtual void RestoreValue() = 0;
    virtual void ShowValue() = 0;
    // Takes the entry into the value member; false (with the message shown)
    // when the entry cannot be taken.
    virtual bool TakeValue() = 0;
    // Shows the scenario's initial value in the input.
    virtual void ShowInitialValue() = 0;
    // The focus order; its first control has the focus when the dialog opens.
    virtual std::vector<QWidget*> TabOrder() const = 0;
    virtual bool HasFirstPrice() const { return true; }
    virtual bool HandCursorOnButtons() const { return false; }

    void ShowMessage(const QString& text);
    void ClearMessage();
    // The header text "<string id> <letter><m_Area>".
    QString Header(int stringId, const QString& letter) const;

    // A 13.5-point text box at the middle of the input card.
    QLineEdit* NewTextBox(FormWindow* w, int maxLength, bool rightAligned);
    // The number written plainly (no group separators) in the user's format.
    static QString PlainNumber(double value);

private:
    QString m_picture;
};

// The three dialogs that take a whole number (population, income, price).
class WholeNumberDialog : public InputDialog {
public:
    // The scenario's initial value for m_Area, which the caller has just
    // read with the current one; Αρχική Τιμή shows it.
    std::int32_t Initial = 0;

protected:
    WholeNumberDialog(QString name, QString picture) : InputDialog(std::move(name), std::move(picture)) {}

    virtual std::int32_t& Value() = 0;
    virtual QLineEdit* Box() const = 0;
    // Why a whole number the value cannot be is refused; empty when taken.
    virtual QString Refusal(std::int32_t value) const = 0;

    void SaveValue() override { m_saved = Value(); }
    void RestoreValue() override { Value() = m_saved; }
    void ShowValue() override;
    bool TakeValue() override;
    void ShowInitialValue() override;

private:
    std::int32_t m_saved = 0;
};
