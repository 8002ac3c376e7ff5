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
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace Accessible {

// Registers the interfaces with Qt's accessibility; safe to call again.
void Install();

// Marks w as pressable: a screen reader's press runs press(). Skinned
// buttons and hot spots are pressable without this (the press raises their
// Click). Call it before anything reads w's accessible interface (setting
// its accessible name does), which Qt keeps once made.
void SetPressAction(QWidget* w, std::function<void()> press);

// A number as the program writes it for a Greek reader, whatever the
// system's locale: thousands grouped with a dot, a decimal comma ("3.200",
// "12,5"). Whole values get no decimals, others at most `decimals`.
QString Number(double value, int decimals = 2);

// What a table shows: the column headings, and the rows, each row's first
// cell naming it (a store, a neighbourhood, a price).
struct TableContent {
    QStringList columns;
    QList<QStringList> rows;
};

// Makes w a table to screen readers, its cells read from content() each
// time they are asked for. Call before anything reads w's accessible
// interface; TableChanged(w) after the content changed.
void SetTable(QWidget* w, std::function<TableContent()> content);
void TableChanged(QWidget* w);

}
