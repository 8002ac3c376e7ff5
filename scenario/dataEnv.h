// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The data environment: one connection cnn to the scenario database and the
// eleven named commands, each exposing its rows as recordset rs<Name>.
// There is one shared instance for the whole run (SharedDataEnv) and a
// private instance inside every clsPopulation object; each has its own
// connection to the same file and its own recordsets.
#include "Connection.h"
#include "Recordset.h"

#include <QString>

#include <array>
#include <memory>

class dataEnv {
public:
    dataEnv();
    ~dataEnv();
    dataEnv(const dataEnv&) = delete;
    dataEnv& operator=(const dataEnv&) = delete;

    Connection& cnn() { return m_cnn; }

    Recordset& rsSuperCategories() { return *m_rs[0]; }
    Recordset& rsSuper() { return *m_rs[1]; }
    Recordset& rsNeighborhood() { return *m_rs[2]; }
    Recordset& rsCateg1() { return *m_rs[3]; }
    Recordset& rsCateg2() { return *m_rs[4]; }
    Recordset& rsSpCoord() { return *m_rs[5]; }
    Recordset& rsColors() { return *m_rs[6]; }
    Recordset& rsPlithColor() { return *m_rs[7]; }
    Recordset& rsIncColor() { return *m_rs[8]; }
    Recordset& rsCircColor() { return *m_rs[9]; }
    Recordset& rsPososta() { return *m_rs[10]; }

    // The recordset of a command by its name ("Super", "Categ1", ...),
    // letter case not significant; nullptr for an unknown name.
    Recordset* Command(const QString& name);

    static constexpr int CommandCount = 11;

private:
    Connection m_cnn;
    std::array<std::unique_ptr<Recordset>, CommandCount> m_rs;
};

// The program-wide instance, created on first use and kept to the end of
// the run.
dataEnv& SharedDataEnv();
// Ends the shared instance (its connection closes); the next SharedDataEnv()
// makes a new one. For tests and tools that switch files; nothing may still
// hold one of its recordsets.
void ResetSharedDataEnv();
