#include "numeric/exact_odds_ratio.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <new>
#include <utility>

#include "numeric/root_finder.h"

namespace {

constexpr int kStrataLimit = 50;

using Polynomial = std::vector<long double>;

// The hypergeometric polynomial of one stratum: coefficient i is
// C(c1, lo + i) C(c2, r1 - lo - i) for A = lo + i, by the ratio of
// neighbouring terms, scaled so that the largest is 1 (a common factor
// cancels in every ratio the estimating equations form). The ratios are
// summed in logarithms: the coefficients of a stratum of a hundred thousand
// per cell reach 1e60000, past the range of extended precision, and only
// their scaled values fit. Here in logarithms, 0 for the largest.
Polynomial StratumLogPolynomial(const TExactStratum& s) {
  const long double r1 = s.AB, c1 = s.AC, c2 = s.BD;
  const std::int32_t lo = std::max<std::int32_t>(0, s.AB - s.BD);
  const std::int32_t hi = std::min(s.AC, s.AB);
  // A checked stratum has hi >= lo; the size is kept positive regardless.
  Polynomial p(static_cast<std::size_t>(std::max(hi - lo + 1, 1)));
  p.front() = 0;
  long double largest = 0;
  for (std::size_t i = 1; i < p.size(); ++i) {
    const long double k = lo + static_cast<long double>(i);
    p[i] = p[i - 1] + std::log((c1 - k + 1) / k * (r1 - k + 1) / (c2 - r1 + k));
    largest = std::max(largest, p[i]);
  }
  for (auto& v : p) v -= largest;
  return p;
}

Polynomial StratumPolynomial(const TExactStratum& s) {
  Polynomial p = StratumLogPolynomial(s);
  for (auto& v : p) v = std::exp(v);
  return p;
}

// log2 of each coefficient, -infinity for 0, from its exponent and the
// logarithm of its mantissa in double precision (a few units in 1e-16,
// plenty to place the windows of MultiplyInto).
std::vector<double> Log2Coefficients(const Polynomial& p) {
  std::vector<double> out(p.size());
  for (std::size_t i = 0; i < p.size(); ++i) {
    int exponent = 0;
    const long double mantissa = std::frexp(p[i], &exponent);
    out[i] = p[i] > 0 ? exponent + std::log2(static_cast<double>(mantissa)) : -std::numeric_limits<double>::infinity();
  }
  return out;
}

// The terms of each coefficient k of product x factor worth summing, as a
// range of j (coefficient k is sum_j product[k - j] factor[j]). Both
// sequences are log-concave (each stratum's is, and so is every product of
// such sequences), so the terms of coefficient k, in logarithms, form a
// concave sequence whose peak moves as k grows: only the terms within
// 2^-kTermsKept of that coefficient's largest are kept, the ends found by
// bisection on each side of the peak. What is left out is below 2^-76 of
// the coefficient (at most a million terms, each under 2^-96 of its
// largest), far under its last bit.
struct TermRange {
  std::ptrdiff_t low, high;  // of j, low <= high
};

std::vector<TermRange> TermRanges(const Polynomial& product, const Polynomial& factor) {
  constexpr double kTermsKept = 96;
  // Coefficients of this many terms or fewer are summed whole: placing
  // their windows would cost more than it saves.
  constexpr std::ptrdiff_t kShortest = 64;
  const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(product.size());
  const std::ptrdiff_t m = static_cast<std::ptrdiff_t>(factor.size());
  std::vector<TermRange> ranges(static_cast<std::size_t>(n + m - 1));
  if (std::min(n, m) <= kShortest) {
    for (std::ptrdiff_t k = 0; k < n + m - 1; ++k)
      ranges[static_cast<std::size_t>(k)] = {std::max<std::ptrdiff_t>(0, k - n + 1), std::min(m - 1, k)};
    return ranges;
  }
  const std::vector<double> log_p = Log2Coefficients(product), log_f = Log2Coefficients(factor);
  std::ptrdiff_t peak = 0;
  for (std::ptrdiff_t k = 0; k < n + m - 1; ++k) {
    const std::ptrdiff_t first = std::max<std::ptrdiff_t>(0, k - n + 1), last = std::min(m - 1, k);
    const auto term = [&](std::ptrdiff_t j) {
      return log_p[static_cast<std::size_t>(k - j)] + log_f[static_cast<std::size_t>(j)];
    };
    peak = std::clamp(peak + 1, first, last);
    while (peak < last && term(peak + 1) >= term(peak)) ++peak;
    while (peak > first && term(peak - 1) > term(peak)) --peak;
    const double floor = term(peak) - kTermsKept;
    // The terms rise to the peak and fall after it.
    std::ptrdiff_t lo = first, hi = peak;
    while (lo < hi) {
      const std::ptrdiff_t mid = lo + (hi - lo) / 2;
      if (term(mid) >= floor) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
    ranges[static_cast<std::size_t>(k)].low = lo;
    lo = peak;
    hi = last;
    while (lo < hi) {
      const std::ptrdiff_t mid = hi - (hi - lo) / 2;
      if (term(mid) >= floor) {
        lo = mid;
      } else {
        hi = mid - 1;
      }
    }
    ranges[static_cast<std::size_t>(k)].high = lo;
  }
  return ranges;
}

// product := product x factor, scaled again so that its largest term is 1,
// each coefficient summed over its TermRange. Four neighbouring
// coefficients share each load of `factor`, in four independent chains
// that keep the adder busy, over the j that all four may take within the
// union of their ranges; each chain adds its own few outside that.
void MultiplyInto(Polynomial& product, const Polynomial& factor, Polynomial& work) {
  const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(product.size());
  const std::ptrdiff_t m = static_cast<std::ptrdiff_t>(factor.size());
  const std::ptrdiff_t size = n + m - 1;
  work.resize(static_cast<std::size_t>(size));
  const long double* p = product.data();
  const long double* f = factor.data();
  const std::vector<TermRange> ranges = TermRanges(product, factor);
  const auto range = [&](std::ptrdiff_t k) { return ranges[static_cast<std::size_t>(k)]; };
  const auto sum = [&](std::ptrdiff_t k, std::ptrdiff_t top, std::ptrdiff_t bottom, long double acc) {
    for (std::ptrdiff_t j = top; j >= bottom; --j) acc += p[k - j] * f[j];
    return acc;
  };
  std::ptrdiff_t k = 0;
  for (; k + 3 < size; k += 4) {
    // The j every one of the four may take: j <= k (so k - j >= 0) and
    // k + 3 - j <= n - 1, within the union of their ranges.
    std::ptrdiff_t top = std::min(m - 1, k), bottom = std::max<std::ptrdiff_t>(0, k + 3 - n + 1);
    std::ptrdiff_t union_top = range(k).high, union_bottom = range(k).low;
    for (int r = 1; r < 4; ++r) {
      union_top = std::max(union_top, range(k + r).high);
      union_bottom = std::min(union_bottom, range(k + r).low);
    }
    top = std::min(top, union_top);
    bottom = std::max(bottom, union_bottom);
    long double acc[4];
    if (top < bottom) {
      for (int r = 0; r < 4; ++r) work[static_cast<std::size_t>(k + r)] = sum(k + r, range(k + r).high, range(k + r).low, 0.0L);
      continue;
    }
    for (int r = 0; r < 4; ++r) acc[r] = sum(k + r, range(k + r).high, top + 1, 0.0L);
    long double a0 = acc[0], a1 = acc[1], a2 = acc[2], a3 = acc[3];
    for (std::ptrdiff_t j = top; j >= bottom; --j) {
      const long double fj = f[j];
      const long double* pk = p + (k - j);
      a0 += pk[0] * fj;
      a1 += pk[1] * fj;
      a2 += pk[2] * fj;
      a3 += pk[3] * fj;
    }
    acc[0] = a0, acc[1] = a1, acc[2] = a2, acc[3] = a3;
    for (int r = 0; r < 4; ++r)
      work[static_cast<std::size_t>(k + r)] = sum(k + r, bottom - 1, range(k + r).low, acc[r]);
  }
  for (; k < size; ++k) work[static_cast<std::size_t>(k)] = sum(k, range(k).high, range(k).low, 0.0L);
  const long double largest = *std::max_element(work.begin(), work.end());
  for (auto& v : work) v /= largest;
  product.swap(work);
}

// Terms further below the largest than this add less than 1e-35 of it
// each, nothing a sum of a million of them can show.
constexpr long double kNegligible = 80;

// sum w(i) c(i) psi^i over i < count / sum c(i) psi^i, psi >= 0, from the
// logarithms of the coefficients, finite from `first` to `last` and -inf
// outside. The sums themselves may be far below the smallest extended
// value (a thousand counts in each of five strata give 1e-5000 at psi =
// 1/2), and a coefficient far in a tail below it (a stratum of a hundred
// thousand a cell observed at its end) while their ratio is an ordinary
// number: each term is taken relative to the largest, c(k) psi^k. The
// coefficients are log-concave (those of one stratum, and so their
// products), and so are the terms: the largest is found by bisection on
// their steps, and the sum runs out from it only until the terms are
// negligible, a few thousand of a million. At psi = 0 the ratio is that of
// the first coefficients.
long double EvaluateRatio(const Polynomial& log_c, std::size_t first, std::size_t last,
                          const std::function<long double(std::size_t)>& w, std::size_t count, long double psi) {
  if (psi == 0) return first < count ? w(first) : 0.0L;
  const long double log_psi = std::log(psi);
  const auto term = [&](std::size_t i) { return log_c[i] + static_cast<long double>(i) * log_psi; };
  std::size_t lo = first, hi = last;
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (term(mid + 1) > term(mid))
      lo = mid + 1;
    else
      hi = mid;
  }
  const long double largest = term(lo);
  long double sum = 0, part = 0;
  const auto add = [&](std::size_t i) {
    const long double t = term(i) - largest;
    if (t < -kNegligible) return false;
    const long double e = std::exp(t);
    sum += e;
    if (i < count) part += w(i) * e;
    return true;
  };
  for (std::size_t i = lo; add(i) && i > first;) --i;
  for (std::size_t i = lo + 1; i <= last && add(i);) ++i;
  return part / sum;
}

// Drops the zeros at both ends of `p`, which are coefficients that underflowed
// in the scaling to a largest term of 1 (the coefficients are log-concave,
// so zeros lie only at the ends), and returns how many led. A product of
// polynomials trimmed this way, shifted by the leading zeros dropped, is the
// product of the untrimmed ones to the last bit: each coefficient sums the
// same nonzero terms in the same order and only the exact zeros 0 x f are
// left out, which add nothing; and a coefficient outside the trimmed range
// is a sum of such zeros, 0. Strata of tens of thousands a cell lose more
// than half their range this way.
std::size_t TrimZeros(Polynomial& p) {
  const auto nonzero = [](long double v) { return v != 0; };
  const auto first = std::find_if(p.begin(), p.end(), nonzero);
  if (first == p.end()) return 0;  // not reached: the largest term is 1
  const auto last = std::find_if(p.rbegin(), p.rend(), nonzero).base();
  const auto lead = static_cast<std::size_t>(first - p.begin());
  p.erase(last, p.end());
  p.erase(p.begin(), first);
  return lead;
}

bool SameSign(long double x, long double y) { return (x > 0 && y > 0) || (x < 0 && y < 0); }

}  // namespace

void ExactOddsRatio::ExactSetup(int max_iter, long double tol, long double infinity,
                                int max_strata, std::int32_t max_count) {
  max_iter_ = max_iter;
  tol_ = tol;
  infinity_ = infinity;
  max_strata_ = max_strata;
  max_count_ = max_count;
}

int ExactOddsRatio::ExactCheck(std::span<const TExactStratum> strata) {
  checked_ = false;
  Release();
  // The range of T, and the multiply-adds of building its distribution
  // stratum by stratum (each product as long as the ranges so far).
  t_obs_ = t_min_ = t_max_ = 0;
  long double work = 0;
  for (const auto& s : strata) {
    if (!s.Active) continue;
    const std::int64_t lo = std::max<std::int64_t>(0, std::int64_t{s.AB} - s.BD);
    const std::int64_t hi = std::min(s.AC, s.AB);
    // No table has these margins (one is below 0 or below a cell it
    // holds), or a weight below 0 turns the range round: refused, as the
    // cells' check below refuses them too, before the range is sized.
    if (hi < lo || s.Weight < 0) return kExactBadCell;
    for (int w = 0; w < s.Weight; ++w)
      work += static_cast<long double>(t_max_ - t_min_ + 1) * static_cast<long double>(std::max<std::int64_t>(hi - lo + 1, 1));
    t_obs_ += std::int64_t{s.Weight} * s.A;
    t_min_ += std::int64_t{s.Weight} * lo;
    t_max_ += std::int64_t{s.Weight} * hi;
  }
  if (t_max_ - t_min_ > kExactMaxCoefficients - 1 || work > kExactMostWork) return kExactRangeTooWide;

  // Room for the distribution and the two arrays of a product.
  try {
    Polynomial probe;
    probe.reserve(3 * static_cast<std::size_t>(t_max_ - t_min_ + 1));
  } catch (const std::bad_alloc&) {
    return kExactNoMemory;
  }

  if (strata.size() > static_cast<std::size_t>(std::min(max_strata_, kStrataLimit))) {
    return kExactTooManyStrata;
  }

  long double s1 = 0, s2 = 0;
  for (const auto& s : strata) {
    if (!s.Active) continue;
    for (std::int64_t cell : {std::int64_t{s.A}, s.B(), s.C(), s.D()}) {
      if (cell < 0 || cell > max_count_) return kExactBadCell;
    }
    if (s.Weight < 0) return kExactBadCell;
    s1 += static_cast<long double>(s.A) * s.D() * s.Weight;
    s2 += static_cast<long double>(s.B()) * s.C() * s.Weight;
  }

  if (s1 > 0 && s2 > 0) boundary_ = kBoundaryNone;
  else if (s1 == 0 && s2 > 0) boundary_ = kBoundaryAtMinimum;
  else if (s1 > 0 && s2 == 0) boundary_ = kBoundaryAtMaximum;
  else return kExactNoInformation;
  checked_ = true;
  return kExactChecked;
}

void ExactOddsRatio::ExactBuild(std::span<const TExactStratum> strata) {
  if (!checked_) return;
  // One stratum keeps the logarithms of its coefficients as they were
  // summed, its far tails too, which its scaled values lose below 1e-4951.
  const TExactStratum* only = nullptr;
  int active = 0;
  for (const auto& s : strata)
    if (s.Active && s.Weight > 0) {
      active += s.Weight;
      only = &s;
    }
  if (active == 1) {
    log_dist_ = StratumLogPolynomial(*only);
    dist_.resize(log_dist_.size());
    for (std::size_t i = 0; i < dist_.size(); ++i) dist_[i] = std::exp(log_dist_[i]);
    FindFiniteRange();
    return;
  }
  Polynomial product{1.0L};
  Polynomial work;
  std::size_t lead = 0;  // zeros dropped before product[0]
  std::size_t size = 1;  // of the untrimmed product
  for (const auto& s : strata) {
    if (!s.Active) continue;
    Polynomial p = StratumPolynomial(s);
    const std::size_t p_size = p.size(), p_lead = TrimZeros(p);
    for (int w = 0; w < s.Weight; ++w) {
      size += p_size - 1;
      MultiplyInto(product, p, work);
      lead += p_lead + TrimZeros(product);
    }
  }
  // The whole range of T, zeros included: the solvers index it by T - TMin.
  dist_.assign(size, 0.0L);
  std::copy(product.begin(), product.end(), dist_.begin() + static_cast<std::ptrdiff_t>(lead));
  log_dist_.resize(dist_.size());
  for (std::size_t i = 0; i < dist_.size(); ++i) log_dist_[i] = std::log(dist_[i]);
  FindFiniteRange();
}

void ExactOddsRatio::FindFiniteRange() {
  first_ = 0;
  while (first_ + 1 < log_dist_.size() && !std::isfinite(log_dist_[first_])) ++first_;
  last_ = log_dist_.size() - 1;
  while (last_ > first_ && !std::isfinite(log_dist_[last_])) --last_;
}

void ExactOddsRatio::Release() {
  Polynomial().swap(dist_);
  Polynomial().swap(log_dist_);
}

int ExactOddsRatio::Solve(const std::function<long double(std::size_t)>& weight, std::size_t count,
                          long double target, long double start, long double& root) const {
  const auto g = [&](long double psi) {
    return EvaluateRatio(log_dist_, first_, last_, weight, count, psi) - target;
  };

  long double left = 0;
  long double g_left = g(left);
  long double right = start > 0 ? start : 1;
  long double g_right = g(right);
  // Steps of 1.5, 3, 4.5 ... times the previous point, until G changes sign.
  const bool root_below_start = !SameSign(g_left, g_right);
  for (int i = 1; SameSign(g_left, g_right) && i <= max_iter_; ++i) {
    left = right;
    g_left = g_right;
    right *= 1.5L * i;
    g_right = g(right);
  }
  // A start far above the root would leave the root finder a bracket from
  // 0 that its iterations cannot narrow down to a relative tolerance (from
  // 1e30, about a hundred halvings), so the same steps are taken downward
  // until G changes sign or the point passes below 1.
  if (root_below_start) {
    for (int i = 1; right > 1 && i <= max_iter_; ++i) {
      const long double below = right / (1.5L * i);
      const long double g_below = g(below);
      if (!SameSign(g_below, g_right)) {
        left = below;
        g_left = g_below;
        break;
      }
      right = below;
      g_right = g_below;
    }
  }
  const int err = FindRoot(left, right, g_left, g_right, max_iter_, tol_, g, root);
  return err == kRootNotBracketed ? kExactNoSignChange
         : err == kRootNoConvergence ? kExactNoConvergence
                                     : 0;
}

int ExactOddsRatio::ExactCMLE(long double start, long double& estimate) const {
  if (!checked_ || dist_.empty()) {
    estimate = -1;
    return kExactNotBuilt;
  }
  if (boundary_ == kBoundaryAtMinimum) {
    estimate = 0;
    return 0;
  }
  if (boundary_ == kBoundaryAtMaximum) {
    estimate = infinity_;
    return 0;
  }
  // The conditional mean of T: sum (TMin + i) c(i) psi^i / sum c(i) psi^i.
  const auto value = [&](std::size_t i) { return static_cast<long double>(t_min_) + static_cast<long double>(i); };
  return Solve(value, dist_.size(), static_cast<long double>(t_obs_), start, estimate);
}

int ExactOddsRatio::ExactLimit(bool lower, bool exact, long double start, long double conf,
                               long double& limit) const {
  if (conf < 0 || conf >= 1) return kExactBadConfidence;
  if (!checked_ || dist_.empty()) {
    limit = -1;
    return kExactNotBuilt;
  }
  if (lower && boundary_ == kBoundaryAtMinimum) {
    limit = 0;
    return 0;
  }
  if (!lower && boundary_ == kBoundaryAtMaximum) {
    limit = infinity_;
    return 0;
  }
  // P(T <= TMin + m) = target, decreasing in psi. The exact lower limit
  // solves P(T >= TObs) = (1 - conf)/2, so it cuts one below TObs; mid-p
  // limits count the observed value half.
  const std::int64_t observed = t_obs_ - t_min_;
  const auto m = static_cast<std::size_t>(lower && exact ? observed - 1 : observed);
  const auto share = [&](std::size_t i) { return !exact && i == m ? 0.5L : 1.0L; };
  const long double target = lower ? (1 + conf) / 2 : (1 - conf) / 2;
  return Solve(share, m + 1, target, start, limit);
}
