// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Recordset.h"
#include "Connection.h"
#include "Rounding.h"
#include "ScenarioErrors.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QCoreApplication>

#include <cmath>
#include <limits>
#include <optional>

namespace {
// Double-quotes an SQL identifier and doubles any quote inside it, so a"b becomes "a""b".
QString Quoted(const QString& identifier)
{
    QString q = identifier;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// Counts the UPDATEs, across all recordsets, that changed at least one row. Writes() reads it, and
// nothing resets it.
std::uint64_t g_writes = 0;
}

// Numeric and bool types convert directly (a bool gives 0 or 1). Any other value is parsed as
// trimmed text, so " 12.5 " gives 12.5, while "abc" or an empty string gives nothing. Null always
// gives nothing.
std::optional<double> FieldNumber(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return v.toDouble();
    default: {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        if (ok)
            return d;
        return std::nullopt;
    }
    }
}

// Names a row for messages by its key, for example table, key field and value; a null key is shown
// as the translated "(κενό)".
QString DescribeRow(const QString& rowTable, const QString& keyField, const QVariant& key)
{
    return QCoreApplication::translate("Recordset", "%1, γραμμή %2 = %3")
        .arg(rowTable, keyField, key.isNull() ? QCoreApplication::translate("Recordset", "(κενό)") : key.toString());
}

// Only stores its arguments; nothing is read until Open. rowTable and keyField serve only
// RowDescription, which names the current row in error messages.
Recordset::Recordset(Connection& cnn, QString name, CommandKind kind, QString source, LockType lock, QString rowTable,
                     QString keyField)
    : m_cnn(cnn),
      m_name(std::move(name)),
      m_kind(kind),
      m_source(std::move(source)),
      m_lock(lock),
      m_rowTable(std::move(rowTable)),
      m_keyField(std::move(keyField))
{
}

// Run moves column 0 into m_rowIds and keeps it out of the fields.
QString Recordset::DataColumnSql() const
{
    // The rowid comes first so that an update can find the row again.
    return QStringLiteral("SELECT rowid, * FROM ") + Quoted(m_source);
}

// A Table source is read whole, with rowids; any other kind runs m_source as SQL. m_ownSource
// marks rows that Update may write back.
void Recordset::Open()
{
    m_cnn.EnsureOpen();
    m_ownSource = true;
    Run(m_kind == CommandKind::Table ? DataColumnSql() : m_source);
}

// Runs the caller's SQL. With m_ownSource false, no rowids are kept, so Update refuses and RowId
// throws NotUpdatable.
void Recordset::Open(const QString& sql)
{
    m_cnn.EnsureOpen();
    m_ownSource = false;
    Run(sql);
}

// The state is cleared before the query runs and m_open is set only at the end, so a failed exec
// leaves the recordset closed and empty.
void Recordset::Run(const QString& sql)
{
    m_open = false;
    m_rows.clear();
    m_rowIds.clear();
    m_dirty.clear();
    // Inside a ReadSnapshot, this read joins the shared transaction, so the reads of one
    // calculation see one state of the file.
    m_cnn.JoinSnapshot();
    QSqlQuery& q = m_cnn.Prepared(sql);
    if (!q.exec())
        throw DatabaseFailure(m_cnn.Path(),
                              QCoreApplication::translate("Recordset",
                                                          "Τα στοιχεία της πόλης δεν μπόρεσαν να διαβαστούν από το "
                                                          "αρχείο (rs%1).")
                                  .arg(m_name));
    // The leading rowid exists only in SQL built by DataColumnSql; in a caller's SQL, column 0 is
    // a real field.
    const bool withRowId = m_ownSource && m_kind == CommandKind::Table;
    const QSqlRecord record = q.record();
    const int first = withRowId ? 1 : 0;
    const int n = record.count();
    m_fields.clear();
    m_lowerFields.clear();
    // m_lowerFields runs parallel to m_fields, so FieldIndex can match names regardless of letter
    // case.
    for (int i = first; i < n; ++i) {
        m_fields << record.fieldName(i);
        m_lowerFields << record.fieldName(i).toLower();
    }
    // The whole result is copied into memory. Moving and reading never go back to the query, which
    // can then be finished at once.
    while (q.next()) {
        std::vector<QVariant> row;
        row.reserve(static_cast<std::size_t>(n - first));
        for (int i = first; i < n; ++i)
            row.push_back(q.value(i));
        if (withRowId)
            m_rowIds.push_back(q.value(0).toLongLong());
        m_rows.push_back(std::move(row));
    }
    // Ends the statement's read, so the file is not held and the next run
    // sees what any connection has written meanwhile.
    q.finish();
    // m_lastSql lets Requery rerun the same read. The position starts at the first row, which is
    // Eof when there are no rows.
    m_lastSql = sql;
    m_pos = 0;
    m_open = true;
}

// Pending SetField values are dropped, not written.
void Recordset::Close()
{
    m_open = false;
    m_rows.clear();
    m_rowIds.clear();
    m_dirty.clear();
    m_pos = 0;
}

void Recordset::RequireOpen() const
{
    if (!m_open)
        throw RunTimeError(
            ScenarioErr::ObjectClosed,
            QCoreApplication::translate("Recordset", "Τα στοιχεία rs%1 δεν έχουν ανοίξει ακόμη.").arg(m_name));
}

void Recordset::RequireRow() const
{
    RequireOpen();
    // A current row exists only while 0 <= m_pos < row count. After MoveNext past the last row, or
    // a Find with no match, m_pos equals the row count.
    if (m_pos < 0 || m_pos >= static_cast<int>(m_rows.size()))
        throw RunTimeError(ScenarioErr::NoCurrentRecord,
                           QCoreApplication::translate(
                               "Recordset",
                               "Τα στοιχεία rs%1 δεν δείχνουν σε καμία γραμμή (είναι πριν από την πρώτη ή μετά την "
                               "τελευταία).")
                               .arg(m_name));
}

bool Recordset::Bof() const
{
    RequireOpen();
    // An empty recordset is both Bof and Eof.
    return m_rows.empty() || m_pos < 0;
}

bool Recordset::Eof() const
{
    RequireOpen();
    return m_rows.empty() || m_pos >= static_cast<int>(m_rows.size());
}

int Recordset::RecordCount() const
{
    RequireOpen();
    return static_cast<int>(m_rows.size());
}

// Pending changes are written before the position moves, so edits meant for one row never land on
// another. If that write throws, the position stays where it was.
void Recordset::MoveFirst()
{
    RequireOpen();
    if (!m_dirty.empty())
        Update();
    if (m_rows.empty())
        throw RunTimeError(ScenarioErr::NoCurrentRecord,
                           QCoreApplication::translate("Recordset", "Τα στοιχεία rs%1 είναι άδεια.").arg(m_name));
    m_pos = 0;
}

void Recordset::MoveNext()
{
    RequireOpen();
    if (!m_dirty.empty())
        Update();
    // From the last row, MoveNext reaches Eof without error; only a move at Eof throws. With 3
    // rows: position 2 goes to 3 (Eof), and the next call throws.
    if (Eof())
        throw RunTimeError(
            ScenarioErr::NoCurrentRecord,
            QCoreApplication::translate("Recordset", "Τα στοιχεία rs%1 έχουν ήδη φτάσει στο τέλος τους.").arg(m_name));
    ++m_pos;
}

// Accepts only "Field = number". "Code = 4" stops at the first row, from the current one
// inclusive, whose Code reads as exactly 4, so repeating Find without moving finds the same row.
// Nulls and non-numeric text never match. With no match the position ends at Eof.
void Recordset::Find(const QString& criterion)
{
    RequireOpen();
    const int eq = criterion.indexOf(QLatin1Char('='));
    const QString field = eq < 0 ? QString() : criterion.left(eq).trimmed();
    bool ok = false;
    // With no '=', the field is empty; text such as "Code = abc" fails to parse. Both raise
    // BadCriterion.
    const double wanted = eq < 0 ? 0.0 : criterion.mid(eq + 1).trimmed().toDouble(&ok);
    if (field.isEmpty() || !ok)
        throw RunTimeError(
            ScenarioErr::BadCriterion,
            QCoreApplication::translate("Recordset", "Η αναζήτηση «%1» δεν έχει τη μορφή «Πεδίο = αριθμός».")
                .arg(criterion));
    // The field name is checked before pending changes are written, so a bad name throws without
    // writing anything.
    const int index = FieldIndex(field);
    if (!m_dirty.empty())
        Update();
    int i = m_pos < 0 ? 0 : m_pos;
    for (; i < static_cast<int>(m_rows.size()); ++i) {
        const std::optional<double> v =
            FieldNumber(m_rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(index)]);
        if (v && *v == wanted)
            break;
    }
    m_pos = i;
}

// Letter case is ignored, and among duplicate column names the first one wins.
int Recordset::FieldIndex(const QString& name) const
{
    const int index = m_lowerFields.indexOf(name.toLower());
    if (index < 0)
        throw RunTimeError(
            ScenarioErr::ItemNotFound,
            QCoreApplication::translate("Recordset", "Τα στοιχεία rs%1 δεν έχουν πεδίο %2.").arg(m_name, name));
    return index;
}

QVariant Recordset::Field(const QString& name) const
{
    RequireRow();
    const int index = FieldIndex(name);
    // A value set and not yet written reads as set, as it will be written.
    for (const auto& [d, pending] : m_dirty)
        if (d == index)
            return pending;
    return m_rows[static_cast<std::size_t>(m_pos)][static_cast<std::size_t>(index)];
}

// Used only in messages. Without a key field it falls back to a 1-based row number, so position 0
// reads as row 1. Off any row, only the table or query is named.
QString Recordset::RowDescription() const
{
    const QString where =
        m_rowTable.isEmpty() ? QCoreApplication::translate("Recordset", "ερώτημα ") + m_name : m_rowTable;
    if (m_pos < 0 || m_pos >= static_cast<int>(m_rows.size()))
        return where;
    if (!m_keyField.isEmpty()) {
        const int k = m_lowerFields.indexOf(m_keyField.toLower());
        if (k >= 0) {
            return DescribeRow(where, m_keyField, m_rows[static_cast<std::size_t>(m_pos)][static_cast<std::size_t>(k)]);
        }
    }
    return QCoreApplication::translate("Recordset", "%1, γραμμή %2").arg(where).arg(m_pos + 1);
}

// Values stored as integers are range-checked exactly. Other numbers, including numeric text, go
// through RoundToLong, and any RunTimeError it raises is reported as Overflow with the row and
// field.
std::int32_t FieldAsLong(const QVariant& v, const QString& row, const QString& name)
{
    if (v.isNull())
        throw RunTimeError(ScenarioErr::InvalidUseOfNull,
                           QCoreApplication::translate(
                               "Recordset", "Στο αρχείο με τα στοιχεία της πόλης λείπει μια τιμή (%1, πεδίο %2).")
                               .arg(row, name));
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) {
        const qlonglong n = v.toLongLong();
        // For example, 3000000000 stored as an integer raises Overflow rather than wrapping.
        if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
            throw RunTimeError(
                ErrNo::Overflow,
                QCoreApplication::translate("Recordset",
                                            "Στο αρχείο με τα στοιχεία της πόλης ένας αριθμός είναι πολύ μεγάλος "
                                            "(%1, πεδίο %2 = %3).")
                    .arg(row, name)
                    .arg(n));
        return static_cast<std::int32_t>(n);
    }
    const std::optional<double> d = FieldNumber(v);
    if (!d)
        throw RunTimeError(ErrNo::TypeMismatch,
                           QCoreApplication::translate("Recordset",
                                                       "Στο αρχείο με τα στοιχεία της πόλης υπάρχει κείμενο εκεί που "
                                                       "χρειάζεται αριθμός (%1, πεδίο %2 = «%3»).")
                               .arg(row, name, v.toString()));
    try {
        return RoundToLong(*d);
    } catch (const RunTimeError&) {
        throw RunTimeError(
            ErrNo::Overflow,
            QCoreApplication::translate("Recordset",
                                        "Στο αρχείο με τα στοιχεία της πόλης ένας αριθμός είναι πολύ μεγάλος "
                                        "(%1, πεδίο %2 = %3).")
                .arg(row, name, v.toString()));
    }
}

// No range check: any value that parses as a number is returned, including numeric text.
double FieldAsDouble(const QVariant& v, const QString& row, const QString& name)
{
    if (v.isNull())
        throw RunTimeError(ScenarioErr::InvalidUseOfNull,
                           QCoreApplication::translate(
                               "Recordset", "Στο αρχείο με τα στοιχεία της πόλης λείπει μια τιμή (%1, πεδίο %2).")
                               .arg(row, name));
    const std::optional<double> d = FieldNumber(v);
    if (!d)
        throw RunTimeError(ErrNo::TypeMismatch,
                           QCoreApplication::translate("Recordset",
                                                       "Στο αρχείο με τα στοιχεία της πόλης υπάρχει κείμενο εκεί που "
                                                       "χρειάζεται αριθμός (%1, πεδίο %2 = «%3»).")
                               .arg(row, name, v.toString()));
    return *d;
}

// Errors name the row through RowDescription (its key value when known), so the value can be found
// in the file.
std::int32_t Recordset::FieldLong(const QString& name) const
{
    return FieldAsLong(Field(name), RowDescription(), name);
}

double Recordset::FieldDouble(const QString& name) const
{
    return FieldAsDouble(Field(name), RowDescription(), name);
}

// Only a Table read through Open() has rowids. For any other read m_rowIds is empty, so every row
// gives NotUpdatable.
qint64 Recordset::RowId() const
{
    RequireRow();
    if (static_cast<std::size_t>(m_pos) >= m_rowIds.size())
        throw RunTimeError(
            ScenarioErr::NotUpdatable,
            QCoreApplication::translate("Recordset", "Τα στοιχεία rs%1 δεν μπορούν να γράψουν αλλαγές στο αρχείο.")
                .arg(m_name));
    return m_rowIds[static_cast<std::size_t>(m_pos)];
}

// Only records the change; the file is touched at Update or the next move. Setting the same field
// twice keeps one entry with the last value. Whether the recordset can write at all is checked at
// Update.
void Recordset::SetField(const QString& name, const QVariant& value)
{
    RequireRow();
    if (m_lock == LockType::ReadOnly)
        throw RunTimeError(
            ScenarioErr::NotUpdatable,
            QCoreApplication::translate("Recordset", "Τα στοιχεία rs%1 μόνο διαβάζονται· δεν αλλάζουν.").arg(m_name));
    const int index = FieldIndex(name);
    for (auto& [d, pending] : m_dirty)
        if (d == index) {
            pending = value;
            return;
        }
    m_dirty.emplace_back(index, value);
}

void Recordset::Update()
{
    RequireRow();
    if (m_dirty.empty())
        return;
    // Only a Table source opened with Open(), not with Open(sql), has the rowids needed to find
    // the row again.
    if (m_lock == LockType::ReadOnly || m_kind != CommandKind::Table || !m_ownSource)
        throw RunTimeError(
            ScenarioErr::NotUpdatable,
            QCoreApplication::translate("Recordset", "Τα στοιχεία rs%1 δεν μπορούν να γράψουν αλλαγές στο αρχείο.")
                .arg(m_name));
    // Only the changed fields are written, so values another recordset has
    // written to other columns of the same row stay as they are.
    QStringList fields;
    std::vector<QVariant> values;
    for (const auto& [d, value] : m_dirty) {
        fields << m_fields[d];
        values.push_back(value);
    }
    // The row in memory takes the values only once the file holds them; a
    // write that fails drops them, and the row keeps what the file has.
    const std::vector<std::pair<int, QVariant>> dirty = std::move(m_dirty);
    m_dirty.clear();
    // RequireRow has checked m_pos, and the checks above guarantee rowids, so m_rowIds holds this
    // row's entry.
    WriteRow(m_cnn, m_source, fields, values, m_rowIds[static_cast<std::size_t>(m_pos)], RowDescription());
    auto& row = m_rows[static_cast<std::size_t>(m_pos)];
    for (const auto& [d, value] : dirty)
        row[static_cast<std::size_t>(d)] = value;
}

// Builds UPDATE "t" SET "a" = ?, "b" = ? WHERE rowid = ?. Values bind by position and the rowid
// comes last: with two fields it binds at index 2.
void Recordset::WriteRow(Connection& cnn, const QString& table, const QStringList& fields,
                         const std::vector<QVariant>& values, qint64 rowid, const QString& row)
{
    QString sql = QStringLiteral("UPDATE ") + Quoted(table) + QStringLiteral(" SET ");
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i)
            sql += QStringLiteral(", ");
        sql += Quoted(fields[i]) + QStringLiteral(" = ?");
    }
    sql += QStringLiteral(" WHERE rowid = ?");
    // Written at once: no read transaction may hold the file meanwhile.
    Connection::EndAllSnapshots();
    // The file's identity is checked before PrepareForWrites, so a replaced file is neither
    // switched to a write-ahead log nor written.
    cnn.RequireSameFile();
    cnn.PrepareForWrites();
    // Prepared caches statements by SQL text, so repeated writes to the same columns reuse one
    // statement.
    QSqlQuery& q = cnn.Prepared(sql);
    for (std::size_t i = 0; i < values.size(); ++i)
        q.bindValue(static_cast<int>(i), values[i]);
    q.bindValue(static_cast<int>(values.size()), rowid);
    const bool ok = q.exec();
    // The affected-row count and the error code are read before finish() releases the statement.
    const int affected = ok ? q.numRowsAffected() : 0;
    // SQLite's own code: SQLITE_FULL (13) when the disk (or the file's
    // size limit) has no room left.
    const bool full = !ok && q.lastError().nativeErrorCode() == QLatin1String("13");
    q.finish();
    if (ok && affected > 0)
        ++g_writes;
    if (full)
        throw DatabaseFailure(cnn.Path(),
                              QCoreApplication::translate("Recordset",
                                                          "Η αλλαγή δεν γράφτηκε στο αρχείο με τα στοιχεία της "
                                                          "πόλης, γιατί ο δίσκος είναι γεμάτος. Ελευθερώστε χώρο "
                                                          "στον δίσκο και δοκιμάστε ξανά (%1).")
                                  .arg(row));
    if (!ok)
        throw DatabaseFailure(
            cnn.Path(),
            QCoreApplication::translate("Recordset",
                                        "Η αλλαγή δεν γράφτηκε στο αρχείο με τα στοιχεία της πόλης· ίσως το "
                                        "αρχείο επιτρέπει μόνο ανάγνωση (%1).")
                .arg(row));
    // No row affected means the row is gone since it was read; the message names it by its
    // description.
    if (affected != 1)
        throw DatabaseFailure(
            cnn.Path(),
            QCoreApplication::translate("Recordset",
                                        "Η αλλαγή δεν γράφτηκε στο αρχείο με τα στοιχεία της πόλης, γιατί η "
                                        "γραμμή δεν υπάρχει πια (%1).")
                .arg(row));
}

std::uint64_t Recordset::Writes()
{
    return g_writes;
}

// Pending changes are discarded, not written. The same SQL runs again with the same m_ownSource,
// so rowids are read exactly as before, and the position returns to the first row.
void Recordset::Requery()
{
    RequireOpen();
    m_dirty.clear();
    Run(m_lastSql);
}
