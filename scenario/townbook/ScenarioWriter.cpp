// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScenarioWriter.h"

#include "ScenarioCheck.h"
#include "TownWorkbook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <limits>
#include <optional>
#include <set>

#include <fcntl.h>
#include <unistd.h>

namespace {
// The names SQLite gives a database's companion files: the database path plus one of these
// suffixes.
const char* const kSideFiles[] = {"-wal", "-shm", "-journal"};

// SQLite finds a file's write-ahead log and rollback journal by name, not
// by the file they belong to: left beside the target, the old file's log
// would be read over the new file once it takes the name (and written into
// it for good at the next checkpoint), and a hot journal of the old file
// would be "rolled back" into the new one. So before the rename, SQLite
// itself folds the log into the old file and rolls back an unfinished
// transaction, and the target is left a single file, as whole as before. Whatever is left beside a target
// that does not exist belongs to no file and goes. Empty when done, else
// the problem.
QString SettleTarget(const QString& target)
{
    // Only an existing target is opened. mode=rw opens it for writing without creating it. The
    // busy timeout lets the open and the statements wait up to 2000 ms for another program's lock
    // before failing.
    if (QFileInfo::exists(target)) {
        // Qt requires every QSqlDatabase handle for a connection name to be gone before
        // removeDatabase. That is why the handle lives in the inner block and the name is removed
        // only after the block closes.
        const QString name = QStringLiteral("telvor2-import-settle");
        QString mode;
        {
            QUrl uri = QUrl::fromLocalFile(target);
            uri.setQuery(QStringLiteral("mode=rw"));
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(uri.toString(QUrl::FullyEncoded));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=2000"));
            if (db.open()) {
                QSqlQuery q(db);
                // Reading first rolls back a hot journal; leaving WAL mode
                // copies the log into the file and removes it.
                if (q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && q.next()
                    && q.exec(QStringLiteral("PRAGMA journal_mode = DELETE")) && q.next())
                    mode = q.value(0).toString();
                q.finish();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(name);
        if (mode.compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0)
            return QCoreApplication::translate("ScenarioWriter",
                                               "Το %1 δεν αντικαταστάθηκε: κάποιο άλλο πρόγραμμα το έχει ανοιχτό "
                                               "ή δεν επιτρέπει αλλαγές. Κλείστε ό,τι το έχει ανοιχτό και δώστε "
                                               "ξανά την εισαγωγή.")
                .arg(target);
    }
    // This runs after settling, or when the target does not exist. A side file that cannot be
    // removed stops the import before any copy is made.
    for (const char* suffix : kSideFiles) {
        const QString side = target + QLatin1String(suffix);
        if (QFileInfo::exists(side) && !QFile::remove(side))
            return QCoreApplication::translate("ScenarioWriter",
                                               "Το %1 δεν αντικαταστάθηκε: το %2 δίπλα του δεν σβήνεται.")
                .arg(target, side);
    }
    return {};
}
}

// Steps, in order: settle the target, copy base into a hidden temporary file beside the target,
// write the figures in one transaction, run the scenario check on the copy, carry over the
// target's permissions, flush the copy to disk, rename it over the target and flush the directory.
// An empty list means the target was replaced; on any failure the temporary file is removed and
// the target keeps its contents.
QStringList WriteScenario(const QString& base, const QString& target, const Town::Figures& f)
{
    const QFileInfo info(target);
    // The temporary file sits in the target's own directory so the rename stays within one
    // filesystem. Example: target data2000.mdb gives ".data2000.mdb.import-" followed by 16
    // zero-padded hex digits from the system random generator.
    const QString temp =
        info.absoluteDir().filePath(QStringLiteral(".%1.import-%2")
                                        .arg(info.fileName())
                                        .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0')));
    QStringList problems;
    // Removes the temporary file and its rollback journal and returns the problems gathered so
    // far. Every return after the copy attempt goes through here, so no temporary file is left
    // behind.
    const auto discard = [&] {
        QFile::remove(temp);
        QFile::remove(temp + QStringLiteral("-journal"));
        return problems;
    };
    // Adds one message and then discards, for failures that have a single cause.
    const auto fail = [&](const QString& what) {
        problems << what;
        return discard();
    };

    // First, so that the copy below reads the target as a whole file.
    if (const QString unsettled = SettleTarget(info.absoluteFilePath()); !unsettled.isEmpty())
        return fail(unsettled);

    // A consistent copy of the base, made by the database engine itself.
    const QString readName = QStringLiteral("telvor2-import-base");
    QString copyError;
    {
        QUrl uri = QUrl::fromLocalFile(QFileInfo(base).absoluteFilePath());
        // base is opened read-only through a URI, so the copy never changes it, even when base is
        // the target settled above.
        uri.setQuery(QStringLiteral("mode=ro"));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), readName);
        db.setDatabaseName(uri.toString(QUrl::FullyEncoded));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            copyError = db.lastError().text();
        } else {
            QSqlQuery q(db);
            // VACUUM INTO lets SQLite write a fresh, consistent database to the path bound as the
            // parameter. SQLite refuses a destination that already exists and is not empty.
            if (!q.prepare(QStringLiteral("VACUUM INTO ?")))
                copyError = q.lastError().text();
            else {
                q.addBindValue(temp);
                if (!q.exec())
                    copyError = q.lastError().text();
            }
            q.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(readName);
    if (!copyError.isEmpty())
        return fail(
            QCoreApplication::translate("ScenarioWriter", "Δεν γράφεται νέο σενάριο στον φάκελο %1 από το %2: %3")
                .arg(info.absolutePath(), base, copyError));

    const QString writeName = QStringLiteral("telvor2-import-new");
    QString writeError;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), writeName);
        db.setDatabaseName(temp);
        // Once one statement has failed, every later call returns -1 without running anything,
        // COMMIT included. The first error is kept, and the transaction is never committed. The
        // return value is the number of rows affected, so 0 means a WHERE clause matched nothing.
        const auto exec = [&](const QString& sql, const QVariantList& values = {}) -> int {
            if (!writeError.isEmpty())
                return -1;
            QSqlQuery q(db);
            if (!q.prepare(sql)) {
                writeError = q.lastError().text();
                return -1;
            }
            for (const QVariant& v : values)
                q.addBindValue(v);
            if (!q.exec()) {
                writeError = q.lastError().text();
                return -1;
            }
            return q.numRowsAffected();
        };
        if (!db.open()) {
            writeError = db.lastError().text();
        } else {
            // Rollback-journal mode keeps the copy a single file once closed, with no -wal or -shm
            // files beside it. Only the -journal name has to be cleaned up by discard.
            exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
            exec(QStringLiteral("BEGIN"));
            // Neighbourhoods are rebuilt from scratch with Code 1 to kNeighborhoods. The initial
            // and current columns get the same value, e.g. population1 = population2.
            exec(QStringLiteral("DELETE FROM tbl_Neighborhood"));
            for (int n = 0; n < Town::kNeighborhoods; ++n) {
                const auto i = static_cast<std::size_t>(n);
                exec(QStringLiteral("INSERT INTO tbl_Neighborhood (Code, population1, population2, income1, income2) "
                                    "VALUES (?, ?, ?, ?, ?)"),
                     {n + 1, f.population[i], f.population[i], f.income[i], f.income[i]});
            }
            // Stores are updated in place, so their other columns, including the map position,
            // come from base. A store missing from base matches no row, which is recorded as a
            // problem while writing goes on.
            for (int s = 0; s < Town::kStores; ++s) {
                const auto i = static_cast<std::size_t>(s);
                if (exec(QStringLiteral(
                             "UPDATE tbl_Super SET categ1 = ?, categ2 = ?, price1 = ?, price2 = ? WHERE code = ?"),
                         {f.category[i], f.category[i], f.price[i], f.price[i], s + 1})
                    == 0)
                    problems << QCoreApplication::translate(
                                    "ScenarioWriter",
                                    "Το σενάριο %1 δεν έχει το κατάστημα Π%2 (τη θέση του στον χάρτη), "
                                    "που η εισαγωγή κρατά όπως είναι.")
                                    .arg(base)
                                    .arg(s + 1);
            }
            // A share row is matched by (Supercode, categcode) and updated in place, keeping the
            // circle-radius columns of base. A key with no matching row is reported in the same
            // way as a missing store.
            for (const auto& [key, p] : f.shares) {
                if (exec(QStringLiteral("UPDATE tbl_SuperCategories SET prec1 = ?, prec2 = ?, prec3 = ?, prec4 = ?, "
                                        "prec5 = ?, prec6 = ?, prec7 = ? WHERE Supercode = ? AND categcode = ?"),
                         {p[0], p[1], p[2], p[3], p[4], p[5], p[6], key.first, key.second})
                    == 0)
                    problems << QCoreApplication::translate(
                                    "ScenarioWriter",
                                    "Το σενάριο %1 δεν έχει γραμμή για το κατάστημα Π%2 στην κατηγορία %3 "
                                    "(την ακτίνα του κύκλου του), που η εισαγωγή κρατά όπως είναι.")
                                    .arg(base)
                                    .arg(key.first)
                                    .arg(key.second);
            }
            // Each of the three scales has a colours table and a limits table. Both are emptied
            // and refilled from the figures, one row of each per class, linked by the class id.
            for (std::size_t k = 0; k < 3; ++k) {
                // Fixed table names of the schema, never input.
                const QString colours = QLatin1String(Town::Scales()[k].colours);
                const QString limits = QLatin1String(Town::Scales()[k].limits);
                exec(QStringLiteral("DELETE FROM %1").arg(colours));
                exec(QStringLiteral("DELETE FROM %1").arg(limits));
                for (const Town::ColourClass& c : f.scales[k]) {
                    exec(QStringLiteral("INSERT INTO %1 (id, red, green, blue) VALUES (?, ?, ?, ?)").arg(colours),
                         {c.id, c.red, c.green, c.blue});
                    exec(QStringLiteral("INSERT INTO %1 (colid, l1, l2) VALUES (?, ?, ?)").arg(limits),
                         {c.id, c.l1, c.l2});
                }
            }
            // The levels table is created when base lacks it, then holds exactly one row per
            // category, 1 to kCategories.
            exec(QStringLiteral("CREATE TABLE IF NOT EXISTS tbl_Levels (categ INTEGER PRIMARY KEY, level INTEGER)"));
            exec(QStringLiteral("DELETE FROM tbl_Levels"));
            for (int c = 0; c < Town::kCategories; ++c)
                exec(QStringLiteral("INSERT INTO tbl_Levels (categ, level) VALUES (?, ?)"),
                     {c + 1, f.levels[static_cast<std::size_t>(c)]});
            exec(QStringLiteral("COMMIT"));
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(writeName);
    if (!writeError.isEmpty())
        return fail(QCoreApplication::translate("ScenarioWriter", "Το νέο σενάριο δεν γράφτηκε: %1").arg(writeError));
    // Missing rows in base leave the copy written but unusable, so it is discarded and the target
    // is left as it was.
    if (!problems.isEmpty())
        return discard();

    // The same check the program's scenario passes, on the file as written.
    const QStringList left = CheckScenarioFile(temp);
    if (!left.isEmpty()) {
        for (const QString& p : left)
            problems << QCoreApplication::translate("ScenarioWriter", "Το νέο σενάριο δεν περνά τον έλεγχο: %1").arg(p);
        return discard();
    }

    // A replaced target keeps its access rights. A new target gets the temporary file's default
    // permissions.
    if (info.exists())
        QFile::setPermissions(temp, QFile::permissions(target));
    // On disk before the name points at it, and the name change on disk too.
    {
        // The copy is flushed before the rename, so after a crash the name points either at the
        // old file or at a complete new one.
        const int fd = ::open(QFile::encodeName(temp).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 || ::fsync(fd) != 0) {
            if (fd >= 0)
                ::close(fd);
            return fail(QCoreApplication::translate("ScenarioWriter", "Το νέο σενάριο δεν γράφτηκε στον δίσκο (%1).")
                            .arg(temp));
        }
        ::close(fd);
    }
    // rename replaces the target in one step. On failure the errno text is shown, and discard
    // removes the copy.
    if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(info.absoluteFilePath()).constData()) != 0)
        return fail(QCoreApplication::translate("ScenarioWriter", "Το %1 δεν αντικαταστάθηκε: %2")
                        .arg(target, QString::fromLocal8Bit(std::strerror(errno))));
    // The directory is flushed so that the name change itself reaches the disk. The rename has
    // already happened, so this step does not change the result.
    const int dir = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}
