// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The application object with the program's top-level error handler: a
// run-time error that no screen traps shows its number and description,
// puts the display mode back and ends the program.
#include <QApplication>
#include <QProcessEnvironment>
#include <QStringList>
#include <functional>

class RunTimeError;

class TelvorApplication : public QApplication {
public:
    TelvorApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows the error in a message box titled "telvor2" (number, space,
// description), restores the display and ends the event loop with code 1.
void HandleFatalError(const RunTimeError& e);

// The program's own ways to end: the event loop ends with code 0 once no
// screen is left, and on the termination signals below.
void InstallProgramHooks();

// SIGTERM, SIGINT and SIGHUP end the program through UnloadAllForms, so the
// display is restored on those too.
void InstallTerminationSignals();

// Without a display it can use, Qt ends the program with an abort, a core
// dump and an English text about its plug-ins. While a MissingDisplayWatch
// lives (around the making of the application object) Qt's messages are
// held back; a fatal one ends the program with one line on standard error,
// in the run's language, naming what is missing, and exit code 1. When the
// watch ends, the messages held back are passed on as they came.
class MissingDisplayWatch {
public:
    // arguments: the command line, for the platform and language it names.
    explicit MissingDisplayWatch(const QStringList& arguments);
    ~MissingDisplayWatch();
    MissingDisplayWatch(const MissingDisplayWatch&) = delete;
    MissingDisplayWatch& operator=(const MissingDisplayWatch&) = delete;
};

// The line MissingDisplayWatch writes, without "telvor2: ": each display
// Qt was to try for a program started with arguments in env, and why it
// cannot be used. translate gives a text's translation (context
// "MissingDisplay"); by default the Greek text itself.
QString MissingDisplayText(const QStringList& arguments, const QProcessEnvironment& env,
                           const std::function<QString(const char*)>& translate = {});
