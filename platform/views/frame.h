#pragma once
// A window's border: double lines while the window is active, single lines
// otherwise; the title centred on the top line, the window number, the
// close icon "[■]" at the left and the zoom icon "[↑]" ("[↕]" when zoomed)
// at the right, and the resize corner. Dragging the top line moves the
// window, dragging the corner resizes it; a double click on the top line
// zooms it. Colours: entries 1 (passive), 2 (active) and 3 (icons) of the
// window's palette.

#include "platform/views/view.h"

class Window;

class Frame : public View {
 public:
  explicit Frame(const Rect& bounds);
  void Draw(DrawContext& dc) override;
  void HandleEvent(Event& ev) override;

 private:
  Window* GetWindow() const;
  // Tracks the mouse over an icon at columns [x, x + 3) of the top line;
  // true when it was released there.
  bool TrackIcon(Event& ev, int x);
};
