#pragma once
// The two-by-two table read as a cross-sectional survey: "cross-sectional"
// (cmCrossSectional, hcCrossSectional), the prevalences, their ratio and odds
// ratio, and the tests (cross_sectional_report.h).

#include "ui/analysis_descriptor.h"

// The Epidemiology menu's item.
inline constexpr int kCrossSectionalMenuItem = 2300;

AnalysisDescriptor CrossSectionalDescriptor();
