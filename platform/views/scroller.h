#pragma once
// A view onto content larger than itself, scrolled by an optional
// horizontal and vertical scroll bar and by the keys those bars know
// (arrows, PgUp/PgDn, Home/End, Ctrl-PgUp/PgDn) while it has the focus.
// `delta` is the content position shown at the top-left, `limit` the
// content size. Colours: entries 6 (text) and 7 (selected text) of its
// window.

#include "platform/views/view.h"

class ScrollBar;

class Scroller : public View {
 public:
  Scroller(const Rect& bounds, ScrollBar* hScrollBar, ScrollBar* vScrollBar);

  void ScrollTo(int x, int y);
  void SetLimit(int x, int y);
  Point Delta() const { return delta_; }
  Point Limit() const { return limit_; }

  void HandleEvent(Event& ev) override;
  void ChangeBounds(const Rect& bounds) override;
  Palette GetPalette() const override;

 protected:
  // Called after delta changed.
  virtual void ScrollDraw() { DrawView(); }

  ScrollBar* hScrollBar_;
  ScrollBar* vScrollBar_;
  Point delta_;
  Point limit_;

 private:
  void UpdateBars();
};
