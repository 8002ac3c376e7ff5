// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Environment variables a test changes, put back as they were (set to their
// old value, or unset) by Restore() or when the object ends.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <vector>

class SavedEnvironment {
public:
    SavedEnvironment() = default;
    SavedEnvironment(const SavedEnvironment&) = delete;
    SavedEnvironment& operator=(const SavedEnvironment&) = delete;
    ~SavedEnvironment() { Restore(); }

    // Remembers the variable as it is now, before the test changes it.
    void Keep(const char* name) { m_saved.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)}); }

    void Restore()
    {
        for (auto e = m_saved.rbegin(); e != m_saved.rend(); ++e)
            e->wasSet ? qputenv(e->name, e->value) : qunsetenv(e->name);
        m_saved.clear();
    }

private:
    struct Saved {
        const char* name;
        bool wasSet;
        QByteArray value;
    };
    std::vector<Saved> m_saved;
};

// The pupil's folders come from the environment: HOME, XDG_DATA_HOME,
// XDG_CONFIG_HOME and TMPDIR point into folder (home/ and tmp/, made here),
// kept in saved first. Returns the home folder.
inline QString UsePupilFolders(SavedEnvironment& saved, const QString& folder)
{
    const QString home = folder + QStringLiteral("/home");
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "TMPDIR"})
        saved.Keep(name);
    QDir().mkpath(home);
    QDir().mkpath(folder + QStringLiteral("/tmp"));
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    qputenv("TMPDIR", QFile::encodeName(folder + QStringLiteral("/tmp")));
    return home;
}
