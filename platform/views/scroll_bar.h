#pragma once
// A vertical or horizontal scroll bar (vertical when it is one column
// wide): arrows at the ends, the page area and the thumb "■" at the value's
// place. Clicking an arrow steps by arStep, the page area by pgStep (both
// repeat while the button is held), dragging the thumb sets the value.
// Each change broadcasts cmScrollBarChanged (infoPtr: the bar) to the
// owner. Colours: entries 4 (page) and 5 (arrows, thumb) of the window or
// dialog.

#include "platform/views/view.h"

class ScrollBar : public View {
 public:
  explicit ScrollBar(const Rect& bounds);

  void SetParams(int value, int min, int max, int pgStep, int arStep);
  void SetValue(int value);
  void SetRange(int min, int max);
  int Value() const { return value_; }
  int Min() const { return min_; }
  int Max() const { return max_; }
  int PageStep() const { return pgStep_; }
  bool Vertical() const { return size_.x == 1; }

  // Scrolling keys of the view the bar serves (arrows, PgUp/PgDn,
  // Home/End, Ctrl-PgUp/PgDn): true when the key moved the bar.
  bool HandleScrollKey(std::uint16_t code);

  void Draw(DrawContext& dc) override;
  void HandleEvent(Event& ev) override;
  Palette GetPalette() const override;

 private:
  int Length() const { return Vertical() ? size_.y : size_.x; }
  int ThumbPos() const;
  void Changed();

  int value_ = 0;
  int min_ = 0;
  int max_ = 0;
  int pgStep_ = 1;
  int arStep_ = 1;
};
