#pragma once
// An estimate with its confidence limits, the one shape every analysis
// shares (ratios, differences, fractions, proportions). A value or its limits
// that could not be computed are flagged, never left as a stale or made-up
// number: the report prints "undef." in their place.

struct Estimate {
  long double value = 0;
  long double lower = 0;
  long double upper = 0;
  bool computed = false;  // value holds a result
  bool limits = false;    // lower and upper hold results (only with computed)

  static Estimate Of(long double v) { return {v, 0, 0, true, false}; }
  static Estimate With(long double v, long double lo, long double hi) { return {v, lo, hi, true, true}; }
};
