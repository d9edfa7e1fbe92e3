#include "accessories/calculator_window.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/key_codes.h"
#include "platform/views/button.h"
#include "platform/views/draw_context.h"
#include "ui/conversions.h"

namespace {

// The display's one row as text.
std::string Row(TDeskCalcDisplay& display) {
  CellGrid grid(display.Size().x, 1);
  DrawContext dc(grid, Point{0, 0}, Rect(0, 0, grid.width, 1));
  display.Draw(dc);
  std::string text;
  // Narrowing to char is enough for the ASCII digits, sign and spaces compared here.
  for (const ScreenCell& cell : grid.cells) text += static_cast<char>(cell.ch);
  return text;
}

}  // namespace

TEST(CalculatorWindow, TypedKeysAndButtonsReachTheDisplay) {
  TDeskCalc calc;
  TDeskCalcDisplay& display = *calc.Display();
  for (char32_t key : U"200+10") {
    // The loop also visits the literal's terminating zero, which is not a key.
    if (key == 0) break;
    Event ev = Event::Char(key);
    calc.HandleEvent(ev);
    EXPECT_EQ(ev.what, evNothing);
  }
  // The per cent button, as a click broadcasts it.
  Button percent(Rect(0, 0, 5, 2), "%", cmCalcButton, bfBroadcast);
  Event press = Event::Broadcast(cmCalcButton, &percent);
  calc.HandleEvent(press);
  EXPECT_EQ(display.Calc().Display(), "220");
  // Backspace and the sign.
  Button back(Rect(0, 0, 5, 2), "←", cmCalcButton, bfBroadcast);
  Button sign(Rect(0, 0, 5, 2), "±", cmCalcButton, bfBroadcast);
  for (Button* b : {&back, &sign}) {
    Event ev = Event::Broadcast(cmCalcButton, b);
    calc.HandleEvent(ev);
  }
  Event two = Event::Char(U'2');
  calc.HandleEvent(two);
  EXPECT_EQ(display.Calc().Display(), "-2");
  // Right-aligned one column from the right edge, the sign just left of it.
  EXPECT_EQ(Row(display), "               -2 ");
  Button root(Rect(0, 0, 7, 2), "~S~qrt", cmCalcButton, bfBroadcast);
  // Starting again from 0 keeps the -2 out of the root.
  Event clear = Event::Char(U'c');
  calc.HandleEvent(clear);
  Event nine = Event::Char(U'9');
  calc.HandleEvent(nine);
  Event sqrt = Event::Broadcast(cmCalcButton, &root);
  calc.HandleEvent(sqrt);
  Event enter = Event::Key(kbEnter);
  calc.HandleEvent(enter);
  EXPECT_EQ(Row(display), "                3 ");
}

// The display shows the language's decimal mark, and a typed comma enters
// the decimals as the point does: 1,5 × 3 shows 4,5 with a decimal comma.
TEST(CalculatorWindow, TheDisplayShowsTheLanguagesMark) {
  for (const char mark : {'.', ','}) {
    SetDecimalMark(mark);
    TDeskCalc calc;
    for (char32_t key : {U'1', U',', U'5', U'*', U'3', U'='}) {
      Event ev = Event::Char(key);
      calc.HandleEvent(ev);
    }
    EXPECT_EQ(calc.Display()->Calc().Display(), "4.5") << mark;
    EXPECT_EQ(Row(*calc.Display()), mark == ',' ? "              4,5 " : "              4.5 ") << mark;
  }
  SetDecimalMark('.');
}
