#pragma once
// The exact (Fisher) and mid-p confidence limits of a common odds ratio,
// solved on a built exact distribution, and the report block that shows
// them:
//
//   Exact confidence limits
//
//   Fisher:                      1.0517        16.7100
//   Mid-p:                       1.1872        14.2700
//
// An infinite upper limit reads "inf.", a limit whose solve failed
// GetStr(kUndefKey) (never the solver's last trial point).

#include <functional>
#include <string>

class ExactOddsRatio;
class ReportSink;

// Sets up `exact` for a report: the usual limits, with a root-finder
// tolerance of 1e-10 rather than 1e-5. The reports print four decimals, and
// a relative tolerance of 1e-5 leaves the fourth one uncertain for limits
// above 5.
void SetUpExactForReport(ExactOddsRatio& exact);

struct ExactLimitsResult {
  long double exact_lower = 0, exact_upper = 0, mid_p_lower = 0, mid_p_upper = 0;
  // Solver results (0 solved), one per limit.
  int exact_lower_err = 0, exact_upper_err = 0, mid_p_lower_err = 0, mid_p_upper_err = 0;
};

// Solves the upper exact, upper mid-p, lower exact and lower mid-p limits at
// confidence `conf`, in that order, each from the last one found (`start`
// places the first, the lower ones start at start^2 / upper); `step` runs
// before each of the four.
ExactLimitsResult SolveExactLimits(const ExactOddsRatio& exact, long double start, long double conf,
                                   const std::function<void()>& step);

// The line that stands in place of the exact part when ExactCheck refused
// the strata with `check`: GetStr(kExactLimitsNotComputedKey), and for strata whose exact
// distribution is too long to compute, why.
std::string ExactNotComputedLine(int check);

// Writes the block (a blank line first) and records exact_lower,
// exact_upper, mid_p_lower and mid_p_upper, each when it is finite.
void WriteExactLimits(const ExactLimitsResult& limits, ReportSink& report);
