/*
 * Keeps one bit for each 16-bit command number, so no argument can be out of range and lookups
 * take constant time. The bits take 8 KiB however few commands are present, so pass sets by
 * reference.
 */
#pragma once
// A set of command numbers (0..65535).

#include <bitset>
#include <cstdint>
#include <initializer_list>

class CommandSet {
 public:
  CommandSet() = default;
  CommandSet(std::initializer_list<std::uint16_t> commands) {
    for (auto c : commands) Add(c);
  }
  bool Has(std::uint16_t command) const { return bits_.test(command); }
  void Add(std::uint16_t command) { bits_.set(command); }
  void Remove(std::uint16_t command) { bits_.reset(command); }
  void AddAll() { bits_.set(); }
  void operator+=(const CommandSet& o) { bits_ |= o.bits_; }
  void operator-=(const CommandSet& o) { bits_ &= ~o.bits_; }
  bool operator==(const CommandSet& o) const { return bits_ == o.bits_; }
  bool Empty() const { return bits_.none(); }

 private:
  std::bitset<65536> bits_;
};
