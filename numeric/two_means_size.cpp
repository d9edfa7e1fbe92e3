#include "numeric/two_means_size.h"

#include <cmath>

#include "numeric/normal_area.h"
#include "numeric/t_distribution.h"

namespace {

// The variance of the difference of the means, times n.
long double Spread(const TwoMeans& d) { return d.sd1 * d.sd1 + d.sd2 * d.sd2 / d.ratio; }

}  // namespace

GroupSizes TwoMeansSizes(const TwoMeans& d, long double za, long double zb) {
  // Difference 5, both deviations 10, ratio 1, za 1.96 and zb 0.84 give 62.72, so 63 per group.
  const long double n = std::ceil((za + zb) * (za + zb) * Spread(d) / (d.difference * d.difference));
  const long double second = std::ceil(n * d.ratio);
  return {n, second, n + second};
}

long double TwoMeansPowerDeviate(const TwoMeans& d, long double n, long double za) {
  return std::fabs(d.difference) / std::sqrt(Spread(d) / n) - za;
}

NumericStatus TwoMeansTPower(const TwoMeans& d, long double n, long double alpha, long double& power) {
  const long double n2 = d.ratio * n;
  const long double a = d.sd1 * d.sd1 / n, b = d.sd2 * d.sd2 / n2;
  if (!(n >= 2 && n2 >= 2)) return kMainNotComputed;
  const long double df = d.sd1 == d.sd2 ? n + n2 - 2 : (a + b) * (a + b) / (a * a / (n - 1) + b * b / (n2 - 1));
  const long double delta = std::fabs(d.difference) / std::sqrt(a + b);
  const long double critical = StudentTCritical(alpha, df);
  power = NoncentralTUpper(critical, df, delta) + NoncentralTUpper(critical, df, -delta);
  return kComputed;
}

NumericStatus TwoMeansTSizes(const TwoMeans& d, long double alpha, long double zb, GroupSizes& sizes) {
  const long double target = NormalLowerTail(zb);
  const auto reaches = [&](long double n) {
    long double power = 0;
    return TwoMeansTPower(d, n, alpha, power) == kComputed && power >= target;
  };
  // The least n gives both groups 2 subjects or more. The power grows with
  // n: double n until it reaches the target, then halve the whole numbers
  // between the last n short of it and that one.
  long double low = 1;
  while (!(d.ratio * (low + 1) >= 2)) ++low;
  long double high = low + 1;
  while (!reaches(high)) {
    if (high > 2 * kMaxTSize) return kMainNotComputed;
    low = high;
    high *= 2;
  }
  while (high - low > 1) {
    const long double middle = std::floor((low + high) / 2);
    (reaches(middle) ? high : low) = middle;
  }
  if (high > kMaxTSize) return kMainNotComputed;
  const long double second = std::ceil(high * d.ratio);
  sizes = {high, second, high + second};
  return kComputed;
}
