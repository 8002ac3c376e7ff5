// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The results table as a new spreadsheet workbook (.xlsx): row 1 the
// headings "SP", "Αρχική Εξυπηρέτηση", "Τελική Εξυπηρέτηση", "Μεταβολή";
// rows 2 to 6 store s, its initial and final figures and the change, all as
// numbers. The workbook's title is "Αποτελέσματα εργασίας". A second sheet,
// "Αλλαγές", lists the pupil's changes on this opening of the analysis
// screen: row 1 the headings, then one row per change (its number, what was
// changed, from, to, the five stores' figures and the total, all numbers but
// the description).
#include "Experiments.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

// Reserves a new, empty file "<folder>/<base><suffix>" (or "<base> (2)<suffix>",
// ... when that name is taken) so that no existing file is ever overwritten.
// Returns the path, or nothing when the folder is not writable.
std::optional<QString> ReserveNewFile(const QString& folder, const QString& base, const QString& suffix);

// Where the pupil's files are saved, in order: the documents folder, the
// home folder, the temporary folder (absolute, each once).
struct SaveFolders {
    QString documents;
    QStringList folders;
};
SaveFolders PupilSaveFolders();

// Reserves a new, empty file "<folder>/Αποτελέσματα εργασίας.xlsx" (or with
// " (2)", " (3)", ... when that name is taken) so that no existing file is
// ever overwritten. Returns the path, or nothing when the folder is not
// writable.
std::optional<QString> ReserveWorkbookPath(const QString& folder);

// Writes the workbook to path (replacing the reserved empty file, or the
// link that took its place, never writing through one), through the export
// module. Returns an error description naming path on failure, nothing on
// success.
std::optional<QString> WriteResultsWorkbook(const QString& path, const std::array<std::int32_t, 6>& initial,
                                            const std::array<std::int32_t, 6>& final,
                                            const ExperimentList& experiments = {});

// Why no workbook can be written in this run, in the pupil's words: the
// export module cannot be loaded (the text names its file). Nothing when
// workbooks can be written.
std::optional<QString> WorkbookWriterMissing();

// The name of the second sheet.
QString ExperimentsSheetName();

// Where a workbook was saved: its full path, the documents folder that was
// tried first, and whether that folder could not take it so another did.
struct SavedWorkbook {
    QString path;
    QString documents;
    bool fellBack = false;
};

// Saves the results workbook into the user's documents folder; when that
// folder cannot take it, into the home folder, and failing that into the
// temporary folder. Nothing when no folder could take it.
std::optional<SavedWorkbook> SaveResultsWorkbook(const std::array<std::int32_t, 6>& initial,
                                                 const std::array<std::int32_t, 6>& final,
                                                 const ExperimentList& experiments = {});

enum class OpenOutcome {
    Opened, // the opener ended well, or is still busy showing the file
    NoOpener, // there is no desktop opener to start
    Failed, // the opener ended with a failure: nothing could open the file
};

// Opens a saved file with the desktop's opener, "xdg-open" with the file as
// its one argument, without waiting for it. The opener's exit status is the
// only sign of whether a program took the file, so done(outcome) is called
// once, later, from the event loop: when the opener ends, or with Opened when
// it is still running after a few seconds (some desktops keep it waiting
// until the spreadsheet program closes).
void OpenWithDesktop(const QString& path, std::function<void(OpenOutcome)> done);
