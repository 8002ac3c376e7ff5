// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The language the program speaks in this run. Greek ("el") is the
// program's own language: its texts are written in Greek, and every
// translation, picture or help page of another language falls back to the
// Greek one where it has none. The start-up code decides the language once,
// before the first window, and sets it here; everything else only reads it.
#include <QString>
#include <QStringList>

// The language's code ("el", "en"); "el" until SetUiLanguage is called.
QString UiLanguage();
// Sets the language for the rest of the run; a code the program does not
// speak (not in Languages()) leaves Greek.
void SetUiLanguage(const QString& code);
// The languages the program speaks, Greek first.
QStringList Languages();
