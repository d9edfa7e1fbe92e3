#include "numeric/mid_p_test.h"

#include <cmath>

#include "numeric/hypergeometric.h"

namespace {

// Terms smaller than this share of the tail so far, on the far side of the
// mode where they only fall, are left out: they cannot reach the last digit
// of a long double sum.
constexpr long double kNegligible = 1e-22L;

// P(X = k) summed from `from` stepping by `step` (+1 or -1) while k stays
// within [low, high].
long double Tail(const Hypergeometric& h, std::int64_t from, int step) {
  long double sum = 0;
  for (std::int64_t k = from; k >= h.Low() && k <= h.High(); k += step) {
    const long double term = std::exp(h.LogTerm(k));
    sum += term;
    const bool falling = step > 0 ? k >= h.Mode() : k <= h.Mode();
    if (falling && term <= kNegligible * sum) break;
  }
  return sum;
}

}  // namespace

NumericStatus MidPExactTest(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d, MidPTest& r) {
  if (a < 0 || b < 0 || c < 0 || d < 0 || a + b + c + d <= 0) return kMainNotComputed;
  const std::int64_t row = a + b, column = a + c, total = a + b + c + d;
  if (row == 0 || row == total) {
    r = {0.5L, 0.5L, 0.5L, 1};
    return kComputed;
  }
  const Hypergeometric h(row, column, total);
  const long double point = std::exp(h.LogTerm(a));
  r.lower = Tail(h, a - 1, -1) + point / 2;
  r.upper = Tail(h, a + 1, +1) + point / 2;
  r.one_sided = std::fmin(r.lower, r.upper);
  r.two_sided = 2 * r.one_sided;
  return kComputed;
}
