// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one class through which the program reads and writes the scenario's
// neighbourhood and store values: population and income of a neighbourhood,
// category and price of a store, a store's service percentages, the place
// and size of its service circle, and the reset of every current value to
// its initial value. The analysis screen creates one object when it opens
// (its member clsPop) and hands it to the demand calculation (clsSolve).
//
// Status codes: -2 the table or query has no rows, -1 done, 0 the row was
// not found. Empty fields and database failures raise RunTimeError with a
// message naming the table and the row.
#include <QString>
#include "AnalysisData.h"

#include <cstdint>
#include <memory>

class dataEnv;
class Recordset;
class IMapShape;

class clsPopulation : public IAnalysisData {
public:
    // Opens a private connection on the program's database (DatabaseFile()).
    clsPopulation();
    ~clsPopulation() override;
    clsPopulation(const clsPopulation&) = delete;
    clsPopulation& operator=(const clsPopulation&) = delete;

    std::int16_t ReadPopulation(std::int32_t m_Area, std::int32_t& m_popold, std::int32_t& m_popnew) override;
    std::int16_t WritePopulation(std::int32_t m_Area, std::int32_t m_popnew);
    std::int16_t ReadIncome(std::int32_t m_Area, std::int32_t& m_incold, std::int32_t& m_incnew) override;
    // cat 1: the store's initial category; any other value: its current one.
    std::int16_t ReadSuperPerc(std::int32_t m_super, std::int16_t cat, double& m_perc1, double& m_perc2,
                               double& m_perc3, double& m_perc4, double& m_perc5, double& m_perc6,
                               double& m_perc7) override;
    std::int16_t WriteIncome(std::int32_t m_Area, std::int32_t m_incnew);
    // Sizes and places the service circle shp and centres the marker shp2 on
    // store m_sp; colours the circle by the store's share of the consumers.
    void CirclePOS(IMapShape& shp, IMapShape& shp2, std::int32_t m_sp);
    // sp = current category, sp0 = initial category; returns the current
    // category, or 0 when the store is not there.
    std::int32_t ReadSuper(std::int32_t m_sp, std::int32_t& sp, std::int32_t& sp0);
    void WriteSuper(std::int32_t m_sp, std::int32_t sp);
    std::int16_t ReadPrice(std::int32_t m_Area, std::int32_t& m_pr1, std::int32_t& m_pr2) override;
    std::int16_t WritePrice(std::int32_t m_Area, std::int32_t m_prnew);
    // Every current value back to its initial value.
    void DefaultValues();

    bool LastReadFound() const override { return m_lastReadFound; }

private:
    std::int16_t ReadNeighborhoodPair(std::int32_t m_Area, const QString& oldField, const QString& newField,
                                      std::int32_t& oldValue, std::int32_t& newValue);
    // rsSpCoord and rsSuper of the shared instance, looked up on each use so
    // that a reset of the shared instance leaves nothing dangling.
    static Recordset& SharedSpCoord();
    static Recordset& SharedSuper();

    std::unique_ptr<dataEnv> m_env; // private instance
    Recordset* m_rsNeighborhood = nullptr;
    bool m_lastReadFound = false;
};
