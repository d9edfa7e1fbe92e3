#include "numeric/exact_rate_test.h"

#include <chrono>
#include <cmath>
#include <cstddef>
#include <vector>

#include "numeric/log_gamma.h"

namespace {

// A polynomial's terms from x^first on, scaled so that the largest is 1.
struct Terms {
  long first = 0;
  std::vector<long double> values;
};

// P(X = k) of the binomial (n, p), 0 < p < 1, over the k whose term is at
// least e^floor of the largest, from the log-gamma form (which keeps its
// relative precision far into the tails).
Terms ScaledBinomial(long n, long double p, long double floor) {
  const long double log_p = std::log(p), log_q = std::log1p(-p), log_n = LogGamma(n + 1.0L);
  auto log_term = [&](long k) {
    return log_n - LogGamma(k + 1.0L) - LogGamma(n - k + 1.0L) + k * log_p + (n - k) * log_q;
  };
  // The mode is floor((n + 1) p); the terms fall away on both sides of it.
  long mode = static_cast<long>(std::floor((n + 1) * p));
  if (mode > n) mode = n;
  const long double top = log_term(mode);
  long lo = mode, hi = mode;
  while (lo > 0 && log_term(lo - 1) - top >= floor) --lo;
  while (hi < n && log_term(hi + 1) - top >= floor) ++hi;
  Terms t{lo, std::vector<long double>(static_cast<std::size_t>(hi - lo + 1))};
  for (long k = lo; k <= hi; ++k) t.values[static_cast<std::size_t>(k - lo)] = std::exp(log_term(k) - top);
  return t;
}

// Drops the product's terms below e^log_floor of its largest at both ends
// and rescales it to a largest term of 1.
void Trim(Terms& t, long double log_floor) {
  long double largest = 0;
  for (long double x : t.values) largest = x > largest ? x : largest;
  for (long double& x : t.values) x /= largest;
  const long double floor = std::exp(log_floor);
  std::size_t lo = 0, hi = t.values.size();
  while (lo + 1 < hi && t.values[lo] < floor) ++lo;
  while (hi - 1 > lo && t.values[hi - 1] < floor) --hi;
  t.values = std::vector<long double>(t.values.begin() + static_cast<std::ptrdiff_t>(lo),
                                      t.values.begin() + static_cast<std::ptrdiff_t>(hi));
  t.first += static_cast<long>(lo);
}

bool Whole(long double x) { return x >= 0 && std::floor(x) == x && x < 1e9L; }

// The strata that count, or false when a count is not whole.
bool Counted(std::span<const RateStratum> strata, std::vector<RateStratum>& counted) {
  for (const RateStratum& s : strata) {
    if (!Whole(s.a) || !Whole(s.c)) return false;
    if (s.pt1 > 0 && s.pt0 > 0 && s.a + s.c > 0) counted.push_back(s);
  }
  return true;
}

// The distribution of T with terms below e^floor dropped, and its observed
// value; false past the work bound or the deadline (looked at every 1024
// terms of the product's left factor).
bool Distribution(const std::vector<RateStratum>& strata, long double floor,
                  std::chrono::steady_clock::time_point deadline, Terms& dist, long& observed) {
  dist = Terms{0, {1}};
  observed = 0;
  long double work = 0;
  for (const RateStratum& s : strata) {
    observed += static_cast<long>(s.a);
    const Terms factor = ScaledBinomial(static_cast<long>(s.a + s.c), s.pt1 / (s.pt1 + s.pt0), floor);
    work += static_cast<long double>(dist.values.size()) * factor.values.size();
    if (work > kExactRateMostWork) return false;
    Terms product{dist.first + factor.first,
                  std::vector<long double>(dist.values.size() + factor.values.size() - 1, 0)};
    long double* out = product.values.data();
    const long double* f = factor.values.data();
    const std::size_t m = factor.values.size();
    for (std::size_t j = 0; j < dist.values.size(); ++j) {
      if (j % 1024 == 0 && std::chrono::steady_clock::now() >= deadline) return false;
      const long double d = dist.values[j];
      for (std::size_t k = 0; k < m; ++k) out[j + k] += d * f[k];
    }
    Trim(product, floor);
    dist = std::move(product);
  }
  return true;
}

// A floor for the terms from the normal approximation of T's distribution:
// the p-values are each at least the observed term, so terms far below it
// (here e^-120 of its approximate height, the approximation's exponent
// given half again) add nothing they can show, and near the middle the
// product keeps a few hundred terms of each stratum's tens of thousands.
// Never below kExactRateLogFloor.
long double FloorNearObserved(const std::vector<RateStratum>& strata) {
  long double mean = 0, variance = 0, observed = 0;
  for (const RateStratum& s : strata) {
    const long double n = s.a + s.c, p = s.pt1 / (s.pt1 + s.pt0);
    mean += n * p;
    variance += n * p * (1 - p);
    observed += s.a;
  }
  const long double height = variance > 0 ? -(observed - mean) * (observed - mean) / (2 * variance) : 0;
  const long double floor = 1.5L * height - 120;
  return floor > kExactRateLogFloor ? floor : kExactRateLogFloor;
}

}  // namespace

NumericStatus ExactRateTest(std::span<const RateStratum> strata, ExactConditionalTest& result,
                            const ExactLimits& limits) {
  const auto deadline = std::chrono::steady_clock::now() + limits.time;
  std::vector<RateStratum> counted;
  if (!Counted(strata, counted) || counted.empty()) return kMainNotComputed;
  // First with the floor near the observed value; again with the lowest
  // floor unless the observed term stands clear of what was dropped: each
  // of the N^2 pairs of terms left out of the product holds below e^floor
  // of its largest, and the p-values are at least the observed term.
  Terms dist;
  long observed = 0;
  long double floor = FloorNearObserved(counted);
  for (;;) {
    if (!Distribution(counted, floor, deadline, dist, observed)) return kMainNotComputed;
    const long obs_index = observed - dist.first;
    const bool inside = obs_index >= 0 && obs_index < static_cast<long>(dist.values.size());
    const long double n = static_cast<long double>(dist.values.size());
    if (floor == kExactRateLogFloor ||
        (inside && std::log(dist.values[static_cast<std::size_t>(obs_index)]) > floor + 2 * std::log(2 * n) + 60))
      break;
    floor = kExactRateLogFloor;
  }
  const long obs_index = observed - dist.first;
  if (obs_index < 0 || obs_index >= static_cast<long>(dist.values.size())) return kMainNotComputed;
  const std::size_t obs = static_cast<std::size_t>(obs_index);
  long double total = 0, less = 0, greater = 0, two_sided = 0;
  const long double bound = dist.values[obs] * (1 + 1e-7L);
  for (std::size_t i = 0; i < dist.values.size(); ++i) {
    const long double x = dist.values[i];
    total += x;
    if (i <= obs) less += x;
    if (i >= obs) greater += x;
    if (x <= bound) two_sided += x;
  }
  result.less = less / total;
  result.greater = greater / total;
  result.two_sided = two_sided / total < 1 ? two_sided / total : 1;
  return kComputed;
}
