// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The teacher's town as a spreadsheet: the sheets and column headings that
// telvor2-scenario export writes and import reads back, and the figures they
// carry. Only what a teacher may change is in the workbook (initial values,
// service shares, colour classes, level marks); store positions on the map
// and service-circle radii belong to the town's drawing and stay in the
// scenario file.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Town {
constexpr int kNeighborhoods = 7;
constexpr int kStores = 5;
constexpr int kCategories = 3;

struct Sheet {
    QString name;
    QStringList headings;
};

// The workbook's sheets in one language. Export writes the program's
// language; import reads a workbook in any language the program speaks.
struct Layout {
    QString guide; // the sheet that explains the others; import does not read it
    Sheet neighborhoods;
    Sheet stores;
    Sheet shares;
    std::array<Sheet, 3> colours; // population, income, service share
    Sheet levels;
    // The letters before a neighbourhood's and a store's number (Γ3, Π2).
    QString neighbourhoodLetter;
    QString storeLetter;
    // The data sheets in workbook order.
    std::vector<const Sheet*> DataSheets() const;
    bool IsColourSheet(const Sheet& sheet) const;
};
// The layout in a language ("el", "en"); it lives for the whole run.
const Layout& LayoutIn(const QString& language);
// The layout in the program's language (UiLanguage()).
const Layout& CurrentLayout();

// The sheet that explains the others; import does not read it.
QString GuideSheetName();

// The data sheets in workbook order.
const Sheet& Neighborhoods();
const Sheet& Stores();
const Sheet& Shares();
const Sheet& Levels();
// One per colour scale: population, income, service share (in that order).
const std::array<Sheet, 3>& ColourSheets();
// The database tables of each colour scale and the rows its legend shows.
struct ScaleTables {
    const char* colours;
    const char* limits;
    int legendRows;
    const char* what; // for messages, translated in the context TownCheck
};
const std::array<ScaleTables, 3>& Scales();
// The sample column beside the colour components, written by export and not
// read by import.
constexpr int kColourSampleColumn = 6;

std::vector<const Sheet*> DataSheets();

struct ColourClass {
    std::int32_t id = 0;
    std::int32_t l1 = 0;
    std::int32_t l2 = 0;
    std::int32_t red = 0;
    std::int32_t green = 0;
    std::int32_t blue = 0;
};

struct Figures {
    std::array<std::int32_t, kNeighborhoods> population{};
    std::array<std::int32_t, kNeighborhoods> income{};
    std::array<std::int32_t, kStores> category{};
    std::array<std::int32_t, kStores> price{};
    // (store, category) -> percentages of neighbourhoods 1..7
    std::map<std::pair<int, int>, std::array<double, kNeighborhoods>> shares;
    std::array<std::vector<ColourClass>, 3> scales;
    std::array<std::int32_t, kCategories> levels{};
};

// The initial figures of a scenario database that passes the check; throws
// RunTimeError (Greek message) when a table cannot be read.
Figures ReadFigures(const QString& database);
}
