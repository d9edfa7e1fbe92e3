#pragma once
// The two-by-two table read as a cross-sectional survey: "cross-sectional"
// (command 1130, help context 170), the prevalences, their ratio and odds
// ratio, and the tests (cross_sectional_report.h).

#include "ui/analysis_descriptor.h"

AnalysisDescriptor CrossSectionalDescriptor();
