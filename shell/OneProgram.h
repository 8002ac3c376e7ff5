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
#include <optional>

enum class RunClaim {
    Claimed, // this process is the one run on the file
    AlreadyRunning, // another process of the program holds the lock
    Unguarded, // the lock file could not be made; the run goes on without it
};

// Tries to take the lock at lockPath, without waiting. On Claimed the lock
// is held until the process ends. On Unguarded, why (when given) says in
// the program's language what kept the lock file from being made.
RunClaim ClaimRun(const QString& lockPath, QString* why = nullptr);

// The local socket through which later starts reach the run holding
// lockPath. It lies in the user's runtime folder (XDG_RUNTIME_DIR) when
// that is a private folder of this user's; otherwise in a folder of the
// user's own in the temporary folder, made private here and checked to be
// this user's. problem is empty when the socket can be used there, and
// otherwise says (in the program's language) why not: a folder of another
// user's, a path too long for a local socket, something else lying at the
// socket's name.
struct LaterStartSocket {
    QString path;
    QString problem;
};
LaterStartSocket SocketForLaterStarts(const QString& lockPath);

// Called by the run that holds the lock: answers later starts by calling
// show() on the event loop. A connection has a second to say its line and
// a few are served at a time, so idle connections cannot pile up. Returns
// why later starts cannot be answered, or an empty text when they can.
QString ListenForLaterStarts(const QString& lockPath, std::function<void()> show);

// Called by a later start: asks the running program to show itself and
// waits up to timeoutMs for its answer. False when it did not answer;
// never waits longer, whatever the running program does.
bool AskRunningProgramToShow(const QString& lockPath, int timeoutMs);

// What a start does: take the lock, or have the running program show
// itself. A program that is ending holds the lock without answering for a
// moment; the start keeps trying, for up to timeoutMs, so it either takes
// the lock once that program is gone or gets an answer.
enum class StartDecision {
    Run, // this process holds the lock
    Shown, // the running program came to the front; this start ends
    NoAnswer, // another process holds the lock and did not answer
    Unreachable, // another process holds the lock; its socket cannot be used (why)
    Unguarded, // no lock could be taken (why) and no running program answered
};
StartDecision ClaimOrShowRunning(const QString& lockPath, int timeoutMs, QString* why = nullptr);

// The start of the program: ClaimOrShowRunning, and what follows from its
// decision. A start that ends says why on standard error; a run without
// the lock asks the pupil first, in a message box, whether to go on
// without it. Returns the exit code when this start is to end, or nothing
// when the program runs (and then answers later starts).
std::optional<int> StartOrHandOver(const QString& lockPath, int timeoutMs);

// Brings the program's windows to the front, in their order, and gives the
// keyboard to the topmost (a modal dialog or message box when one is open).
void ShowProgramWindows();
// The same without the backdrop, for when the desktop has just activated
// it and so raised it itself.
void ShowProgramWindowsOverBackdrop();
