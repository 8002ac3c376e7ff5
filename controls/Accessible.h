// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What screen readers see of the program's own controls. Skinned buttons,
// hot spots and the toolbar's pictures are plain widgets to Qt; here they
// become push buttons whose "press" action does what a click does, so a
// screen reader names them as buttons and can press them.
//
// Every control takes its name from QWidget::accessibleName (set by the
// screens, in Greek, with the current value where there is one).
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QLabel;
class QWidget;

namespace Accessible {

// Registers the interfaces with Qt's accessibility; safe to call again.
void Install();

// Marks w as pressable: a screen reader's press runs press(). Skinned
// buttons and hot spots are pressable without this (the press raises their
// Click). Call it before anything reads w's accessible interface (setting
// its accessible name does), which Qt keeps once made.
void SetPressAction(QWidget* w, std::function<void()> press);

// Marks b, a checkable button of a choice of one, as the option it is: a
// radio button to screen readers, checked when chosen. Call it before
// anything reads b's accessible interface.
void SetOption(QAbstractButton* b);

// A number as the program writes it for a Greek reader, whatever the
// system's locale: thousands grouped with a dot, a decimal comma ("3.200",
// "12,5"). Whole values get no decimals, others at most `decimals`.
QString Number(double value, int decimals = 2);

// What a table shows: the column headings, and the rows, each row's first
// cell naming it (a store, a neighbourhood, a price). With rowNames given,
// they name the rows instead and every cell of a row is a figure (a chart:
// a row per series, a column per category).
struct TableContent {
    QStringList columns;
    QList<QStringList> rows;
    QStringList rowNames;
};

// Makes w a table to screen readers, its cells read from content() each
// time they are asked for. Call before anything reads w's accessible
// interface; TableChanged(w) after the content changed.
void SetTable(QWidget* w, std::function<TableContent()> content);
void TableChanged(QWidget* w);

// Lets the keyboard into a table made with SetTable: w takes the focus
// (Tab reaches it), the arrow keys, Home and End move from cell to cell, and
// a screen reader hears each cell it lands on with its row's and column's
// headings. Whoever sees the screen sees it as before, with the focus ring
// round the whole table.
void MakeTableNavigable(QWidget* w);

// The cell the keys stand on in such a table, (row, column).
QPoint CurrentCell(const QWidget* w);

// Makes label a notice to screen readers: Say() puts text on it and has it
// spoken at once, as a refusal or a failure should be, even though the
// focus stays where it is.
void SetNotice(QLabel* label);
void Say(QLabel* label, const QString& text);

}
