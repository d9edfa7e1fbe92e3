#pragma once
// The short result texts of a window's last computation, slots 1 to 70 of up
// to 10 characters each. The computation writes them, the chart and later
// report lines read them back, so a chart always shows what the report
// printed.

#include <array>
#include <optional>
#include <string>
#include <string_view>

class GraphText {
 public:
  static constexpr int kSlots = 70;
  static constexpr int kWidth = 10;

  // Stores `text` cut to 10 characters; a slot outside 1..70 is ignored.
  void Set(int slot, std::string_view text);
  // Stores RealToStr(value, width, decimals). When the integer part alone
  // would not fit in 10 characters the number is written in scientific
  // notation instead, so a cut never changes its magnitude.
  void SetReal(int slot, long double value, int width, int decimals);
  // Stores the p of a test as PValueToStr writes it, "<0.000001" for one
  // that rounds to zero.
  void SetPValue(int slot, long double p, int width, int decimals);
  // The text of `slot`; empty when unset or outside 1..70.
  const std::string& operator[](int slot) const;
  // The number the text of `slot` holds (spaces ignored), or nothing for an
  // empty slot or a text such as GetStr(kUndefKey). Read without StrToReal, whose
  // beep belongs to typed input.
  std::optional<long double> Number(int slot) const;
  // Every slot emptied.
  void Clear();

 private:
  std::array<std::string, kSlots + 1> slots_;
};
