// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ToolOutput.h"

#include "RunTimeError.h"

#include <cstdio>
#include <QCoreApplication>

void Out(const QString& text)
{
    // The newline is added before conversion, so each call writes one whole line in the local
    // 8-bit encoding.
    std::fputs(qPrintable(text + QLatin1Char('\n')), stdout);
}

int UsageError(const QString& text)
{
    // Prefixed with the tool's name; the translated tail begins with its own newline, so the
    // pointer to --help sits on a separate line.
    std::fputs(qPrintable(QStringLiteral("telvor2-scenario: ") + text
                          + QCoreApplication::translate("ToolOutput", "\nΔείτε: telvor2-scenario --help\n")),
               stderr);
    return kUsageError;
}

int Failure(const RunTimeError& e)
{
    // Both the error's number and its description are shown, and the exit code is 1.
    std::fputs(qPrintable(QCoreApplication::translate("ToolOutput", "telvor2-scenario: σφάλμα %1: %2\n")
                              .arg(e.Number())
                              .arg(e.Description())),
               stderr);
    return kFailed;
}
