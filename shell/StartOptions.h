// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What one run of telvor2 was asked for: the command line, then the
// settings files. The settings are INI files named telvor2/telvor2.conf:
// the machine-wide one in $XDG_CONFIG_DIRS (/etc/xdg/telvor2/telvor2.conf),
// which a teacher sets for every user of a machine, and the user's own in
// $XDG_CONFIG_HOME (~/.config/telvor2/), whose keys win.
//
//   Scenario=/path/to/town.mdb   the scenario the working copies are made from
//   SwitchDisplay=false          never switch the display to 800x600
//   Scale=fit                    draw the program larger: fit, 1, 1.5, 2 ...
//   Language=en                  the program's language (see Translation.h)
#include <QString>
#include <QStringList>

struct StartOptions {
    // --scenario FILE: this file is used (read and written) for this run.
    QString scenarioFile;
    // The Scenario setting: the source of the per-user working copy in
    // place of the shipped scenario. Empty: the shipped one.
    QString scenarioSource;
    // --keep-display, or SwitchDisplay=false in the settings.
    bool keepDisplay = false;
    // --scale, or Scale= in the settings: "fit", or a factor from 1 to 4
    // ("1", "1.5", "2"); empty when neither gives one (drawn as today).
    QString scale;
    // --lang el|en: the language of this run; empty when not given (the
    // Language setting or the desktop decides, see Translation.h).
    QString language;
    // --help was given: usage is printed and the program ends.
    bool helpRequested = false;
    // Every argument that is not one of the options above, in order: the
    // toolbar's third program is started with these.
    QStringList passOn;
    // A missing or wrong option value; each one line, in the language of the
    // run when the options are read after it was applied.
    QStringList errors;
};

// Whether value ("fit", "1.5" ...) is a scale the program can draw at.
bool ScaleOptionIsValid(const QString& value);

// The usage text printed for --help (and after an error).
QString StartOptionsUsage();

// Parses the program's arguments (arguments[0] is the program) and reads
// the settings. Never exits the process.
StartOptions ParseStartOptions(const QStringList& arguments);

// The arguments that are not the program's own options, in order (what
// the toolbar's third program is started with). Reads no settings.
QStringList ArgumentsToPassOn(const QStringList& arguments);

// Chooses the language of the run (--lang, the Language setting, the
// desktop's) and switches the program to it; needs the application object.
// Returns the language now in use.
QString UseLanguageOfRun(const StartOptions& options);

// The options of the current run; default-constructed until set.
const StartOptions& CurrentStartOptions();
void SetStartOptions(const StartOptions& options);
