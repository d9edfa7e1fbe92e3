#include "ui/graph_text.h"

#include "platform/utf8.h"

void GraphText::Set(int k, std::string_view text) {
  if (k < 1 || k > Slots) return;
  slots_[static_cast<std::size_t>(k - 1)] = Utf8Prefix(text, MaxChars);
}

const std::string& GraphText::operator[](int k) const {
  static const std::string empty;
  if (k < 1 || k > Slots) return empty;
  return slots_[static_cast<std::size_t>(k - 1)];
}

void GraphText::Clear() {
  for (auto& s : slots_) s.clear();
}
