// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the setup launcher does with the installation medium, without any
// window: find and start a package installer, and copy the shared files into
// their fixed folders.
//
// The medium is a folder (its root): the installers live in the folders
// "telvor1", "telvor2", "telvor3", "teachers" and "tv2" at that root, the
// shared files in "msc". Media made for other systems differ in letter case,
// so every name on the medium is matched without regard to case.
//
// The three target folders carry their traditional names ("program
// files/brevant", "orvane/media/pictures", "orvane/telvor2/video") under one
// root that stands for the system drive; each may also be set on its own.
//
// An installer is started as a detached process from inside its own folder,
// with no arguments and never through a shell; it must exist and be an
// executable file. The launcher does not wait for it.
#include <QString>
#include <QStringList>
#include <functional>

class QCommandLineParser;

struct SetupPaths {
    QString Medium; // root of the installation medium
    QString ProgramDir; // receives brevant.exe
    QString PicturesDir; // receives nnophoto.bmp, only when it exists already
    QString VideoDir; // receives magazia.avi and the marker file "t"

    // The targets under driveRoot with their traditional names.
    static SetupPaths Under(const QString& medium, const QString& driveRoot);
};

// The folder standing for the system drive when none is given: the user's
// data folder (~/.local/share), writable without administrator rights.
QString DefaultDriveRoot();

// The command line of launchdesk:
//   --medium DIR        root of the medium (default: the program's own folder)
//   --target-root DIR   stands for the system drive (default: DefaultDriveRoot)
//   --program-dir, --pictures-dir, --video-dir DIR   one target folder each
//   --teachers, --shared-files   run the operations that have no button
struct LaunchOptions {
    SetupPaths Paths;
    bool Teachers = false;
    bool SharedFiles = false;
};
void AddLaunchOptions(QCommandLineParser& parser);
// Reads a parser that AddLaunchOptions set up and that has parsed the line.
LaunchOptions ReadLaunchOptions(const QCommandLineParser& parser, const QString& programFolder);

enum class StartResult {
    Started,
    FolderMissing, // the installer's folder is not on the medium
    ProgramMissing, // the folder holds no such program
    NotExecutable, // the program file may not be run
    StartFailed, // the system refused to start it
};

struct StartOutcome {
    StartResult Result = StartResult::Started;
    QString Path; // the folder or program concerned
};

// The outcome of the shared-file steps. Completed is false when a step that
// the rest depends on failed (no "msc" folder, the marker not written), so
// the operation stopped there. Problems lists one Greek sentence per failure.
struct SharedFilesOutcome {
    bool Completed = false;
    bool VideoCopied = false;
    QStringList Problems;
};

class SetupMedium {
public:
    using Starter =
        std::function<bool(const QString& program, const QStringList& arguments, const QString& workingDirectory)>;

    explicit SetupMedium(SetupPaths paths, Starter starter = DetachedStarter());

    // QProcess::startDetached with the given working directory.
    static Starter DetachedStarter();

    const SetupPaths& Paths() const { return m_Paths; }

    // Looks up folder/program on the medium and starts it from inside folder.
    StartOutcome StartInstaller(const QString& folder, const QString& program) const;

    // The file steps that follow the second-stage installer:
    // 1. create the program folder if missing;
    // 2. brevant.exe from "msc" into it, overwriting;
    // 3. nnophoto.bmp from "msc" into the pictures folder, only if that folder
    //    exists (it is never created);
    // 4. create the video folder if missing;
    // 5. unless the marker file "t" is there: magazia.avi from "msc" into it,
    //    then the empty marker, so that later runs skip the large video. The
    //    marker is written only after a successful copy: a failed copy is
    //    tried again next time.
    // A failing copy does not stop the following steps.
    SharedFilesOutcome CopySharedFiles() const;

    // The Greek message for an installer that was not started; empty when it was.
    static QString Message(const StartOutcome& outcome);

    // The entry named `name` in `folder`, matched exactly first, then without
    // regard to letter case; empty when there is none of the wanted kind.
    static QString FindEntry(const QString& folder, const QString& name, bool wantFolder);

    // Copies source to targetFolder/fileName, replacing what is there. The
    // name must be a plain file name (no separators, not "." or ".."). A
    // symbolic link at the target is replaced, never written through, so the
    // copy stays inside the target folder. The file is written beside the
    // target and renamed over it: a failed copy leaves the old file intact.
    static bool CopyInto(const QString& source, const QString& targetFolder, const QString& fileName);

private:
    SetupPaths m_Paths;
    Starter m_Starter;
};
