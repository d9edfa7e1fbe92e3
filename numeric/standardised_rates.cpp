/*
 * Computes Poisson and gamma limits by root finding, and builds from them an observed/expected
 * ratio with its tests and a weighted rate over strata. Root searches go through one helper that
 * works in the logarithm of the unknown, bounded above by a far point that grows with the count or
 * shape. The stratified rate turns gamma quantiles into limits, and its rate and variance are then
 * what the comparison of two rates reads. Results are built in locals and copied out at the end,
 * so a refused input leaves the caller's output as it was.
 */
#include "numeric/standardised_rates.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "numeric/distributions.h"
#include "numeric/exact_limits.h"
#include "numeric/poisson.h"
#include "numeric/root_finder.h"

namespace {

constexpr int kMaxIterations = 300;
constexpr long double kTolerance = 1e-16L;
// ln of the smallest limit or quantile sought, far below any a count gives.
constexpr long double kLogTiny = -9000;

// A root of `rising` - target on [lo, hi] in ln of the parameter, so that
// small roots keep their relative precision; false when not bracketed.
bool SolveInLog(long double lo, long double hi, long double target, const std::function<long double(long double)>& rising,
                long double& root) {
  const auto f = [&](long double u) { return rising(std::exp(u)) - target; };
  long double u = 0;
  // A search that runs out of iterations counts as failure just as an unbracketed one does, and
  // `root` is then left alone.
  if (FindRoot(lo, hi, f(lo), f(hi), kMaxIterations, kTolerance, f, u) != kRootFound) return false;
  root = std::exp(u);
  return true;
}

// Far past any upper limit of a mean whose count is x.
long double FarMean(long double x) { return x + 40 * std::sqrt(x + 1) + 100; }

}  // namespace

NumericStatus PoissonMidPLimits(std::int32_t x, long double alpha, long double& lower, long double& upper) {
  if (x < 0 || !(alpha > 0 && alpha < 1)) return kMainNotComputed;
  PoissonProbabilities p;
  // P(Y > x) + P(Y = x)/2 rises with the mean from 0 to 1; P(Y < x) +
  // P(Y = x)/2 falls from 1 (1/2 when x = 0) to 0, and is negated to rise.
  const auto upper_tail = [&](long double mu) {
    PoissonTerms(x, mu, p);
    return p.more + p.equal / 2;
  };
  const auto lower_tail = [&](long double mu) {
    PoissonTerms(x, mu, p);
    return -(p.less + p.equal / 2);
  };
  const long double log_far = std::log(FarMean(x));
  long double lo = 0, hi = 0;
  // For x = 0 the tail starts at 1/2, already above alpha/2, so there is no root to seek and the
  // lower limit stays 0. The upper one then solves exp(-mu)/2 = alpha/2: mu = -ln 0.05, about 3.0,
  // for alpha = 0.05.
  if (x > 0 && !SolveInLog(kLogTiny, log_far, alpha / 2, upper_tail, lo)) return kMainNotComputed;
  if (!SolveInLog(kLogTiny, log_far, -alpha / 2, lower_tail, hi)) return kMainNotComputed;
  lower = lo;
  upper = hi;
  return kComputed;
}

Estimate ByarLimits(std::int32_t x, long double z) {
  const long double o = x, o1 = o + 1;
  long double lower = 0;
  if (x > 0) {
    const long double b = 1 - 1 / (9 * o) - z / (3 * std::sqrt(o));
    // A negative base would cube to a negative limit: x = 1 with z = 3 gives b = 1 - 1/9 - 1 =
    // -1/9, hence 0.
    lower = b > 0 ? o * b * b * b : 0;
  }
  const long double c = 1 - 1 / (9 * o1) + z / (3 * std::sqrt(o1));
  return Estimate::With(o, lower, o1 * c * c * c);
}

NumericStatus Smr(std::int32_t observed, long double expected, long double alpha, long double z, SmrResult& out) {
  if (observed < 0 || !(expected > 0) || !std::isfinite(expected) || !(alpha > 0 && alpha < 1) || !(z > 0)) {
    return kMainNotComputed;
  }
  SmrResult r;
  const long double o = observed;
  r.smr = o / expected;
  long double lo = 0, hi = 0;
  // `lo` and `hi` are reused by the next method, so each pair is scaled into its Estimate at once.
  // A method that fails leaves its Estimate at the default without failing the whole call.
  if (PoissonLimits(observed, alpha, lo, hi) == kComputed) r.exact = Estimate::With(r.smr, lo / expected, hi / expected);
  if (PoissonMidPLimits(observed, alpha, lo, hi) == kComputed) {
    r.mid_p = Estimate::With(r.smr, lo / expected, hi / expected);
  }
  const Estimate byar = ByarLimits(observed, z);
  r.byar = Estimate::With(r.smr, byar.lower / expected, byar.upper / expected);

  PoissonProbabilities p;
  PoissonTerms(observed, expected, p);
  const bool excess = o >= expected;
  r.one_sided = excess ? p.at_least : p.at_most;
  // Both tails include P(X = O), so doubling can pass 1: O = E = 1 gives 2 * 0.632 = 1.264, cut to
  // 1, while the mid-p value is 2 * (0.632 - 0.184) = 0.896.
  r.two_sided = std::min<long double>(1, 2 * r.one_sided);
  r.mid_p_two_sided = std::min<long double>(1, 2 * (r.one_sided - p.equal / 2));

  // Never 0, so the divisions below hold: an excess has o >= expected > 0, and otherwise o + 1 >=
  // 1.
  const long double o_prime = excess ? o : o + 1;
  r.byar_z = std::sqrt(9 * o_prime) * (1 - 1 / (9 * o_prime) - std::cbrt(expected / o_prime));
  ChiSquareProb(r.byar_z * r.byar_z, 1, r.byar_p);
  out = r;
  return kComputed;
}

long double GammaQuantile(long double shape, long double p_lower, long double p_upper) {
  long double lower = 0, upper = 1;
  const auto p_at = [&](long double x) {
    RegularizedGamma(shape, x, lower, upper);
    return lower;
  };
  const auto minus_q_at = [&](long double x) {
    RegularizedGamma(shape, x, lower, upper);
    return -upper;
  };
  const long double log_far = std::log(FarMean(shape));
  long double root = 0;
  // For p_lower = 0.975 the equation solved is -Q(x) = -0.025; the upper tail is negated because
  // it falls as x grows.
  const bool solved = p_lower <= p_upper ? SolveInLog(kLogTiny, log_far, p_lower, p_at, root)
                                         : SolveInLog(kLogTiny, log_far, -p_upper, minus_q_at, root);
  // Unsolved only when the quantile lies below the least value sought.
  return solved ? root : 0;
}

NumericStatus DirectStandardRate(const std::vector<StandardStratum>& strata, long double alpha, DirectRate& out) {
  if (!(alpha > 0 && alpha < 1)) return kMainNotComputed;
  long double total_weight = 0, cases = 0, time = 0;
  for (const StandardStratum& s : strata) {
    // Written as a negated test so that a NaN, which fails every comparison, is refused too.
    if (!(s.cases >= 0 && s.time >= 0 && s.weight >= 0) || !std::isfinite(s.cases) || !std::isfinite(s.time) ||
        !std::isfinite(s.weight)) {
      return kMainNotComputed;
    }
    if (s.weight > 0 && s.time == 0) return kMainNotComputed;
    total_weight += s.weight;
    cases += s.cases;
    time += s.time;
  }
  if (!(total_weight > 0)) return kMainNotComputed;
  DirectRate r;
  // The divisor is positive: some stratum has weight, and one with weight but no time was refused
  // above. Strata of zero weight still enter this crude rate.
  r.crude = cases / time;
  for (const StandardStratum& s : strata) {
    // Such a stratum may have no time, and its w would be 0/0.
    if (s.weight == 0) continue;
    const long double w = s.weight / (total_weight * s.time);
    r.rate += w * s.cases;
    r.variance += w * w * s.cases;
    r.max_weight = std::max(r.max_weight, w);
  }
  const long double y = r.rate, v = r.variance, wm = r.max_weight;
  const long double lower = y > 0 ? v / y * GammaQuantile(y * y / v, alpha / 2, 1 - alpha / 2) : 0;
  const long double upper_scale = (v + wm * wm) / (y + wm);
  // Stays defined without cases: y = v = 0 leaves scale wm and shape 1, so alpha = 0.05 gives wm *
  // -ln 0.025, about 3.69 wm.
  const long double upper = upper_scale * GammaQuantile((y + wm) * (y + wm) / (v + wm * wm), 1 - alpha / 2, alpha / 2);
  r.gamma = Estimate::With(y, lower, upper);
  out = r;
  return kComputed;
}

NumericStatus CompareDirectRates(const DirectRate& first, const DirectRate& second, long double z, RateComparison& out) {
  RateComparison c;
  const long double d = first.rate - second.rate, d_sd = std::sqrt(first.variance + second.variance);
  c.difference = Estimate::With(d, d - z * d_sd, d + z * d_sd);
  NumericStatus status = kComputed;
  if (first.rate > 0 && second.rate > 0) {
    const long double ratio = first.rate / second.rate;
    const long double sd = std::sqrt(first.variance / (first.rate * first.rate) +
                                     second.variance / (second.rate * second.rate));
    c.ratio = Estimate::With(ratio, ratio * std::exp(-z * sd), ratio * std::exp(z * sd));
    c.z = std::log(ratio) / sd;
    ChiSquareProb(c.z * c.z, 1, c.p);
  } else {
    // Unlike the refusals elsewhere, this status still comes with `out` written, since the
    // difference is valid.
    status = 1;
  }
  out = c;
  return status;
}
