// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Connection.h"
#include "AppPath.h"
#include "ScenarioErrors.h"

#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QCoreApplication>

#include <algorithm>
#include <dlfcn.h>
#include <atomic>
#include <optional>
#include <utility>

#include <sys/stat.h>

namespace {
QString& DatabaseFileOverride()
{
    static QString file;
    return file;
}

int g_snapshotDepth = 0;
std::vector<const Connection*> g_openConnections;

// The file's device and inode, or nothing when the path names no file.
std::optional<std::pair<quint64, quint64>> FileIdentity(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return std::make_pair(static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino));
}

RunTimeError FileReplaced(const QString& path)
{
    return DatabaseFailure(path,
                           QCoreApplication::translate("Connection",
                                                       "Το αρχείο με τα στοιχεία της πόλης σβήστηκε ή "
                                                       "αντικαταστάθηκε από άλλο όσο ήταν ανοιχτό το πρόγραμμα, "
                                                       "και η αλλαγή δεν γράφτηκε. Κλείστε το πρόγραμμα και "
                                                       "ανοίξτε το ξανά για να δουλέψετε με το αρχείο όπως είναι "
                                                       "τώρα."));
}
std::vector<Connection*> g_inSnapshot;

QString NewConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("telvor2-scenario-%1").arg(++counter);
}
}

const std::vector<RequiredTable>& RequiredSchema()
{
    static const std::vector<RequiredTable> schema = {
        {"tbl_Neighborhood", {"Code", "population1", "population2", "income1", "income2"}},
        {"tbl_Super", {"code", "categ1", "categ2", "x", "y", "price1", "price2"}},
        {"tbl_SuperCategories",
         {"Supercode", "categcode", "prec1", "prec2", "prec3", "prec4", "prec5", "prec6", "prec7", "radial"}},
        {"tbl_Colors", {"id", "red", "green", "blue"}},
        {"tbl_ColorLimits", {"colid", "l1", "l2"}},
        {"tbl_ColorsIncome", {"id", "red", "green", "blue"}},
        {"tbl_ColorlimIncome", {"colid", "l1", "l2"}},
        {"tbl_ColorCircle", {"id", "red", "green", "blue"}},
        {"tbl_ColorCircleLim", {"colid", "l1", "l2"}},
    };
    return schema;
}

QString DatabaseFile()
{
    if (!DatabaseFileOverride().isEmpty())
        return DatabaseFileOverride();
    return AppFile(QStringLiteral("data2000.mdb"));
}

void SetDatabaseFile(const QString& path)
{
    DatabaseFileOverride() = path;
}

Connection::Connection() : m_name(NewConnectionName()) {}

Connection::~Connection()
{
    Close();
}

void Connection::Open(const QString& path, const QString& /*user*/, const QString& /*password*/)
{
    if (m_open)
        return;
    const QFileInfo info(path);
    if (!info.exists())
        throw RunTimeError(
            ErrNo::FileNotFound,
            QCoreApplication::translate("Connection", "Δεν βρέθηκε το αρχείο με τα στοιχεία της πόλης (%1).")
                .arg(path));
    if (!info.isFile())
        throw DatabaseFailure(
            path,
            QCoreApplication::translate("Connection",
                                        "Τα στοιχεία της πόλης πρέπει να είναι ένα αρχείο, αλλά εδώ δεν "
                                        "υπάρχει αρχείο."));
    const QString file = info.absoluteFilePath();
    // Another connection of this run still has the file that had this name
    // before: the two would share one log by name across two files, and
    // anything this one ran (even a read) could copy the old file's log
    // into the new one. So it is refused before it opens.
    const auto identity = FileIdentity(file);
    for (const Connection* other : g_openConnections) {
        if (other->m_path == file
            && (!identity || other->m_device != identity->first || other->m_inode != identity->second))
            throw FileReplaced(file);
    }

    // mode=rw: open an existing file for reading and writing (or only reading
    // when it is write-protected) and never create one.
    QUrl uri = QUrl::fromLocalFile(file);
    uri.setQuery(QStringLiteral("mode=rw"));
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_db.setDatabaseName(uri.toString(QUrl::FullyEncoded));
    m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
    if (!m_db.open()) {
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        throw DatabaseFailure(
            file, QCoreApplication::translate("Connection", "Το αρχείο με τα στοιχεία της πόλης δεν ανοίγει."));
    }
    m_path = file;
    m_open = true;
    if (identity) {
        m_device = identity->first;
        m_inode = identity->second;
    }
    g_openConnections.push_back(this);
    try {
        // Until the first write the file is read with its rollback journal,
        // as it came: opening never changes it. See PrepareForWrites.
        SetPragma(QStringLiteral("PRAGMA synchronous=FULL"));
        CheckSchema();
    } catch (...) {
        Close();
        throw;
    }
}

void Connection::RequireSameFile()
{
    if (!m_open)
        return;
    const auto identity = FileIdentity(m_path);
    if (!identity || identity->first != m_device || identity->second != m_inode)
        throw FileReplaced(m_path);
}

void Connection::PrepareForWrites()
{
    if (m_writesPrepared || !m_open)
        return;
    m_writesPrepared = true;
    // Every write is its own transaction in a write-ahead log beside the
    // file: a program killed in the middle of a write leaves a log whose
    // unfinished transaction the next opening ignores, so the file is never
    // half-written, and a power cut can at worst lose the last edits, never
    // corrupt the file. NORMAL syncs only when the log is copied back into
    // the file; with a rollback journal every edit had to be synced (FULL),
    // which made each of the pupil's edits wait tens of milliseconds for the
    // disk. Where the log cannot be made (a write-protected file or folder,
    // another program holding the file) the rollback journal stays, with
    // every write synced.
    if (Pragma(QStringLiteral("PRAGMA journal_mode=WAL")).compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0)
        SetPragma(QStringLiteral("PRAGMA synchronous=NORMAL"));
}

QString Connection::Pragma(const QString& sql)
{
    QSqlQuery q(m_db);
    if (!q.exec(sql) || !q.next())
        return {};
    return q.value(0).toString();
}

void Connection::SetPragma(const QString& sql)
{
    // Both settings are SQLite's defaults, set here so that nothing else can
    // change them unnoticed; a file that refuses them is still read as is.
    QSqlQuery q(m_db);
    q.exec(sql);
}

void Connection::EnsureOpen()
{
    if (!m_open)
        Open(DatabaseFile());
}

void Connection::CheckSchema()
{
    for (const RequiredTable& table : RequiredSchema()) {
        const QString& name = table.name;
        QSqlQuery q(m_db);
        // The table names are fixed here, never taken from outside.
        if (!q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(name)))
            throw DatabaseFailure(m_path,
                                  QCoreApplication::translate("Connection",
                                                              "Το αρχείο με τα στοιχεία της πόλης δεν διαβάζεται· "
                                                              "ίσως είναι χαλασμένο ή είναι άλλο αρχείο."));
        QStringList columns;
        while (q.next())
            columns << q.value(1).toString().toLower();
        if (columns.isEmpty())
            throw DatabaseFailure(
                m_path,
                QCoreApplication::translate("Connection", "Στο αρχείο με τα στοιχεία της πόλης λείπει ο πίνακας %1.")
                    .arg(name));
        for (const QString& column : table.columns) {
            if (!columns.contains(column.toLower()))
                throw DatabaseFailure(
                    m_path,
                    QCoreApplication::translate("Connection",
                                                "Στο αρχείο με τα στοιχεία της πόλης λείπει η στήλη %2 "
                                                "του πίνακα %1.")
                        .arg(name, column));
        }
    }
}

void Connection::Close()
{
    if (!m_open)
        return;
    LeaveSnapshot();
    m_statements.clear();
    g_openConnections.erase(std::remove(g_openConnections.begin(), g_openConnections.end(), this),
                            g_openConnections.end());
    // Back to a single file with a rollback journal, so the file can be
    // copied, mailed or opened from a write-protected place as it is. Only
    // the last connection to the file can do that; for the others this
    // fails and changes nothing.
    if (Pragma(QStringLiteral("PRAGMA journal_mode")).compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0)
        SetPragma(QStringLiteral("PRAGMA journal_mode=DELETE"));
    m_writesPrepared = false;
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
    m_open = false;
    m_path.clear();
}

QSqlQuery& Connection::Prepared(const QString& sql)
{
    if (!m_open)
        throw RunTimeError(
            ScenarioErr::ObjectClosed,
            QCoreApplication::translate("Connection", "Το αρχείο με τα στοιχεία της πόλης δεν είναι ανοιχτό."));
    auto it = m_statements.find(sql);
    if (it != m_statements.end())
        return *it->second;
    // Colour lookups put their number into the text; keep the cache small.
    if (m_statements.size() >= 512)
        m_statements.clear();
    auto q = std::make_unique<QSqlQuery>(m_db);
    q->setForwardOnly(true);
    if (!q->prepare(sql))
        throw DatabaseFailure(m_path,
                              QCoreApplication::translate("Connection",
                                                          "Τα στοιχεία της πόλης δεν μπόρεσαν να διαβαστούν από το "
                                                          "αρχείο."));
    return *m_statements.emplace(sql, std::move(q)).first->second;
}

void Connection::JoinSnapshot()
{
    if (g_snapshotDepth == 0 || m_inSnapshot || !m_open)
        return;
    // A failed BEGIN only costs speed: the reads then run one by one.
    if (m_db.transaction()) {
        m_inSnapshot = true;
        g_inSnapshot.push_back(this);
    }
}

void Connection::LeaveSnapshot()
{
    if (!m_inSnapshot)
        return;
    if (!m_db.commit())
        m_db.rollback();
    m_inSnapshot = false;
    g_inSnapshot.erase(std::remove(g_inSnapshot.begin(), g_inSnapshot.end(), this), g_inSnapshot.end());
}

void Connection::EndAllSnapshots()
{
    const std::vector<Connection*> open = g_inSnapshot;
    for (Connection* c : open)
        c->LeaveSnapshot();
}

ReadSnapshot::ReadSnapshot()
{
    ++g_snapshotDepth;
}

ReadSnapshot::~ReadSnapshot()
{
    if (--g_snapshotDepth == 0)
        Connection::EndAllSnapshots();
}

std::future<void> LoadDatabaseDriverAhead()
{
    // The path is asked for here, on the calling thread: Qt's library
    // information is not to be read from two threads while the application
    // object is being made. The thread itself only maps and links the file
    // (with the flags Qt uses), which the dynamic linker does safely beside
    // anything else; Qt's own loading later finds it mapped.
    const QByteArray driver =
        QFile::encodeName(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/sqldrivers/libqsqlite.so"));
    return std::async(std::launch::async, [driver] {
        // Kept loaded for the whole run, as Qt keeps its plug-ins.
        (void)dlopen(driver.constData(), RTLD_LAZY | RTLD_LOCAL);
    });
}
