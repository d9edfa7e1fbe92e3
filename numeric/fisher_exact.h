#pragma once
// Fisher's exact test of a two-by-two table of counts: the one-sided and
// two-sided probabilities of the table's hypergeometric distribution given
// its margins, by enumeration.

#include <cstdint>
#include <functional>

#include "numeric/status.h"

// The statuses of the exact test.
inline constexpr NumericStatus kFisherComputed = kComputed;
inline constexpr NumericStatus kFisherRefused = kMainNotComputed;          // two or more cells are 0
inline constexpr NumericStatus kFisherCancelled = kSecondaryNotComputed;   // the step asked to stop

// Told the enumeration's progress as a marker column from 1 to 49, rising;
// returns false to stop it.
using FisherStep = std::function<bool(int marker)>;

// Tests the table (first row a, b; second row c, d; every count >= 0).
// OneSided sums the probabilities of the observed table and of every table
// with the same margins further from independence in the observed
// direction; TwoSided adds the tables on the other side that are no more
// probable than the observed one (exactly twice OneSided, at most 1, when
// two row or two column totals are equal). `step` (may be empty) hears the
// progress. Unless the status is kFisherComputed, OneSided and TwoSided are
// left as they were.
NumericStatus FisherExactProbabilities(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                                       long double& OneSided, long double& TwoSided, const FisherStep& step);
