#pragma once
// The caption of a control: a click on it, or its hot key (Alt+letter, or
// the letter alone when the focused view does not take letters), moves the
// focus to the linked control; it is highlighted while that control has the
// focus. Colours: dialog entries 7-9.

#include <string>

#include "platform/views/view.h"

class Label : public View {
 public:
  Label(const Rect& bounds, std::string text, View* link);

  void Draw(DrawContext& dc) override;
  void HandleEvent(Event& ev) override;
  Palette GetPalette() const override;

  std::string text;
  View* link;

 private:
  void FocusLink(Event& ev);
};
