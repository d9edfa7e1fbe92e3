#pragma once
// The short result texts of an analysis's last computation, numbered 1 to
// 70: its computation fills them as it writes the report, and its chart and
// later report lines read them back, so a chart always shows what the report
// printed. The command-line runner can print them too.

#include <array>
#include <string>
#include <string_view>

class GraphText {
 public:
  static constexpr int Slots = 70;
  static constexpr int MaxChars = 10;

  // Slot k (1 <= k <= 70) := the first 10 characters of `text`. A slot
  // outside that range is ignored.
  void Set(int k, std::string_view text);
  // The text of slot k; empty for an unset slot or one outside 1..70.
  const std::string& operator[](int k) const;
  // Empties every slot.
  void Clear();

 private:
  std::array<std::string, Slots> slots_;
};
