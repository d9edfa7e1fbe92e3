// The tail probabilities at any argument and degrees of freedom: each lies
// in [0, 1], falls as the argument grows, and the t and F tails agree where
// they are the same distribution (t with df degrees of freedom squared is
// F with 1 and df). The t and F series give their tail as 1 - area (the F
// series summed over as many terms as half the degrees of freedom), so far
// out a tail is right only to an absolute error of about 1e-17: far below
// the six decimals a report shows, but the checks must allow it.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_bytes.h"
#include "fuzz/fuzz_check.h"
#include "numeric/distributions.h"

namespace {

bool Probability(long double p) { return p >= 0 && p <= 1; }

constexpr long double kTailError = 1e-14L;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzBytes in(data, size);
  const long double x = in.Bool() ? in.Real(-5, 60) : in.AnyReal();
  const long double larger = std::isfinite(x) ? std::fabs(x) * 1.25L + 0.5L : x;
  const long df1 = in.Bool() ? static_cast<long>(in.Int(-2, 300)) : static_cast<long>(in.Int(1, 100000));
  const long df2 = static_cast<long>(in.Int(1, 1000));
  if (std::isnan(x)) return 0;

  long double p = -7;
  NumericStatus status = ChiSquareProb(x, df1, p);
  if (df1 < 1) {
    Check(status == kMainNotComputed && p == 0);  // the -7 raised to 0
    return 0;
  }
  Check(status == kComputed && Probability(p));
  long double q = -7;
  Check(ChiSquareProb(larger, df1, q) == kComputed && Probability(q));
  if (x >= 0) Check(q <= p * (1 + 1e-12L) + 1e-300L);

  const long double t = StudentTProb(x, df1);
  Check(Probability(t));
  Check(StudentTProb(larger, df1) <= t * (1 + 1e-12L) + kTailError);
  const long double f = FProb(x, df1, df2);
  Check(Probability(f));
  Check(FProb(larger, df1, df2) <= f * (1 + 1e-12L) + kTailError);
  if (std::fabs(x) < 1e4L) {
    const long double f_of_t = FProb(x * x, 1, df1);
    Check(std::fabs(f_of_t - t) <= 1e-9L * t + kTailError);
  }
  return 0;
}
