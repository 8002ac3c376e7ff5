// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Message boxes of the program. Every box is titled "telvor2", is modal, and
// lives on the heap: a screen that is unloaded while its box is open takes
// the box down with it instead of freeing it twice. While a box is open over
// a screen, that screen does not treat the box taking the focus as the pupil
// leaving it, so pop-ups that close on focus loss stay put under their own
// message.
#include <QMessageBox>
#include <QString>

class QWidget;

// Shows text with the given icon and buttons over parent's window (none:
// centred on the screen); returns the button pressed, or
// QMessageBox::NoButton when the box went away without an answer. labels
// name buttons in the program's language where Qt's own word would not do.
QMessageBox::StandardButton MsgBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                   QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                   const QList<QPair<QMessageBox::StandardButton, QString>>& labels = {});
