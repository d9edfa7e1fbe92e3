#pragma once
// The number needed to treat or to harm, the reciprocal of a risk
// difference, with limits that are the reciprocals of the difference's
// (Altman, BMJ 317 (1998) 1309-1312). A difference above 0 (the exposed at
// higher risk) gives a number needed to harm (NNTH), below 0 a number
// needed to treat for one to benefit (NNTB). When the difference's limits
// lie on both sides of 0 the interval on the number's scale runs from the
// harm side through infinity to the benefit side: NNTH 1/upper to infinity
// to NNTB 1/|lower|.

#include "numeric/estimate.h"

struct NumberNeeded {
  enum class Side { None, Harm, Benefit };
  Side side = Side::None;  // None: the difference is 0 and the number infinite
  long double value = 0;   // 1/|difference|, when side is not None

  // The interval as its pieces. Each side's piece, when present, runs from
  // `nearest` (the smallest number of that side) to `farthest`, or to
  // infinity when `to_infinity`.
  struct Piece {
    bool present = false;
    long double nearest = 0, farthest = 0;
    bool to_infinity = false;
  };
  Piece harm, benefit;
  bool limits = false;  // the difference had limits that differ
};

// From a risk difference and its limits (lower <= difference <= upper, all
// on the proportion scale, not times a rate scale). Limits that are not
// computed, or equal, leave `limits` false.
NumberNeeded NumberNeededOf(const Estimate& difference);
