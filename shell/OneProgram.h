// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One running program per scenario file. Two runs on one file would reset
// and overwrite each other's values, and a second start's refresh of the
// working copy would replace the file under the first. So the first start
// holds a lock for as long as it runs, and a later start on the same file
// only asks the running program to bring its screen to the front and ends.
//
// The lock is an flock() on a file in the user's data folder: the kernel
// drops it when the process ends in any way (kill -9 included), so a lock
// left by a dead run never blocks the next start. The request to come to
// the front goes through a local socket in the user's runtime folder.
#include "RunLock.h"

#include <QString>

#include <functional>

enum class RunClaim {
    Claimed, // this process is the one run on the file
    AlreadyRunning, // another process of the program holds the lock
    Unguarded, // the lock file could not be made; the run goes on without it
};

// Tries to take the lock at lockPath, without waiting. On Claimed the lock
// is held until the process ends.
RunClaim ClaimRun(const QString& lockPath);

// Called by the run that holds the lock: answers later starts by calling
// show() on the event loop.
void ListenForLaterStarts(const QString& lockPath, std::function<void()> show);

// Called by a later start: asks the running program to show itself and
// waits up to timeoutMs for its answer. False when it did not answer.
bool AskRunningProgramToShow(const QString& lockPath, int timeoutMs);

// What a start does: take the lock, or have the running program show
// itself. A program that is ending holds the lock without answering for a
// moment; the start keeps trying, for up to timeoutMs, so it either takes
// the lock once that program is gone or gets an answer.
enum class StartDecision {
    Run, // this process holds the lock (or runs without one)
    Shown, // the running program came to the front; this start ends
    NoAnswer, // another process holds the lock and did not answer
};
StartDecision ClaimOrShowRunning(const QString& lockPath, int timeoutMs);

// Brings the program's windows to the front, in their order, and gives the
// keyboard to the topmost (a modal dialog or message box when one is open).
void ShowProgramWindows();
