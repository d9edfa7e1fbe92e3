#include "accessories/calculator_window.h"

#include <algorithm>

#include "platform/terminal/key_codes.h"
#include "platform/utf8.h"
#include "platform/views/application.h"
#include "platform/views/button.h"
#include "platform/views/desktop.h"
#include "ui/conversions.h"
#include "ui/help_contexts.h"
#include "ui/language_strings.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kCalculatorKey = 547;  // "Calculator"

// The input line's colours of the dialog palette.
constexpr std::uint8_t kDisplayPalette[] = {19};

// The buttons' labels, four to a row; the second is backspace.
constexpr const char* kLabels[] = {"C", "←", "%", "±", "7", "8", "9", "/", "4", "5",
                                   "6", "*", "1", "2", "3", "-", "0", ".", "=", "+"};

// The key a button stands for: the first character of its label.
char32_t KeyOf(const std::string& label) {
  // The arrow is only a picture; DeskCalc knows backspace as 8.
  if (label == "←") return 8;
  const std::u32string text = Utf8Decode(label);
  return text.empty() ? 0 : text[0];
}

}  // namespace

TDeskCalcDisplay::TDeskCalcDisplay(const Rect& bounds) : View(bounds) {
  // The display is no stop for the focus: TDeskCalc hands it the keys directly.
  options &= static_cast<std::uint16_t>(~ofSelectable);
  eventMask = evKeyDown | evBroadcast;
}

Palette TDeskCalcDisplay::GetPalette() const { return kDisplayPalette; }

void TDeskCalcDisplay::Draw(DrawContext& dc) {
  const std::uint8_t colour = GetColor(1);
  const int width = Size().x;
  dc.Fill(0, 0, width, Size().y, U' ', colour);
  // The register keeps a point; the display shows the language's mark.
  std::string number = calc_.Number();
  std::replace(number.begin(), number.end(), '.', DecimalMark());
  const int at = width - 1 - static_cast<int>(Utf8Decode(number).size());
  dc.Text(at, 0, number, colour);
  if (calc_.Sign() == '-') dc.Put(at - 1, 0, U'-', colour);
}

void TDeskCalcDisplay::HandleEvent(Event& ev) {
  View::HandleEvent(ev);
  char32_t key = 0;
  if (ev.what == evKeyDown) {
    switch (ev.key.code) {
      case kbEnter: key = 13; break;
      case kbBack: key = 8; break;
      case 0: key = ev.key.ch == U',' ? U'.' : ev.key.ch; break;  // either mark types the point
      default: return;
    }
  } else if (ev.what == evBroadcast && ev.message.command == cmCalcButton && ev.message.infoPtr) {
    key = KeyOf(static_cast<const Button*>(ev.message.infoPtr)->title);
  } else {
    return;
  }
  calc_.Key(key);
  ClearEvent(ev);
  DrawView();
}

TDeskCalc::TDeskCalc() : Dialog(Rect(5, 3, 29, 20), GetStr(kCalculatorKey)) {
  options |= ofFirstClick;
  for (int i = 0; i < 20; ++i) {
    const int x = (i % 4) * 5 + 2, y = (i / 4) * 2 + 4;
    auto* button = Insert(std::make_unique<Button>(Rect(x, y, x + 5, y + 2), kLabels[i], cmCalcButton, bfBroadcast));
    button->options &= static_cast<std::uint16_t>(~ofSelectable);
  }
  auto* root = Insert(std::make_unique<Button>(Rect(2, 14, 9, 16), "~S~qrt", cmCalcButton, bfBroadcast));
  root->options &= static_cast<std::uint16_t>(~ofSelectable);
  display_ = Insert(std::make_unique<TDeskCalcDisplay>(Rect(3, 2, 21, 3)));
}

void TDeskCalc::HandleEvent(Event& ev) {
  // Esc closes the calculator; Enter is its "=" rather than a default button.
  if (ev.what == evKeyDown && ev.key.code == kbEsc) {
    ClearEvent(ev);
    Close();
    return;
  }
  if (ev.what == evKeyDown && display_) {
    display_->HandleEvent(ev);
    if (ev.what == evNothing) return;
  }
  Dialog::HandleEvent(ev);
}

TDeskCalc* OpenCalculator() {
  Application* app = Application::Current();
  Desktop* desktop = app ? app->GetDesktop() : nullptr;
  if (!desktop) return nullptr;
  auto calc = std::make_unique<TDeskCalc>();
  calc->helpCtx = hcCalculator;
  return desktop->Insert(std::move(calc));
}
