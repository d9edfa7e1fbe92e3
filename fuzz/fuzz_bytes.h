#pragma once
// Reads a fuzzer's input as a stream of small decisions: bytes, integers in
// a range, reals, and the remaining bytes as text. Past the end every read
// gives the low end of its range, so any input, even an empty one, is a
// complete case.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

class FuzzBytes {
 public:
  FuzzBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool Empty() const { return pos_ >= size_; }
  std::size_t Remaining() const { return size_ - pos_; }

  std::uint8_t Byte() { return Empty() ? 0 : data_[pos_++]; }
  bool Bool() { return (Byte() & 1) != 0; }

  // An integer in [lo, hi] (lo <= hi), from as many bytes as the range needs.
  std::int64_t Int(std::int64_t lo, std::int64_t hi) {
    auto span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
    std::uint64_t raw = 0;
    for (std::uint64_t left = span; left != 0 && !Empty(); left >>= 8) raw = raw << 8 | Byte();
    if (span != UINT64_MAX) raw %= span + 1;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + raw);
  }
  std::int32_t Int32(std::int32_t lo, std::int32_t hi) { return static_cast<std::int32_t>(Int(lo, hi)); }

  // Any double's bit pattern (infinities and NaN included), widened.
  long double AnyReal() {
    std::uint64_t bits = static_cast<std::uint64_t>(Int(INT64_MIN, INT64_MAX));
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
  }
  // A real in [lo, hi], in steps of (hi - lo) / 65535.
  long double Real(long double lo, long double hi) {
    return lo + (hi - lo) * static_cast<long double>(Int(0, 65535)) / 65535.0L;
  }

  // The next `n` bytes (fewer at the end) and the rest, as text.
  std::string_view Text(std::size_t n) {
    if (n > Remaining()) n = Remaining();
    std::string_view s(reinterpret_cast<const char*>(data_ + pos_), n);
    pos_ += n;
    return s;
  }
  std::string_view Rest() { return Text(Remaining()); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};
