#include "numeric/random_draws.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

std::uint32_t FreshSeed() {
  std::random_device device;
  std::uniform_int_distribution<std::uint32_t> seeds(1, kMaxSeed);
  return seeds(device);
}

std::uint64_t UniformDraws::Below(std::uint64_t bound) {
  // 2^64 mod bound values at the top of the engine's range would make the
  // smallest residues more likely; they are the values at or past `limit`.
  const std::uint64_t excess = (std::numeric_limits<std::uint64_t>::max() % bound + 1) % bound;
  const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - excess;
  std::uint64_t value = engine_();
  while (excess != 0 && value > limit) value = engine_();
  return value % bound;
}

std::vector<std::int64_t> RandomSample(std::int64_t count, std::int64_t low, std::int64_t high, bool repeat,
                                       std::uint32_t seed) {
  if (count < 0 || high < low) return {};
  const std::uint64_t size = static_cast<std::uint64_t>(high - low) + 1;
  if (!repeat && static_cast<std::uint64_t>(count) > size) return {};
  UniformDraws draws(seed);
  std::vector<std::int64_t> values;
  values.reserve(static_cast<std::size_t>(count));
  if (repeat) {
    for (std::int64_t i = 0; i < count; ++i) values.push_back(low + static_cast<std::int64_t>(draws.Below(size)));
  } else {
    // Floyd: for j = size - count .. size - 1 take t uniform in 0..j, or j
    // itself when t is taken already.
    // The set only answers "taken already?"; the values are sorted below.
    std::unordered_set<std::uint64_t> chosen;
    chosen.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t j = size - static_cast<std::uint64_t>(count); j < size; ++j) {
      const std::uint64_t t = draws.Below(j + 1);
      const std::uint64_t taken = chosen.insert(t).second ? t : j;
      if (taken == j) chosen.insert(j);
      values.push_back(low + static_cast<std::int64_t>(taken));
    }
  }
  std::sort(values.begin(), values.end());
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
