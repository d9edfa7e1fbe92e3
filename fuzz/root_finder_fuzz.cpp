// FindRoot on random brackets of random cubics. A root returned as found
// lies inside the bracket, and for an increasing or decreasing function it
// is within the relative tolerance of the one true root.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_bytes.h"
#include "numeric/root_finder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzBytes in(data, size);
  bool monotone = in.Bool();
  long double r = in.Real(-1000, 1000);
  long double c1 = in.Real(monotone ? 0.001L : -100, 100);
  long double c2 = monotone ? 0 : in.Real(-100, 100);
  long double c3 = in.Real(monotone ? 0 : -100, 100);
  long double sign = in.Bool() ? 1 : -1;
  long double a = in.Real(-2000, 2000);
  long double b = in.Real(-2000, 2000);
  long double tol = in.Real(1e-12L, 0.01L);
  int max_iter = in.Int32(0, 200);
  auto f = [&](long double x) {
    long double t = x - r;
    return sign * t * (c1 + t * (c2 + t * c3));
  };

  long double fa = f(a), fb = f(b);
  long double root = 0;
  int err = FindRoot(a, b, fa, fb, max_iter, tol, f, root);
  Check(err == kRootFound || err == kRootNotBracketed || err == kRootNoConvergence);
  Check(std::isfinite(root));
  if (err == kRootNotBracketed) Check(root == b && ((fa > 0 && fb > 0) || (fa < 0 && fb < 0)));
  if (err != kRootFound) return 0;
  Check(root >= std::fmin(a, b) && root <= std::fmax(a, b));
  if (monotone) Check(std::fabs(root - r) <= tol * std::fabs(root) * 1.01L || f(root) == 0);
  return 0;
}
