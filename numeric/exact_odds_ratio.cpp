#include "numeric/exact_odds_ratio.h"

#include <algorithm>
#include <new>

#include "numeric/root_finder.h"

namespace {

constexpr int kStrataLimit = 50;

using Polynomial = std::vector<long double>;

// The hypergeometric polynomial of one stratum: coefficient i is
// C(c1, lo + i) C(c2, r1 - lo - i) for A = lo + i, by the ratio of
// neighbouring terms, scaled so that the largest is 1 (a common factor
// cancels in every ratio the estimating equations form, and unscaled
// coefficients of large tables would overflow once multiplied together).
Polynomial StratumPolynomial(const TExactStratum& s) {
  const long double r1 = s.AB, c1 = s.AC, c2 = s.BD;
  const std::int32_t lo = std::max<std::int32_t>(0, s.AB - s.BD);
  const std::int32_t hi = std::min(s.AC, s.AB);
  // A checked stratum has hi >= lo; the size is kept positive regardless.
  Polynomial p(static_cast<std::size_t>(std::max(hi - lo + 1, 1)));
  p.front() = 1;
  long double largest = 1;
  for (std::size_t i = 1; i < p.size(); ++i) {
    const long double k = lo + static_cast<long double>(i);
    p[i] = p[i - 1] * (c1 - k + 1) / k * (r1 - k + 1) / (c2 - r1 + k);
    largest = std::max(largest, p[i]);
  }
  for (auto& v : p) v /= largest;
  return p;
}

// product := product x factor, scaled again so that its largest term is 1.
void MultiplyInto(Polynomial& product, const Polynomial& factor, Polynomial& work) {
  work.assign(product.size() + factor.size() - 1, 0.0L);
  for (std::size_t i = 0; i < product.size(); ++i) {
    for (std::size_t j = 0; j < factor.size(); ++j) work[i + j] += product[i] * factor[j];
  }
  const long double largest = *std::max_element(work.begin(), work.end());
  for (auto& v : work) v /= largest;
  product.swap(work);
}

// The polynomial with coefficients c(0..n) at psi >= 0; above 1 the scaled
// value sum c(i) psi^(i - n), which cannot overflow.
long double Evaluate(const Polynomial& c, long double psi) {
  if (psi == 0) return c.front();
  long double v = 0;
  if (psi < 1) {
    for (auto it = c.rbegin(); it != c.rend(); ++it) v = v * psi + *it;
  } else if (psi == 1) {
    for (long double x : c) v += x;
  } else {
    v = c.front();
    for (std::size_t i = 1; i < c.size(); ++i) v = v / psi + c[i];
  }
  return v;
}

// base^exponent by repeated squaring.
long double IntegerPower(long double base, std::size_t exponent) {
  long double result = 1;
  while (exponent > 0) {
    if (exponent & 1) result *= base;
    base *= base;
    exponent >>= 1;
  }
  return result;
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
  // Room for the distribution and the two arrays of a product.
  try {
    Polynomial probe;
    probe.reserve(3 * kExactMaxCoefficients);
  } catch (const std::bad_alloc&) {
    return kExactNoMemory;
  }

  t_obs_ = t_min_ = t_max_ = 0;
  for (const auto& s : strata) {
    if (!s.Active) continue;
    t_obs_ += std::int64_t{s.Weight} * s.A;
    t_min_ += std::int64_t{s.Weight} * std::max<std::int64_t>(0, std::int64_t{s.AB} - s.BD);
    t_max_ += std::int64_t{s.Weight} * std::min(s.AC, s.AB);
  }
  if (t_max_ - t_min_ > kExactMaxCoefficients - 1) return kExactRangeTooWide;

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
  Polynomial product{1.0L};
  Polynomial work;
  for (const auto& s : strata) {
    if (!s.Active) continue;
    const Polynomial p = StratumPolynomial(s);
    for (int w = 0; w < s.Weight; ++w) MultiplyInto(product, p, work);
  }
  dist_.swap(product);
}

void ExactOddsRatio::Release() { Polynomial().swap(dist_); }

int ExactOddsRatio::Solve(const Polynomial& numerator, long double target, long double start,
                          long double& root) const {
  // Above psi = 1 both sums come scaled by psi to minus their degree; the
  // numerator's lower degree leaves psi^(D - m) to divide out.
  const std::size_t scale_degree = dist_.size() - numerator.size();
  const auto g = [&](long double psi) {
    long double ratio = Evaluate(numerator, psi) / Evaluate(dist_, psi);
    if (psi > 1 && scale_degree > 0) ratio /= IntegerPower(psi, scale_degree);
    return ratio - target;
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
  Polynomial weighted(dist_.size());
  for (std::size_t i = 0; i < dist_.size(); ++i) {
    weighted[i] = (static_cast<long double>(t_min_) + static_cast<long double>(i)) * dist_[i];
  }
  return Solve(weighted, static_cast<long double>(t_obs_), start, estimate);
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
  const std::int64_t m = lower && exact ? observed - 1 : observed;
  Polynomial cut(dist_.begin(), dist_.begin() + m + 1);
  if (!exact) cut.back() /= 2;
  const long double target = lower ? (1 + conf) / 2 : (1 - conf) / 2;
  return Solve(cut, target, start, limit);
}
