// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The scenario check (`telvor2-scenario check`, CheckScenarioFile) on
// damaged scenario files. It must always come back with its list of
// problems: no crash, no hang, no exception for a file that exists, and the
// file unchanged afterwards.
//
// The first byte of an input chooses what the rest means:
//   0  the rest is the file itself, byte for byte;
//   1  the rest drives edits in SQL to a database built from the shipped
//      schema and data: values replaced (NULL, text in number fields, huge
//      and fractional numbers, blobs), rows deleted, added and duplicated,
//      columns dropped, renamed and retyped, tables dropped, renamed,
//      emptied or replaced by broken views;
//   2  a count of such edits, the edits, then (offset, byte) patches that
//      damage the written file itself.
// The unedited shipped database must pass the check without a problem.
#include "ScenarioCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

[[noreturn]] void Fail(const QString& what)
{
    std::fprintf(stderr, "fuzz_scenario_check: %s\n", qPrintable(what));
    std::abort();
}

// Reads the fuzzer's bytes front to back; zeros once they are used up.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool Empty() const { return m_size == 0; }
    std::uint8_t Byte()
    {
        if (m_size == 0)
            return 0;
        --m_size;
        return *m_data++;
    }
    std::uint32_t U16() { return Byte() | (std::uint32_t(Byte()) << 8); }
    std::uint32_t U32() { return U16() | (U16() << 16); }
    std::uint64_t U64() { return U32() | (std::uint64_t(U32()) << 32); }
    QByteArray Take(std::size_t n)
    {
        n = std::min(n, m_size);
        QByteArray out(reinterpret_cast<const char*>(m_data), static_cast<qsizetype>(n));
        m_data += n;
        m_size -= n;
        return out;
    }
    QByteArray Rest() { return Take(m_size); }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
};

struct Table {
    QString name;
    QStringList columns;
};

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("cannot read ") + path);
    return f.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    // Left-overs of an earlier input would change how SQLite opens this one.
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        Fail(QStringLiteral("cannot write ") + path);
}

// Runs SQL on the file; a statement that SQLite refuses (a dropped column,
// a duplicate key) is simply an edit that did not happen.
void Exec(sqlite3* db, const QString& sql)
{
    sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
}

struct Fixture {
    QTemporaryDir dir;
    QString work;
    QByteArray shipped; // the database built from the shipped SQL
    std::vector<Table> tables; // its tables and columns

    Fixture()
    {
        if (!dir.isValid())
            Fail(QStringLiteral("no temporary folder"));
        work = dir.filePath(QStringLiteral("data2000.mdb"));
        const QString built = dir.filePath(QStringLiteral("shipped.mdb"));
        sqlite3* db = nullptr;
        if (sqlite3_open(built.toUtf8().constData(), &db) != SQLITE_OK)
            Fail(QStringLiteral("cannot create ") + built);
        // Small pages keep the file small, so patches land on structure more often.
        Exec(db, QStringLiteral("PRAGMA page_size = 1024; PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;"));
        for (const char* name : {"schema.sql", "data.sql"}) {
            const QByteArray sql = ReadFile(QStringLiteral(TELVOR2_SOURCE_DIR "/scenario/sql/") + QLatin1String(name));
            char* error = nullptr;
            if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error) != SQLITE_OK)
                Fail(QStringLiteral("the shipped %1 does not run: %2")
                         .arg(QLatin1String(name), QString::fromUtf8(error)));
        }
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            tables.push_back({QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))), {}});
        sqlite3_finalize(st);
        for (Table& t : tables) {
            sqlite3_prepare_v2(db, QStringLiteral("PRAGMA table_info(\"%1\")").arg(t.name).toUtf8().constData(), -1,
                               &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW)
                t.columns << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        if (tables.empty())
            Fail(QStringLiteral("the shipped schema has no tables"));
        shipped = ReadFile(built);
    }
};

QString Quoted(QString text)
{
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// A value for a field: the awkward ones, or numbers and text from the input.
QString Value(Bytes& b)
{
    static const char* const fixed[] = {"NULL",
                                        "''",
                                        "'abc'",
                                        "' 12 '",
                                        "'3,5'",
                                        "'1e300'",
                                        "'nan'",
                                        "'inf'",
                                        "'-inf'",
                                        "9e999",
                                        "-9e999",
                                        "1e300",
                                        "-1e300",
                                        "9223372036854775807",
                                        "-9223372036854775808",
                                        "2147483647",
                                        "2147483648",
                                        "-2147483649",
                                        "-1",
                                        "0",
                                        "0.5",
                                        "2.5",
                                        "100.000001",
                                        "x'00ff'",
                                        "x''"};
    constexpr int kFixed = sizeof(fixed) / sizeof(fixed[0]);
    const int choice = b.Byte() % (kFixed + 4);
    if (choice < kFixed)
        return QLatin1String(fixed[choice]);
    switch (choice - kFixed) {
    case 0:
        return QString::number(static_cast<int>(b.Byte()) - 16); // small keys, limits and counts
    case 1:
        return QString::number(static_cast<std::int32_t>(b.U32()));
    case 2: {
        double d;
        const std::uint64_t bits = b.U64();
        std::memcpy(&d, &bits, sizeof d);
        return std::isfinite(d) ? QString::number(d, 'g', 17) : QStringLiteral("NULL");
    }
    default:
        return Quoted(QString::fromUtf8(b.Take(b.Byte() % 16)));
    }
}

// One edit chosen by the input.
void Edit(sqlite3* db, const std::vector<Table>& tables, Bytes& b)
{
    const int op = b.Byte() % 13;
    const Table& t = tables[b.Byte() % tables.size()];
    const QString table = QLatin1Char('"') + t.name + QLatin1Char('"');
    const QString column = QLatin1Char('"') + t.columns[b.Byte() % t.columns.size()] + QLatin1Char('"');
    const QString row =
        QStringLiteral("rowid = (SELECT rowid FROM %1 LIMIT 1 OFFSET %2)").arg(table).arg(b.Byte() % 12);
    switch (op) {
    case 0:
        Exec(db, QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4").arg(table, column, Value(b), row));
        break;
    case 1:
        Exec(db, QStringLiteral("UPDATE %1 SET %2 = %3").arg(table, column, Value(b)));
        break;
    case 2:
        Exec(db, QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, row));
        break;
    case 3: // a copy without keys and declared types, so rows can repeat
        Exec(db,
             QStringLiteral("CREATE TABLE fuzz_copy AS SELECT * FROM %1; DROP TABLE %1; "
                            "ALTER TABLE fuzz_copy RENAME TO %1")
                 .arg(table));
        break;
    case 4:
        Exec(db, QStringLiteral("INSERT INTO %1 SELECT * FROM %1 WHERE %2").arg(table, row));
        break;
    case 5:
        Exec(db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, column, Value(b)));
        break;
    case 6: { // many rows at once
        const int count = 1 + b.U16() % 3000;
        Exec(db,
             QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                            "INSERT INTO %2 (%3) SELECT %4 FROM n")
                 .arg(count)
                 .arg(table, column, Value(b)));
        break;
    }
    case 7:
        Exec(db, QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(table, column));
        break;
    case 8:
        Exec(db, QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO \"%3 x\"").arg(table, column, t.columns.first()));
        break;
    case 9:
        Exec(db,
             QStringLiteral("ALTER TABLE %1 ADD COLUMN extra %2")
                 .arg(table, b.Byte() % 2 ? QStringLiteral("TEXT") : QStringLiteral("BLOB")));
        break;
    case 10:
        Exec(db, QStringLiteral("DROP TABLE %1").arg(table));
        break;
    case 11:
        Exec(db, QStringLiteral("DELETE FROM %1").arg(table));
        break;
    default: // a view in the table's place whose base table is gone
        Exec(db,
             QStringLiteral("ALTER TABLE %1 RENAME TO fuzz_gone; CREATE VIEW %1 AS SELECT * FROM fuzz_gone; "
                            "DROP TABLE fuzz_gone")
                 .arg(table));
        break;
    }
}

void EditDatabase(const Fixture& f, Bytes& b, int maxEdits)
{
    WriteFile(f.work, f.shipped);
    sqlite3* db = nullptr;
    if (sqlite3_open(f.work.toUtf8().constData(), &db) != SQLITE_OK)
        Fail(QStringLiteral("cannot open ") + f.work);
    Exec(db, QStringLiteral("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;"));
    for (int i = 0; i < maxEdits && !b.Empty(); ++i)
        Edit(db, f.tables, b);
    sqlite3_close(db);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_scenario_check";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    static Fixture* fixture = new Fixture;
    (void)app;

    Bytes b(data, size);
    const int mode = b.Byte() % 3;
    bool shipped = false;
    if (mode == 0) {
        WriteFile(fixture->work, b.Rest());
    } else if (mode == 1) {
        shipped = b.Empty();
        EditDatabase(*fixture, b, 64);
    } else {
        EditDatabase(*fixture, b, b.Byte() % 8);
        QByteArray bytes = ReadFile(fixture->work);
        while (!b.Empty() && !bytes.isEmpty()) {
            const qsizetype at = static_cast<qsizetype>(b.U16()) % bytes.size();
            bytes[at] = static_cast<char>(b.Byte());
        }
        WriteFile(fixture->work, bytes);
    }

    const QByteArray before = ReadFile(fixture->work);
    const QStringList problems = CheckScenarioFile(fixture->work);
    if (ReadFile(fixture->work) != before)
        Fail(QStringLiteral("the check changed the file"));
    if (shipped && !problems.isEmpty())
        Fail(QStringLiteral("the shipped database fails the check: ") + problems.join(QLatin1Char('\n')));
    for (const QString& p : problems)
        if (p.trimmed().isEmpty())
            Fail(QStringLiteral("an empty problem line"));
    return 0;
}
