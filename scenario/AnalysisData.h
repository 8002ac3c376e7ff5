#pragma once
// The scenario data as the demand calculation reads it: the data-access
// object of the analysis screen (its member clsPop). The analysis screen
// registers its object with SetAnalysisData when it creates it and clears it
// when it releases it; the calculation reads through AnalysisData(), so it can
// run, and be tested, without any window.
#include <cstdint>

class IAnalysisData {
public:
    virtual ~IAnalysisData() = default;
    // Status codes: -2 no rows, -1 done, 0 row not found (see clsPopulation).
    virtual std::int16_t ReadPopulation(std::int32_t m_Area, std::int32_t& m_popold, std::int32_t& m_popnew) = 0;
    virtual std::int16_t ReadIncome(std::int32_t m_Area, std::int32_t& m_incold, std::int32_t& m_incnew) = 0;
    virtual std::int16_t ReadSuperPerc(std::int32_t m_super, std::int16_t cat, double& m_perc1, double& m_perc2,
                                       double& m_perc3, double& m_perc4, double& m_perc5, double& m_perc6,
                                       double& m_perc7) = 0;
    virtual std::int16_t ReadPrice(std::int32_t m_Area, std::int32_t& m_pr1, std::int32_t& m_pr2) = 0;
    // Whether the last ReadPopulation, ReadIncome or ReadPrice found its row
    // (they report a missing row as done, with zeros). The calculation
    // refuses to count a neighbourhood or store that is not in the file.
    virtual bool LastReadFound() const = 0;
};

// The analysis screen's data-access object, or nullptr while none exists.
IAnalysisData* AnalysisData();
void SetAnalysisData(IAnalysisData* data);
