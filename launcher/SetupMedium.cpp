// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SetupMedium.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QCoreApplication>

namespace {

// The medium's shared folder and the three files copied from it. Each name is looked up through
// FindEntry, so "MSC" or "Brevant.EXE" on the medium match as well.
const QString kShared = QStringLiteral("msc");
const QString kProgramFile = QStringLiteral("brevant.exe");
const QString kPictureFile = QStringLiteral("nnophoto.bmp");
const QString kVideoFile = QStringLiteral("magazia.avi");
// The marker left in the video folder once the video has been copied. CopySharedFiles skips the
// video while it is there.
const QString kMarkerFile = QStringLiteral("t");

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// One problem sentence per failed copy, with the folder shown in the system's separators.
QString CopyProblem(const QString& name, const QString& folder)
{
    return QCoreApplication::translate("SetupMedium", "Δεν ήταν δυνατή η αντιγραφή του «%1» στον φάκελο %2.")
        .arg(name, Native(folder));
}

} // namespace

// QDir::filePath joins each name to driveRoot, so "/r" gives "/r/program files/brevant". A
// relative driveRoot gives relative targets.
SetupPaths SetupPaths::Under(const QString& medium, const QString& driveRoot)
{
    const QDir root(driveRoot);
    return {medium, root.filePath(QStringLiteral("program files/brevant")),
            root.filePath(QStringLiteral("orvane/media/pictures")),
            root.filePath(QStringLiteral("orvane/telvor2/video"))};
}

QString DefaultDriveRoot()
{
    // GenericDataLocation can come back empty; the home folder then stands for the drive.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QDir::homePath() : data;
}

namespace {
const QString kOptMedium = QStringLiteral("medium");
const QString kOptRoot = QStringLiteral("target-root");
const QString kOptProgram = QStringLiteral("program-dir");
const QString kOptPictures = QStringLiteral("pictures-dir");
const QString kOptVideo = QStringLiteral("video-dir");
const QString kOptTeachers = QStringLiteral("teachers");
const QString kOptShared = QStringLiteral("shared-files");
} // namespace

// The --target-root help text shows DefaultDriveRoot as it is when the options are added.
void AddLaunchOptions(QCommandLineParser& parser)
{
    const QString dir = QStringLiteral("DIR");
    parser.addOptions({
        {kOptMedium,
         QCoreApplication::translate("SetupMedium",
                                     "Ο φάκελος-ρίζα του μέσου εγκατάστασης (αλλιώς ο φάκελος του προγράμματος)."),
         dir},
        {kOptRoot,
         QCoreApplication::translate("SetupMedium",
                                     "Ο φάκελος μέσα στον οποίο μπαίνουν οι φάκελοι προορισμού (αλλιώς %1).")
             .arg(QDir::toNativeSeparators(DefaultDriveRoot())),
         dir},
        {kOptProgram, QCoreApplication::translate("SetupMedium", "Ο φάκελος για το brevant.exe."), dir},
        {kOptPictures, QCoreApplication::translate("SetupMedium", "Ο φάκελος εικόνων για το nnophoto.bmp."), dir},
        {kOptVideo, QCoreApplication::translate("SetupMedium", "Ο φάκελος για το βίντεο magazia.avi."), dir},
        {kOptTeachers,
         QCoreApplication::translate("SetupMedium", "Ξεκινά και την εγκατάσταση του πακέτου των εκπαιδευτικών.")},
        {kOptShared,
         QCoreApplication::translate("SetupMedium",
                                     "Ξεκινά την εγκατάσταση δεύτερου σταδίου και αντιγράφει τα κοινά αρχεία.")},
    });
}

LaunchOptions ReadLaunchOptions(const QCommandLineParser& parser, const QString& programFolder)
{
    LaunchOptions options;
    // Under fills all three targets first; the per-folder options then replace only their own. For
    // example, "--target-root /r --video-dir /v" gives "/r/program files/brevant" but "/v" for the
    // video.
    options.Paths = SetupPaths::Under(parser.isSet(kOptMedium) ? parser.value(kOptMedium) : programFolder,
                                      parser.isSet(kOptRoot) ? parser.value(kOptRoot) : DefaultDriveRoot());
    if (parser.isSet(kOptProgram))
        options.Paths.ProgramDir = parser.value(kOptProgram);
    if (parser.isSet(kOptPictures))
        options.Paths.PicturesDir = parser.value(kOptPictures);
    if (parser.isSet(kOptVideo))
        options.Paths.VideoDir = parser.value(kOptVideo);
    options.Teachers = parser.isSet(kOptTeachers);
    options.SharedFiles = parser.isSet(kOptShared);
    return options;
}

SetupMedium::SetupMedium(SetupPaths paths, Starter starter) : m_Paths(std::move(paths)), m_Starter(std::move(starter))
{
}

SetupMedium::Starter SetupMedium::DetachedStarter()
{
    // startDetached runs the program itself with the argument list, not a command line for a
    // shell, and does not wait for it.
    return [](const QString& program, const QStringList& arguments, const QString& workingDirectory) {
        return QProcess::startDetached(program, arguments, workingDirectory);
    };
}

QString SetupMedium::FindEntry(const QString& folder, const QString& name, bool wantFolder)
{
    // A name with a slash, or "." or "..", would reach outside folder. It gets no match at all.
    if (folder.isEmpty() || name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".")
        || name == QLatin1String(".."))
        return {};
    const QDir dir(folder);
    const auto fits = [wantFolder](const QFileInfo& info) { return wantFolder ? info.isDir() : info.isFile(); };
    // The exact name is tried first, so when two entries differ only in case, the exactly spelled
    // one wins.
    const QFileInfo exact(dir.filePath(name));
    if (fits(exact))
        return exact.filePath();
    // Hidden and system entries are listed too, so no entry on the medium is missed. The kind is
    // checked again through fits, so a file named "msc" does not count as the folder.
    const auto kinds = (wantFolder ? QDir::Dirs : QDir::Files) | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    for (const QFileInfo& info : dir.entryInfoList(kinds)) {
        if (info.fileName().compare(name, Qt::CaseInsensitive) == 0 && fits(info))
            return info.filePath();
    }
    return {};
}

StartOutcome SetupMedium::StartInstaller(const QString& folder, const QString& program) const
{
    // Each missing step reports the path it looked for. For a missing folder that is the requested
    // name under the medium, not a path that exists.
    const QString dir = FindEntry(m_Paths.Medium, folder, true);
    if (dir.isEmpty())
        return {StartResult::FolderMissing, QDir(m_Paths.Medium).filePath(folder)};
    const QString file = FindEntry(dir, program, false);
    if (file.isEmpty())
        return {StartResult::ProgramMissing, QDir(dir).filePath(program)};
    if (!QFileInfo(file).isExecutable())
        return {StartResult::NotExecutable, file};
    // Absolute paths keep the start independent of the launcher's current folder. A starter left
    // empty counts as a failed start.
    if (!m_Starter || !m_Starter(QFileInfo(file).absoluteFilePath(), {}, QFileInfo(dir).absoluteFilePath()))
        return {StartResult::StartFailed, file};
    return {StartResult::Started, file};
}

QString SetupMedium::Message(const StartOutcome& outcome)
{
    const QString path = Native(outcome.Path);
    switch (outcome.Result) {
    case StartResult::Started:
        // An empty text means success; TForm1::Start relies on this.
        return {};
    case StartResult::FolderMissing:
        return QCoreApplication::translate("SetupMedium",
                                           "Δεν βρέθηκε ο φάκελος %1 στο μέσο εγκατάστασης. "
                                           "Βεβαιωθείτε ότι το μέσο εγκατάστασης είναι σωστό.")
            .arg(path);
    case StartResult::ProgramMissing:
        return QCoreApplication::translate("SetupMedium", "Δεν βρέθηκε το πρόγραμμα εγκατάστασης %1.").arg(path);
    case StartResult::NotExecutable:
        return QCoreApplication::translate("SetupMedium",
                                           "Το αρχείο %1 δεν είναι εκτελέσιμο πρόγραμμα και δεν ξεκίνησε.")
            .arg(path);
    case StartResult::StartFailed:
        return QCoreApplication::translate("SetupMedium", "Δεν ήταν δυνατή η εκκίνηση του προγράμματος %1.").arg(path);
    }
    // Reached only for a value outside the enumeration.
    return {};
}

bool SetupMedium::CopyInto(const QString& source, const QString& targetFolder, const QString& fileName)
{
    // Backslashes are refused too, so the name cannot point into another folder on either kind of
    // system.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\'))
        || fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return false;
    const QString target = QDir(targetFolder).filePath(fileName);

    QFile in(source);
    // The source is opened before the target is touched, so a missing source leaves the old target
    // as it was.
    if (!in.open(QIODevice::ReadOnly))
        return false;

    // A link in the target's place would send the copy elsewhere: drop the
    // link itself and write a plain file.
    const QFileInfo existing(target);
    if (existing.isSymLink() && !QFile::remove(target))
        return false;

    QSaveFile out(target);
    // Without the fallback, QSaveFile never writes straight into the target when it cannot make
    // its temporary file; open fails instead.
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    constexpr qint64 kChunk = 1 << 20;
    while (!in.atEnd()) {
        // Nothing read before the end is a read error: give up the copy.
        const QByteArray chunk = in.read(kChunk);
        // For example, a 3 MiB source is copied in three reads of 1 MiB. cancelWriting makes the
        // commit below fail and discards the temporary file.
        if (chunk.isEmpty() || out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            break;
        }
    }
    if (!out.commit())
        return false;
    // Keep the source's permissions (a program stays executable), but leave
    // the copy writable so that a later run can replace it.
    QFile::setPermissions(target, in.permissions() | QFileDevice::WriteOwner);
    return true;
}

SharedFilesOutcome SetupMedium::CopySharedFiles() const
{
    SharedFilesOutcome outcome;
    // A folder that cannot be made is reported, but the steps go on. Copying brevant.exe into it
    // then adds its own problem.
    if (!QFileInfo(m_Paths.ProgramDir).isDir() && !QDir().mkpath(m_Paths.ProgramDir))
        outcome.Problems << QCoreApplication::translate("SetupMedium", "Δεν ήταν δυνατή η δημιουργία του φακέλου %1.")
                                .arg(Native(m_Paths.ProgramDir));

    const QString shared = FindEntry(m_Paths.Medium, kShared, true);
    if (shared.isEmpty()) {
        outcome.Problems << QCoreApplication::translate("SetupMedium",
                                                        "Δεν βρέθηκε ο φάκελος %1 στο μέσο εγκατάστασης. "
                                                        "Τα κοινά αρχεία δεν αντιγράφηκαν.")
                                .arg(Native(QDir(m_Paths.Medium).filePath(kShared)));
        // Without "msc" nothing can be copied; Completed stays false.
        return outcome;
    }

    // The lambda adds its problem to outcome by reference. It returns whether the file arrived,
    // which the video step needs.
    const auto copy = [&](const QString& name, const QString& folder) {
        const QString source = FindEntry(shared, name, false);
        if (!source.isEmpty() && CopyInto(source, folder, name))
            return true;
        outcome.Problems << CopyProblem(name, folder);
        return false;
    };

    copy(kProgramFile, m_Paths.ProgramDir);

    // The pictures folder is never created; when it is absent the picture is skipped without a
    // problem.
    if (QFileInfo(m_Paths.PicturesDir).isDir())
        copy(kPictureFile, m_Paths.PicturesDir);

    if (!QFileInfo(m_Paths.VideoDir).isDir() && !QDir().mkpath(m_Paths.VideoDir))
        outcome.Problems << QCoreApplication::translate("SetupMedium", "Δεν ήταν δυνατή η δημιουργία του φακέλου %1.")
                                .arg(Native(m_Paths.VideoDir));

    const QString marker = QDir(m_Paths.VideoDir).filePath(kMarkerFile);
    // exists follows links, so a dangling link named "t" also counts as the marker and the video
    // is skipped.
    if (!QFileInfo::exists(marker) && !QFileInfo(marker).isSymLink()) {
        if (copy(kVideoFile, m_Paths.VideoDir)) {
            outcome.VideoCopied = true;
            QFile file(marker);
            // NewOnly never replaces an entry that appeared in the meantime. If the marker cannot
            // be made, VideoCopied stays true but Completed stays false, and the next run copies
            // the video again.
            if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                outcome.Problems << QCoreApplication::translate("SetupMedium",
                                                                "Δεν ήταν δυνατή η δημιουργία του αρχείου %1.")
                                        .arg(Native(marker));
                return outcome;
            }
        }
    }
    // Completed is true even when single copies failed; those failures are listed in Problems.
    outcome.Completed = true;
    return outcome;
}
