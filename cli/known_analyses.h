#pragma once
// Every analysis the runner knows, each added by its own module.

#include "ui/analysis_registry.h"

const AnalysisRegistry& KnownAnalyses();
