#include "numeric/unconditional_exact.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// C(m, k) for k = 0..m, each from the one before by (m - k + 1) / k: about
// k units in the last place of extended precision, below 10^300 for m <=
// 1000.
std::vector<long double> Choose(std::int32_t m) {
  std::vector<long double> out(static_cast<std::size_t>(m) + 1);
  out[0] = 1;
  for (std::int32_t k = 1; k <= m; ++k) out[k] = out[k - 1] * static_cast<long double>(m - k + 1) / k;
  return out;
}

// The region's weights by total s = i + j: the tables of the region with
// that total weigh w[s] = sum C(n1, i) C(n2, j) (below 10^600 for N <= 1000,
// well inside the extended range), so that its probability at pi is the
// polynomial sum_s w[s] pi^s (1 - pi)^(N - s).
class Region {
 public:
  Region(std::int32_t n1, std::int32_t n2)
      : n1_(n1), n2_(n2), choose1_(Choose(n1)), choose2_(Choose(n2)), total_(Choose(n1 + n2)),
        weight_(static_cast<std::size_t>(n1 + n2) + 1, 0) {}

  std::int32_t n1() const { return n1_; }
  std::int32_t n2() const { return n2_; }
  // C(N, s), the sum of the weights of every table of total s.
  long double Total(std::int32_t s) const { return total_[s]; }

  // C(n1, i) C(n2, j), the weight of table (i, j).
  long double Term(std::int32_t i, std::int32_t j) const { return choose1_[i] * choose2_[j]; }
  void Add(std::int32_t i, std::int32_t j) { weight_[i + j] += Term(i, j); }
  void SetWeight(std::int32_t s, long double w) { weight_[s] = w; }
  // Adds the tables (i, s - i) for i from `from` to `to`, in that order.
  void AddRun(std::int32_t s, std::int32_t from, std::int32_t to) {
    long double sum = weight_[s];
    for (std::int32_t i = from; i <= to; ++i) sum += Term(i, s - i);
    weight_[s] = sum;
  }
  // Once every table is added: the weights times s and s^2, for the slope.
  void Close() {
    weight1_.resize(weight_.size());
    weight2_.resize(weight_.size());
    for (std::size_t s = 0; s < weight_.size(); ++s) {
      weight1_[s] = static_cast<long double>(s) * weight_[s];
      weight2_[s] = static_cast<long double>(s) * weight1_[s];
    }
  }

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

  // The largest probability over pi (over pi <= 1/2 when the region is its
  // own mirror, P(pi) = P(1 - pi)). Each term pi^s (1 - pi)^(N - s) is a bump
  // about 1 / (2 sqrt(N)) wide in theta = asin(sqrt(pi)), whatever pi, and
  // at a maximum of P its curvature in theta is at most that of the terms
  // that make it, so P's peaks are no narrower: a grid even in theta with
  // kPointsPerWidth points per width misses none, and a grid point of a peak
  // lies within 0.4% of the peak's top. The grid is evaluated in double
  // precision, many points at once; each local maximum of it within
  // kPeakShare of the best (kPeaks of them at most) is then solved in
  // extended precision for the zero of the slope between its neighbours.
  struct Peak {
    long double p, at;  // the probability and its pi
  };
  Peak Supremum(bool mirrored) const {
    constexpr double kPointsPerWidth = 6, kPeakShare = 0.9;
    constexpr std::size_t kPeaks = 4;
    const std::int32_t n = n1_ + n2_;
    const double quarter_turn = std::acos(-1.0) / 2, top = mirrored ? quarter_turn / 2 : quarter_turn;
    const int last = static_cast<int>(std::ceil(top * kPointsPerWidth * 2 * std::sqrt(static_cast<double>(n))));
    std::vector<long double> pis(static_cast<std::size_t>(last) + 1);
    for (int k = 0; k <= last; ++k) {
      const double s = std::sin(top * k / last);
      pis[k] = s * s;
    }
    pis[last] = mirrored ? 0.5L : 1;
    const std::vector<double> values = GridProbabilities(pis);
    std::vector<int> peaks;
    for (int k = 0; k <= last; ++k)
      if ((k == 0 || values[k] > values[k - 1]) && (k == last || values[k] >= values[k + 1])) peaks.push_back(k);
    std::sort(peaks.begin(), peaks.end(), [&](int x, int y) { return values[x] > values[y]; });
    const double share = kPeakShare * values[peaks.front()];
    Peak best{Probability(pis[peaks.front()]), pis[peaks.front()]};
    for (std::size_t i = 0; i < peaks.size() && i < kPeaks && values[peaks[i]] >= share; ++i) {
      const int k = peaks[i];
      // At 1/2, the mirror point, the slope is 0 but for rounding: it is
      // taken as falling there, so that a peak just below is solved and a
      // peak at 1/2 is reached from below.
      const int above = std::min(last, k + 1);
      const Peak peak = PeakBetween(pis[std::max(0, k - 1)], pis[above], mirrored && above == last);
      if (peak.p > best.p) best = peak;
    }
    best.p = std::min<long double>(1, best.p);
    return best;
  }

  // The probability at each of `pis`, in double precision: the weights
  // scaled by a power of 2 so that Horner's sums stay below 2^1001, each
  // power of the ratio below 1 (a sum of positive terms, good to about N
  // units in the last place, plenty to rank the points). Every point has
  // its own chain of multiply-adds, so the loop over the points runs them
  // side by side.
  std::vector<double> GridProbabilities(const std::vector<long double>& pis) const {
    const std::int32_t n = n1_ + n2_;
    const long double largest = *std::max_element(weight_.begin(), weight_.end());
    const int shift = 1000 - static_cast<int>(std::ceil(std::log2(n + 1.0))) - std::ilogb(largest);
    std::vector<double> w(weight_.size());
    for (std::size_t s = 0; s < w.size(); ++s) w[s] = static_cast<double>(std::ldexp(weight_[s], shift));
    const std::size_t count = pis.size();
    std::vector<double> ratio(count), sum(count, 0.0), out(count);
    for (std::size_t k = 0; k < count; ++k) {
      const double pi = static_cast<double>(pis[k]), q = 1 - pi;
      ratio[k] = pi <= q ? pi / q : q / pi;
    }
    // The points up to 1/2 come first (pis ascend): Horner from the top
    // power for them, from the bottom for the rest.
    const std::size_t below = static_cast<std::size_t>(
        std::partition_point(pis.begin(), pis.end(), [](long double pi) { return pi <= 1 - pi; }) - pis.begin());
    double* acc = sum.data();
    const double* r = ratio.data();
    for (std::int32_t s = n; s >= 0; --s) {
      const double ws = w[s];
      for (std::size_t k = 0; k < below; ++k) acc[k] = acc[k] * r[k] + ws;
    }
    for (std::int32_t s = 0; s <= n; ++s) {
      const double ws = w[s];
      for (std::size_t k = below; k < count; ++k) acc[k] = acc[k] * r[k] + ws;
    }
    for (std::size_t k = 0; k < count; ++k) {
      const double pi = static_cast<double>(pis[k]);
      out[k] = sum[k] * std::pow(std::max(pi, 1 - pi), static_cast<double>(n));
    }
    return out;
  }

  // At pi in (0, 1), with P = sum w(s) pi^s (1 - pi)^(N - s): the sign of
  // P' in `slope` = pi (1 - pi) P' / F, and its derivative in `change`,
  // both divided by the same positive F = max(pi, 1 - pi)^N:
  //   pi (1 - pi) P' = sum (s - N pi) w(s) pi^s (1 - pi)^(N - s) = F (S1 - N pi S0),
  // S_m = sum s^m w(s) r^s, r = pi / (1 - pi) (or from the top when pi > 1/2).
  struct Slope {
    long double slope, change;
  };
  Slope SlopeAt(long double pi) const {
    const std::int32_t n = n1_ + n2_;
    const long double q = 1 - pi;
    long double s0 = 0, s1 = 0, s2 = 0;
    if (pi <= q) {
      const long double r = pi / q;
      for (std::int32_t s = n; s >= 0; --s) {
        s0 = s0 * r + weight_[s];
        s1 = s1 * r + weight1_[s];
        s2 = s2 * r + weight2_[s];
      }
    } else {
      const long double r = q / pi;
      for (std::int32_t s = 0; s <= n; ++s) {
        s0 = s0 * r + weight_[s];
        s1 = s1 * r + weight1_[s];
        s2 = s2 * r + weight2_[s];
      }
    }
    const long double np = n * pi;
    return {s1 - np * s0, (s2 - 2 * np * s1 + np * np * s0) / (pi * q) - n * s0};
  }

  // The largest probability on [lo, hi], two grid steps around a grid
  // maximum: where the slope falls through 0, by Newton steps kept inside
  // the bracket (halving it when a step leaves it); at an end when the
  // slope keeps its sign there. At pi = 0 the slope's sign is that of
  // w(1) - N w(0), at 1 that of N w(N) - w(N - 1); `falls_at_hi` takes it
  // as falling at hi.
  Peak PeakBetween(long double lo, long double hi, bool falls_at_hi) const {
    const std::int32_t n = n1_ + n2_;
    const auto rising = [&](long double pi) {
      if (pi <= 0) return weight_[1] - n * weight_[0] > 0;
      if (pi >= 1) return n * weight_[n] - weight_[n - 1] > 0;
      return SlopeAt(pi).slope > 0;
    };
    const auto at = [&](long double pi) { return Peak{Probability(pi), pi}; };
    if (!rising(lo)) return at(lo);
    if (!falls_at_hi && rising(hi)) return at(hi);
    long double x = (lo + hi) / 2;
    for (int step = 0; step < 100; ++step) {
      const Slope here = SlopeAt(x);
      (here.slope > 0 ? lo : hi) = x;
      long double next = x - here.slope / here.change;
      if (!(next > lo && next < hi)) next = (lo + hi) / 2;
      if (std::fabs(next - x) <= 1e-18L * x || hi - lo <= 1e-18L * hi) {
        const Peak a = at(x), b = at(next);
        return a.p >= b.p ? a : b;
      }
      x = next;
    }
    return at(x);
  }

 private:
  std::int32_t n1_, n2_;
  std::vector<long double> choose1_, choose2_, total_, weight_, weight1_, weight2_;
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

// Boschloo's region on one side: the tables whose Fisher one-sided p is at
// most the observed one's (ties within 1e-13, as scipy). At total s, with
// C(N, s) the sum of its tables' weights, the p of (i, s - i)
// is the sum of the weights up to i (lower side) or from i (upper side)
// over that total; it grows away from the most extreme table, so the
// region's tables at s are those from that end up to the first table past
// the observed p.
Region BoschlooRegion(const Region& empty, bool lower, long double observed) {
  Region region = empty;
  const std::int32_t n1 = region.n1(), n2 = region.n2();
  const long double bound = observed * (1 + 1e-13L);
  for (std::int32_t s = 0; s <= n1 + n2; ++s) {
    const std::int32_t lo = std::max(0, s - n2), hi = std::min(n1, s);
    if (bound >= 1) {
      region.AddRun(s, lo, hi);
      continue;
    }
    // The weight at s is the running sum before the first table past the
    // bound.
    const long double limit = bound * region.Total(s);
    long double weight = 0;
    for (std::int32_t k = 0; k <= hi - lo; ++k) {
      const std::int32_t i = lower ? lo + k : hi - k;
      const long double next = weight + region.Term(i, s - i);
      if (next > limit) break;
      weight = next;
    }
    region.SetWeight(s, weight);
  }
  region.Close();
  return region;
}

}  // namespace

NumericStatus BarnardTest(std::int32_t x1, std::int32_t n1, std::int32_t x2, std::int32_t n2,
                          UnconditionalResult& result) {
  if (Refused(x1, n1, x2, n2)) return kMainNotComputed;
  Region region(n1, n2);
  // Tables whose |T| equals the observed one differ from it by rounding
  // only: they belong to the region. With D = i N - s n1 (s = i + j),
  // T^2 = D^2 N / (n1 n2 s (N - s)), so |T| >= bound reads D^2 N >= bound^2
  // n1 n2 s (N - s) on whole numbers below 2^53, and T = 0 is D = 0.
  const long double bound = std::fabs(Wald(x1, n1, x2, n2)) * (1 - 1e-12L), square = bound * bound;
  const std::int64_t n = std::int64_t{n1} + n2;
  for (std::int64_t s = 0; s <= n; ++s) {
    const long double limit = square * static_cast<long double>(std::int64_t{n1} * n2 * s * (n - s));
    const std::int64_t lo = std::max<std::int64_t>(0, s - n2), hi = std::min<std::int64_t>(n1, s);
    const auto inside = [&](std::int64_t i) {
      const std::int64_t d = i * n - s * n1;
      return bound == 0 || (d != 0 && static_cast<long double>(d * d * n) >= limit);
    };
    // |D| falls and then rises along i: the region is the tables up to
    // `low` and from `high`, which meet when it takes them all.
    std::int64_t low = lo - 1, high = hi + 1;
    while (low < hi && inside(low + 1)) ++low;
    while (high - 1 > low && inside(high - 1)) --high;
    const auto s32 = static_cast<std::int32_t>(s);
    region.AddRun(s32, static_cast<std::int32_t>(lo), static_cast<std::int32_t>(low));
    region.AddRun(s32, static_cast<std::int32_t>(high), static_cast<std::int32_t>(hi));
  }
  region.Close();
  // (i, j) and (n1 - i, n2 - j) have opposite T: the region is its own mirror.
  result = {Wald(x1, n1, x2, n2), region.Supremum(true).p};
  return kComputed;
}

NumericStatus BoschlooTest(std::int32_t x1, std::int32_t n1, std::int32_t x2, std::int32_t n2,
                           UnconditionalResult& result) {
  if (Refused(x1, n1, x2, n2)) return kMainNotComputed;
  const Region empty(n1, n2);
  // The observed table's two one-sided p's.
  const std::int32_t t = x1 + x2;
  long double below = 0, above = 0;
  for (std::int32_t i = std::max(0, t - n2); i <= std::min(n1, t); ++i)
    (i <= x1 ? below : above) += empty.Term(i, t - i);
  above += empty.Term(x1, x2);
  const long double observed[2] = {std::min<long double>(1, below / empty.Total(t)),
                                   std::min<long double>(1, above / empty.Total(t))};
  // The side of the smaller observed p is solved first. The other side's
  // supremum counts only when it is the smaller one: its probability at the
  // first side's peak, above that peak, shows it is not.
  const int first = observed[1] < observed[0] ? 1 : 0, second = 1 - first;
  const Region first_region = BoschlooRegion(empty, first == 0, observed[first]);
  const Region::Peak first_peak = first_region.Supremum(false);
  UnconditionalResult sides[2];
  sides[first] = {observed[first], first_peak.p};
  const Region second_region = BoschlooRegion(empty, second == 0, observed[second]);
  if (second_region.Probability(first_peak.at) > first_peak.p) {
    sides[second] = {observed[second], 1};
  } else {
    sides[second] = {observed[second], second_region.Supremum(false).p};
  }
  const UnconditionalResult& less = sides[0];
  const UnconditionalResult& greater = sides[1];
  const UnconditionalResult& smaller = less.p < greater.p ? less : greater;
  result = {smaller.statistic, std::min<long double>(1, 2 * smaller.p)};
  return kComputed;
}
