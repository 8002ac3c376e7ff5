// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TownImport.h"
#include "ScenarioWriter.h"
#include "TownCheck.h"
#include "ToolOutput.h"

#include "RunLock.h"
#include "WorkingCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace {
// The scenario the program ships: share/telvor2 beside bin when installed,
// the tool's own folder in a build.
QString ShippedScenario()
{
    // applicationDirPath is the folder of the running executable, and canonicalPath resolves the
    // "..". A tool in /usr/bin therefore yields /usr/share/telvor2/data2000.mdb. When that folder
    // is absent, as in a build tree, the database is looked for beside the executable itself.
    const QString exe = QCoreApplication::applicationDirPath();
    const QDir installed(exe + QStringLiteral("/../share/telvor2"));
    return (installed.exists() ? installed.canonicalPath() : exe) + QStringLiteral("/data2000.mdb");
}
}

int RunImport(const QStringList& args)
{
    // Exactly two arguments, the workbook and then the scenario. Any other count, none included,
    // is a usage error before anything is read or locked.
    if (args.size() != 2)
        return UsageError(QCoreApplication::translate("TownImport", "το import θέλει ένα ΠΟΛΗ.xlsx και ένα ΣΕΝΑΡΙΟ"));
    const QString workbook = args[0];
    const QString target = args[1];
    if (!QFileInfo(workbook).isFile())
        return UsageError(
            QCoreApplication::translate("TownImport", "δεν βρέθηκε το βιβλίο εργασίας: %1").arg(workbook));
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() && !targetInfo.isFile())
        return UsageError(QCoreApplication::translate("TownImport", "το %1 δεν είναι αρχείο").arg(target));
    // An existing target is its own starting point, so whatever it holds beyond the workbook's
    // figures is kept. A new target starts from the shipped scenario, which must then exist.
    const QString base = targetInfo.exists() ? target : ShippedScenario();
    if (!QFileInfo(base).isFile())
        return UsageError(
            QCoreApplication::translate(
                "TownImport",
                "το %1 δεν υπάρχει και δεν βρέθηκε ούτε το σενάριο του προγράμματος για να ξεκινήσει από αυτό: %2")
                .arg(target, base));

    // A program running on the target has it open and would keep writing
    // the old file's log beside the new one. While the import holds the
    // lock, no program can start on the target either.
    const RunLockHold lock(RunLocksOf(UserScenarioFolder(), target));
    // Holder may name the process that keeps the lock; when it does not, the message names only
    // the program. Nothing has been read or written at this point, so the target is unchanged.
    if (!lock.Held()) {
        const QString program = lock.Holder()
            ? QCoreApplication::translate("TownImport", "το telvor2 (διεργασία %1)").arg(*lock.Holder())
            : QCoreApplication::translate("TownImport", "το telvor2");
        std::fputs(qPrintable(QCoreApplication::translate("TownImport",
                                                          "Το %1 είναι ανοιχτό: το χρησιμοποιεί %2, που τρέχει "
                                                          "τώρα. Κλείστε το πρόγραμμα και δώστε ξανά την εισαγωγή· "
                                                          "το %1 δεν άλλαξε.\n")
                                  .arg(target, program)),
                   stderr);
        return kFailed;
    }

    // The workbook is read only while the lock is held. Workbook problems and write problems share
    // one list, and the scenario is written only when the workbook gave none. A non-empty list
    // back from WriteScenario means the write failed.
    const TownWorkbookRead read = ReadTownWorkbook(workbook);
    QStringList lines;
    for (const XlsxProblem& p : read.problems)
        lines << ProblemLine(p);
    if (lines.isEmpty())
        lines = WriteScenario(base, target, read.figures);
    if (!lines.isEmpty()) {
        for (const QString& l : lines)
            std::fputs(qPrintable(l + QLatin1Char('\n')), stdout);
        // The count picks the noun: exactly one problem takes the singular, any other count the
        // plural. The per-problem lines go to stdout and this summary to stderr.
        std::fputs(qPrintable(QCoreApplication::translate("TownImport", "%1 %2· το %3 δεν άλλαξε.\n")
                                  .arg(lines.size())
                                  .arg(lines.size() == 1 ? QCoreApplication::translate("TownImport", "πρόβλημα")
                                                         : QCoreApplication::translate("TownImport", "προβλήματα"),
                                       target)),
                   stderr);
        return kFailed;
    }
    std::fputs(qPrintable(QCoreApplication::translate(
                              "TownImport", "Το %1 γράφτηκε από το %2 (οι τρέχουσες τιμές ίσες με τις αρχικές).\n")
                              .arg(target, workbook)),
               stdout);
    return 0;
}
