// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What every telvor2-scenario command prints: its lines on standard output,
// and on standard error a usage error (exit status 2) or a failed
// calculation (exit status 1).
#include <QString>

class RunTimeError;

constexpr int kUsageError = 2;
constexpr int kFailed = 1;

void Out(const QString& text);
// Prints the message and a pointer to --help; returns kUsageError.
int UsageError(const QString& text);
// Prints the error's number and description; returns kFailed.
int Failure(const RunTimeError& e);
