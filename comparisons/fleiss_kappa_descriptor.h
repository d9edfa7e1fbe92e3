#pragma once
// The descriptor of Fleiss' kappa for several raters.

#include <cstdint>

#include "ui/analysis_descriptor.h"

inline constexpr std::uint16_t hcFleissKappa = 163;

AnalysisDescriptor FleissKappaDescriptor();
