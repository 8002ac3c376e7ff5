// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RunLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {
QString Hash16(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

// The process holding an flock() on the file open as fd, from the kernel's
// list of locks: "1: FLOCK  ADVISORY  WRITE 1234 fd:01:5678 0 EOF", the
// device in hexadecimal major:minor, then the inode.
std::optional<long> FlockHolder(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return std::nullopt;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    const QByteArray self = QByteArray::number(static_cast<qulonglong>(::major(st.st_dev)), 16).rightJustified(2, '0')
        + ':' + QByteArray::number(static_cast<qulonglong>(::minor(st.st_dev)), 16).rightJustified(2, '0') + ':'
        + QByteArray::number(static_cast<qulonglong>(st.st_ino));
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        // Waiters are listed with "->" and hold nothing.
        if (f.size() < 6 || f[1] != "FLOCK" || f[5] != self)
            continue;
        bool ok = false;
        const long pid = f[4].toLong(&ok);
        if (ok && pid > 0)
            return pid;
    }
    return std::nullopt;
}
}

QString RunLockPath(const QString& dataFolder, const QString& scenarioFile, bool workingCopy)
{
    if (workingCopy)
        return dataFolder + QStringLiteral("/telvor2.lock");
    // The same file reached through another path (a link, "..") is the same
    // file: the key is its canonical path where it exists.
    const QFileInfo info(scenarioFile);
    const QString key = info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
    return dataFolder + QStringLiteral("/telvor2-") + Hash16(key) + QStringLiteral(".lock");
}

QStringList RunLocksOf(const QString& dataFolder, const QString& scenarioFile)
{
    QStringList locks{RunLockPath(dataFolder, scenarioFile, false)};
    const QFileInfo file(scenarioFile);
    const QFileInfo copy(dataFolder + QStringLiteral("/data2000.mdb"));
    if (file.exists() && copy.exists() && file.canonicalFilePath() == copy.canonicalFilePath())
        locks << RunLockPath(dataFolder, scenarioFile, true);
    return locks;
}

RunLockHold::RunLockHold(const QStringList& lockPaths)
{
    for (const QString& path : lockPaths) {
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            continue;
        // Close-on-exec, as the program opens it: nothing started meanwhile
        // inherits the lock.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            continue;
        int rc;
        do {
            rc = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (rc != 0 && errno == EINTR);
        if (rc == 0) {
            m_fds.push_back(fd);
            continue;
        }
        if (errno == EWOULDBLOCK) {
            m_held = false;
            m_holder = FlockHolder(fd);
            ::close(fd);
            break;
        }
        ::close(fd);
    }
    if (!m_held) {
        for (int fd : m_fds)
            ::close(fd);
        m_fds.clear();
    }
}

RunLockHold::~RunLockHold()
{
    // Closing the descriptor drops the lock; the file stays, as the
    // program leaves it.
    for (int fd : m_fds)
        ::close(fd);
}
