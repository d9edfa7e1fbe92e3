#pragma once
// The desktop's background: every cell filled with one pattern character
// in the desktop colour (application palette entry 1). Derive and override
// Draw for a picture.

#include "platform/views/view.h"

class Background : public View {
 public:
  Background(const Rect& bounds, char32_t pattern = U'░');
  void Draw(DrawContext& dc) override;
  Palette GetPalette() const override;
  char32_t pattern;
};
