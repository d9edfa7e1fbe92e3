#pragma once
// A pull-down box of menu items in a single-line frame: names at the left,
// key texts at the right, "►" after a submenu, separators as lines. The
// menu bar opens and closes boxes while a menu is in use.

#include <vector>

#include "platform/views/menu.h"
#include "platform/views/view.h"

class MenuBox : public View {
 public:
  // `items` must outlive the box.
  MenuBox(const Rect& bounds, const std::vector<MenuItem>& items);

  // Bounds of a box for `items` with its top-left corner at `at`, moved
  // to fit in `area`.
  static Rect BoundsFor(const std::vector<MenuItem>& items, Point at, const Rect& area);

  const std::vector<MenuItem>& Items() const { return *items_; }
  int current = -1;
  // Index of the item on row y (view coordinates), or -1.
  int ItemAtRow(int y) const;
  // The next item from `from` that can be chosen, stepping by `step`
  // (+1, -1) and wrapping; -1 when there is none.
  int NextSelectable(int from, int step) const;

  void Draw(DrawContext& dc) override;
  Palette GetPalette() const override;

 private:
  const std::vector<MenuItem>* items_;
};
