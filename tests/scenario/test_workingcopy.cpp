// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The user's working copy of the scenario: made when missing, kept while the
// source is unchanged (the pupil's edits stay), made again when the source
// changed, never half-written, and a clear message naming the folder when it
// cannot be made.
#include "RunTimeError.h"
#include "WorkingCopy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

class WorkingCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_source = m_dir.filePath(QStringLiteral("shipped/data2000.mdb"));
        ASSERT_TRUE(QDir().mkpath(m_dir.filePath(QStringLiteral("shipped"))));
        Write(m_source, QByteArray(QByteArrayLiteral("town one ").repeated(500)));
        m_folder = m_dir.filePath(QStringLiteral("home/.local/share/telvor2"));
    }

    QString Copy() const { return m_folder + QStringLiteral("/data2000.mdb"); }

    QTemporaryDir m_dir;
    QString m_source;
    QString m_folder;
};
}

TEST_F(WorkingCopy, IsMadeWhenMissingAndKeptWhileTheSourceIsUnchanged)
{
    EXPECT_EQ(EnsureWorkingCopy(m_source, m_folder), Copy());
    EXPECT_EQ(Read(Copy()), Read(m_source));
    EXPECT_TRUE(Read(m_folder + QStringLiteral("/data2000.mdb.source")).contains("sha256="));

    // The pupil's work survives the next start.
    Write(Copy(), "the pupil's values");
    EXPECT_EQ(EnsureWorkingCopy(m_source, m_folder), Copy());
    EXPECT_EQ(Read(Copy()), QByteArray("the pupil's values"));
}

TEST_F(WorkingCopy, IsMadeAgainWhenTheSourceChangedOrTheRecordIsMissing)
{
    EnsureWorkingCopy(m_source, m_folder);
    Write(Copy(), "the pupil's values");
    Write(m_source, "the teacher's new town");
    EnsureWorkingCopy(m_source, m_folder);
    EXPECT_EQ(Read(Copy()), QByteArray("the teacher's new town"));

    // A copy without its record (a start cut off between the two files) is
    // not trusted.
    Write(Copy(), "half a start");
    ASSERT_TRUE(QFile::remove(m_folder + QStringLiteral("/data2000.mdb.source")));
    EnsureWorkingCopy(m_source, m_folder);
    EXPECT_EQ(Read(Copy()), QByteArray("the teacher's new town"));
}

TEST_F(WorkingCopy, AMissingSourceKeepsAnExistingCopyAndOtherwiseNamesTheFile)
{
    EnsureWorkingCopy(m_source, m_folder);
    Write(Copy(), "the pupil's values");
    ASSERT_TRUE(QFile::remove(m_source));
    EXPECT_EQ(EnsureWorkingCopy(m_source, m_folder), Copy());
    EXPECT_EQ(Read(Copy()), QByteArray("the pupil's values"));

    const QString elsewhere = m_dir.filePath(QStringLiteral("other-home"));
    try {
        EnsureWorkingCopy(m_source, elsewhere);
        FAIL() << "no source and no copy must fail";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.Number(), ErrNo::FileNotFound);
        EXPECT_TRUE(e.Description().contains(m_source)) << e.Description().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(elsewhere + QStringLiteral("/data2000.mdb")));
}

TEST_F(WorkingCopy, ACopyThatCannotBeMadeNamesTheFolderAndLeavesNothingHalfWritten)
{
    // Root may write anywhere, so the failures are made from the file
    // system's shape: a folder that cannot be created because a file holds
    // its place, and a copy whose place is taken by a folder.
    const QString blocker = m_dir.filePath(QStringLiteral("blocked"));
    Write(blocker, "a file where the folder should go");
    struct Case {
        const char* what;
        QString folder;
    };
    const QString taken = m_dir.filePath(QStringLiteral("taken"));
    ASSERT_TRUE(QDir().mkpath(taken + QStringLiteral("/data2000.mdb")));
    for (const Case& c :
         {Case{"folder cannot be made", blocker + QStringLiteral("/telvor2")}, Case{"copy's place is taken", taken}}) {
        SCOPED_TRACE(c.what);
        try {
            EnsureWorkingCopy(m_source, c.folder);
            ADD_FAILURE() << "the copy cannot be made";
        } catch (const RunTimeError& e) {
            EXPECT_TRUE(e.Description().contains(QDir::toNativeSeparators(c.folder))) << e.Description().toStdString();
            EXPECT_TRUE(e.Description().startsWith(QStringLiteral("Δεν ήταν δυνατό")));
        }
    }
    // Nothing but the folder that was there already: no temporary files,
    // no record of a copy that does not exist.
    EXPECT_EQ(QDir(taken).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("data2000.mdb")});
}
