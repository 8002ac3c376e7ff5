/*
 * Keeps one process-wide pointer to the scenario data; null until SetAnalysisData.
 */
#include "AnalysisData.h"

namespace {
IAnalysisData* g_analysisData = nullptr;
}

IAnalysisData* AnalysisData() { return g_analysisData; }

void SetAnalysisData(IAnalysisData* data) { g_analysisData = data; }
