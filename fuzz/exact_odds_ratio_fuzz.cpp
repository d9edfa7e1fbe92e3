// Exact conditional odds-ratio inference over a few random small strata:
// the distribution of T must be finite, non-negative and scaled to a largest
// coefficient of 1, and whatever is solved must be ordered: the limits of
// the exact interval (and at usual confidence the mid-p one) around the
// estimate, the mid-p interval inside the exact one.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_bytes.h"
#include "numeric/exact_odds_ratio.h"

namespace {

// x <= y, allowing the root finder's relative tolerance.
bool NotAbove(long double x, long double y) { return x <= y * (1 + 1e-4L) + 1e-12L; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzBytes in(data, size);
  std::vector<TExactStratum> strata(static_cast<std::size_t>(in.Int(1, 6)));
  for (TExactStratum& s : strata) {
    if (in.Bool()) {
      s = ExactStratumFromCells(in.Int32(0, 40), in.Int32(0, 40), in.Int32(0, 40), in.Int32(0, 40));
    } else {  // margins and weights as a caller might pass them, faulty ones included
      s.A = in.Int32(-1, 40);
      s.AB = in.Int32(-1, 60);
      s.AC = in.Int32(-1, 60);
      s.BD = in.Int32(-1, 60);
      s.Weight = static_cast<std::int16_t>(in.Int(-1, 4));
      s.Active = in.Bool();
    }
  }
  long double conf = in.Real(0, 0.9999L);
  long double start = in.Real(0, 10);

  ExactOddsRatio exact;
  int checked = exact.ExactCheck(strata);
  long double unused = 7;
  if (checked != kExactChecked) {
    exact.ExactBuild(strata);
    Check(exact.ExactCMLE(1, unused) == kExactNotBuilt);
    Check(exact.ExactLimit(true, true, 1, 0.95L, unused) == kExactNotBuilt);
    return 0;
  }
  Check(exact.TMin() <= exact.TObs() && exact.TObs() <= exact.TMax());
  exact.ExactBuild(strata);
  const std::vector<long double>& dist = exact.Dist();
  Check(dist.size() == static_cast<std::size_t>(exact.TMax() - exact.TMin() + 1));
  long double largest = 0;
  for (long double c : dist) {
    Check(std::isfinite(c) && c >= 0);
    largest = std::fmax(largest, c);
  }
  Check(largest == 1);

  const long double infinity = ExactOddsRatio::kDefaultInfinity;
  auto valid = [&](long double v) { return v == infinity || (std::isfinite(v) && v >= 0); };
  long double estimate = 0;
  bool have_estimate = exact.ExactCMLE(start, estimate) == 0;
  if (have_estimate) Check(valid(estimate));
  long double limits[2][2];  // [exact][lower]
  bool have[2][2];
  for (int e = 0; e < 2; ++e) {
    for (int lower = 0; lower < 2; ++lower) {
      have[e][lower] = exact.ExactLimit(lower != 0, e != 0, start, conf, limits[e][lower]) == 0;
      if (have[e][lower]) Check(valid(limits[e][lower]));
    }
  }
  for (int e = 0; e < 2; ++e) {
    if (have[e][1] && have[e][0]) Check(NotAbove(limits[e][1], limits[e][0]));
    // At low confidence the mid-p interval shrinks to the median-unbiased
    // estimate, which need not be the maximum-likelihood one.
    if (e == 0 && conf < 0.5L) continue;
    if (have_estimate && have[e][1]) Check(NotAbove(limits[e][1], estimate));
    if (have_estimate && have[e][0]) Check(NotAbove(estimate, limits[e][0]));
  }
  if (have[1][1] && have[0][1]) Check(NotAbove(limits[1][1], limits[0][1]));
  if (have[1][0] && have[0][0]) Check(NotAbove(limits[0][0], limits[1][0]));
  Check(exact.ExactLimit(true, true, start, 1, unused) == kExactBadConfidence && unused == 7);
  return 0;
}
