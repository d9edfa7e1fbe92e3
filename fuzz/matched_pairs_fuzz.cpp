// Matched-set odds ratios for any counts: McNemar's chi-square is finite and
// not negative, and the 1:2 test-based limits enclose the odds ratio.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_bytes.h"
#include "fuzz/fuzz_check.h"
#include "numeric/matched_pairs.h"

namespace {

// The low bit of the first byte read picks the range: odd gives 0 to 20, where zero cells are
// frequent, and even reaches the 32-bit maximum. Exhausted input gives 0.
std::int32_t Count(FuzzBytes& in) { return in.Bool() ? in.Int32(0, 20) : in.Int32(0, INT32_MAX); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzBytes in(data, size);
  const std::int32_t n1 = Count(in), n2 = Count(in), n3 = Count(in), n4 = Count(in);
  const long double z = in.Real(0, 4);

  long double odds = -7, chi = -7;
  const NumericStatus pairs = MatchedPairsOR(n1, n2, odds, chi);
  Check((pairs == kSecondaryNotComputed) == (n1 == 0 && n2 == 0));
  if (n2 != 0) Check(std::isfinite(odds) && odds >= 0);
  if (pairs == kComputed) Check(std::isfinite(chi) && chi >= 0);

  Matched12Result r;
  const NumericStatus sets = Matched12OR(n1, n2, n3, n4, z, r);
  // With both counts zero there is no odds ratio to test, so r is not examined.
  if (n3 == 0 && n4 == 0) {
    Check(sets == kMainNotComputed);
    return 0;
  }
  Check(sets == kComputed && std::isfinite(r.OR) && r.OR >= 0 && std::isfinite(r.ZStat));
  // Two zero limits are taken as limits left out, so only other values must enclose the ratio.
  if (r.Upper != 0 || r.Lower != 0) {
    Check(std::isfinite(r.Lower) && std::isfinite(r.Upper));
    // The relative slack absorbs rounding where a limit nearly coincides with the ratio.
    Check(r.Lower <= r.OR * (1 + 1e-15L) && r.OR <= r.Upper * (1 + 1e-15L));
  }
  return 0;
}
