// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The data layer on a real SQLite file: opening, the recordset's cursor
// semantics, writes and re-reads across connections, and the named commands.
#include "ScenarioFixture.h"
#include "ScenarioErrors.h"
#include "clsPopulation.h"
#include "clsSolve.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <optional>

namespace {
// Hashes the whole file with SHA-256 so the tests can tell whether a file changed at all, byte for
// byte.
QByteArray Digest(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened, including one that no longer exists, digests to an empty
    // array, so two such results compare equal.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}
}

using DataLayer = ScenarioFixture;

// Opening a path inside a directory that does not exist must throw FileNotFound with the path in
// the message, leave the connection closed and create nothing on disk.
TEST_F(DataLayer, MissingFileIsReportedAndNeverCreated)
{
    const QString missing = m_dir.path() + QStringLiteral("/nothing/data2000.mdb");
    Connection cnn;
    // ErrorOf runs the lambda and hands back the RunTimeError it threw, so number and message can
    // be checked after the call.
    const RunTimeError e = ErrorOf([&] { cnn.Open(missing); });
    EXPECT_EQ(e.Number(), ErrNo::FileNotFound);
    EXPECT_NE(Text(e).find(missing.toStdString()), std::string::npos) << Text(e);
    EXPECT_FALSE(cnn.IsOpen());
    EXPECT_FALSE(QFileInfo::exists(missing));

    // The same through the program's own path: g_AppPath + data2000.mdb.
    QFile::remove(m_file);
    // The fixture's file has just been removed, so the shared environment's EnsureOpen must fail
    // the same way and must not recreate the file.
    EXPECT_EQ(ErrorOf([] { SharedDataEnv().cnn().EnsureOpen(); }).Number(), ErrNo::FileNotFound);
    EXPECT_FALSE(QFileInfo::exists(m_file));
}

// Each case builds a broken file at its own path; opening it must throw DatabaseError whose
// message holds both the path and the case's cause, leave the connection closed, and leave the
// file's bytes exactly as they were.
TEST_F(DataLayer, WrongFilesAreReportedByFileAndCauseAndLeftUnchanged)
{
    // make builds the broken file at the path it is given; expected is only a substring that the
    // error message must contain.
    struct Case {
        const char* what;
        std::function<void(const QString&)> make;
        const char* expected; // part of the message
    };
    const Case cases[] = {
        {"not a database",
         [](const QString& path) {
             QFile f(path);
             // 4096 bytes of 'x' carry no SQLite header, so the file cannot be read as a database
             // at all.
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray(4096, 'x'));
         },
         "δεν διαβάζεται"},
        {"empty file (no tables)",
         [](const QString& path) {
             // Opened and closed at once, this leaves a zero-length file, which SQLite opens as an
             // empty database; the error must then name tbl_Neighborhood as the missing table.
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         },
         "λείπει ο πίνακας tbl_Neighborhood"},
        {"table missing",
         [this](const QString& path) { CopyWith(path, {QStringLiteral("DROP TABLE tbl_ColorCircleLim")}); },
         "λείπει ο πίνακας tbl_ColorCircleLim"},
        {"column missing",
         [this](const QString& path) {
             // Rebuilds tbl_Super as a copy of itself without price2, since the old table is
             // dropped and the copy renamed in its place.
             CopyWith(path,
                      {QStringLiteral("CREATE TABLE s AS SELECT code, categ1, categ2, x, y, price1 FROM tbl_Super"),
                       QStringLiteral("DROP TABLE tbl_Super"), QStringLiteral("ALTER TABLE s RENAME TO tbl_Super")});
         },
         "λείπει η στήλη price2 του πίνακα tbl_Super"},
    };
    // Counts the cases so that each one gets its own file, wrong1.mdb to wrong4.mdb.
    int i = 0;
    for (const Case& c : cases) {
        const QString path = m_dir.path() + QStringLiteral("/wrong%1.mdb").arg(++i);
        c.make(path);
        // The digest is taken after the file is built and before Open, so any write made by Open
        // would make the digests differ at the end.
        const QByteArray before = Digest(path);
        Connection cnn;
        const RunTimeError e = ErrorOf([&] { cnn.Open(path); });
        EXPECT_EQ(e.Number(), ErrNo::DatabaseError) << c.what;
        EXPECT_NE(Text(e).find(path.toStdString()), std::string::npos) << c.what << ": " << Text(e);
        EXPECT_NE(Text(e).find(c.expected), std::string::npos) << c.what << ": " << Text(e);
        EXPECT_FALSE(cnn.IsOpen()) << c.what;
        EXPECT_EQ(Digest(path), before) << c.what << ": the file was changed";
    }
}

TEST_F(DataLayer, FileNameMatchedWithoutRegardToCase)
{
    // Only the case of the file name changes; EnsureOpen must still find the file, and Path must
    // report the name as it is on disk.
    ASSERT_TRUE(QFile::rename(m_file, m_dir.path() + QStringLiteral("/DATA2000.MDB")));
    Connection& cnn = SharedDataEnv().cnn();
    cnn.EnsureOpen();
    EXPECT_TRUE(cnn.IsOpen());
    EXPECT_TRUE(cnn.Path().endsWith(QStringLiteral("DATA2000.MDB")));
}

TEST_F(DataLayer, FindSearchesForwardFromTheCurrentRow)
{
    // rsNeighborhood holds seven rows here, with codes 1 to 7 in table order, as the walk below
    // confirms.
    Recordset& rs = SharedDataEnv().rsNeighborhood();
    rs.Open();
    ASSERT_EQ(rs.RecordCount(), 7);
    rs.MoveFirst();
    // MoveFirst put the cursor on the first row; Find checks rows from the current one onward and
    // stops on the first that matches.
    rs.Find(QStringLiteral("Code = 4"));
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.FieldLong(QStringLiteral("code")), 4); // field names regardless of case
    EXPECT_EQ(rs.FieldLong(QStringLiteral("POPULATION1")), rs.FieldLong(QStringLiteral("population1")));

    // From row 4 onward, row 2 is not found: the cursor ends past the last row.
    rs.Find(QStringLiteral("Code = 2"));
    // A search that fails leaves the cursor past the end, not before the start: Eof is true and
    // Bof is false.
    EXPECT_TRUE(rs.Eof());
    EXPECT_FALSE(rs.Bof());
    // With no current row, both reading a field and moving on throw NoCurrentRecord.
    EXPECT_EQ(ErrorOf([&] { rs.Field(QStringLiteral("Code")); }).Number(), ScenarioErr::NoCurrentRecord);
    EXPECT_EQ(ErrorOf([&] { rs.MoveNext(); }).Number(), ScenarioErr::NoCurrentRecord);

    rs.MoveFirst();
    // A criterion that no row matches also ends at Eof, even when the search starts from the first
    // row.
    rs.Find(QStringLiteral("Code = 99"));
    EXPECT_TRUE(rs.Eof());

    // A walk over all rows in table order.
    rs.MoveFirst();
    // expected ends at 8 only if codes 1 to 7 were each visited once and in order.
    int expected = 1;
    for (; !rs.Eof(); rs.MoveNext())
        EXPECT_EQ(rs.FieldLong(QStringLiteral("Code")), expected++);
    EXPECT_EQ(expected, 8);

    rs.MoveFirst();
    // A criterion with no operator throws BadCriterion, while a well-formed criterion that names
    // an unknown field throws ItemNotFound.
    EXPECT_EQ(ErrorOf([&] { rs.Find(QStringLiteral("Code 3")); }).Number(), ScenarioErr::BadCriterion);
    EXPECT_EQ(ErrorOf([&] { rs.Find(QStringLiteral("Nothing = 3")); }).Number(), ScenarioErr::ItemNotFound);
}

TEST_F(DataLayer, EmptyResultIsAtStartAndEndAtOnce)
{
    // Empties the table through the fixture's other connection before the recordset is opened.
    Exec(QStringLiteral("DELETE FROM tbl_Neighborhood"));
    Recordset& rs = SharedDataEnv().rsNeighborhood();
    rs.Open();
    // An empty result puts the cursor at the start and the end at once, and MoveFirst on it throws
    // instead of succeeding silently.
    EXPECT_TRUE(rs.Bof());
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(ErrorOf([&] { rs.MoveFirst(); }).Number(), ScenarioErr::NoCurrentRecord);
    rs.Close();
    // After Close, even asking Eof throws ObjectClosed.
    EXPECT_EQ(ErrorOf([&] { rs.Eof(); }).Number(), ScenarioErr::ObjectClosed);
}

TEST_F(DataLayer, UpdateIsWrittenAtOnceAndOnlyTheChangedField)
{
    Recordset& shared = SharedDataEnv().rsSuper();
    shared.Open();
    // Meanwhile another connection changes another column of the same row.
    Exec(QStringLiteral("UPDATE tbl_Super SET price2 = 999 WHERE code = 3"));
    shared.MoveFirst();
    shared.Find(QStringLiteral("code = 3"));
    // SetField changes only the recordset's own copy of the row; Update then writes that one
    // column back for row code 3.
    shared.SetField(QStringLiteral("categ2"), 1);
    shared.Update();
    // Read through the other connection, so the value must already be in the file once Update
    // returns.
    EXPECT_EQ(Value(QStringLiteral("SELECT categ2 FROM tbl_Super WHERE code = 3")).toInt(), 1);
    // The stale price in this recordset's copy of the row was not written back.
    EXPECT_EQ(Value(QStringLiteral("SELECT price2 FROM tbl_Super WHERE code = 3")).toInt(), 999);
    EXPECT_EQ(Value(QStringLiteral("SELECT categ2 FROM tbl_Super WHERE code = 2")).toInt(), 1);
}

TEST_F(DataLayer, RequeryAndReopenSeeAnotherConnectionsWrite)
{
    // priv is a second data environment with its own connection, apart from the shared one.
    dataEnv priv;
    priv.cnn().Open(m_file);
    Recordset& mine = priv.rsNeighborhood();
    mine.Open();
    Recordset& shared = SharedDataEnv().rsPososta();
    shared.Open();

    // Both writes go through the fixture's other connection, after both recordsets were opened.
    Exec(QStringLiteral("UPDATE tbl_Neighborhood SET population2 = 1234 WHERE Code = 5"));
    Exec(QStringLiteral("UPDATE tbl_Super SET categ2 = 1 WHERE code = 3"));
    mine.MoveFirst();
    mine.Find(QStringLiteral("Code = 5"));
    // The recordset still shows what it read at Open.
    EXPECT_NE(mine.FieldLong(QStringLiteral("population2")), 1234); // a static copy until re-read
    // Requery runs the statement again; the Find right after it works without MoveFirst, so the
    // cursor is left no further on than the row with Code 5.
    mine.Requery();
    mine.Find(QStringLiteral("Code = 5"));
    EXPECT_EQ(mine.FieldLong(QStringLiteral("population2")), 1234);

    // Closing and opening again runs the (kept) statement afresh.
    shared.Close();
    shared.Open();
    shared.MoveFirst();
    shared.Find(QStringLiteral("code = 3"));
    EXPECT_EQ(shared.FieldLong(QStringLiteral("categ2")), 1);
    EXPECT_EQ(shared.FieldDouble(QStringLiteral("prec6")), 22.0);

    // And the other way round: a write through the data layer is in the file
    // for the other connection at once.
    mine.MoveFirst();
    mine.Find(QStringLiteral("Code = 2"));
    // This time the write goes through priv's own connection and is read back through the
    // fixture's.
    mine.SetField(QStringLiteral("income2"), 777);
    mine.Update();
    EXPECT_EQ(Value(QStringLiteral("SELECT income2 FROM tbl_Neighborhood WHERE Code = 2")).toInt(), 777);
}

TEST_F(DataLayer, ReadOnlyAndQueryRecordsetsDoNotWrite)
{
    // rsPlithColor refuses at SetField already, whereas the query-based rsCateg1 takes the value
    // and refuses only when Update tries to write it.
    Recordset& legend = SharedDataEnv().rsPlithColor();
    legend.Open();
    legend.MoveFirst();
    EXPECT_EQ(ErrorOf([&] { legend.SetField(QStringLiteral("l1"), 5); }).Number(), ScenarioErr::NotUpdatable);
    Recordset& categ = SharedDataEnv().rsCateg1();
    categ.Open();
    categ.MoveFirst();
    categ.SetField(QStringLiteral("prec1"), 5);
    EXPECT_EQ(ErrorOf([&] { categ.Update(); }).Number(), ScenarioErr::NotUpdatable);
}

TEST_F(DataLayer, FieldConversionErrorsNameTableRowAndField)
{
    // Row Code 3 gets a NULL, a text value and 5000000000, which is above the 32-bit range, so
    // FieldLong fails three different ways on one row.
    Exec(QStringLiteral("UPDATE tbl_Neighborhood SET population1 = NULL, income1 = 'lots', "
                        "population2 = 5000000000 WHERE Code = 3"));
    Recordset& rs = SharedDataEnv().rsNeighborhood();
    rs.Open();
    rs.MoveFirst();
    rs.Find(QStringLiteral("Code = 3"));
    const struct {
        const char* field;
        int number;
    } cases[] = {{"population1", ScenarioErr::InvalidUseOfNull},
                 {"income1", ErrNo::TypeMismatch},
                 {"population2", ErrNo::Overflow}};
    for (const auto& c : cases) {
        const RunTimeError e = ErrorOf([&] { rs.FieldLong(QString::fromLatin1(c.field)); });
        EXPECT_EQ(e.Number(), c.number) << c.field;
        // Every message must name the table, the row key and the field, so the broken value can be
        // found in the file.
        EXPECT_NE(Text(e).find("tbl_Neighborhood, γραμμή Code = 3"), std::string::npos) << Text(e);
        EXPECT_NE(Text(e).find(c.field), std::string::npos) << Text(e);
    }
    // A field of the same row that converts cleanly still reads after the failures, so a
    // conversion error leaves the current row usable.
    EXPECT_EQ(rs.FieldLong(QStringLiteral("income2")), 610);
}

TEST_F(DataLayer, TheElevenCommandsGiveTheirColumns)
{
    const struct {
        const char* command;
        QStringList columns;
        // The colour tables may hold any number of classes, so for them the test asks only for at
        // least five rows.
        int rows; // -1: not fixed
    } cases[] = {
        {"SuperCategories",
         {"Supercode", "categcode", "prec1", "prec2", "prec3", "prec4", "prec5", "prec6", "prec7", "radial"},
         15},
        {"Super", {"code", "categ1", "categ2", "x", "y", "price1", "price2"}, 5},
        {"Neighborhood", {"Code", "population1", "population2", "income1", "income2"}, 7},
        {"Categ1", {"code", "categ1", "prec1", "prec2", "prec3", "prec4", "prec5", "prec6", "prec7"}, 5},
        {"Categ2", {"code", "categ2", "categcode", "prec1", "prec2", "prec3", "prec4", "prec5", "prec6", "prec7"}, 5},
        {"SpCoord", {"Supercode", "categcode", "radial", "x", "y"}, 5},
        {"Colors", {"l1", "l2", "red", "green", "blue"}, -1},
        {"PlithColor", {"colid", "l1", "l2", "red", "green", "blue"}, -1},
        {"IncColor", {"colid", "l1", "l2", "red", "green", "blue"}, -1},
        {"CircColor", {"colid", "l1", "l2", "red", "green", "blue"}, -1},
        {"Pososta", {"code", "categ2", "prec1", "prec2", "prec3", "prec4", "prec5", "prec6", "prec7"}, 5},
    };
    dataEnv& env = SharedDataEnv();
    for (const auto& c : cases) {
        // Command looks up a recordset by name and gives a pointer, which the test requires to be
        // non-null before it dereferences it.
        Recordset* rs = env.Command(QString::fromLatin1(c.command));
        ASSERT_NE(rs, nullptr) << c.command;
        rs->Open();
        // FieldNames must match the columns and their order exactly, including the case of each
        // name.
        EXPECT_EQ(rs->FieldNames(), c.columns) << c.command;
        if (c.rows >= 0)
            EXPECT_EQ(rs->RecordCount(), c.rows) << c.command;
        else
            EXPECT_GE(rs->RecordCount(), 5) << c.command;
        // Closed again so that no later command or test finds it already open.
        rs->Close();
    }
    // The per-store queries: one row per store, in store order.
    for (Recordset* rs : {&env.rsCateg1(), &env.rsCateg2(), &env.rsSpCoord(), &env.rsPososta()}) {
        rs->Open();
        int store = 1;
        // rsSpCoord is keyed by Supercode and the other three by code; in each, the keys must run
        // 1, 2, 3, and so on, one row per store.
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            EXPECT_EQ(rs->FieldLong(rs == &env.rsSpCoord() ? QStringLiteral("Supercode") : QStringLiteral("code")),
                      store++)
                << rs->Name().toStdString();
        // store ends at 6 only if there were exactly five rows, for stores 1 to 5.
        EXPECT_EQ(store, 6);
        rs->Close();
    }
}

TEST_F(DataLayer, CategoryChangeMovesTheCurrentCategoryQueriesOnly)
{
    Exec(QStringLiteral("UPDATE tbl_Super SET categ1 = 1, categ2 = 1 WHERE code = 4"));
    dataEnv& env = SharedDataEnv();
    // Closing and opening again makes each query run afresh after the update, then moves the
    // cursor to store 4.
    const auto row = [&](Recordset& rs, const char* key) {
        rs.Close();
        rs.Open();
        rs.MoveFirst();
        rs.Find(QLatin1String(key) + QStringLiteral(" = 4"));
    };
    Exec(QStringLiteral("UPDATE tbl_Super SET categ2 = 2 WHERE code = 4"));
    row(env.rsSpCoord(), "Supercode");
    EXPECT_EQ(env.rsSpCoord().FieldLong(QStringLiteral("radial")), 65);
    row(env.rsPososta(), "code");
    // rsPososta and rsCateg2 must agree on prec4, because both follow categ2.
    EXPECT_EQ(env.rsPososta().FieldDouble(QStringLiteral("prec4")), 28.0);
    row(env.rsCateg2(), "code");
    EXPECT_EQ(env.rsCateg2().FieldDouble(QStringLiteral("prec4")), 28.0);
    row(env.rsCateg1(), "code");
    // rsCateg1 follows categ1, which stayed at 1, so its prec4 differs from the two categ2 queries
    // above.
    EXPECT_EQ(env.rsCateg1().FieldDouble(QStringLiteral("prec4")), 12.0);
}

TEST_F(DataLayer, ReadSnapshotsLeaveNoLockAndGiveWayToWrites)
{
    // clsSolve works on the values that pop has read from the scenario.
    clsPopulation pop;
    clsSolve solve(pop);
    std::array<std::int32_t, 6> before{}, after{};
    EXPECT_EQ(solve.Population(before, after), 9907);
    // Nothing holds the file after the calculation: another program writes
    // at once, and the next calculation on the scenario read again sees it.
    Exec(QStringLiteral("UPDATE tbl_SuperCategories SET prec4 = 24 WHERE Supercode = 4 AND categcode = 1"));
    // Reload reads the scenario again; the calculation after it must use the percentage that the
    // other connection has just written.
    pop.Reload();
    solve.Population(before, after);
    EXPECT_EQ(after[3], 1740); // 24 % of 6800 + 2 % of 5400

    {
        // A write inside a snapshot, with both connections reading in one.
        const ReadSnapshot snapshot;
        SharedDataEnv().rsPososta().Open();
        double p[7];
        pop.ReadSuperPerc(1, 1, p[0], p[1], p[2], p[3], p[4], p[5], p[6]);
        EXPECT_EQ(pop.WritePopulation(2, 6000), -1);
        // The write is visible to the other connection while the snapshot is still open, so the
        // snapshot does not hold writes back.
        EXPECT_EQ(Value(QStringLiteral("SELECT population2 FROM tbl_Neighborhood WHERE Code = 2")).toInt(), 6000);
        pop.ReadSuperPerc(2, 1, p[0], p[1], p[2], p[3], p[4], p[5], p[6]);
    }
    // After the snapshot has ended, another connection's write goes through and a reload sees it:
    // ReadSuper returns the new categ2 of 2.
    Exec(QStringLiteral("UPDATE tbl_Super SET categ2 = 2 WHERE code = 4"));
    pop.Reload();
    std::int32_t sp = 0, sp0 = 0;
    EXPECT_EQ(pop.ReadSuper(4, sp, sp0), 2);
}

// A write the file refuses leaves the row as the file has it, and says why:
// a row deleted meanwhile, a disk with no room (the file held at its size
// by SQLite's page limit stands in for the full disk).
TEST_F(DataLayer, RefusedWriteLeavesTheRowAsTheFileHasItAndSaysWhy)
{
    const struct {
        const char* what;
        const char* otherSql; // through another connection
        const char* ownSql; // through the data layer's own
        QVariant value;
        const char* says;
    } cases[] = {
        {"row deleted meanwhile", "DELETE FROM tbl_Super WHERE code = 3", nullptr, QVariant(1),
         "η γραμμή δεν υπάρχει πια"},
        // The limit cannot go below the file's size: the file may not grow.
        {"disk full", nullptr, "PRAGMA max_page_count = 1", QVariant(QString(200000, QLatin1Char('x'))),
         "ο δίσκος είναι γεμάτος"},
    };
    for (const auto& c : cases) {
        // Every case starts with a fresh shared environment on a fresh copy of the shipped file,
        // so the first case's damage cannot reach the second.
        ResetSharedDataEnv();
        ASSERT_TRUE(QFile::remove(m_file));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TELVOR2_SCENARIO_DB), m_file));
        QFile::setPermissions(m_file, QFile::ReadOwner | QFile::WriteOwner);
        Recordset& rs = SharedDataEnv().rsSuper();
        rs.Open();
        rs.MoveFirst();
        rs.Find(QStringLiteral("code = 3"));
        const QVariant before = rs.Field(QStringLiteral("categ2"));
        if (c.otherSql)
            Exec(QString::fromLatin1(c.otherSql));
        if (c.ownSql) {
            // max_page_count holds for one connection only, so it must be set on the data layer's
            // own connection to stop that connection's file from growing.
            QSqlQuery q(SharedDataEnv().cnn().Database());
            ASSERT_TRUE(q.exec(QString::fromLatin1(c.ownSql))) << c.what;
        }
        // 200000 characters cannot fit in a file held at its present page count.
        rs.SetField(QStringLiteral("categ2"), c.value);
        EXPECT_TRUE(rs.Field(QStringLiteral("categ2")) == c.value) << c.what << ": a value set reads as set";
        // After the refused Update, the recordset's copy must read as it did before SetField, both
        // as a variant and through FieldLong.
        const RunTimeError e = ErrorOf([&] { rs.Update(); });
        EXPECT_EQ(e.Number(), ErrNo::DatabaseError) << c.what;
        EXPECT_NE(Text(e).find(c.says), std::string::npos) << c.what << ": " << Text(e);
        EXPECT_EQ(Text(e).find("μόνο ανάγνωση"), std::string::npos) << c.what << ": " << Text(e);
        EXPECT_EQ(rs.Field(QStringLiteral("categ2")).toString().toStdString(), before.toString().toStdString())
            << c.what;
        EXPECT_EQ(rs.FieldLong(QStringLiteral("categ2")), before.toInt()) << c.what;
        // Nothing left to write: moving on does not try again.
        EXPECT_NO_THROW(rs.MoveFirst()) << c.what;
    }
}

// The file deleted, or another renamed over it, while the program runs:
// the next write is refused with a message that says so, the file now at
// the path is left as it is, and the program's end writes nothing into it.
TEST_F(DataLayer, WriteToAFileReplacedOrDeletedUnderTheProgramIsRefused)
{
    const QString other = m_dir.path() + QStringLiteral("/other.mdb");
    const struct {
        const char* what;
        bool replace;
    } cases[] = {{"renamed over", true}, {"deleted", false}};
    for (const auto& c : cases) {
        ResetSharedDataEnv();
        QFile::remove(m_file);
        ASSERT_TRUE(QFile::copy(QStringLiteral(TELVOR2_SCENARIO_DB), m_file));
        QFile::setPermissions(m_file, QFile::ReadOwner | QFile::WriteOwner);
        std::optional<clsPopulation> pop;
        pop.emplace();
        // A first edit puts the file into its write-ahead log.
        ASSERT_EQ(pop->WritePopulation(6, 100), -1) << c.what;

        QFile::remove(other);
        ASSERT_TRUE(QFile::copy(QStringLiteral(TELVOR2_SCENARIO_DB), other));
        QFile::setPermissions(other, QFile::ReadOwner | QFile::WriteOwner);
        {
            // The replacement file is changed through a connection of its own under its own name,
            // and that name is removed after the block so that the next case can use it again.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("new-town"));
            db.setDatabaseName(other);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QStringLiteral("UPDATE tbl_Neighborhood SET population2 = 4321 WHERE Code = 6")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("new-town"));
        if (c.replace) {
            // The POSIX rename puts the other file in place at the path in one step, while the
            // program's connection was opened on the old file.
            ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(m_file).constData()), 0);
        } else {
            ASSERT_TRUE(QFile::remove(m_file));
        }
        // In the deleted case there is no file at the path, so placed is empty, and it must still
        // be empty after the write and after the program ends.
        const QByteArray placed = Digest(m_file);

        const RunTimeError e = ErrorOf([&] { pop->WritePopulation(6, 200); });
        EXPECT_EQ(e.Number(), ErrNo::DatabaseError) << c.what;
        EXPECT_NE(Text(e).find("σβήστηκε ή αντικαταστάθηκε"), std::string::npos) << c.what << ": " << Text(e);
        EXPECT_NE(Text(e).find("Κλείστε το πρόγραμμα"), std::string::npos) << c.what;
        // The file now at the path must not have been touched by the refused write.
        EXPECT_EQ(Digest(m_file), placed) << c.what;
        // A second connection of the same run opened now is refused too:
        // it would share the old file's log by name.
        if (c.replace) {
            EXPECT_EQ(ErrorOf([] { clsPopulation another; }).Number(), ErrNo::DatabaseError) << c.what;
        }

        pop.reset(); // the program ends
        ResetSharedDataEnv();
        EXPECT_EQ(Digest(m_file), placed) << c.what;
        if (c.replace) {
            EXPECT_EQ(Value(QStringLiteral("SELECT population2 FROM tbl_Neighborhood WHERE Code = 6")).toInt(), 4321)
                << c.what;
            // Value read through the fixture's other connection, which is now open on the
            // replacement file; it is closed and its name removed before the next case copies a
            // new file to the path.
            Other().close();
            Other() = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("fixture-other"));
        }
    }
}
