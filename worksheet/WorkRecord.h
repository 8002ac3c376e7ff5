// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pupil's record of one analysis: what the results screen showed when
// it was last reached (the analysis, the pupil's changes in order, the five
// stores' figures before and after, and where each store's figures come
// from, neighbourhood by neighbourhood). Kept as a small JSON file in the
// pupil's data folder, one for every opening of the results that carried a
// change, named by its time and never replacing another, so that any
// worksheet of the pupil's history can be printed again after the program
// was closed and the teacher's tool can gather a class's work. Records of
// earlier versions, one per kind of analysis (<key>.json), read as well.
#include "Experiments.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

struct WorkTerm {
    bool served = false; // whether the store serves the neighbourhood at all
    double before = 0.0; // the neighbourhood's unrounded part, before and after
    double after = 0.0;
};

struct WorkRecord {
    int analysis = 0; // 0 population, 1 income, 2 store category, 3 price, 4 seasonality
    int answer = 0; // store category only: 0 counted by consumers, 1 by income
    int seasonOption = 0; // seasonality only: the option chosen on the analysis screen
    QString pupil; // the name the worksheet shows
    QString login; // the desktop user who did the work
    QDateTime saved; // when the results screen showed these figures
    ExperimentList changes;
    std::array<std::int32_t, 5> initial{}; // store s at index s - 1
    std::array<std::int32_t, 5> final{};
    std::array<std::int32_t, 5> categories{};
    std::array<std::int32_t, 4> levels{}; // level mark of categories 1 to 3 (index 0 unused)
    int store = 1; // the store whose breakdown the worksheet shows
    std::array<std::array<WorkTerm, 7>, 5> terms{}; // [store - 1][neighbourhood - 1]

    // Whether the figures are incomes rather than consumers.
    bool CountsIncome() const { return analysis == 1 || (analysis == 2 && answer == 1); }
    // Whether level marks apply (consumers counted in the population or
    // category analysis).
    bool ShowsLevels() const { return analysis == 0 || (analysis == 2 && answer == 0); }
    std::int64_t TotalInitial() const;
    std::int64_t TotalFinal() const;
};

// The analysis's name ("Πληθυσμός", ...).
QString AnalysisName(int analysis);
// The heading line of the analysis: its name and, for the store category,
// the question's answer.
QString AnalysisTitle(const WorkRecord& r);
// A short key naming the kind of analysis, the same for every pupil:
// "population", "income", "category-consumers", "category-income", "price",
// "season". Records of one key are comparable.
QString AnalysisKey(const WorkRecord& r);
// All keys in the order the overview lists them, and their Greek titles.
QStringList AnalysisKeys();
QString AnalysisKeyTitle(const QString& key);

// The folder of the pupil's records: $XDG_DATA_HOME/telvor2/work.
QString WorkFolder();
// The desktop user's full name (the first field of the account's comment),
// or the login name when the account has none.
QString DesktopUserName();
QString LoginName();

// Writes r into folder as a new file named by its kind and time,
// <key>-<yyyyMMdd-HHmmss>.json (with "-2", "-3", ... when that name is
// taken), in one step: the file appears complete or not at all, and no
// other file is ever replaced.
struct NewRecord {
    QString path; // the new file, empty when none was written
    QString error; // else a Greek description of the failure naming the file
};
NewRecord SaveNewRecord(const WorkRecord& r, const QString& folder);
// Writes r over its own file, path (the name the pupil gave or the store
// looked at changed), in one step: a full disk leaves the file as it was.
// Nothing on success, else a Greek description of the failure.
std::optional<QString> SaveRecordAt(const WorkRecord& r, const QString& path);

// Reads a record; on failure a Greek reason (not a regular file, not a
// record of this program, damaged, unreadable). Only a regular file is
// read, and at most a record's size of it, so that a pipe, a device or a
// link to one is named instead of blocking or filling the memory.
std::variant<WorkRecord, QString> ReadRecord(const QString& path);

// A file of the records' folder: its path (its name as shown when the name
// is not valid UTF-8), and its record or why it cannot be read.
struct KeptRecord {
    QString path;
    std::optional<WorkRecord> record;
    QString problem;
};
// Every *.json of a folder, by name, read. Whatever is not a readable record
// (a damaged or foreign file, a pipe, a device, a name that is not UTF-8)
// is listed with its reason, never left out silently. Empty when the folder
// does not exist.
std::vector<KeptRecord> ReadRecords(const QString& folder);
// Whether record a (kept at pathA) was kept before record b: by time, then,
// for records of one moment, by name ("-2", "-3", ... count up).
bool KeptEarlier(const WorkRecord& a, const QString& pathA, const WorkRecord& b, const QString& pathB);
// The newest readable record of r's kind in folder, if any.
std::optional<WorkRecord> LatestRecordOfKind(const WorkRecord& r, const QString& folder);

// "The file could not be written" in Greek, naming it and the usual causes
// (the system's own reason is English).
QString CannotWrite(const QString& path);

// The program's name and version, as the worksheet's footer gives them.
QString ProgramNameAndVersion();
