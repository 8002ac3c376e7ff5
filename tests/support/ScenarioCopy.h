// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A private, writable copy of the scenario as built, in dir, made the
// program's database for the test; returns its path.
#include "Connection.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

inline QString UseScenarioCopy(const QTemporaryDir& dir)
{
    const QString db = dir.filePath(QStringLiteral("data2000.mdb"));
    EXPECT_TRUE(QFile::copy(QStringLiteral(TELVOR2_SCENARIO_DB), db));
    QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
    SetDatabaseFile(db);
    return db;
}
