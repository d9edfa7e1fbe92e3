#pragma once
// The fraction an odds ratio implies, shared by the unmatched and matched
// case-control reports: above 1 the attributable fraction among the exposed,
// (1 - 1/OR) 100 with limits (1 - 1/Lower) 100 and (1 - 1/Upper) 100 (a limit
// of exactly 0 counts as 1, giving 0); otherwise the preventive fraction
// (1 - OR) 100 with limits (1 - Upper) 100 and (1 - Lower) 100, read as
// vaccine efficacy when the rows are vaccinated and unvaccinated. A ratio
// that was not computed gives a fraction that was not computed, and missing
// limits missing fraction limits.

#include <string>

#include "numeric/estimate.h"

// The two readings of a table: exposure and disease, or vaccination and
// disease (which only changes labels).
enum class Reading { Ordinary, Vaccine };

struct OddsFraction {
  Estimate fraction;  // percent
  bool attributable = false;
  // GetStr key of its label: 517 attributable, 516 preventive, 421 vaccine
  // efficacy.
  int label_key = 0;
  // Its name among the report's numbers.
  std::string name;
};

// An infinite ratio (not computed) is taken as above 1 for the label.
OddsFraction FractionOfOddsRatio(const Estimate& odds_ratio, Reading reading);
