/*
 * Each accepted stratum becomes a log ratio and a weight at the same index of two vectors, and the
 * chi-square reads them in two passes: one for the pooled log ratio, one for the weighted squared
 * gaps from it.
 */
#include "numeric/ratio_homogeneity.h"

#include <cmath>

void RatioHomogeneity::Add(long double ratio, long double log_variance) {
  // The negated comparisons also turn away NaN, which a plain <= 0 test would let through.
  if (!(ratio > 0) || !(log_variance > 0) || !std::isfinite(ratio) || !std::isfinite(log_variance)) return;
  log_ratios_.push_back(std::log(ratio));
  weights_.push_back(1 / log_variance);
}

bool RatioHomogeneity::ChiSquare(long double& chi, int& df) const {
  if (Count() < 2) return false;
  long double weight = 0, weighted = 0;
  for (std::size_t i = 0; i < weights_.size(); ++i) {
    weight += weights_[i];
    weighted += weights_[i] * log_ratios_[i];
  }
  const long double pooled = weighted / weight;
  long double q = 0;
  for (std::size_t i = 0; i < weights_.size(); ++i) {
    const long double gap = log_ratios_[i] - pooled;
    q += weights_[i] * gap * gap;
  }
  chi = q;
  df = Count() - 1;
  return true;
}
