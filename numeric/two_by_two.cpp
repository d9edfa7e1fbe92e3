#include "numeric/two_by_two.h"

#include <algorithm>
#include <cmath>

namespace {

long double MarginProduct(long double a, long double b, long double c, long double d) {
  return (a + b) * (c + d) * (a + c) * (b + d);
}

}  // namespace

NumericStatus ChiSquareUncorrected(long double a, long double b, long double c, long double d,
                                   long double& chi) {
  const long double margins = MarginProduct(a, b, c, d);
  if (margins <= 0) return kMainNotComputed;
  const long double n = a + b + c + d;
  const long double cross = a * d - b * c;
  chi = n * cross * cross / margins;
  return kComputed;
}

NumericStatus ChiSquareYates(long double a, long double b, long double c, long double d,
                             long double& chi) {
  const long double margins = MarginProduct(a, b, c, d);
  if (margins == 0) return kMainNotComputed;
  const long double n = a + b + c + d;
  // The correction never takes the difference past 0: a table closer to
  // independence than half a case is as independent as it can be.
  const long double corrected = std::max(0.0L, std::fabs(a * d - b * c) - n / 2);
  chi = n * corrected * corrected / margins;
  return kComputed;
}

NumericStatus RiskRatioDiff(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                            long double z, RiskRatioDiffResult& result) {
  result = RiskRatioDiffResult{};
  const long double ea = a, eb = b, ec = c, ed = d;
  const long double exposed = ea + eb;
  const long double unexposed = ec + ed;
  NumericStatus status = kComputed;

  if (exposed <= 0 || unexposed <= 0) {
    status += kNoRiskDifference;
  } else {
    // A/Re - C/Ru formed as (AD - BC)/(Re Ru): the products of counts are
    // exact, so a difference near 0 in a large table keeps its digits.
    result.RD = (ea * ed - eb * ec) / (exposed * unexposed);
    const long double se = std::sqrt(ea * eb / (exposed * exposed * exposed) +
                                     ec * ed / (unexposed * unexposed * unexposed));
    result.RDUpper = result.RD + z * se;
    result.RDLower = result.RD - z * se;
  }

  if (exposed * ec <= 0) return status + kNoRiskRatio;
  result.RR = (ea / exposed) / (ec / unexposed);

  if (ea <= 0 || ec <= 0) return status + kNoRiskRatioLimits;
  const long double log_se = std::sqrt(eb / (exposed * ea) + ed / (unexposed * ec));
  result.RRUpper = result.RR * std::exp(z * log_se);
  result.RRLower = result.RR * std::exp(-z * log_se);
  return status;
}

NumericStatus OddsRatioCI(long double a, long double b, long double c, long double d,
                          long double z, OddsRatioResult& result) {
  if (b * c <= 0) return kMainNotComputed;
  result.OR = a * d / (b * c);
  if (a * b * d <= 0) return kSecondaryNotComputed;
  const long double log_se = std::sqrt(1 / a + 1 / b + 1 / c + 1 / d);
  result.Upper = result.OR * std::exp(z * log_se);
  result.Lower = result.OR * std::exp(-z * log_se);
  return kComputed;
}

NumericStatus RateRatioDiff(long double a, long double pt1, long double c, long double pt0,
                            long double z, RateRatioDiffResult& result) {
  result = RateRatioDiffResult{};
  NumericStatus status = kComputed;
  const long double cases = a + c;

  if (cases * pt1 * pt0 <= 0) {
    status += kNoRateDifference;
  } else {
    // A/PT1 - C/PT0 and A - E, both written through A PT0 - C PT1: when the
    // rates are nearly equal the plain differences cancel, lose their sign
    // to rounding and disagree, and the limits below would swap.
    const long double cross = a * pt0 - c * pt1;
    result.RD = cross / (pt1 * pt0);
    const long double time = pt1 + pt0;
    const long double variance = cases * pt1 * pt0 / (time * time);
    result.ZStat = cross / time / std::sqrt(variance);
    if (result.ZStat == 0) {
      status += kNoRateDifferenceLimits;
    } else {
      // ZStat carries the sign of RD, so the upper limit stays the upper one
      // for negative differences.
      result.RDUpper = result.RD * (1 + z / result.ZStat);
      result.RDLower = result.RD * (1 - z / result.ZStat);
    }
  }

  // Without person-time on either side there is no rate to compare.
  if (pt1 * pt0 * c <= 0) return status + kNoRateRatio;
  result.RR = (a / pt1) / (c / pt0);

  if (a * c <= 0) return status + kNoRateRatioLimits;
  const long double log_se = std::sqrt(1 / a + 1 / c);
  result.RRUpper = result.RR * std::exp(z * log_se);
  result.RRLower = result.RR * std::exp(-z * log_se);
  return status;
}

NumericStatus TestAccuracy(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                           TestAccuracyResult& result) {
  const long double ea = a, eb = b, ec = c, ed = d;
  NumericStatus status = kComputed;
  if (ea + ec <= 0) status += kNoSensitivity; else result.Sens = ea / (ea + ec);
  if (eb + ed <= 0) status += kNoSpecificity; else result.Spec = ed / (eb + ed);
  if (ea + eb <= 0) status += kNoPositivePredictive; else result.PPV = ea / (ea + eb);
  if (ec + ed <= 0) status += kNoNegativePredictive; else result.NPV = ed / (ec + ed);
  return status;
}
