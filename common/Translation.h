// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Choosing the language of a run and switching the program to it. The
// program's texts are written in Greek; another language comes from its
// compiled translation, translations/telvor2_<code>.qm in the program
// folder. The choice, strongest first: the command line (--lang), the
// Language= setting of telvor2.conf (the user's, then the machine's), then
// the desktop's language (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG). A
// language the program does not speak counts as none: Greek.
#include <QLocale>
#include <QProcessEnvironment>
#include <QString>

// The language of the desktop as the environment names it: the first entry
// of LANGUAGE the program speaks, else the language of the first of LC_ALL,
// LC_MESSAGES, LANG that is set; empty when none of them is one of ours.
QString LanguageFromEnvironment(const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment());

// The Language= setting of telvor2/telvor2.conf in the configuration
// folders (the user's wins over the machine's); empty when no file sets one
// the program speaks.
QString LanguageSetting();

// The language for a run: option (from --lang, already checked), else
// setting, else the desktop's, else Greek.
QString ChooseLanguage(const QString& option, const QString& setting, const QString& desktop);

// The number and date format of a language: Greek (2.600) or English (2,600),
// whatever the system's locale is.
QLocale LocaleOf(const QString& code);

// Where the compiled translations are for a program in executableFolder:
// share/telvor2/translations beside bin when installed, else the build's
// program folder.
QString TranslationsFolderFor(const QString& executableFolder);

// Makes code the language of this run: UiLanguage(), the default QLocale
// and the installed translator. A translation that cannot be loaded leaves
// the program in Greek (and says so on stderr); returns whether the
// requested language is the one now in use.
bool ApplyLanguage(const QString& code, const QString& translationsFolder);

// source (of context) in language, whatever the language of the run is:
// the source itself for Greek, its translation from the translations folder
// last given to ApplyLanguage otherwise (the source where there is none).
// For texts that must be recognised in every language, such as the sheet
// names of a workbook a teacher brings back.
QString TranslateIn(const QString& language, const char* context, const char* source);

// The languages for --help: "el (Ελληνικά), en (English)".
QString LanguageList();
