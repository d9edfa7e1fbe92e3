#pragma once
// Fisher's exact test with its progress ruler, as every table analysis runs
// it: the enumeration of numeric/fisher_exact.h shown on a ruler titled
// GetStr(467), opened through the computation's Interaction, which the user
// may cancel.

#include <cstdint>

#include "numeric/fisher_exact.h"

class Interaction;

// FisherExactProbabilities of the table with the ruler; kFisherCancelled
// once the user pressed cancel.
NumericStatus FisherExact2x2(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, long double& OneSided,
                             long double& TwoSided, Interaction& ui);
