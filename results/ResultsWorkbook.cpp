// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ResultsWorkbook.h"

#include "ExportModule.h"
#include "OutputFile.h"
#include "ProgramModule.h"
#include "Strings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>
#include <QCoreApplication>

#include <memory>

std::optional<QString> ReserveNewFile(const QString& folder, const QString& base, const QString& suffix)
{
    const QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder))
        return std::nullopt;
    // Creating the file with NewOnly is the check: it fails when the name is
    // taken, even if another program took it a moment ago.
    for (int n = 1; n <= 999; ++n) {
        const QString name = n == 1 ? base + suffix : QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix);
        const QString path = dir.filePath(name);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            f.close();
            return path;
        }
        if (!f.exists())
            return std::nullopt; // not taken, yet not creatable: the folder is not writable
    }
    return std::nullopt;
}

std::optional<QString> ReserveWorkbookPath(const QString& folder)
{
    return ReserveNewFile(folder, LoadResString(133), QStringLiteral(".xlsx"));
}

SaveFolders PupilSaveFolders()
{
    const auto clean = [](const QString& f) {
        return f.isEmpty() ? f : QDir::cleanPath(QFileInfo(f).absoluteFilePath());
    };
    SaveFolders s;
    s.documents = clean(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    for (const QString& f : {s.documents, clean(QDir::homePath()), clean(QDir::tempPath())})
        if (!f.isEmpty() && !s.folders.contains(f))
            s.folders << f;
    return s;
}

namespace {
// A column heading in the program's language, as the workbook stores it.
QString Heading(const char* source)
{
    return QCoreApplication::translate("ResultsWorkbook", source);
}

WriteWorkbookFunction WorkbookWriter(QString& why)
{
    return reinterpret_cast<WriteWorkbookFunction>(
        ResolveModule(QLatin1String(kExportModuleFile), kWriteWorkbookSymbol, why));
}
}

QString ExperimentsSheetName()
{
    return QCoreApplication::translate("ResultsWorkbook", "Αλλαγές");
}

std::optional<QString> WorkbookWriterMissing()
{
    QString why;
    if (WorkbookWriter(why))
        return std::nullopt;
    return QCoreApplication::translate("ResultsWorkbook",
                                       "Λείπει ή είναι χαλασμένο το πρόσθετο εξαγωγής και εκτύπωσης του "
                                       "προγράμματος (%1).")
        .arg(why);
}

namespace {
WorkbookSheet ExperimentsSheet(const ExperimentList& experiments)
{
    const char* const headings[] = {
        QT_TRANSLATE_NOOP("ResultsWorkbook", "Α/Α"), QT_TRANSLATE_NOOP("ResultsWorkbook", "Αλλαγή"),
        QT_TRANSLATE_NOOP("ResultsWorkbook", "Από"), QT_TRANSLATE_NOOP("ResultsWorkbook", "Σε"),
        QT_TRANSLATE_NOOP("ResultsWorkbook", "Π1"),  QT_TRANSLATE_NOOP("ResultsWorkbook", "Π2"),
        QT_TRANSLATE_NOOP("ResultsWorkbook", "Π3"),  QT_TRANSLATE_NOOP("ResultsWorkbook", "Π4"),
        QT_TRANSLATE_NOOP("ResultsWorkbook", "Π5"),  QT_TRANSLATE_NOOP("ResultsWorkbook", "Σύνολο")};
    WorkbookSheet sheet{ExperimentsSheetName(), {}};
    sheet.rows.emplace_back();
    for (const char* h : headings)
        sheet.rows.back().emplace_back(Heading(h));
    for (const Experiment& e : experiments) {
        const double number = double(sheet.rows.size());
        sheet.rows.push_back({number, e.change, e.from, e.to, double(e.served[0]), double(e.served[1]),
                              double(e.served[2]), double(e.served[3]), double(e.served[4]), double(e.total)});
    }
    return sheet;
}
}

std::optional<QString> WriteResultsWorkbook(const QString& path, const std::array<std::int32_t, 6>& initial,
                                            const std::array<std::int32_t, 6>& final, const ExperimentList& experiments)
{
    QString why;
    const WriteWorkbookFunction write = WorkbookWriter(why);
    if (!write)
        return WorkbookWriterMissing();

    WorkbookContent content{LoadResString(133), LoadResString(115), {}};
    WorkbookSheet table;
    table.rows.push_back({Heading("SP"), Heading(QT_TRANSLATE_NOOP("ResultsWorkbook", "Αρχική Εξυπηρέτηση")),
                          Heading(QT_TRANSLATE_NOOP("ResultsWorkbook", "Τελική Εξυπηρέτηση")),
                          Heading(QT_TRANSLATE_NOOP("ResultsWorkbook", "Μεταβολή"))});
    for (int s = 1; s <= 5; ++s) {
        // The change is worked out in 64 bits: two 32-bit figures of opposite
        // sign can differ by more than 32 bits hold.
        table.rows.push_back({double(s), double(initial[s - 1]), double(final[s - 1]),
                              double(std::int64_t(final[s - 1]) - std::int64_t(initial[s - 1]))});
    }
    content.sheets.push_back(std::move(table));
    // The changes go on a sheet of their own, so the first stays the table.
    content.sheets.push_back(ExperimentsSheet(experiments));
    for (WorkbookSheet& sheet : content.sheets)
        for (std::vector<WorkbookCell>& row : sheet.rows)
            for (WorkbookCell& cell : row)
                if (QString* text = std::get_if<QString>(&cell))
                    *text = CellText(*text);
    // The reserved name is replaced only by a complete workbook: it is
    // written beside it under a temporary name first.
    OutputFile file(path, Overwrite::Yes);
    if (!file.Open())
        return file.Error();
    const QString written = file.TempPath();
    int errnum = 0;
    if (!write(&written, &content, &errnum))
        file.WriterFailed(errnum);
    if (!file.Commit())
        return file.Error();
    return std::nullopt;
}

std::optional<SavedWorkbook> SaveResultsWorkbook(const std::array<std::int32_t, 6>& initial,
                                                 const std::array<std::int32_t, 6>& final,
                                                 const ExperimentList& experiments)
{
    // Without the writer no file is reserved only to be removed again.
    if (WorkbookWriterMissing())
        return std::nullopt;
    const SaveFolders where = PupilSaveFolders();
    for (const QString& folder : where.folders) {
        const std::optional<QString> path = ReserveWorkbookPath(folder);
        if (!path)
            continue;
        if (WriteResultsWorkbook(*path, initial, final, experiments)) {
            QFile::remove(*path); // the reserved name holds no usable workbook
            continue;
        }
        return SavedWorkbook{*path, where.documents, folder != where.documents};
    }
    return std::nullopt;
}

namespace {
// How long the opener's exit status is waited for. An opener that hands the
// file to a running desktop ends at once; one that runs the spreadsheet
// program itself only ends when the pupil closes it, so a late end says
// nothing about whether the file was opened.
constexpr int kOpenerAnswerMs = 5000;
}

void OpenWithDesktop(const QString& path, std::function<void(OpenOutcome)> done)
{
    // Not owned by anything: the opener, and the program it may start, must
    // outlive the screen that asked. The object goes once the opener ends.
    auto* opener = new QProcess;
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    auto answered = std::make_shared<bool>(false);
    auto answer = [answered, done = std::move(done)](OpenOutcome outcome) {
        if (*answered)
            return;
        *answered = true;
        if (done)
            done(outcome);
    };
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, answer](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart)
            return; // a crash also ends the process, and is told there
        opener->deleteLater();
        answer(OpenOutcome::NoOpener);
    });
    QObject::connect(opener, &QProcess::finished, opener, [opener, answer](int code, QProcess::ExitStatus status) {
        opener->deleteLater();
        answer(status == QProcess::NormalExit && code == 0 ? OpenOutcome::Opened : OpenOutcome::Failed);
    });
    QTimer::singleShot(kOpenerAnswerMs, opener, [answer] { answer(OpenOutcome::Opened); });
    // The file as one argument, never through a shell; an absolute path
    // cannot be taken for an option.
    opener->start(QStringLiteral("xdg-open"), {QFileInfo(path).absoluteFilePath()});
}
