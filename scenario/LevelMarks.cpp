// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LevelMarks.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>

#include <atomic>
#include <cmath>
#include <limits>

// Reads every row of tbl_Levels. A missing table, or any row with a null, non-numeric, fractional
// or out-of-range value, gives nothing rather than a partial set of marks.
std::optional<std::array<std::int32_t, 4>> ReadLevelMarks(const QSqlDatabase& db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT categ, level FROM tbl_Levels")))
        return std::nullopt;
    std::array<std::int32_t, 4> found{};
    std::array<int, 4> seen{};
    while (q.next()) {
        bool okCateg = false;
        bool okLevel = false;
        const double categ = q.value(0).toDouble(&okCateg);
        const double level = q.value(1).toDouble(&okLevel);
        // categ must be a whole number from 1 to 3. !(level >= 1) also rejects NaN. Categ 2, level
        // 3000 passes; categ 2.5 or level 0 returns nothing.
        if (!okCateg || !okLevel || q.value(0).isNull() || q.value(1).isNull() || categ < 1 || categ > 3
            || categ != std::trunc(categ) || !(level >= 1) || level > std::numeric_limits<std::int32_t>::max()
            || level != std::trunc(level))
            return std::nullopt;
        const auto c = static_cast<std::size_t>(categ);
        ++seen[c];
        found[c] = static_cast<std::int32_t>(level);
    }
    // Each category must appear exactly once: a repeated category (seen 2) or an absent one (seen
    // 0) gives nothing. Index 0 stays 0.
    if (seen[1] == 1 && seen[2] == 1 && seen[3] == 1)
        return found;
    return std::nullopt;
}

std::optional<std::array<std::int32_t, 4>> ReadLevelMarks(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    // Each call registers its own connection name, so it never takes over a connection another
    // call has registered.
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("telvor2-levels-%1").arg(++counter);
    std::optional<std::array<std::int32_t, 4>> marks;
    {
        QUrl uri = QUrl::fromLocalFile(info.absoluteFilePath());
        // mode=ro opens the file only for reading and never creates it.
        uri.setQuery(QStringLiteral("mode=ro"));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(uri.toString(QUrl::FullyEncoded));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            marks = ReadLevelMarks(db);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return marks;
}
