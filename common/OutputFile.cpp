// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OutputFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString Shown(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// The temporary file as a device: the bytes go straight to its descriptor,
// and the reason of a failed write is kept for the message.
class DescriptorDevice : public QIODevice {
public:
    explicit DescriptorDevice(int fd) : m_fd(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    ~DescriptorDevice() override { Flush(); }
    bool isSequential() const override { return true; }
    int Errno() const { return m_errno; }
    bool Flush()
    {
        const char* at = m_buffer.constData();
        qsizetype left = m_buffer.size();
        while (left > 0 && m_errno == 0) {
            const ssize_t n = ::write(m_fd, at, std::size_t(left));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                m_errno = errno;
                break;
            }
            at += n;
            left -= n;
        }
        m_buffer.clear();
        return m_errno == 0;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (m_errno != 0)
            return -1;
        m_buffer.append(data, size);
        if (m_buffer.size() >= kChunk && !Flush())
            return -1;
        return size;
    }

private:
    static constexpr qsizetype kChunk = 64 * 1024;
    int m_fd;
    int m_errno = 0;
    QByteArray m_buffer;
};

// The name beside the target that the file is written under: hidden, and
// short enough for any file system when the target's own name is long.
QString TempNameFor(const QString& target)
{
    const QFileInfo info(target);
    QString name = info.fileName();
    if (QFile::encodeName(name).size() > 200)
        name = QStringLiteral("telvor2");
    QString suffix;
    for (int i = 0; i < 8; ++i)
        suffix += QLatin1Char("abcdefghijklmnopqrstuvwxyz0123456789"[QRandomGenerator::global()->bounded(36)]);
    return info.absoluteDir().filePath(QStringLiteral(".%1.%2.part").arg(name, suffix));
}

// Gives the temporary file the target's name without replacing whatever
// has the name now; the errno on failure. The kernel's no-replace rename is
// one step; where the file system lacks it, a hard link fails just as
// surely on a taken name; where it lacks hard links too (FAT on a memory
// stick), the name is checked first and a rename follows.
int MoveNoReplace(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return 0;
    }
    if (errno != EPERM && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    struct stat st {};
    if (::lstat(to.constData(), &st) == 0)
        return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}
} // namespace

OutputFile::OutputFile(const QString& target, Overwrite overwrite)
    : m_target(QFileInfo(target).absoluteFilePath()), m_overwrite(overwrite)
{
}

OutputFile::~OutputFile()
{
    m_device.reset();
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_committed && !m_temp.isEmpty())
        ::unlink(QFile::encodeName(m_temp).constData());
}

void OutputFile::Fail(int errnum)
{
    if (!m_error.isEmpty())
        return;
    m_errno = errnum;
    m_error = CannotWriteFile(m_target, errnum);
}

bool OutputFile::Open()
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString temp = TempNameFor(m_target);
        // 0666 as any new file: the umask (and a default ACL of the folder)
        // decides who else may read it. O_EXCL never opens a link.
        const int fd =
            ::open(QFile::encodeName(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0) {
            m_fd = fd;
            m_temp = temp;
            return true;
        }
        if (errno != EEXIST) {
            Fail(errno);
            return false;
        }
    }
    Fail(EEXIST);
    return false;
}

QIODevice& OutputFile::Device()
{
    if (!m_device)
        m_device = std::make_unique<DescriptorDevice>(m_fd);
    return *m_device;
}

void OutputFile::WriterFailed(int errnum)
{
    Fail(errnum);
}

bool OutputFile::Commit()
{
    if (m_fd < 0 && m_error.isEmpty())
        Fail(EBADF);
    if (m_device) {
        auto* device = static_cast<DescriptorDevice*>(m_device.get());
        if (!device->Flush())
            Fail(device->Errno());
        m_device.reset();
    }
    // On disk before it has its name: a file system that reports a full disk
    // only now (NFS, quotas) is caught here.
    if (m_error.isEmpty() && ::fsync(m_fd) != 0)
        Fail(errno);
    if (m_fd >= 0) {
        if (::close(m_fd) != 0)
            Fail(errno);
        m_fd = -1;
    }
    if (!m_error.isEmpty()) {
        ::unlink(QFile::encodeName(m_temp).constData());
        m_temp.clear();
        return false;
    }
    const QByteArray from = QFile::encodeName(m_temp);
    const QByteArray to = QFile::encodeName(m_target);
    // rename() replaces the entry at the name, a link included: it never
    // writes into the file a link points at.
    const int moved = m_overwrite == Overwrite::Yes ? (::rename(from.constData(), to.constData()) == 0 ? 0 : errno)
                                                    : MoveNoReplace(from, to);
    if (moved != 0) {
        Fail(moved);
        ::unlink(from.constData());
        m_temp.clear();
        return false;
    }
    m_committed = true;
    const int dir =
        ::open(QFile::encodeName(QFileInfo(m_target).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

QString CannotWriteFile(const QString& target, int errnum)
{
    const QString file = Shown(target);
    const QString folder = QDir::toNativeSeparators(QFileInfo(target).absolutePath());
    switch (errnum) {
    case EEXIST:
        return QCoreApplication::translate("OutputFile", "Το %1 υπάρχει ήδη και δεν αντικαταστάθηκε.").arg(file);
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate(
                   "OutputFile",
                   "Το %1 δεν γράφτηκε: ο δίσκος είναι γεμάτος (ή εξαντλήθηκε ο χώρος που σας αναλογεί). "
                   "Ελευθερώστε χώρο και δοκιμάστε ξανά.")
            .arg(file);
    case EFBIG:
        return QCoreApplication::translate(
                   "OutputFile", "Το %1 δεν γράφτηκε: θα ξεπερνούσε το μεγαλύτερο μέγεθος αρχείου που επιτρέπεται εδώ.")
            .arg(file);
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("OutputFile",
                                           "Το %1 δεν γράφτηκε: δεν έχετε δικαίωμα να γράψετε στον φάκελο %2.")
            .arg(file, folder);
    case EROFS:
        return QCoreApplication::translate("OutputFile", "Το %1 δεν γράφτηκε: ο φάκελος %2 είναι μόνο για ανάγνωση.")
            .arg(file, folder);
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("OutputFile", "Το %1 δεν γράφτηκε: ο φάκελος %2 δεν υπάρχει.")
            .arg(file, folder);
    case EISDIR:
        return QCoreApplication::translate("OutputFile", "Το %1 δεν γράφτηκε: με αυτό το όνομα υπάρχει φάκελος.")
            .arg(file);
    case ENAMETOOLONG:
        return QCoreApplication::translate("OutputFile", "Το %1 δεν γράφτηκε: το όνομα είναι πολύ μεγάλο.").arg(file);
    case EIO:
        return QCoreApplication::translate("OutputFile",
                                           "Το %1 δεν γράφτηκε: ο δίσκος ανέφερε σφάλμα ανάγνωσης ή εγγραφής.")
            .arg(file);
    case 0:
        return QCoreApplication::translate("OutputFile", "Το %1 δεν γράφτηκε.").arg(file);
    default:
        return QCoreApplication::translate("OutputFile", "Το %1 δεν γράφτηκε (σφάλμα συστήματος %2).")
            .arg(file)
            .arg(errnum);
    }
}

std::optional<QString> TargetTaken(const QString& target, Overwrite overwrite)
{
    if (overwrite == Overwrite::Yes)
        return std::nullopt;
    struct stat st {};
    if (::lstat(QFile::encodeName(QFileInfo(target).absoluteFilePath()).constData(), &st) != 0)
        return std::nullopt;
    if (S_ISLNK(st.st_mode))
        return QCoreApplication::translate(
                   "OutputFile", "Το %1 υπάρχει ήδη ως σύνδεσμος προς άλλο αρχείο· δεν γράφεται τίποτα μέσα από αυτόν.")
            .arg(Shown(target));
    return CannotWriteFile(target, EEXIST);
}

QuietStandardError::QuietStandardError()
{
    std::fflush(stderr);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0)
        return;
    m_saved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (m_saved >= 0)
        ::dup2(null, STDERR_FILENO);
    ::close(null);
}

QuietStandardError::~QuietStandardError()
{
    if (m_saved < 0)
        return;
    std::fflush(stderr);
    ::dup2(m_saved, STDERR_FILENO);
    ::close(m_saved);
}

QString CellText(const QString& text, bool* cut)
{
    const bool tooLong = text.size() > kCellTextMax;
    if (cut)
        *cut = tooLong;
    if (!tooLong)
        return text;
    qsizetype keep = kCellTextMax - 1; // room for the ellipsis
    if (text[keep - 1].isHighSurrogate())
        --keep;
    return text.left(keep) + QChar(0x2026);
}
