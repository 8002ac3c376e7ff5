// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The lock a running program holds on its scenario file, seen from below
// the screens: where it lies, and whether a running program holds it. The
// program takes it at start-up (shell/OneProgram) and keeps it until it
// ends; the teacher's tool takes it too while it replaces a scenario, so a
// program cannot start on a file that is being replaced, and a file a
// program has open is never replaced under it.
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The lock file of a run on scenarioFile (an absolute path). The working
// copy in the user's data folder has the fixed name telvor2.lock there
// (one program per user); any other file (--scenario FILE, a build's
// program folder) one named after its path, so runs on different files
// may run side by side.
QString RunLockPath(const QString& dataFolder, const QString& scenarioFile, bool workingCopy);

// The locks a program running on scenarioFile may hold: the one named after
// its path, and the working copy's when scenarioFile is the user's working
// copy in dataFolder.
QStringList RunLocksOf(const QString& dataFolder, const QString& scenarioFile);

// Takes the locks without waiting and holds them while it lives. Held()
// is false when another process holds one of them; Holder() then gives
// that process's id where the system tells it. A lock file that cannot be
// made (no data folder) guards nothing and does not stop the holder.
class RunLockHold {
public:
    explicit RunLockHold(const QStringList& lockPaths);
    ~RunLockHold();
    RunLockHold(const RunLockHold&) = delete;
    RunLockHold& operator=(const RunLockHold&) = delete;

    bool Held() const { return m_held; }
    std::optional<long> Holder() const { return m_holder; }

private:
    bool m_held = true;
    std::optional<long> m_holder;
    std::vector<int> m_fds;
};
