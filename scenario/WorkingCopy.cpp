// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WorkingCopy.h"
#include "RunTimeError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QCoreApplication>

namespace {
const QLatin1String kCopyName("data2000.mdb");
const QLatin1String kStampName("data2000.mdb.source");

bool ReadAll(const QString& path, QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    bytes = f.readAll();
    return f.error() == QFileDevice::NoError;
}

QByteArray Digest(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// The digest recorded for the copy, or empty when there is no record.
QByteArray RecordedDigest(const QString& folder)
{
    QByteArray stamp;
    if (!ReadAll(folder + QLatin1Char('/') + kStampName, stamp))
        return {};
    for (const QByteArray& line : stamp.split('\n'))
        if (line.startsWith("sha256="))
            return line.mid(7).trimmed();
    return {};
}

bool WriteAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        out.commit();
        return false;
    }
    return out.commit();
}

RunTimeError CopyFailed(const QString& folder)
{
    return RunTimeError(
        ErrNo::PathNotFound,
        QCoreApplication::translate("WorkingCopy",
                                    "Δεν ήταν δυνατό να γίνει το αντίγραφο των στοιχείων της πόλης στον φάκελο "
                                    "%1. Ελέγξτε ότι ο φάκελος μπορεί να φτιαχτεί, ότι μπορείτε να γράψετε σε "
                                    "αυτόν και ότι ο δίσκος έχει ελεύθερο χώρο.")
            .arg(QDir::toNativeSeparators(folder)));
}
}

QString UserScenarioFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1String("/telvor2");
}

QString EnsureWorkingCopy(const QString& source, const QString& folder)
{
    const QString copy = folder + QLatin1Char('/') + kCopyName;
    const QString sourcePath = QFileInfo(source).absoluteFilePath();

    QByteArray bytes;
    if (!QFileInfo(sourcePath).isFile() || !ReadAll(sourcePath, bytes)) {
        if (QFileInfo(copy).isFile())
            return copy;
        throw RunTimeError(
            ErrNo::FileNotFound,
            QCoreApplication::translate("WorkingCopy", "Δεν βρέθηκε το αρχείο με τα στοιχεία της πόλης (%1).")
                .arg(QDir::toNativeSeparators(sourcePath)));
    }
    if (QFileInfo(copy).isFile() && RecordedDigest(folder) == Digest(bytes))
        return copy;

    // A source that changes while it is read (a teacher saving it) is read
    // again, so the copy and its record describe one version.
    for (int attempt = 0; attempt < 3; ++attempt) {
        QByteArray again;
        if (!ReadAll(sourcePath, again) || again == bytes)
            break;
        bytes = again;
    }
    const QByteArray digest = Digest(bytes);

    if (!QDir().mkpath(folder))
        throw CopyFailed(folder);
    // The record goes last: a copy without a matching record is made again.
    QFile::remove(folder + QLatin1Char('/') + kStampName);
    // A journal or write-ahead log left beside an older copy (a run that
    // was killed) belongs to that copy only.
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(copy + QLatin1String(suffix));
    if (!WriteAtomically(copy, bytes))
        throw CopyFailed(folder);
    const QByteArray stamp = "source=" + QFile::encodeName(sourcePath) + "\nsha256=" + digest + "\n";
    if (!WriteAtomically(folder + QLatin1Char('/') + kStampName, stamp))
        throw CopyFailed(folder);
    return copy;
}
