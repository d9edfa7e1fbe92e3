#pragma once
// The desktop's background view: the banner picture of DrawBackground in
// the desktop colour.

#include "platform/views/background.h"

class TStatBackground : public Background {
 public:
  explicit TStatBackground(const Rect& bounds) : Background(bounds, U'▓') {}
  void Draw(DrawContext& dc) override;
};
