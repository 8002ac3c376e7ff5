// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImageFile.h"
#include "mdlMAIN.h"
#include "AppPath.h"
#include "Connection.h"
#include "StartOptions.h"
#include "WorkingCopy.h"
#include "LevelMarks.h"
#include "DisplayMode.h"
#include "Form.h"
#include "ProgramScreen.h"
#include "clsGetColor.h"
#include "BarControl.h"
#include "dataEnv.h"
#include "mdlGeneral.h"
#include "OneProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString& FolderOverride()
{
    static QString folder;
    return folder;
}
bool g_restorePending = false;
}

QString ProgramFolder()
{
    if (!FolderOverride().isEmpty())
        return FolderOverride();
    return DataFolderFor(QCoreApplication::applicationDirPath());
}

QString DataFolderFor(const QString& executableFolder)
{
    // An installed tree keeps the data in share/telvor2 beside bin; a build
    // keeps it in the executable's own folder.
    const QDir installed(executableFolder + QLatin1String("/../share/telvor2"));
    if (installed.exists())
        return installed.canonicalPath();
    return executableFolder;
}

bool IsInstalledProgram()
{
    return FolderOverride().isEmpty() && ProgramFolder() != QCoreApplication::applicationDirPath();
}

void SetProgramFolder(const QString& folder)
{
    FolderOverride() = folder;
}

ScenarioPlan PlanScenarioForRun()
{
    const StartOptions& options = CurrentStartOptions();
    if (!options.scenarioFile.isEmpty())
        return {QFileInfo(options.scenarioFile).absoluteFilePath(), {}};
    const QString copy = UserScenarioFolder() + QStringLiteral("/data2000.mdb");
    if (!options.scenarioSource.isEmpty())
        return {copy, options.scenarioSource};
    if (IsInstalledProgram())
        return {copy, QDir(ProgramFolder()).filePath(QStringLiteral("data2000.mdb"))};
    return {};
}

QString RunLockPathForRun()
{
    const ScenarioPlan plan = PlanScenarioForRun();
    const QString file =
        plan.file.isEmpty() ? QDir(ProgramFolder()).filePath(QStringLiteral("data2000.mdb")) : plan.file;
    return RunLockPath(UserScenarioFolder(), file, !plan.copySource.isEmpty());
}

QString ScenarioFileForRun()
{
    const ScenarioPlan plan = PlanScenarioForRun();
    if (!plan.copySource.isEmpty())
        return EnsureWorkingCopy(plan.copySource, QFileInfo(plan.file).absolutePath());
    return plan.file;
}

void InitMapFiles()
{
    g_MapFiles[1] = QStringLiteral("ktiria.bmp");
    g_MapFiles[2] = QStringLiteral("zones.bmp");
    g_MapFiles[3] = QStringLiteral("ktiria_zones.bmp");
    g_MapFiles[4] = QStringLiteral("super.bmp");
    g_MapFiles[5] = QStringLiteral("super_ktiria.bmp");
    g_MapFiles[6] = QStringLiteral("super_zones.bmp");
    g_MapFiles[7] = QStringLiteral("super_zones_ktiria.bmp");
}

void RestoreDisplayIfChanged()
{
    if (g_ResChanged && g_restorePending) {
        g_restorePending = false;
        DisplayModeComponent().RestoreDisplayMode();
    }
}

void StartUp(const QString& firstPicture)
{
    // 1-2. The display is switched only when both width and height differ
    // from 800 by 600, and not at all when the user keeps the display as it
    // is. Where it stays in another mode (not switched, or it could not be),
    // the program's screens sit in an 800x600 area centred on the monitor.
    // A program drawn larger fills the monitor in its own mode instead.
    const QString& scale = CurrentStartOptions().scale;
    const bool scaled = !scale.isEmpty() && scale != QLatin1String("1");
    const QSize screen = ScreenSizePixels();
    bool is800x600 = screen == QSize(ProgramScreenWidth, ProgramScreenHeight);
    if (screen.width() != ProgramScreenWidth && screen.height() != ProgramScreenHeight
        && !CurrentStartOptions().keepDisplay && !scaled) {
        int width = ProgramScreenWidth;
        int height = ProgramScreenHeight;
        DisplayModeComponent().SetDisplayMode(width, height);
        g_ResChanged = true;
        g_restorePending = true;
        is800x600 = DisplayModeComponent().ModeInForce();
    } else {
        g_ResChanged = false;
    }
    SetDisplayIs800x600(is800x600);
    ShowBackdropIfNeeded();

    // 3. The program folder with exactly one trailing separator.
    g_AppPath = WithTrailingSeparator(ProgramFolder());
    // The first screen's picture and the toolbar's are read on another
    // thread while this one opens the scenario.
    QStringList ahead{ResourceInLanguage(BarControl::PictureFile())};
    if (!firstPicture.isEmpty())
        ahead.prepend(AppFileInLanguage(firstPicture));
    ReadAhead(ahead);

    // The scenario of this run: --scenario's file as it is; otherwise an
    // installed program (or a machine-wide teacher's scenario) works on the
    // user's own copy; a build's program folder uses its own data2000.mdb.
    const QString scenario = ScenarioFileForRun();
    if (!scenario.isEmpty())
        SetDatabaseFile(scenario);

    // 4. Pressed looks of the toolbar buttons; a missing one stops start-up.
    // Drawn larger, their twice-as-large drawings where they are whole.
    for (int i = 0; i <= 4; ++i) {
        const QString relative = QStringLiteral("\\Image\\") + QString::number(i) + QStringLiteral(".bmp");
        g_BarPictures[i] = LoadPicture(relative);
        RememberSharpVariant(g_BarPictures[i], ReadSharpVariant(AppFileInLanguage(relative), g_BarPictures[i].size()));
    }

    // 5. The colour lookups open the scenario database.
    if (!g_GetColor)
        g_GetColor = new clsGetColor();

    InitMapFiles();
    // The level marks of the three categories: the scenario's own when it
    // sets them, otherwise 1000, 3000 and 5000 consumers.
    // Through the connection the colours were read on: a second opening of
    // the file before the first screen would only cost time.
    Connection& cnn = SharedDataEnv().cnn();
    const auto marks =
        cnn.IsOpen() && cnn.Path() == DatabaseFile() ? ReadLevelMarks(cnn.Database()) : ReadLevelMarks(DatabaseFile());
    g_Levels = marks.value_or(kDefaultLevelMarks);
    g_MapLayers = 1;
}

void UnloadAllForms()
{
    const auto n = static_cast<int>(Forms().size());
    for (int i = n - 1; i >= 0; --i) {
        // A screen's unload handling may itself unload others.
        if (i < static_cast<int>(Forms().size()))
            Forms()[i]->Unload();
    }
    RemoveBackdrop();
    RestoreDisplayIfChanged();
}

void UnloadAllButMain()
{
    const auto n = static_cast<int>(Forms().size());
    for (int i = n - 1; i >= 0; --i) {
        if (i >= static_cast<int>(Forms().size()))
            continue;
        Form* f = Forms()[i];
        if (f->Name() != QLatin1String("frmMain"))
            f->Unload();
    }
}
