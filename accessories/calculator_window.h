#pragma once
// The desk calculator on the screen: a one-line display over twenty
// buttons and a square-root button, worked by the keyboard or the mouse.
// A modeless dialog; any number may be open, each with its own sum.

#include "accessories/desk_calc.h"
#include "platform/views/dialog.h"

// The display: the calculator's number right-aligned one column from the
// right edge, its sign just left of it. It takes the keys typed while the
// calculator is focused and the presses of its buttons (the cmCalcButton
// broadcast: the first character of the button's label is the key).
class TDeskCalcDisplay : public View {
 public:
  explicit TDeskCalcDisplay(const Rect& bounds);

  const DeskCalc& Calc() const { return calc_; }
  void Draw(DrawContext& dc) override;
  void HandleEvent(Event& ev) override;
  Palette GetPalette() const override;

 private:
  DeskCalc calc_;
};

class TDeskCalc : public Dialog {
 public:
  TDeskCalc();
  TDeskCalcDisplay* Display() const { return display_; }
  void HandleEvent(Event& ev) override;

 private:
  TDeskCalcDisplay* display_ = nullptr;
};

// Opens a calculator on the desktop (help context 9); nullptr without one.
TDeskCalc* OpenCalculator();
