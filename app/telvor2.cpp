// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "Connection.h"
#include "DisplayScale.h"
#include "Form.h"
#include "ImageFile.h"
#include "Platform.h"
#include "ProgramFlow.h"
#include "RunTimeError.h"
#include "StartOptions.h"
#include "OneProgram.h"
#include "mdlMAIN.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <cstdio>
#include <optional>

int main(int argc, char** argv)
{
    // --help and a wrong option need no display: they are answered before
    // the application connects to one (without a display it could not
    // start), in the language the run would have, the error messages too.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const StartOptions given = ParseStartOptions(arguments); given.helpRequested || !given.errors.isEmpty()) {
        const QCoreApplication core(argc, argv);
        UseLanguageOfRun(given);
        const StartOptions said = ParseStartOptions(arguments);
        for (const QString& e : said.errors)
            std::fprintf(stderr, "telvor2: %s\n", qPrintable(e));
        std::fputs(qPrintable(StartOptionsUsage()), said.errors.isEmpty() ? stdout : stderr);
        return said.errors.isEmpty() ? 0 : 2;
    }
    // A larger drawing (--scale, Scale=) is Qt's scale factor, which has to
    // be set before the application connects to the display.
    auto driverLoaded = LoadDatabaseDriverAhead();
    PreferX11InWaylandSession();
    ApplyDisplayScale(argc, argv);
    // No usable display ends the start with one line saying what is missing.
    std::optional<MissingDisplayWatch> displayWatch(std::in_place, arguments);
    TelvorApplication app(argc, argv);
    displayWatch.reset();
    // The threads that load ahead are done before the application goes,
    // whichever way the program ends.
    const auto aheadDone = qScopeGuard([&driverLoaded] {
        driverLoaded.wait();
        EndReadingAhead();
    });
    ForgetPlatformChoice();
    const StartOptions options = ParseStartOptions(QCoreApplication::arguments());
    // The language is chosen before the first text is made.
    UseLanguageOfRun(options);
    SetStartOptions(options);
    // One run per scenario file: a second start brings the running
    // program's screen to the front and ends, before it switches the
    // display or touches the file.
    if (const std::optional<int> end = StartOrHandOver(RunLockPathForRun(), 10000))
        return *end;
    InstallProgramHooks();
    try {
        Main();
    } catch (const RunTimeError& e) {
        HandleFatalError(e);
        DestroyAllWindows();
        return 1;
    }
    const int rc = app.exec();
    RestoreDisplayIfChanged();
    DestroyAllWindows();
    // Windows unloaded in the last handler are still waiting to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return rc;
}
