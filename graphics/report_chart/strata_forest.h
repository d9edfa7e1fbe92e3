#pragma once
// The stratified analyses' chart in the report style (cohort, person-time,
// case-control): a forest plot with one row per stratum, each a square whose
// area is in proportion to its Mantel-Haenszel weight, then the crude ratio
// (a dot) and the Mantel-Haenszel summary (a diamond spanning its limits),
// on a logarithmic axis with the line of no effect at 1, and the test of
// homogeneity's p under it. One drawer serves the three analyses: each
// records the same names (stratum_N_RATIO, stratum_N_mh_weight,
// crude_RATIO, mh_RATIO, homogeneity_p) for its own RATIO.

#include <string>

#include "platform/canvas/canvas.h"
#include "ui/text_report.h"

struct StrataForestNames {
  std::string ratio;  // "risk_ratio", "rate_ratio", "odds_ratio"
  std::string label;  // the ratio's name in the language in force
};

// The forest of `strata` strata (1 to 10) from the numbers `report`
// recorded, titled `title`.
void DrawStrataForest(Canvas& canvas, const std::string& title, int strata, const TextReport& report,
                      const StrataForestNames& names);
