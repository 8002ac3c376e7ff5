// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One open connection to the scenario database (an SQLite file named
// data2000.mdb). Opening never creates or changes the file: a missing file is
// an error, and the tables and columns the program relies on are checked at
// once, so a wrong file is reported on opening and not in the middle of a
// lesson. Statements are prepared once per SQL text and kept; every
// execution reads the file afresh, so writes made through another connection
// are seen by the next query.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <future>
#include <memory>
#include <unordered_map>
#include <vector>

class QSqlQuery;

class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the file; user and password are accepted for the program's
    // calling convention and ignored (the file has no accounts). Raises
    // RunTimeError 53 for a missing file and a database error for a file that
    // cannot be read or lacks a table or column the program needs.
    void Open(const QString& path, const QString& user = {}, const QString& password = {});
    // Opens the program's database file (DatabaseFile()) when not open yet.
    void EnsureOpen();
    void Close();
    bool IsOpen() const { return m_open; }
    // The file this connection is open on (empty when closed).
    const QString& Path() const { return m_path; }

    // A prepared statement for sql, forward-only, ready to execute.
    QSqlQuery& Prepared(const QString& sql);
    QSqlDatabase& Database() { return m_db; }

    // Called before each write: the first one puts the file into
    // write-ahead-log mode (fast, crash-safe writes) for as long as it is
    // open; closing puts it back.
    void PrepareForWrites();

    // Called before each write: raises a database error when the file this
    // connection has open is no longer the one at its path (deleted, or
    // another file renamed over it while the program ran). A write would
    // then go to a file nobody will open again, or its log be read over the
    // new file; the pupil is told instead, and nothing is written.
    void RequireSameFile();

    // Called before each read: inside a ReadSnapshot the connection reads
    // within one transaction.
    void JoinSnapshot();
    // Ends the read transactions of every connection, so a write can go to
    // the file at once (a reader elsewhere would otherwise block it).
    static void EndAllSnapshots();

private:
    void CheckSchema();
    void SetPragma(const QString& sql);
    // Runs a pragma and returns the first column of its first row.
    QString Pragma(const QString& sql);
    void LeaveSnapshot();
    bool m_inSnapshot = false;

    QString m_name;
    QString m_path;
    QSqlDatabase m_db;
    bool m_open = false;
    bool m_writesPrepared = false;
    // The device and inode of the file opened, to tell it from another file
    // given its name later.
    quint64 m_device = 0;
    quint64 m_inode = 0;
    std::unordered_map<QString, std::unique_ptr<QSqlQuery>> m_statements;
};

// While one exists, every connection reads inside one transaction: the
// reads of one calculation see one consistent state of the file, and each
// statement skips the file locking it needs on its own (several times
// faster). Reads stay current: the transactions end with the outermost
// snapshot, and any write through the data layer ends them first.
class ReadSnapshot {
public:
    ReadSnapshot();
    ~ReadSnapshot();
    ReadSnapshot(const ReadSnapshot&) = delete;
    ReadSnapshot& operator=(const ReadSnapshot&) = delete;
};

// Tables and columns the program reads and writes, in the form the opening
// check and the scenario checker use.
struct RequiredTable {
    QString name;
    QStringList columns;
};
const std::vector<RequiredTable>& RequiredSchema();

// The program's database file: g_AppPath followed by "data2000.mdb" (matched
// without regard to letter case), unless SetDatabaseFile has named another.
QString DatabaseFile();
// Names another file (the scenario tool); an empty name returns to the default.
void SetDatabaseFile(const QString& path);

// Loads Qt's SQLite driver on another thread, at the very start, while Qt
// connects to the display: loading and linking it takes a few milliseconds
// the first opening would otherwise spend before the first screen. Nothing
// else changes: the first opening finds it loaded (or loads it itself, when
// the driver is not where Qt's own plug-ins are). Wait on the result before
// the program ends.
std::future<void> LoadDatabaseDriverAhead();
