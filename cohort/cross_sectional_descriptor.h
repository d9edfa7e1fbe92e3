#pragma once
// The two-by-two table read as a cross-sectional survey: "cross-sectional"
// (command 1130, help context 170), the prevalences, their ratio and odds
// ratio, and the tests (cross_sectional_report.h).

#include <cstdint>

#include "ui/analysis_descriptor.h"

// The Epidemiology menu's item and the help topic.
inline constexpr int kCrossSectionalMenuItem = 2300;
inline constexpr std::uint16_t hcCrossSectional = 170;

AnalysisDescriptor CrossSectionalDescriptor();
