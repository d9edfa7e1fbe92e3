#include "numeric/random_draws.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>
#include <vector>

std::uint32_t FreshSeed() {
  std::random_device device;
  std::uniform_int_distribution<std::uint32_t> seeds(1, kMaxSeed);
  return seeds(device);
}

std::uint64_t UniformDraws::Below(std::uint64_t bound) {
  // 2^64 mod bound values at the top of the engine's range would make the
  // smallest residues more likely; they are the values at or past `limit`.
  // As excess < bound, a value at most max - bound + 1 is always kept, and
  // the division that finds the excess is needed only above it (rarely,
  // for a bound far below 2^64).
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t value = engine_();
  if (value <= kMax - bound + 1) return value % bound;
  const std::uint64_t excess = (kMax % bound + 1) % bound;
  const std::uint64_t limit = kMax - excess;
  while (excess != 0 && value > limit) value = engine_();
  return value % bound;
}

namespace {

// The values taken so far in Floyd's algorithm: open addressing with linear
// probing in a table at least twice the sample, so a probe sequence stays
// short, in one allocation (a node-based set costs an allocation a value).
// A slot holds value + 1, and 0 marks it empty; a value is below the size
// of the range, so value + 1 does not wrap.
class TakenSet {
 public:
  explicit TakenSet(std::size_t count)
      : mask_(std::bit_ceil(std::max<std::size_t>(2 * count, 16)) - 1), slots_(mask_ + 1, 0) {}

  // True when `value` was not in the set (it is now).
  bool Insert(std::uint64_t value) {
    // Fibonacci hashing: the top bits of value times 2^64 / golden ratio.
    std::size_t i = static_cast<std::size_t>((value * 0x9E3779B97F4A7C15ULL) >> 32) & mask_;
    while (slots_[i] != 0) {
      if (slots_[i] == value + 1) return false;
      i = (i + 1) & mask_;
    }
    slots_[i] = value + 1;
    return true;
  }

 private:
  std::size_t mask_;
  std::vector<std::uint64_t> slots_;
};

// Sorts `values`, all below `bound`, ascending: a least-significant-digit
// radix sort by 11 bits a pass, as many passes as `bound` has bits (three
// for a billion), each a stable counting sort.
void RadixSort(std::vector<std::uint64_t>& values, std::uint64_t bound) {
  constexpr int kBits = 11;
  constexpr std::size_t kBuckets = std::size_t{1} << kBits;
  const int width = static_cast<int>(std::bit_width(bound - 1));
  std::vector<std::uint64_t> other(values.size());
  std::vector<std::size_t> start(kBuckets);
  for (int shift = 0; shift < width; shift += kBits) {
    std::fill(start.begin(), start.end(), 0);
    for (const std::uint64_t v : values) ++start[(v >> shift) & (kBuckets - 1)];
    std::size_t at = 0;
    for (auto& s : start) at += std::exchange(s, at);
    for (const std::uint64_t v : values) other[start[(v >> shift) & (kBuckets - 1)]++] = v;
    values.swap(other);
  }
}

}  // namespace

std::vector<std::int64_t> RandomSample(std::int64_t count, std::int64_t low, std::int64_t high, bool repeat,
                                       std::uint32_t seed) {
  if (count < 0 || high < low) return {};
  const std::uint64_t size = static_cast<std::uint64_t>(high - low) + 1;
  if (!repeat && static_cast<std::uint64_t>(count) > size) return {};
  UniformDraws draws(seed);
  // Offsets from `low`, sorted below.
  std::vector<std::uint64_t> offsets;
  offsets.reserve(static_cast<std::size_t>(count));
  if (repeat) {
    for (std::int64_t i = 0; i < count; ++i) offsets.push_back(draws.Below(size));
  } else {
    // Floyd: for j = size - count .. size - 1 take t uniform in 0..j, or j
    // itself when t is taken already.
    // The set only answers "taken already?"; the values are sorted below.
    TakenSet chosen(static_cast<std::size_t>(count));
    for (std::uint64_t j = size - static_cast<std::uint64_t>(count); j < size; ++j) {
      const std::uint64_t t = draws.Below(j + 1);
      const std::uint64_t taken = chosen.Insert(t) ? t : j;
      if (taken == j) chosen.Insert(j);
      offsets.push_back(taken);
    }
  }
  RadixSort(offsets, size);
  std::vector<std::int64_t> values(offsets.size());
  for (std::size_t i = 0; i < offsets.size(); ++i) values[i] = low + static_cast<std::int64_t>(offsets[i]);
  return values;
}

std::vector<std::int64_t> RandomTable(std::int64_t count, int digits, std::uint32_t seed) {
  if (count < 0 || digits < 1 || digits > 18) return {};
  std::uint64_t bound = 1;
  for (int i = 0; i < digits; ++i) bound *= 10;
  UniformDraws draws(seed);
  std::vector<std::int64_t> values;
  values.reserve(static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i) values.push_back(static_cast<std::int64_t>(draws.Below(bound)));
  return values;
}
