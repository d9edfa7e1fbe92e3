#include "numeric/unconditional_exact.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

std::vector<long double> LogFactorials(std::int32_t m) {
  std::vector<long double> out(static_cast<std::size_t>(m) + 1, 0);
  for (std::int32_t k = 2; k <= m; ++k) out[k] = out[k - 1] + std::log(static_cast<long double>(k));
  return out;
}

// The region's weights by total s = i + j: the tables of the region with
// that total weigh w[s] = sum C(n1, i) C(n2, j) (below 10^600 for N <= 1000,
// well inside the extended range), so that its probability at pi is the
// polynomial sum_s w[s] pi^s (1 - pi)^(N - s).
class Region {
 public:
  Region(std::int32_t n1, std::int32_t n2)
      : n1_(n1), n2_(n2), log_factorial_(LogFactorials(n1 + n2)), choose1_(Choose(n1)), choose2_(Choose(n2)),
        weight_(static_cast<std::size_t>(n1 + n2) + 1, 0) {}

  std::int32_t n1() const { return n1_; }
  std::int32_t n2() const { return n2_; }
  const std::vector<long double>& log_factorial() const { return log_factorial_; }

  void Add(std::int32_t i, std::int32_t j) { weight_[i + j] += choose1_[i] * choose2_[j]; }

  // The region's probability at pi in [0, 1], by Horner's rule in the ratio
  // of the smaller of pi and 1 - pi to the larger: every power stays in
  // range and every term is positive.
  long double Probability(long double pi) const {
    const std::int32_t n = n1_ + n2_;
    const long double q = 1 - pi;
    long double sum = 0;
    if (pi <= q) {
      const long double r = pi / q;
      for (std::int32_t s = n; s >= 0; --s) sum = sum * r + weight_[s];
      return sum * std::pow(q, static_cast<long double>(n));
    }
    const long double r = q / pi;
    for (std::int32_t s = 0; s <= n; ++s) sum = sum * r + weight_[s];
    return sum * std::pow(pi, static_cast<long double>(n));
  }

  // The largest probability over pi: the grid's best, and the grid's
  // highest local maxima (kPeaks of them) each refined between its
  // neighbours by golden sections (the probability is a polynomial in pi,
  // smooth between them).
  long double Supremum() const {
    constexpr int kGrid = kUnconditionalGrid, kPeaks = 4;
    std::vector<long double> values(kGrid + 1);
    for (int k = 0; k <= kGrid; ++k) values[k] = Probability(static_cast<long double>(k) / kGrid);
    std::vector<int> peaks;
    for (int k = 0; k <= kGrid; ++k)
      if ((k == 0 || values[k] > values[k - 1]) && (k == kGrid || values[k] >= values[k + 1])) peaks.push_back(k);
    std::sort(peaks.begin(), peaks.end(), [&](int x, int y) { return values[x] > values[y]; });
    if (peaks.size() > kPeaks) peaks.resize(kPeaks);
    long double best = *std::max_element(values.begin(), values.end());
    const long double ratio = (std::sqrt(5.0L) - 1) / 2;
    for (int k : peaks) {
      long double lo = std::max(0, k - 1) / static_cast<long double>(kGrid);
      long double hi = std::min(kGrid, k + 1) / static_cast<long double>(kGrid);
      long double x1 = hi - ratio * (hi - lo), x2 = lo + ratio * (hi - lo);
      long double f1 = Probability(x1), f2 = Probability(x2);
      for (int step = 0; step < 90 && hi - lo > 1e-16L; ++step) {
        if (f1 < f2) {
          lo = x1;
          x1 = x2;
          f1 = f2;
          x2 = lo + ratio * (hi - lo);
          f2 = Probability(x2);
        } else {
          hi = x2;
          x2 = x1;
          f2 = f1;
          x1 = hi - ratio * (hi - lo);
          f1 = Probability(x1);
        }
      }
      best = std::max({best, f1, f2});
    }
    return std::min<long double>(1, best);
  }

 private:
  std::vector<long double> Choose(std::int32_t m) const {
    std::vector<long double> out(static_cast<std::size_t>(m) + 1);
    for (std::int32_t k = 0; k <= m; ++k)
      out[k] = std::exp(log_factorial_[m] - log_factorial_[k] - log_factorial_[m - k]);
    return out;
  }

  std::int32_t n1_, n2_;
  std::vector<long double> log_factorial_, choose1_, choose2_, weight_;
};

bool Refused(std::int32_t x1, std::int32_t n1, std::int32_t x2, std::int32_t n2) {
  return n1 <= 0 || n2 <= 0 || x1 < 0 || x2 < 0 || x1 > n1 || x2 > n2 ||
         static_cast<std::int64_t>(n1) + n2 > kUnconditionalMaxTotal;
}

long double Wald(std::int32_t i, std::int32_t n1, std::int32_t j, std::int32_t n2) {
  const long double p1 = static_cast<long double>(i) / n1, p2 = static_cast<long double>(j) / n2;
  if (p1 == p2) return 0;
  const long double p = static_cast<long double>(i + j) / (n1 + n2);
  return (p1 - p2) / std::sqrt(p * (1 - p) * (1.0L / n1 + 1.0L / n2));
}

// Fisher's one-sided p's of every table, P(H <= i) and P(H >= i), H the
// hypergeometric count of group 1 among the i + j successes; table (i, j)
// at i (n2 + 1) + j. Each total's terms from the first by their ratio.
struct FisherTails {
  std::vector<long double> lower, upper;
};

FisherTails AllFisherTails(const Region& r) {
  const std::int32_t n1 = r.n1(), n2 = r.n2(), n = n1 + n2;
  const auto& lf = r.log_factorial();
  const std::size_t cells = static_cast<std::size_t>(n1 + 1) * (n2 + 1);
  FisherTails out{std::vector<long double>(cells), std::vector<long double>(cells)};
  std::vector<long double> pmf(static_cast<std::size_t>(n1) + 1);
  for (std::int32_t s = 0; s <= n; ++s) {
    const std::int32_t lo = std::max(0, s - n2), hi = std::min(n1, s);
    pmf[lo] = std::exp(lf[n1] - lf[lo] - lf[n1 - lo] + lf[n2] - lf[s - lo] - lf[n2 - s + lo] -
                       (lf[n] - lf[s] - lf[n - s]));
    for (std::int32_t i = lo; i < hi; ++i)
      pmf[i + 1] = pmf[i] * static_cast<long double>(n1 - i) * (s - i) /
                   (static_cast<long double>(i + 1) * (n2 - s + i + 1));
    long double running = 0;
    for (std::int32_t i = lo; i <= hi; ++i) out.lower[i * (n2 + 1) + (s - i)] = std::min<long double>(1, running += pmf[i]);
    running = 0;
    for (std::int32_t i = hi; i >= lo; --i) out.upper[i * (n2 + 1) + (s - i)] = std::min<long double>(1, running += pmf[i]);
  }
  return out;
}

// One-sided Boschloo: the supremum over the tables whose Fisher p is at most
// the observed one (ties within 1e-13, as scipy).
UnconditionalResult BoschlooOneSided(std::int32_t x1, std::int32_t x2, const std::vector<long double>& tails,
                                     Region region) {
  const std::int32_t n1 = region.n1(), n2 = region.n2();
  const long double observed = tails[x1 * (n2 + 1) + x2];
  for (std::int32_t i = 0; i <= n1; ++i)
    for (std::int32_t j = 0; j <= n2; ++j)
      if (tails[i * (n2 + 1) + j] <= observed * (1 + 1e-13L)) region.Add(i, j);
  return {observed, region.Supremum()};
}

}  // namespace

NumericStatus BarnardTest(std::int32_t x1, std::int32_t n1, std::int32_t x2, std::int32_t n2,
                          UnconditionalResult& result) {
  if (Refused(x1, n1, x2, n2)) return kMainNotComputed;
  Region region(n1, n2);
  const long double observed = std::fabs(Wald(x1, n1, x2, n2));
  // Tables whose |T| equals the observed one differ from it by rounding
  // only: they belong to the region.
  const long double bound = observed * (1 - 1e-12L);
  for (std::int32_t i = 0; i <= n1; ++i)
    for (std::int32_t j = 0; j <= n2; ++j)
      if (std::fabs(Wald(i, n1, j, n2)) >= bound) region.Add(i, j);
  result = {Wald(x1, n1, x2, n2), region.Supremum()};
  return kComputed;
}

NumericStatus BoschlooTest(std::int32_t x1, std::int32_t n1, std::int32_t x2, std::int32_t n2,
                           UnconditionalResult& result) {
  if (Refused(x1, n1, x2, n2)) return kMainNotComputed;
  const Region empty(n1, n2);
  const FisherTails tails = AllFisherTails(empty);
  const UnconditionalResult less = BoschlooOneSided(x1, x2, tails.lower, empty);
  const UnconditionalResult greater = BoschlooOneSided(x1, x2, tails.upper, empty);
  const UnconditionalResult& smaller = less.p < greater.p ? less : greater;
  result = {smaller.statistic, std::min<long double>(1, 2 * smaller.p)};
  return kComputed;
}
