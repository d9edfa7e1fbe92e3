// The measures of one two-by-two table over any counts a window accepts:
// every value computed is finite, chi-squares are not negative, limits
// enclose their estimate, proportions lie in [0, 1], and the flags say which
// values were left out.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_bytes.h"
#include "numeric/two_by_two.h"

namespace {

bool Ordered(long double lower, long double value, long double upper) {
  return std::isfinite(lower) && std::isfinite(upper) && lower <= value && value <= upper;
}

// Counts are mostly small, sometimes as large as a 32-bit count goes.
std::int32_t Count(FuzzBytes& in) {
  return in.Bool() ? in.Int32(0, 20) : in.Int32(0, INT32_MAX);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzBytes in(data, size);
  const std::int32_t a = Count(in), b = Count(in), c = Count(in), d = Count(in);
  const long double z = in.Real(0, 4);
  const long double ea = a, eb = b, ec = c, ed = d;

  long double chi = -1;
  if (ChiSquareUncorrected(ea, eb, ec, ed, chi) == kComputed) Check(std::isfinite(chi) && chi >= 0);
  chi = -1;
  if (ChiSquareYates(ea, eb, ec, ed, chi) == kComputed) Check(std::isfinite(chi) && chi >= 0);

  RiskRatioDiffResult risk;
  NumericStatus s = RiskRatioDiff(a, b, c, d, z, risk);
  Check(s <= (kNoRiskDifference | kNoRiskRatio | kNoRiskRatioLimits));
  if ((s & kNoRiskDifference) == 0) Check(Ordered(risk.RDLower, risk.RD, risk.RDUpper));
  if ((s & kNoRiskRatio) == 0) Check(std::isfinite(risk.RR) && risk.RR >= 0);
  if ((s & (kNoRiskRatio | kNoRiskRatioLimits)) == 0) Check(Ordered(risk.RRLower, risk.RR, risk.RRUpper));

  OddsRatioResult odds;
  s = OddsRatioCI(ea, eb, ec, ed, z, odds);
  if (s != kMainNotComputed) Check(std::isfinite(odds.OR) && odds.OR >= 0);
  if (s == kComputed) Check(Ordered(odds.Lower, odds.OR, odds.Upper));

  // Person-time: the row totals read as time, possibly fractional.
  const long double pt1 = ea + eb + in.Real(0, 1), pt0 = ec + ed + in.Real(0, 1);
  RateRatioDiffResult rate;
  s = RateRatioDiff(ea, pt1, ec, pt0, z, rate);
  if ((s & kNoRateDifference) == 0) {
    Check(std::isfinite(rate.ZStat) && std::isfinite(rate.RD));
    if ((s & kNoRateDifferenceLimits) == 0) Check(Ordered(rate.RDLower, rate.RD, rate.RDUpper));
  }
  if ((s & kNoRateRatio) == 0) Check(std::isfinite(rate.RR) && rate.RR >= 0);
  if ((s & (kNoRateRatio | kNoRateRatioLimits)) == 0) Check(Ordered(rate.RRLower, rate.RR, rate.RRUpper));

  TestAccuracyResult accuracy;
  s = TestAccuracy(a, b, c, d, accuracy);
  for (long double p : {accuracy.Sens, accuracy.Spec, accuracy.PPV, accuracy.NPV}) Check(p >= 0 && p <= 1);
  Check(((s & kNoSensitivity) != 0) == (a + static_cast<long long>(c) == 0));
  return 0;
}
