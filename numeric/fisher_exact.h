#pragma once
// Fisher's exact test of a two-by-two table of counts: the one-sided and
// two-sided probabilities of the table's hypergeometric distribution given
// its margins. Shared by every two-by-two analysis and the exact test of
// the probability menu.

#include <cstdint>
#include <functional>

#include "numeric/status.h"

// Status of FisherExact2x2, in the numerical routines' vocabulary.
inline constexpr NumericStatus kFisherComputed = kComputed;
inline constexpr NumericStatus kFisherRefused = kMainNotComputed;         // a row or a column is empty
inline constexpr NumericStatus kFisherCancelled = kSecondaryNotComputed;  // progress answered false

// Tests the table (first row a, b; second row c, d; every count >= 0).
// OneSided sums the probabilities of the observed table and of every table
// with the same margins further from independence in the observed
// direction; TwoSided adds the tables on the other side that are no more
// probable than the observed one (exactly twice OneSided, at most 1, when
// two row or two column totals are equal). `progress`, when given, is told
// the fraction done (0 to 1) at each stage and stops the test by answering
// false. Unless the status is kFisherComputed, OneSided and TwoSided are
// left as they were.
NumericStatus FisherExact2x2(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                             long double& OneSided, long double& TwoSided,
                             const std::function<bool(long double)>& progress = {});
