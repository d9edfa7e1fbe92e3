#pragma once
// Fixed text, wrapped at word boundaries to the view's width. "\n" breaks
// a line; a line that begins with character 3 ("\x03") is centred.
// Colour: dialog entry 6.

#include <string>
#include <vector>

#include "platform/views/view.h"

class StaticText : public View {
 public:
  StaticText(const Rect& bounds, std::string text);

  virtual std::string GetText() const { return text_; }
  void SetText(std::string text);

  // The lines `text` shows in `width` columns (centring marks removed;
  // `centred` tells which lines are centred).
  static std::vector<std::u32string> Wrap(const std::string& text, int width, std::vector<bool>* centred);

  void Draw(DrawContext& dc) override;
  Palette GetPalette() const override;

 private:
  std::string text_;
};
