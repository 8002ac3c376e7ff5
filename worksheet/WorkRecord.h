// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pupil's record of one analysis: what the results screen showed when
// it was last reached (the analysis, the pupil's changes in order, the five
// stores' figures before and after, and where each store's figures come
// from, neighbourhood by neighbourhood). Kept as a small JSON file in the
// pupil's data folder, one per kind of analysis, so that the worksheet can
// be printed again after the program was closed and the teacher's tool can
// gather a class's work.
#include "Experiments.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <variant>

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

// The file of r's kind of analysis in folder: <folder>/<key>.json.
QString RecordPath(const WorkRecord& r, const QString& folder);
// Writes r to RecordPath in one step (a temporary file renamed into place):
// a full disk leaves the old record as it was. Nothing on success, else a
// Greek description of the failure naming the file.
std::optional<QString> SaveRecord(const WorkRecord& r, const QString& folder);

// Reads a record; on failure a Greek reason (not a record of this program,
// damaged, unreadable).
std::variant<WorkRecord, QString> ReadRecord(const QString& path);

// The records' files in a folder (*.json), by name.
QStringList RecordFiles(const QString& folder);

// "The file could not be written" in Greek, naming it and the usual causes
// (the system's own reason is English).
QString CannotWrite(const QString& path);

// The program's name and version, as the worksheet's footer gives them.
QString ProgramNameAndVersion();
