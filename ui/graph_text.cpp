#include "ui/graph_text.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstdlib>

#include "platform/utf8.h"
#include "ui/conversions.h"

namespace {

bool ValidSlot(int slot) { return slot >= 1 && slot <= GraphText::kSlots; }

// The widest mantissa whose scientific form ("-1.2345E+14") fits a slot.
std::string Scientific(long double value) {
  char buf[64];
  for (int digits = GraphText::kWidth; digits >= 0; --digits) {
    std::snprintf(buf, sizeof buf, "%.*LE", digits, value);
    if (std::string_view(buf).size() <= static_cast<std::size_t>(GraphText::kWidth)) break;
  }
  return buf;
}

}  // namespace

void GraphText::Set(int slot, std::string_view text) {
  if (ValidSlot(slot)) slots_[slot] = Utf8Prefix(text, kWidth);
}

void GraphText::SetReal(int slot, long double value, int width, int decimals) {
  std::string text = RealToStr(value, width, decimals);
  std::string_view digits = text;
  digits.remove_prefix(std::min(digits.find_first_not_of(' '), digits.size()));
  std::size_t point = digits.find('.');
  std::size_t integer_part = point == std::string_view::npos ? digits.size() : point;
  if (std::isfinite(value) && integer_part > static_cast<std::size_t>(kWidth)) text = Scientific(value);
  Set(slot, text);
}

const std::string& GraphText::operator[](int slot) const {
  static const std::string empty;
  return ValidSlot(slot) ? slots_[slot] : empty;
}

void GraphText::Clear() {
  for (auto& s : slots_) s.clear();
}

std::optional<long double> GraphText::Number(int slot) const {
  std::string digits;
  for (char ch : (*this)[slot])
    if (ch != ' ') digits += ch;
  if (digits.empty()) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const long double value = std::strtold(digits.c_str(), &end);
  if (end != digits.c_str() + digits.size() || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
  return value;
}
