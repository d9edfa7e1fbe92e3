#include "numeric/fisher_exact.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "numeric/hypergeometric.h"

// The tables with the observed margins, by their top-left cell x, have the
// hypergeometric probabilities; each is its neighbour's times a ratio of cell
// counts. The tails are summed by that ratio outward from the observed
// table, and stop where a term no longer changes the sum, so they cost the
// few thousand terms that matter whatever the counts. Only the observed
// table's probability P0, and in a long table the first term of the far
// tail, are computed directly.

namespace {

// A table as probable as the observed one, within this relative tolerance,
// counts as tied (it absorbs the rounding of the terms; R's fisher.test uses
// the same).
constexpr long double kTieTolerance = 1e-7L;
// A term below this fraction of a sum is under half a unit in the sum's
// last place: adding it, and every smaller term after it, leaves the sum as
// it was. A tail stops there with the value of the sum of all its terms.
constexpr long double kNegligible = 0x1p-66L;
// P0 is a running product of integer factors when there are at most this
// many of them (exact to a few units in the last place, and cheap), and is
// computed from its logarithm otherwise.
constexpr std::int64_t kMostFactors = 4096;
// The tables beyond the observed one are walked one by one when there are
// at most this many; otherwise the walk jumps to where the far tail begins.
constexpr std::int64_t kMostWalked = 4096;

// The arranged table: a is its smallest count and a*d <= b*c.
struct Cells {
  std::int64_t a, b, c, d;
};

// P(x - 1) / P(x): one table further toward smaller x (stronger association
// in the observed direction), x > Low().
long double RatioDown(const Cells& t, std::int64_t x) {
  const std::int64_t i = t.a - x + 1;
  return static_cast<long double>(t.a - i + 1) * static_cast<long double>(t.d - i + 1) /
         (static_cast<long double>(t.b + i) * static_cast<long double>(t.c + i));
}

// P(x + 1) / P(x), x < High().
long double RatioUp(const Cells& t, std::int64_t x) {
  const std::int64_t i = x - t.a + 1;
  return static_cast<long double>(t.c - i + 1) * static_cast<long double>(t.b - i + 1) /
         (static_cast<long double>(t.a + i) * static_cast<long double>(t.d + i));
}

// The factors high, high - 1, ..., low of a factorial's range; 0! and a
// cancelled range are 1..1 and contribute nothing.
struct FactorRange {
  std::int64_t low = 1;
  std::int64_t high = 1;

  std::int64_t Factors() const { return std::max<std::int64_t>(0, high - std::max<std::int64_t>(low, 2) + 1); }
};

// Draws the factors above 1 of up to five ranges, range by range, each from
// its upper end down.
class FactorStream {
 public:
  template <std::size_t N>
  explicit FactorStream(const std::array<FactorRange, N>& ranges) : count_(N) {
    std::copy(ranges.begin(), ranges.end(), ranges_.begin());
    next_ = ranges_[0].high;
    Settle();
  }

  bool Empty() const { return range_ == count_; }
  // The next factor; only when not Empty().
  std::int64_t Take() {
    std::int64_t factor = next_--;
    Settle();
    return factor;
  }

 private:
  // Moves past exhausted ranges and factors of 1.
  void Settle() {
    while (range_ < count_ && (next_ < ranges_[range_].low || next_ <= 1)) {
      if (++range_ < count_) next_ = ranges_[range_].high;
    }
  }

  std::array<FactorRange, 5> ranges_{};
  std::size_t count_;
  std::size_t range_ = 0;
  std::int64_t next_ = 1;
};

template <std::size_t N>
void SortByUpperEndDescending(std::array<FactorRange, N>& ranges) {
  std::stable_sort(ranges.begin(), ranges.end(),
                   [](const FactorRange& x, const FactorRange& y) { return x.high > y.high; });
}

// P0 = (a+b)!(c+d)!(a+c)!(b+d)! / (N! a! b! c! d!) as a running product of
// integer factors, after cancelling each numerator factorial against the
// denominator factorial of the same rank. The product is kept near 1 by
// dividing whenever it passes 100, so it neither overflows nor underflows on
// the way. False, with p0 untouched, when more than kMostFactors factors
// remain after the cancelling.
bool FactorProduct(const Cells& t, long double& p0) {
  const auto [a, b, c, d] = t;
  std::array<FactorRange, 4> numerator{{{1, a + b}, {1, c + d}, {1, a + c}, {1, b + d}}};
  std::array<FactorRange, 5> denominator{{{1, a + b + c + d}, {1, a}, {1, b}, {1, c}, {1, d}}};
  for (auto& r : numerator) r.high = std::max<std::int64_t>(r.high, 1);
  for (auto& r : denominator) r.high = std::max<std::int64_t>(r.high, 1);
  SortByUpperEndDescending(numerator);
  SortByUpperEndDescending(denominator);
  for (std::size_t i = 0; i < numerator.size(); ++i) {
    FactorRange& n = numerator[i];
    FactorRange& m = denominator[i];
    if (n.high > m.high) {
      n.low = m.high + 1;
      m = {1, 1};
    } else if (m.high > n.high) {
      m.low = n.high + 1;
      n = {1, 1};
    } else {
      n = m = {1, 1};
    }
  }
  std::int64_t factors = 0;
  for (const auto& r : numerator) factors += r.Factors();
  for (const auto& r : denominator) factors += r.Factors();
  if (factors > kMostFactors) return false;

  FactorStream num(numerator), den(denominator);
  long double product = 1;
  if (!num.Empty()) product = static_cast<long double>(num.Take());
  if (!den.Empty()) product /= static_cast<long double>(den.Take());
  while (!num.Empty() || !den.Empty()) {
    if ((product > 100 || num.Empty()) && !den.Empty())
      product /= static_cast<long double>(den.Take());
    else
      product *= static_cast<long double>(num.Take());
  }
  p0 = product;
  return true;
}

// Adds to `sum` the probability of every table with x above the observed a
// that is no more probable than `cutoff` (P0 and its tolerance). The terms
// rise up to the mode, where only tables tied with the observed one can
// count, and fall after it, where every table from the first one at or
// below the cutoff counts.
void AddFarTail(const Cells& t, const Hypergeometric& dist, long double p0, long double cutoff, long double& sum) {
  const std::int64_t high = dist.High(), mode = dist.Mode();
  long double term = p0;
  std::int64_t x = t.a;
  if (high - t.a <= kMostWalked) {
    while (x < high) {
      term *= RatioUp(t, x++);
      if (term > cutoff) continue;
      sum += term;
      if (x > mode && !(term > kNegligible * sum)) return;
    }
    return;
  }
  while (x < mode) {
    term *= RatioUp(t, x++);
    if (term > cutoff) break;
    sum += term;
  }
  // The first x past the mode at or below the cutoff, by bisection on the
  // logarithms of the terms (they fall there).
  const long double limit = dist.LogTerm(t.a) + std::log1p(kTieTolerance);
  std::int64_t lo = std::max(t.a, mode) + 1, hi = high, first = high + 1;
  while (lo <= hi) {
    const std::int64_t mid = lo + (hi - lo) / 2;
    if (dist.LogTerm(mid) <= limit) {
      first = mid;
      hi = mid - 1;
    } else {
      lo = mid + 1;
    }
  }
  if (first > high) return;
  term = std::exp(dist.LogTerm(first));
  sum += term;
  for (x = first; x < high && term > kNegligible * sum;) {
    term *= RatioUp(t, x++);
    sum += term;
  }
}

}  // namespace

NumericStatus FisherExact2x2(std::int32_t a32, std::int32_t b32, std::int32_t c32, std::int32_t d32,
                             long double& OneSided, long double& TwoSided,
                             const std::function<bool(long double)>& progress) {
  // Progress is told at each stage: begun, P0 known, one tail summed, both
  // summed. Every stage is short; the caller may still stop at any of them.
  int stage = 0;
  auto reached = [&] { return !progress || progress(static_cast<long double>(stage++) / 3); };

  std::int64_t a = a32, b = b32, c = c32, d = d32;
  // Only a table with an empty row or column has nothing to test.
  if (a + b == 0 || c + d == 0 || a + c == 0 || b + d == 0) return kFisherRefused;

  // Arrange the table so that a is small and a*d <= b*c; the test is the
  // same for every arrangement, and the observed table's own tail falls
  // from it.
  if (c < a) {
    std::swap(a, c);
    std::swap(b, d);
  }
  if (d < a) {
    std::swap(a, d);
    std::swap(b, c);
  }
  if (b < a) {
    std::swap(a, b);
    std::swap(c, d);
  }
  if (a * d > b * c) {
    if (b > c) {
      std::swap(a, c);
      std::swap(b, d);
    } else {
      std::swap(a, b);
      std::swap(c, d);
    }
  }
  const Cells t{a, b, c, d};
  if (!reached()) return kFisherCancelled;

  const Hypergeometric dist(a + b, a + c, a + b + c + d);
  long double p0 = 0;
  if (!FactorProduct(t, p0)) p0 = std::exp(dist.LogTerm(a));
  if (!reached()) return kFisherCancelled;

  // Tables with a smaller a (stronger association in the observed direction).
  long double one = p0, term = p0;
  for (std::int64_t x = a; x > dist.Low() && term > kNegligible * one; --x) {
    term *= RatioDown(t, x);
    one += term;
  }
  if (!reached()) return kFisherCancelled;

  long double two = one;
  if (a + c == b + d || a + b == c + d) {
    // The distribution is symmetric: the other tail mirrors this one. When
    // the observed table is its centre the two tails overlap, hence the cap.
    two = std::min(2 * one, 1.0L);
  } else if (p0 > 0) {
    // Tables with a larger a, counted when no more probable than the observed
    // one. A table exactly as probable (the margins can make two tables tie)
    // counts too.
    AddFarTail(t, dist, p0, p0 * (1 + kTieTolerance), two);
    two = std::min(two, 1.0L);
  }
  if (!reached()) return kFisherCancelled;
  OneSided = std::min(one, 1.0L);
  TwoSided = two;
  return kFisherComputed;
}
