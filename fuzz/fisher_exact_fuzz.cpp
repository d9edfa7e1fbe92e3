// Fisher's exact test on random tables of moderate counts, against sums of
// hypergeometric probabilities computed here from log-gamma: the one-sided
// probability is the tail in the observed direction, the two-sided one the
// sum of the tables no more probable than the observed one.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_bytes.h"
#include "fuzz/fuzz_check.h"
#include "numeric/fisher_exact.h"

namespace {

bool Near(long double x, long double y) { return std::fabs(x - y) <= 1e-9L * std::fmax(std::fabs(y), 1e-300L); }

long double LogChoose(long double n, long double k) {
  return std::lgamma(n + 1) - std::lgamma(k + 1) - std::lgamma(n - k + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzBytes in(data, size);
  const std::int32_t most = in.Bool() ? 12 : 400;
  const std::int32_t a = in.Int32(0, most), b = in.Int32(0, most), c = in.Int32(0, most), d = in.Int32(0, most);
  long double one = -1, two = -1;
  std::uint8_t status = FisherExact2x2(a, b, c, d, one, two);
  // Only a table with an empty row or column has nothing to test.
  if (a + b == 0 || c + d == 0 || a + c == 0 || b + d == 0) {
    Check(status == kFisherRefused && one == -1 && two == -1);
    return 0;
  }
  Check(status == kFisherComputed);

  // The tables with the margins of the observed one, by their top-left cell.
  const std::int64_t r1 = a + b, c1 = a + c, n = std::int64_t{a} + b + c + d;
  const std::int64_t lo = std::max<std::int64_t>(0, r1 + c1 - n), hi = std::min(r1, c1);
  std::vector<long double> p;
  for (std::int64_t x = lo; x <= hi; ++x)
    p.push_back(std::exp(LogChoose(c1, x) + LogChoose(n - c1, r1 - x) - LogChoose(n, r1)));
  const long double observed = p[static_cast<std::size_t>(a - lo)];
  long double lower = 0, upper = 0, tight = 0, loose = 0;
  for (std::int64_t x = lo; x <= hi; ++x) {
    long double q = p[static_cast<std::size_t>(x - lo)];
    if (x <= a) lower += q;
    if (x >= a) upper += q;
    if (q <= observed * (1 - 1e-6L)) tight += q;
    if (q <= observed * (1 + 1e-6L)) loose += q;
  }
  const long double ad = static_cast<long double>(a) * d, bc = static_cast<long double>(b) * c;
  Check(ad < bc ? Near(one, std::fmin(lower, 1)) : ad > bc ? Near(one, std::fmin(upper, 1))
                                                     : Near(one, std::fmin(lower, 1)) || Near(one, std::fmin(upper, 1)));
  Check(two >= std::fmin(tight, 1) * (1 - 1e-9L) && two <= std::fmin(loose, 1) * (1 + 1e-9L));
  Check(one <= two * (1 + 1e-12L) && two <= 1);
  return 0;
}
