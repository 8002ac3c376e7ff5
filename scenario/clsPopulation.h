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
// The object is the analysis's in-memory model: it reads the neighbourhoods,
// the stores and the category table from the file once, when it is created
// (or on Reload), and answers every read from memory. Each write changes the
// value in memory and writes the same field of the same row to the file at
// once, so the file stays the record. Values are kept as the file holds
// them and converted when read, so a broken value is reported when a read
// meets it, as a read from the file would. When the data layer has written
// the file through anything else since the object read it (another object
// of this class, for one), the next read or write reads the file again.
//
// Status codes: -2 the table or query has no rows, -1 done, 0 the row was
// not found. Empty fields and database failures raise RunTimeError with a
// message naming the table and the row.
#include <QString>
#include <QStringList>
#include <QVariant>

#include "AnalysisData.h"

#include <cstdint>
#include <memory>
#include <vector>

class dataEnv;
class Recordset;
class IMapShape;

class clsPopulation : public IAnalysisData {
public:
    // Opens a private connection on the program's database (DatabaseFile())
    // and reads the scenario.
    clsPopulation();
    ~clsPopulation() override;
    clsPopulation(const clsPopulation&) = delete;
    clsPopulation& operator=(const clsPopulation&) = delete;

    // Reads the neighbourhoods, the stores and the category table from the
    // file again.
    void Reload();

    std::int16_t ReadPopulation(std::int32_t m_Area, std::int32_t& m_popold, std::int32_t& m_popnew) override;
    std::int16_t WritePopulation(std::int32_t m_Area, std::int32_t m_popnew);
    std::int16_t ReadIncome(std::int32_t m_Area, std::int32_t& m_incold, std::int32_t& m_incnew) override;
    // cat 1: the store's initial category; any other value: its current one.
    std::int16_t ReadSuperPerc(std::int32_t m_super, std::int16_t cat, double& m_perc1, double& m_perc2,
                               double& m_perc3, double& m_perc4, double& m_perc5, double& m_perc6,
                               double& m_perc7) override;
    std::int16_t WriteIncome(std::int32_t m_Area, std::int32_t m_incnew);
    // Sizes and places the service circle shp and centres the marker shp2 on
    // store m_sp, by its place and the radius of its current category. Only
    // the geometry: the circle's colour comes from the calculation, which
    // the screen runs once per change.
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

    // The rows of one table as the file holds them: the fields the model
    // uses, in a fixed order, and each row's id in the file.
    struct Table {
        QString name; // the base table
        QString rowTable; // what messages name a row by, and its key
        QString keyField;
        QStringList fields;
        std::vector<qint64> rowIds;
        std::vector<std::vector<QVariant>> rows;
    };

private:
    // Reads the file again when the data layer wrote it since the last read.
    void Fresh();
    std::int16_t ReadNeighborhoodPair(std::int32_t m_Area, int oldField, int newField, std::int32_t& oldValue,
                                      std::int32_t& newValue);
    // Writes value into field of the row whose key is key, in memory and in
    // the file: -2 the table has no rows, -1 written, 0 no such row.
    std::int16_t WriteField(Table& table, std::int32_t key, int field, std::int32_t value);

    std::unique_ptr<dataEnv> m_env; // private instance
    Table m_neighbourhoods;
    Table m_stores;
    Table m_categories;
    std::uint64_t m_seenWrites = 0;
    bool m_lastReadFound = false;
};
