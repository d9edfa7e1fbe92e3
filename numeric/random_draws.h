#pragma once
// Random numbers for survey sampling: uniform integers drawn from the 64-bit
// Mersenne Twister, each value of a range with exactly the same chance.
//
// The engine's output sequence is fixed by the C++ standard for a given
// seed, and the reduction to a range below is done here rather than by the
// library's distributions (whose algorithms vary between libraries), so a
// seed gives the same numbers on every build: a sample can be reproduced
// and audited from its seed.

#include <cstdint>
#include <random>
#include <vector>

// Seeds are 1 to kMaxSeed, so that one can be typed back into a 9-digit
// field; 0 asks for a fresh seed.
inline constexpr std::uint32_t kMaxSeed = 999'999'999;

// A fresh seed in 1..kMaxSeed from the system's entropy source.
std::uint32_t FreshSeed();

class UniformDraws {
 public:
  explicit UniformDraws(std::uint32_t seed) : engine_(seed) {}
  // A uniform integer in 0 .. bound - 1 for bound >= 1: engine values in
  // the last incomplete multiple of `bound` are rejected and drawn again
  // (a chance below bound / 2^64), so no value is favoured.
  std::uint64_t Below(std::uint64_t bound);

 private:
  std::mt19937_64 engine_;
};

// `count` integers from low to high (low <= high), in ascending order. With
// `repeat` each is drawn independently; without, they are a simple random
// sample of distinct values (every subset of `count` values equally likely)
// by Floyd's algorithm (J. Bentley, "Programming pearls: a sample of
// brilliance", Comm. ACM 30 (1987) 754-757), exactly `count` draws however
// close `count` is to the size of the range. Without repetition `count`
// must not exceed high - low + 1; a call that breaks the contract returns
// an empty list.
std::vector<std::int64_t> RandomSample(std::int64_t count, std::int64_t low, std::int64_t high, bool repeat,
                                       std::uint32_t seed);

// `count` integers from 0 to 10^digits - 1 (1 <= digits <= 18), in the
// order drawn: the entries of a random-number table.
std::vector<std::int64_t> RandomTable(std::int64_t count, int digits, std::uint32_t seed);
