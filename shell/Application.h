// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The application object with the program's top-level error handler: a
// run-time error that no screen traps shows its number and description,
// puts the display mode back and ends the program.
#include <QApplication>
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
