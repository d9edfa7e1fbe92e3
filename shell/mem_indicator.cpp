/*
 * Keeps the last memory reading in shown_ and draws from it, picking the colour by the low-memory
 * limit; without a reading the view is blank.
 */
#include "shell/mem_indicator.h"

#include "platform/os/free_memory.h"
#include "shell/free_memory_text.h"
#include "ui/conversions.h"

TMemIndicator::TMemIndicator(const Rect& bounds, Reader read)
    : View(bounds), read_(read ? std::move(read) : Reader(FreeMemoryBytes)) {
  growMode = gfGrowLoX | gfGrowHiX | gfGrowLoY | gfGrowHiY;
  eventMask = 0;
  shown_ = read_();
}

void TMemIndicator::Update() {
  std::optional<std::uint64_t> now = read_();
  // Redraw only when the text would change, not at every byte.
  auto text = [](const std::optional<std::uint64_t>& b) { return b ? FreeMemoryText(*b) : std::string(); };
  // The colour can change while the text does not: 64 MB and one byte less both read "64.0M", but
  // only the latter counts as low.
  if (text(now) != text(shown_) || (now && shown_ && (*now < kLowMemoryBytes) != (*shown_ < kLowMemoryBytes)))
    DrawView();
  shown_ = now;
}

void TMemIndicator::Draw(DrawContext& dc) {
  bool low = shown_ && *shown_ < kLowMemoryBytes;
  std::uint8_t attr = GetColor(low ? 4 : 2);
  std::string text = shown_ ? "Mem:" + FreeMemoryText(*shown_) : std::string();
  dc.Fill(0, 0, size_.x, size_.y, U' ', attr);
  dc.Text(0, 0, PadLeft(text, size_.x - 1), attr);
}
