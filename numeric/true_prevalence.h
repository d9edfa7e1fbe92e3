#pragma once
// The true prevalence behind an apparent one, given the sensitivity and
// specificity of the test: Rogan and Gladen, American Journal of
// Epidemiology 107 (1978) 71-76,
//   TP = (AP + Sp - 1) / (Se + Sp - 1),
// with the delta-method variance of their paper when Se and Sp are
// themselves estimated from n_diseased and n_healthy people and AP from n
// tested,
//   Var TP = [AP(1 - AP)/n + Se(1 - Se) TP^2 / n_diseased
//             + Sp(1 - Sp)(1 - TP)^2 / n_healthy] / (Se + Sp - 1)^2,
// and limits TP -+ z sqrt(Var TP). The estimate and both limits are
// clipped to [0, 1] (an apparent prevalence below 1 - Sp gives a negative
// estimate, read as 0).

#include <cstdint>

#include "numeric/estimate.h"
#include "numeric/status.h"

struct TruePrevalenceInput {
  long double apparent = 0;      // AP, in [0, 1]
  std::int32_t tested = 0;       // n behind AP; 0: AP taken as known exactly
  long double sensitivity = 0;   // Se in [0, 1], from n_diseased people (>= 1)
  std::int32_t diseased = 0;
  long double specificity = 0;   // Sp in [0, 1], from n_healthy people (>= 1)
  std::int32_t healthy = 0;
};

// Returns kComputed with `out` the clipped estimate and limits (`unclipped`
// the estimate before clipping), or kMainNotComputed (out untouched) when
// Se + Sp <= 1 (the test tells nothing), an input is out of range, or z <= 0.
NumericStatus RoganGladen(const TruePrevalenceInput& in, long double z, Estimate& out, long double& unclipped);
