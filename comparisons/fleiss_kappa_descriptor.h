#pragma once
// The descriptor of Fleiss' kappa for several raters.

#include "ui/analysis_descriptor.h"

AnalysisDescriptor FleissKappaDescriptor();
