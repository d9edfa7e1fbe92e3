#include "numeric/exact_rate_test.h"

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
// least 1e-1000 of the largest, from the log-gamma form (which keeps its
// relative precision far into the tails).
Terms ScaledBinomial(long n, long double p) {
  const long double log_p = std::log(p), log_q = std::log1p(-p), log_n = LogGamma(n + 1.0L);
  auto log_term = [&](long k) {
    return log_n - LogGamma(k + 1.0L) - LogGamma(n - k + 1.0L) + k * log_p + (n - k) * log_q;
  };
  // The mode is floor((n + 1) p); the terms fall away on both sides of it.
  long mode = static_cast<long>(std::floor((n + 1) * p));
  if (mode > n) mode = n;
  const long double top = log_term(mode);
  long lo = mode, hi = mode;
  while (lo > 0 && log_term(lo - 1) - top >= kExactRateLogFloor) --lo;
  while (hi < n && log_term(hi + 1) - top >= kExactRateLogFloor) ++hi;
  Terms t{lo, std::vector<long double>(static_cast<std::size_t>(hi - lo + 1))};
  for (long k = lo; k <= hi; ++k) t.values[static_cast<std::size_t>(k - lo)] = std::exp(log_term(k) - top);
  return t;
}

// Drops the product's terms below 1e-1000 of its largest at both ends and
// rescales it to a largest term of 1.
void Trim(Terms& t) {
  long double largest = 0;
  for (long double x : t.values) largest = x > largest ? x : largest;
  for (long double& x : t.values) x /= largest;
  const long double floor = std::exp(kExactRateLogFloor);
  std::size_t lo = 0, hi = t.values.size();
  while (lo + 1 < hi && t.values[lo] < floor) ++lo;
  while (hi - 1 > lo && t.values[hi - 1] < floor) --hi;
  t.values = std::vector<long double>(t.values.begin() + static_cast<std::ptrdiff_t>(lo),
                                      t.values.begin() + static_cast<std::ptrdiff_t>(hi));
  t.first += static_cast<long>(lo);
}

bool Whole(long double x) { return x >= 0 && std::floor(x) == x && x < 1e9L; }

}  // namespace

NumericStatus ExactRateTest(std::span<const RateStratum> strata, ExactConditionalTest& result) {
  Terms dist{0, {1}};
  long observed = 0;
  int used = 0;
  long double work = 0;
  for (const RateStratum& s : strata) {
    if (!Whole(s.a) || !Whole(s.c)) return kMainNotComputed;
    const long n = static_cast<long>(s.a + s.c);
    if (!(s.pt1 > 0) || !(s.pt0 > 0) || n == 0) continue;
    observed += static_cast<long>(s.a);
    ++used;
    const Terms factor = ScaledBinomial(n, s.pt1 / (s.pt1 + s.pt0));
    work += static_cast<long double>(dist.values.size()) * factor.values.size();
    if (work > kExactRateMostWork) return kMainNotComputed;
    Terms product{dist.first + factor.first,
                  std::vector<long double>(dist.values.size() + factor.values.size() - 1, 0)};
    for (std::size_t j = 0; j < dist.values.size(); ++j)
      for (std::size_t k = 0; k < factor.values.size(); ++k) product.values[j + k] += dist.values[j] * factor.values[k];
    Trim(product);
    dist = std::move(product);
  }
  if (used == 0) return kMainNotComputed;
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
