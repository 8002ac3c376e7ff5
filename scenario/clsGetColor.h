// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Colour classes: maps a whole number to the colour of the class it falls in
// on one of the three colour scales of the scenario database (neighbourhood
// population, neighbourhood income, a store's share of the total in percent).
// Every lookup runs on rsColors of the shared data environment (looked up
// each time, so the object outlives a reset of the shared instance). Creating the
// object opens the shared connection.
#include <cstdint>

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

    struct Pieces {
        const char* select;
        const char* from;
        const char* firstCondition;
        const char* secondCondition;
        const char* fallback;
    };

private:
    std::int32_t Lookup(const Pieces& pieces, std::int32_t l, std::int32_t& R, std::int32_t& G, std::int32_t& B);
};
