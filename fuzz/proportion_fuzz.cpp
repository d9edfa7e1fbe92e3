// Score limits of a proportion for any counts and design effect: refused
// exactly when the inputs are out of range, leaving the limits alone; else
// 0 <= lower <= X/N <= upper <= 1, with 0 and 1 at the ends.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_bytes.h"
#include "fuzz/fuzz_check.h"
#include "numeric/proportion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzBytes in(data, size);
  const std::int32_t n = in.Bool() ? in.Int32(-2, 50) : in.Int32(-2, INT32_MAX);
  const std::int32_t x = in.Bool() ? in.Int32(0, n < 0 ? 0 : n) : in.Int32(0, INT32_MAX);
  const long double deff = in.Bool() ? 1 : in.Real(-1, 20);
  const long double z = in.Real(0, 4);

  long double lower = -7, upper = -7;
  const NumericStatus status = ProportionCI(x, n, deff, z, lower, upper);
  const bool refused = n <= 0 || deff <= 0 || x > n;
  Check((status != kComputed) == refused);
  if (refused) {
    Check(lower == -7 && upper == -7);
    return 0;
  }
  const long double p = static_cast<long double>(x) / n;
  Check(lower >= 0 && lower <= p * (1 + 1e-15L) && upper >= p * (1 - 1e-15L) && upper <= 1);
  if (x == 0) Check(lower == 0);
  if (x == n) Check(upper == 1);
  return 0;
}
