#include "ui/fisher_exact.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "ui/interaction.h"
#include "ui/language_strings.h"

namespace {

// The factors high, high - 1, ..., low of a factorial's range; 0! and a
// cancelled range are 1..1 and contribute nothing.
struct FactorRange {
  std::int64_t low = 1;
  std::int64_t high = 1;
};

// Counts the enumeration's progress and moves the ruler. The marker column
// is 3 x counter - 9, kept on the ruler: the first counts would put it left
// of the ruler's first column, and three marker characters must fit in its
// 51 columns.
class RulerCounter {
 public:
  explicit RulerCounter(ProgressRuler& ruler) : ruler_(ruler) {}

  // Raises the counter to `value`; when that makes it grow the ruler moves
  // and handles one pending event. False once the user has cancelled.
  bool RaiseTo(int value) {
    if (value <= counter_) return true;
    counter_ = value;
    return ruler_.Step(std::clamp(3 * counter_ - 9, 1, 49));
  }
  bool Advance() { return RaiseTo(counter_ + 1); }

 private:
  ProgressRuler& ruler_;
  int counter_ = 1;
};

// Draws the factors above 1 of up to five ranges, range by range, each from
// its upper end down, and knows the position (from 1) of the range it is in.
class FactorStream {
 public:
  template <std::size_t N>
  explicit FactorStream(const std::array<FactorRange, N>& ranges) : count_(N) {
    std::copy(ranges.begin(), ranges.end(), ranges_.begin());
    next_ = ranges_[0].high;
    Settle();
  }

  bool Empty() const { return range_ == count_; }
  int Position() const { return static_cast<int>(range_) + 1; }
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
// dividing whenever it passes 100, so it neither overflows nor underflows
// on the way (only its final value can underflow, for tables whose
// probability is below the range of long double).
bool TableProbability(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d, RulerCounter& progress,
                      long double& p0) {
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

  FactorStream num(numerator), den(denominator);
  auto moved = [&] { return progress.RaiseTo(num.Position() + den.Position()); };
  long double product = 1;
  if (!num.Empty()) product = static_cast<long double>(num.Take());
  if (!den.Empty()) product /= static_cast<long double>(den.Take());
  if (!moved()) return false;
  while (!num.Empty() || !den.Empty()) {
    if ((product > 100 || num.Empty()) && !den.Empty())
      product /= static_cast<long double>(den.Take());
    else
      product *= static_cast<long double>(num.Take());
    if (!moved()) return false;
  }
  p0 = product;
  return true;
}

// Sums term(i) for i = 1..m, each term the previous one times ratio(i),
// starting from `first`; `keep` decides which terms enter the sum. The ruler
// moves every trunc((m + 4) / 4) terms.
template <typename Ratio, typename Keep>
bool SumTail(std::int64_t m, long double first, Ratio ratio, Keep keep, RulerCounter& progress, long double& sum) {
  const std::int64_t stride = (m + 4) / 4;
  long double term = first;
  for (std::int64_t i = 1; i <= m; ++i) {
    term *= ratio(i);
    if (keep(term)) sum += term;
    if (i % stride == 0 && !progress.Advance()) return false;
  }
  return true;
}

}  // namespace

std::uint8_t FisherExact2x2(std::int32_t a32, std::int32_t b32, std::int32_t c32, std::int32_t d32,
                            long double& OneSided, long double& TwoSided, Interaction& ui) {
  std::unique_ptr<ProgressRuler> ruler = ui.OpenRuler(GetStr(467));
  RulerCounter progress(*ruler);

  std::int64_t a = a32, b = b32, c = c32, d = d32;
  if ((a == 0) + (b == 0) + (c == 0) + (d == 0) >= 2) return kFisherRefused;

  // Arrange the table so that a is small and a*d <= b*c; the test is the
  // same for every arrangement, the enumerations below are shortest.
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

  long double p0 = 0;
  if (!TableProbability(a, b, c, d, progress, p0)) return kFisherCancelled;

  // Tables with a smaller a (stronger association in the observed direction).
  long double one = p0;
  auto toward = [&](std::int64_t i) {
    return static_cast<long double>(a - i + 1) * static_cast<long double>(std::max<std::int64_t>(d - i + 1, 0)) /
           (static_cast<long double>(b + i) * static_cast<long double>(c + i));
  };
  if (!SumTail(a, p0, toward, [](long double) { return true; }, progress, one)) return kFisherCancelled;

  long double two = one;
  if (a + c == b + d || a + b == c + d) {
    // The distribution is symmetric: the other tail mirrors this one. When
    // the observed table is its centre the two tails overlap, hence the cap.
    two = std::min(2 * one, 1.0L);
  } else {
    // Tables with a larger a, counted when no more probable than the observed
    // one. A table exactly as probable (the margins can make two tables tie)
    // counts too; the relative tolerance, the one R's fisher.test uses,
    // keeps the rounding of the running products from deciding a tie.
    auto away = [&](std::int64_t i) {
      return static_cast<long double>(c - i + 1) * static_cast<long double>(std::max<std::int64_t>(b - i + 1, 0)) /
             (static_cast<long double>(a + i) * static_cast<long double>(d + i));
    };
    const long double cutoff = p0 * (1 + 1e-7L);
    if (!SumTail(c, p0, away, [cutoff](long double q) { return q <= cutoff; }, progress, two)) return kFisherCancelled;
    two = std::min(two, 1.0L);
  }
  OneSided = std::min(one, 1.0L);
  TwoSided = two;
  return kFisherComputed;
}
