#pragma once
// Agreement of two observers who classify the same N subjects into k
// categories: Cohen's kappa and its weighted forms.
//
// `counts` holds the k x k table row by row (observer 2 by row, observer 1
// by column), every count >= 0; 1 <= k. Proportions pij = nij / N, row and
// column margins pi. and p.j.

#include <span>

#include "numeric/status.h"

// Cohen's kappa with the standard error under chance agreement:
//   po = sum pii, pe = sum pi. p.i, S = sum pi. p.i (pi. + p.i),
//   kappa = (po - pe) / (1 - pe), SE = sqrt(pe^2 + pe - S) / ((1 - pe) sqrt N),
//   Z = kappa / SE.
struct KappaResult {
  long double N = 0, Po = 0, Pe = 0, Kappa = 0, SE = 0, Z = 0;
};
// kMainNotComputed when N <= 0 or pe = 1 (every subject in one row and one
// column: kappa is 0 / 0); nothing is written then. kSecondaryNotComputed
// when the standard error is 0 (kappa written, SE 0, Z not).
NumericStatus KappaStat(std::span<const long double> counts, int k, KappaResult& result);

// The weights of agreement between categories i and j (from 0) of k
// ordered categories: 1 on the diagonal, falling to 0 for the two ends.
enum class KappaWeights {
  Identity,   // 1 when i = j, else 0 (Cohen's kappa)
  Linear,     // 1 - |i - j| / (k - 1)
  Quadratic,  // 1 - (i - j)^2 / (k - 1)^2
};
long double KappaWeight(KappaWeights weights, int i, int j, int k);

// Weighted kappa (Cohen 1968) with its two large-sample standard errors,
// from Fleiss, Cohen and Everitt, "Large sample standard errors of kappa
// and weighted kappa", Psychological Bulletin 72 (1969) 323-327:
//   po = sum wij pij, pe = sum wij pi. p.j, kappa = (po - pe) / (1 - pe),
//   wi. = sum_j p.j wij, w.j = sum_i pi. wij,
//   SE0^2 = [sum pi. p.j (wij - (wi. + w.j))^2 - pe^2] / (N (1 - pe)^2)
//     (under chance agreement, for the test),
//   SE^2 = [sum pij (wij - (wi. + w.j)(1 - kappa))^2 - (kappa - pe (1 - kappa))^2]
//          / (N (1 - pe)^2)
//     (around the estimate, for its confidence interval).
// With identity weights kappa and SE0 are those of KappaStat.
struct WeightedKappaResult {
  long double Po = 0, Pe = 0, Kappa = 0;
  long double NullSE = 0;  // SE0
  long double SE = 0;      // non-null
};
// kMainNotComputed when N <= 0 or pe = 1 (nothing written). A variance that
// rounding leaves a hair below 0 is taken as 0.
NumericStatus WeightedKappa(std::span<const long double> counts, int k, KappaWeights weights,
                            WeightedKappaResult& result);

// The prevalence- and bias-adjusted kappa of a 2 x 2 agreement table and
// the two indices that explain how far kappa falls from it (Byrt, Bishop
// and Carlin, Journal of Clinical Epidemiology 46 (1993) 423-429): with
// the table a b / c d (counts[0..3]) and N its total,
//   PABAK = 2 po - 1, prevalence index = (a - d) / N, bias index = (b - c) / N,
// as R's epiR::epi.kappa. kMainNotComputed, nothing written, when N <= 0.
struct PrevalenceBiasResult {
  long double Pabak = 0, PrevalenceIndex = 0, BiasIndex = 0;
};
NumericStatus PrevalenceBiasAdjusted(std::span<const long double> counts, PrevalenceBiasResult& result);
