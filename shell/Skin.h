// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The screens' skinned controls made from the built-in design data: button
// faces, masks and the hand cursor (compiled in as resources), and the
// white caption label of every screen.
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>

class Button;
class QLabel;
class QWidget;

// The look of the light surfaces below the title band, where the results
// and the windows that explain them write their figures.
namespace skin {
// Texts, lines, the curve and the chosen store: the title band's dark blue.
constexpr QColor Ink(0x1d, 0x35, 0x57);
// Behind the bars and the curve: light yellow.
constexpr QColor ChartBackdrop(251, 255, 138);
// The curve's grid.
constexpr QColor GridLine(0xc8, 0xd6, 0xe6);
// The program's type, which has Greek, at `points`.
QFont Font(double points, bool bold = false);
}

// The faces of the buttons the shell and map screens carry.
enum class Face {
    Close, // 16x16 red square with a cross
    Help, // 16x16 question mark
    Info, // 16x16 "i"
    Analyse, // 180x45 "Ανάλυση"
    CreateMap, // 180x45 "Δημιουργία χάρτη"
    Back, // 180x45 "Επιστροφή"
    ChoicePopulation, // 205x30 "Πληθυσμός" (action chooser)
    ChoiceIncome, // 205x30 "Εισόδημα"
    ChoiceCategory, // 205x30 "Κατηγορία Πολυκαταστήματος"
    ChoicePrice, // 205x30 "Τιμή Προϊόντος"
    ChoiceSeason, // 205x30 "Εποχικότητα"
    AnswerPopulation, // 205x30 "Καταναλωτές" (question dialog)
    AnswerIncome, // 205x30 "Εισόδημα"
    DialogFirstPrice, // 80x30 "Αρχική Τιμή" (input dialogs)
    DialogOK, // 80x30 "Καταχώρηση"
    DialogCancel, // 80x30 "Ακύρωση"
    Worksheet, // 80x30 "Εκτύπωση / PDF" (results screen)
    MyWork, // 80x30 "Οι εργασίες μου"
    Print, // 80x30 "Εκτύπωση" (worksheet dialog)
    SavePdf, // 80x30 "Αποθήκευση PDF"
};

// A button with the face, pressed face and mask of its kind at pos; the
// hand cursor unless handCursor is false. It clicks by keys as well
// (Button::setClickOnKeys), so a screen connects its Click alone.
Button* NewButton(QWidget* parent, Face face, QPoint pos, bool handCursor = true);

// Plain colours through the widget's palette: the text colour (when valid)
// and a flat background (when valid; otherwise nothing is painted behind
// the text). What a style sheet of "color: ...; background: ..." gives a
// label or a line, without a style sheet: each widget with one gets a style
// of its own, which is slow to make and to polish on every opening.
void SetPlainColours(QWidget* w, const QColor& text, const QColor& background = QColor());

// The white bold caption along the top of a screen, transparent.
QLabel* NewCaption(QWidget* parent, int width, QPoint pos = {8, 3});
