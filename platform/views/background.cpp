/*
 * Paints the whole view with one pattern character in palette entry 1, grows with its owner and
 * masks out events.
 */
#include "platform/views/background.h"

namespace {
constexpr std::uint8_t kPalette[] = {1};
}

Background::Background(const Rect& bounds, char32_t fill) : View(bounds), pattern(fill) {
  growMode = gfGrowHiX | gfGrowHiY;
  eventMask = 0;
}

void Background::Draw(DrawContext& dc) { dc.Fill(0, 0, size_.x, size_.y, pattern, GetColor(1)); }

Palette Background::GetPalette() const { return kPalette; }
