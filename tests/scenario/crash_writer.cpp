// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the scenario's current values over and over through the program's
// own write path, for the test that kills it at random moments. Prints
// "writing" once the first write is done, then never stops by itself.
// Usage: crash_writer DATABASE SEED
#include "Connection.h"
#include "clsPopulation.h"

#include <QCoreApplication>
#include <cstdio>
#include <random>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    SetDatabaseFile(QString::fromLocal8Bit(argv[1]));
    std::mt19937 rng(static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)));
    clsPopulation pop;
    bool told = false;
    for (;;) {
        for (int i = 0; i < 20; ++i) {
            const int n = 1 + static_cast<int>(rng() % 7);
            const int s = 1 + static_cast<int>(rng() % 5);
            pop.WritePopulation(n, static_cast<std::int32_t>(rng() % 10000));
            if (!told) {
                std::puts("writing");
                std::fflush(stdout);
                told = true;
            }
            pop.WriteIncome(n, static_cast<std::int32_t>(rng() % 5000));
            pop.WritePrice(s, 1 + static_cast<std::int32_t>(rng() % 9000));
            pop.WriteSuper(s, 1 + static_cast<std::int32_t>(rng() % 3));
        }
        pop.DefaultValues();
    }
}
