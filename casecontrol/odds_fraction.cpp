/*
 * Converts an odds ratio into a percentage, choosing formula, label and recorded name by the side
 * of 1 on which it falls.
 */
#include "casecontrol/odds_fraction.h"

namespace {

long double Attributable(long double ratio) { return (1 - 1 / (ratio == 0 ? 1 : ratio)) * 100; }

}  // namespace

OddsFraction FractionOfOddsRatio(const Estimate& odds_ratio, Reading reading) {
  OddsFraction f;
  // A ratio of exactly 1 takes the second branch and gives 0 percent.
  f.attributable = !odds_ratio.computed || odds_ratio.value > 1;
  if (f.attributable) {
    f.label_key = 517;
    f.name = "attributable_fraction";
  } else {
    f.label_key = reading == Reading::Vaccine ? 421 : 516;
    f.name = reading == Reading::Vaccine ? "vaccine_efficacy" : "preventive_fraction";
  }
  if (!odds_ratio.computed) return f;
  // Below 1 the limits change places: 0.25 with limits 0.1 and 0.5 gives 75, from 50 to 90.
  if (f.attributable)
    f.fraction = {Attributable(odds_ratio.value), Attributable(odds_ratio.lower), Attributable(odds_ratio.upper),
                  true, odds_ratio.limits};
  else
    f.fraction = {(1 - odds_ratio.value) * 100, (1 - odds_ratio.upper) * 100, (1 - odds_ratio.lower) * 100, true,
                  odds_ratio.limits};
  return f;
}
