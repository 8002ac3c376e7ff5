// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A fresh copy of the built scenario database per test, set up as the
// program folder, with a second, independent connection for arranging data
// and for looking at what the program wrote.
#include "AnalysisData.h"
#include "Connection.h"
#include "RunTimeError.h"
#include "dataEnv.h"
#include "mdlGeneral.h"

#include <QFile>
#include <QStringList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>

#include <functional>

class ScenarioFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ResetSharedDataEnv();
        ResetGeneralState();
        SetDatabaseFile({});
        m_file = m_dir.path() + QStringLiteral("/data2000.mdb");
        ASSERT_TRUE(QFile::copy(QStringLiteral(TELVOR2_SCENARIO_DB), m_file));
        QFile::setPermissions(m_file, QFile::ReadOwner | QFile::WriteOwner);
        g_AppPath = m_dir.path() + QLatin1Char('/');
    }

    void TearDown() override
    {
        g_GetColor = nullptr;
        ResetSharedDataEnv();
        if (m_other.isValid()) {
            m_other.close();
            m_other = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("fixture-other"));
        }
    }

    // The independent connection ("another program" writing the file).
    QSqlDatabase& Other()
    {
        if (!m_other.isValid()) {
            m_other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture-other"));
            m_other.setDatabaseName(m_file);
            // Short, so a lock the data layer left behind fails a test at once.
            m_other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=200"));
            EXPECT_TRUE(m_other.open());
        }
        return m_other;
    }

    void Exec(const QString& sql)
    {
        QSqlQuery q(Other());
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    }

    QVariant Value(const QString& sql)
    {
        QSqlQuery q(Other());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        const QVariant v = q.next() ? q.value(0) : QVariant();
        q.finish();
        return v;
    }

    // A copy of the fresh database at path, changed by the statements.
    void CopyWith(const QString& path, const QStringList& statements)
    {
        ASSERT_TRUE(QFile::copy(m_file, path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture-copy"));
            db.setDatabaseName(path);
            ASSERT_TRUE(db.open());
            for (const QString& sql : statements) {
                QSqlQuery q(db);
                EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fixture-copy"));
    }

    QTemporaryDir m_dir;
    QString m_file;
    QSqlDatabase m_other;
};

// Runs f and returns the run-time error it raises; fails the test when it
// raises none.
inline RunTimeError ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const RunTimeError& e) {
        return e;
    }
    ADD_FAILURE() << "no run-time error raised";
    return RunTimeError(0, QString());
}

inline std::string Text(const RunTimeError& e)
{
    return e.Description().toStdString();
}
