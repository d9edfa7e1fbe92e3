#include "ui/graph_text.h"

#include <algorithm>
#include <cmath>

#include "platform/utf8.h"
#include "ui/conversions.h"

namespace {

bool ValidSlot(int slot) { return slot >= 1 && slot <= GraphText::kSlots; }

// The widest mantissa whose scientific form ("-1.2345E+14") fits a slot.
std::string Scientific(long double value) {
  std::string text;
  for (int digits = GraphText::kWidth; digits >= 0; --digits) {
    text = ScientificToStr(value, digits);
    if (Utf8Length(text) <= static_cast<std::size_t>(GraphText::kWidth)) break;
  }
  return text;
}

}  // namespace

void GraphText::Set(int slot, std::string_view text) {
  if (ValidSlot(slot)) slots_[slot] = Utf8Prefix(text, kWidth);
}

void GraphText::SetReal(int slot, long double value, int width, int decimals) {
  std::string text = RealToStr(value, width, decimals);
  if (std::isfinite(value) && text.size() > static_cast<std::size_t>(kWidth)) {
    // Too wide for the slot: the padding goes first, then decimals (the
    // number rounded to fewer of them, never left with a bare point), and
    // a number whose integer part alone passes the width is written in
    // scientific notation, so a cut never changes its magnitude.
    std::string digits = RealToStr(value, 0, decimals);
    for (int d = decimals - 1; digits.size() > static_cast<std::size_t>(kWidth) && d >= 0; --d)
      digits = RealToStr(value, 0, d);
    text = digits.size() <= static_cast<std::size_t>(kWidth) ? PadLeft(digits, std::max(static_cast<int>(digits.size()), std::min(width, kWidth)))
                                                            : Scientific(value);
  }
  Set(slot, text);
}

void GraphText::SetPValue(int slot, long double p, int width, int decimals) {
  // The floor of a precision too fine for the slot is written at a coarser
  // one, never cut.
  for (; decimals >= 0; --decimals) {
    const std::string text = PValueToStr(p, width, decimals);
    if (text.find('<') == std::string::npos) break;
    if (text.size() <= static_cast<std::size_t>(kWidth)) return Set(slot, text);
  }
  SetReal(slot, p, width, std::max(decimals, 0));
}

const std::string& GraphText::operator[](int slot) const {
  static const std::string empty;
  return ValidSlot(slot) ? slots_[slot] : empty;
}

void GraphText::Clear() {
  for (auto& s : slots_) s.clear();
}

std::optional<long double> GraphText::Number(int slot) const {
  // The slot holds RealToStr's text: its decimal mark reads as a point.
  std::string digits;
  for (char ch : (*this)[slot])
    if (ch != ' ') digits += ch == DecimalMark() ? '.' : ch;
  if (digits.empty()) return std::nullopt;
  return ReadReal(digits);
}
