#include "numeric/risk_score_limits.h"

#include <cmath>

#include "numeric/binomial_limits.h"
#include "numeric/root_finder.h"

namespace {

bool ValidGroups(std::int32_t x1, std::int32_t n1, std::int32_t x2, std::int32_t n2) {
  return n1 >= 1 && n2 >= 1 && x1 >= 0 && x2 >= 0 && x1 <= n1 && x2 <= n2;
}

// Brackets of ln theta are widened by this factor until the statistic
// passes z^2; past kWidest (e^±700, ratios no table reaches) the limit is
// taken as 0 or infinite.
constexpr long double kStep = 2.0L;
constexpr long double kWidest = 700.0L;
constexpr int kMaxIter = 200;
constexpr long double kTol = 1e-15L;

}  // namespace

Estimate NewcombeDifference(std::int32_t x1, std::int32_t n1, std::int32_t x2, std::int32_t n2, long double z) {
  if (!ValidGroups(x1, n1, x2, n2)) return {};
  const Estimate r1 = WilsonInterval(x1, n1, z);
  const Estimate r2 = WilsonInterval(x2, n2, z);
  const long double d = r1.value - r2.value;
  const long double below = std::hypot(r1.value - r1.lower, r2.upper - r2.value);
  const long double above = std::hypot(r1.upper - r1.value, r2.value - r2.lower);
  return Estimate::With(d, d - below, d + above);
}

long double KoopmanStatistic(std::int32_t x1i, std::int32_t n1i, std::int32_t x2i, std::int32_t n2i,
                             long double theta) {
  const long double x1 = x1i, n1 = n1i, x2 = x2i, n2 = n2i;
  const long double a = (n1 + n2) * theta;
  const long double b = -(n1 * theta + x1 + n2 + x2 * theta);
  const long double c = x1 + x2;
  // The smaller root, written as 2c / (-b + sqrt(b^2 - 4ac)) so that it
  // keeps its digits when 4ac is small beside b^2.
  const long double disc = std::sqrt(std::fmax(b * b - 4 * a * c, 0.0L));
  const long double p2 = c == 0 ? 0 : 2 * c / (-b + disc);
  const long double p1 = theta * p2;
  const long double r1 = x1 - n1 * p1, r2 = x2 - n2 * p2;
  long double chi = 0;
  // A fitted risk of 0 or 1 fits its group's cells exactly.
  if (p1 > 0 && p1 < 1) chi += r1 * r1 / (n1 * p1 * (1 - p1));
  if (p2 > 0 && p2 < 1) chi += r2 * r2 / (n2 * p2 * (1 - p2));
  return chi;
}

Estimate KoopmanRatio(std::int32_t x1, std::int32_t n1, std::int32_t x2, std::int32_t n2, long double z,
                      long double infinity) {
  if (!ValidGroups(x1, n1, x2, n2) || x1 + x2 == 0) return {};
  const long double value =
      x2 == 0 ? infinity : (static_cast<long double>(x1) / n1) / (static_cast<long double>(x2) / n2);
  const long double target = z * z;
  auto f = [&](long double log_theta) { return KoopmanStatistic(x1, n1, x2, n2, std::exp(log_theta)) - target; };
  // The statistic is 0 at the estimate and rises on both sides of it; with
  // a zero cell the estimate is 0 or infinite and one side alone is
  // searched, from the ratio of the risks each moved by a half.
  const long double centre =
      x1 > 0 && x2 > 0 ? std::log(value)
                       : std::log(((x1 + 0.5L) / (n1 + 1.0L)) / ((x2 + 0.5L) / (n2 + 1.0L)));
  auto limit = [&](long double direction, long double& out) {
    long double inner = centre, f_inner = f(inner);
    // With a zero cell the moved centre may lie beyond the limit: step back
    // toward the estimate's side until the statistic is below z^2.
    long double step = 1;
    while (f_inner > 0) {
      inner -= direction * step;
      step *= kStep;
      if (std::fabs(inner) > kWidest) return false;
      f_inner = f(inner);
    }
    long double outer = inner, f_outer = f_inner;
    step = 1;
    while (f_outer <= 0) {
      outer += direction * step;
      step *= kStep;
      if (std::fabs(outer) > kWidest) return false;
      f_outer = f(outer);
    }
    // The root itself is sought on theta, where the finder's relative
    // tolerance means digits of the limit (ln theta may be near 0).
    auto g = [&](long double theta) { return KoopmanStatistic(x1, n1, x2, n2, theta) - target; };
    return FindRoot(std::exp(inner), std::exp(outer), f_inner, f_outer, kMaxIter, kTol, g, out) == kRootFound;
  };
  long double lower = 0, upper = infinity;
  const bool has_lower = x1 == 0 ? true : limit(-1, lower);
  const bool has_upper = x2 == 0 ? true : limit(+1, upper);
  if (x1 == 0) lower = 0;
  if (x2 == 0) upper = infinity;
  if (!has_lower || !has_upper) return Estimate::Of(value);
  return Estimate::With(value, lower, upper);
}
