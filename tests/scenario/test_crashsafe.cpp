// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The scenario database survives the program being killed in the middle of
// its writes: a writer using the program's own write path is killed with
// SIGKILL at random moments; after each kill the file passes SQLite's
// integrity check and its initial values are those shipped.
#include "ScenarioFixture.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <gtest/gtest.h>
#include <random>

namespace {
// Every column the program must never write, table by table.
QStringList InitialValues(const QString& file, QString* integrity)
{
    QStringList out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(file);
        if (!db.open())
            return {QStringLiteral("cannot open: ") + db.lastError().text()};
        QSqlQuery q(db);
        if (integrity) {
            q.exec(QStringLiteral("PRAGMA integrity_check"));
            *integrity = q.next() ? q.value(0).toString() : q.lastError().text();
        }
        for (const char* sql : {"SELECT Code, population1, income1 FROM tbl_Neighborhood ORDER BY Code",
                                "SELECT code, categ1, price1, x, y FROM tbl_Super ORDER BY code",
                                "SELECT * FROM tbl_SuperCategories ORDER BY Supercode, categcode"}) {
            q.exec(QString::fromLatin1(sql));
            while (q.next()) {
                QStringList row;
                for (int c = 0; c < q.record().count(); ++c)
                    row << q.value(c).toString();
                out << row.join(QLatin1Char(','));
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return out;
}
}

TEST_F(ScenarioFixture, KilledWriterNeverLeavesTheDatabaseDamaged)
{
    const QStringList shipped = InitialValues(m_file, nullptr);
    ASSERT_GT(shipped.size(), 10);
    std::mt19937 rng(20261216);
    int killedWhileWriting = 0;
    for (int run = 0; run < 100; ++run) {
        QProcess writer;
        writer.start(QStringLiteral(TELVOR2_CRASH_WRITER), {m_file, QString::number(run)});
        ASSERT_TRUE(writer.waitForStarted(5000));
        ASSERT_TRUE(writer.waitForReadyRead(20000))
            << "run " << run << ": " << writer.readAllStandardError().toStdString();
        QThread::usleep(rng() % 20000);
        if (writer.state() == QProcess::Running)
            ++killedWhileWriting;
        writer.kill(); // SIGKILL: no chance to finish anything
        ASSERT_TRUE(writer.waitForFinished(5000));
        QString integrity;
        const QStringList now = InitialValues(m_file, &integrity);
        ASSERT_EQ(integrity, QStringLiteral("ok")) << "run " << run;
        ASSERT_EQ(now, shipped) << "run " << run;
    }
    EXPECT_EQ(killedWhileWriting, 100);
}
