// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A client-side static cursor: opening runs the command and keeps all its
// rows in memory; the program then moves over them, searches them, reads
// fields by name (letter case not significant) and writes single fields back
// to the base table at once. Requery runs the command again.
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class Connection;

enum class CommandKind { Table, Sql };

// A stored value as a number, or nothing when it is empty or not a number
// (the comparison Find makes).
std::optional<double> FieldNumber(const QVariant& v);
// A stored value as a 32-bit integer or a double. An empty value raises error
// 94, text that is no number error 13, a value outside 32 bits error 6; the
// message names the row (as RowDescription gives it) and the field.
std::int32_t FieldAsLong(const QVariant& v, const QString& row, const QString& field);
double FieldAsDouble(const QVariant& v, const QString& row, const QString& field);
// "tbl_Neighborhood, γραμμή Code = 3": how messages name a row of rowTable
// by its key; rowTable alone when there is no key.
QString DescribeRow(const QString& rowTable, const QString& keyField, const QVariant& key);
enum class LockType { Optimistic, ReadOnly };

class Recordset {
public:
    // source: a table name (Table) or an SQL text (Sql). rowTable and keyField
    // name the row in error messages ("tbl_Neighborhood, row Code = 3").
    Recordset(Connection& cnn, QString name, CommandKind kind, QString source, LockType lock, QString rowTable = {},
              QString keyField = {});

    const QString& Name() const { return m_name; }
    const QString& Source() const { return m_source; }
    // What error messages name a row by: its table and key field.
    const QString& RowTable() const { return m_rowTable; }
    const QString& KeyField() const { return m_keyField; }

    // Runs the command's own source. Opens the connection when needed.
    void Open();
    // Runs another SQL text on the same connection with the same settings.
    void Open(const QString& sql);
    void Close();
    bool IsOpen() const { return m_open; }

    // Before the first row / past the last row; both at once on no rows.
    bool Bof() const;
    bool Eof() const;
    int RecordCount() const;

    void MoveFirst();
    void MoveNext();
    // Searches forward from the current row for the first row meeting
    // "Field = number"; leaves the cursor past the last row when none does.
    void Find(const QString& criterion);

    QStringList FieldNames() const { return m_fields; }
    QVariant Field(const QString& name) const;
    // The field as a 32-bit integer or a double. An empty field raises error
    // 94, text that is no number error 13, a value outside 32 bits error 6;
    // the message names the table, the row and the field.
    std::int32_t FieldLong(const QString& name) const;
    double FieldDouble(const QString& name) const;

    // Sets a field of the current row; Update writes the changed fields back
    // to the base table by the row's key, at once. The row keeps the new
    // values only once the file has taken them: a failed Update (or move
    // that updates) raises its error and leaves the row as the file has it.
    void SetField(const QString& name, const QVariant& value);
    void Update();
    void Requery();

    // "tbl_Neighborhood, row Code = 3" for the current row.
    QString RowDescription() const;
    // The base-table row id of the current row (table commands opened with
    // their own source), by which a write finds the row again.
    qint64 RowId() const;

    // Writes values into fields of the row rowid of table at once, through
    // cnn; row names the row in the error raised when the write fails.
    static void WriteRow(Connection& cnn, const QString& table, const QStringList& fields,
                         const std::vector<QVariant>& values, qint64 rowid, const QString& row);
    // How many writes the data layer has made in this run, through any
    // connection: a holder of values read earlier compares it to see
    // whether they may be out of date.
    static std::uint64_t Writes();

private:
    void Run(const QString& sql);
    void RequireOpen() const;
    void RequireRow() const;
    int FieldIndex(const QString& name) const;
    QString DataColumnSql() const;

    Connection& m_cnn;
    QString m_name;
    CommandKind m_kind;
    QString m_source;
    LockType m_lock;
    QString m_rowTable;
    QString m_keyField;

    bool m_open = false;
    bool m_ownSource = true; // opened with the command's own source
    QString m_lastSql; // what Requery runs again
    QStringList m_fields; // as the query names them
    QStringList m_lowerFields;
    std::vector<std::vector<QVariant>> m_rows;
    std::vector<qint64> m_rowIds; // base-table rowid of each row (table commands)
    std::vector<std::pair<int, QVariant>> m_dirty; // fields of the current row set, not yet written
    int m_pos = 0; // -1 before the first row, size() past the last
};
