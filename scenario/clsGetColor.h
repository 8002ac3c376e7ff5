// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Colour classes: maps a whole number to the colour of the class it falls in
// on one of the three colour scales of the scenario database (neighbourhood
// population, neighbourhood income, a store's share of the total in percent).
// Every lookup runs on rsColors of the shared data environment (looked up
// each time, so the object outlives a reset of the shared instance). Creating the
// object opens the shared connection.
#include "RunTimeError.h"

#include <QStringList>
#include <QVariant>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class Recordset;

// The three colour scales read into memory at one moment: lookups that
// answer as clsGetColor's would have then, without going to the file. The
// analysis screen reads them when it opens and colours every edit with them.
class ColourScales {
public:
    std::int32_t GetColor(std::int32_t l, std::int32_t& R, std::int32_t& G, std::int32_t& B) const;
    std::int32_t GetCircleColor(std::int32_t l, std::int32_t& R, std::int32_t& G, std::int32_t& B) const;
    std::int32_t GetColorIncome(std::int32_t l, std::int32_t& R, std::int32_t& G, std::int32_t& B) const;

    // One scale: l1, l2, red, green, blue of each row, as stored, in the
    // order the file gives them; unreadable when its query failed.
    struct Scale {
        bool readable = false;
        std::vector<std::array<QVariant, 5>> rows;
    };

    // A scale's classes as its legend lists them (the scenario's legend
    // query: classes with a colour, in its order): l1, l2, red, green, blue
    // of each, as stored, and how messages name each row. When the query
    // failed, error says why and there are no rows.
    struct Legend {
        std::vector<std::array<QVariant, 5>> rows;
        QStringList where;
        std::optional<RunTimeError> error;
    };
    const Legend& PopulationLegend() const { return m_populationLegend; }
    const Legend& IncomeLegend() const { return m_incomeLegend; }
    const Legend& CircleLegend() const { return m_circleLegend; }

private:
    friend class clsGetColor;
    static std::int32_t Lookup(const Scale& scale, std::int32_t l, std::int32_t& R, std::int32_t& G, std::int32_t& B);
    Scale m_population;
    Scale m_circle;
    Scale m_income;
    Legend m_populationLegend;
    Legend m_incomeLegend;
    Legend m_circleLegend;
};

class clsGetColor {
public:
    // Opens the shared connection on the program's database when it is not
    // open yet; a database that cannot be opened raises RunTimeError.
    clsGetColor();
    ~clsGetColor();
    clsGetColor(const clsGetColor&) = delete;
    clsGetColor& operator=(const clsGetColor&) = delete;

    // Each returns the class colour (red + 256 x green + 65536 x blue) and
    // puts its components into R, G, B. When no class holds l, or the lookup
    // fails, the result is -1 and R, G, B keep their values.
    std::int32_t GetColor(std::int32_t l, std::int32_t& R, std::int32_t& G, std::int32_t& B);
    std::int32_t GetCircleColor(std::int32_t l, std::int32_t& R, std::int32_t& G, std::int32_t& B);
    std::int32_t GetColorIncome(std::int32_t l, std::int32_t& R, std::int32_t& G, std::int32_t& B);

    // The three scales and their legends as the file holds them now; a
    // scale that cannot be read finds no class for any number.
    ColourScales ReadScales();

    struct Pieces {
        const char* select;
        const char* from;
        const char* firstCondition;
        const char* secondCondition;
        const char* fallback;
    };

private:
    static ColourScales::Scale ReadScale(const Pieces& pieces);
    static ColourScales::Legend ReadLegend(Recordset& rs);
    std::int32_t Lookup(const Pieces& pieces, std::int32_t l, std::int32_t& R, std::int32_t& G, std::int32_t& B);
};
