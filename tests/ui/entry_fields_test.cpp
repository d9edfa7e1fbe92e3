// The entry fields on the screen: keys reach the mask rule, focus moves as
// the fields say, a bad value is reported and keeps the focus, values
// transfer through records and bound variables.
#include <gtest/gtest.h>

#include "screen_fixture.h"
#include "support/beep_counter.h"
#include "ui/digit_line.h"
#include "ui/enter_radio_buttons.h"

namespace {

// A data dialog run modally over a script. Tab order: count (no range),
// real, digits, radio buttons, ranged (1 to 10).
struct Form {
  explicit Form(Screen& s) : screen(s) {
    dialog = std::make_unique<TDataDialog>(Rect(10, 3, 60, 15), "Form");
    count = dialog->Insert(std::make_unique<TIntField>(Rect(10, 2, 20, 3), "######", 0, 0));
    real = dialog->Insert(std::make_unique<TRealField>(Rect(10, 4, 18, 5), "##.##", 0, 0));
    digits = dialog->Insert(std::make_unique<TDigitLine>(Rect(10, 6, 20, 7), 5));
    radios = dialog->Insert(
        std::make_unique<TEnterRadioButtons>(Rect(25, 2, 40, 4), std::vector<std::string>{"~A~", "~B~"}));
    ranged = dialog->Insert(std::make_unique<TIntField>(Rect(25, 6, 35, 7), "######", 1, 10));
    count->Select();  // without asking the empty ranged field to let go
  }
  // Runs the dialog until the script ends; a closing Esc cancels it.
  void Run() {
    screen.term.PushKey(kbEsc);
    screen.desktop().ExecView(dialog.get());
  }
  Screen& screen;
  std::unique_ptr<TDataDialog> dialog;
  TIntField* count;
  TRealField* real;
  TDigitLine* digits;
  TEnterRadioButtons* radios;
  TIntField* ranged;
};

}  // namespace

TEST(EntryFields, KeysGoThroughTheMask) {
  struct Case {
    const char* what;
    const char* typed;
    const char* count;
    const char* real;
    int beeps;  // one for each key refused
  };
  static const Case cases[] = {
      {"six places keep six digits", "1234567", "123456", "", 1},
      {"letters are refused", "1a2", "12", "", 1},
      {"an integer refuses a comma", "1,5", "15", "", 1},
      {"the real field's point and decimals", "\t1.234", "", "1.23", 1},
      {"a second point moves on", "\t1..2", "", "1.2", 0},
      {"a decimal comma is the point", "\t1,5", "", "1.5", 0},
      {"Backspace stops at the point", "\t1.5\b\b", "", "1.", 1},
  };
  for (const auto& c : cases) {
    Screen s;
    BeepCounter beeps;
    Form f(s);
    for (char ch : std::string(c.typed)) {
      if (ch == '\t' || ch == '\b')
        s.term.PushKey(ch == '\t' ? kbTab : kbBack);
      else
        s.term.PushText(std::string(1, ch));
    }
    s.term.PushCall([&] {
      if (*c.count) {
        EXPECT_EQ(f.count->Text(), c.count) << c.what;
      }
      if (*c.real) {
        EXPECT_EQ(f.real->Text(), c.real) << c.what;
      }
      EXPECT_EQ(beeps.count, c.beeps) << c.what;
    });
    f.Run();
  }
}

// Pasted text goes into a field as if its first line were typed: the mask
// and the digits-only rule refuse what they refuse when typed.
TEST(EntryFields, APasteIsTypedThroughTheFieldsRules) {
  struct Case {
    const char* what;
    int tabs;  // to the field
    const char* pasted;
    const char* text;
    int beeps;
  };
  static const Case cases[] = {
      {"an integer field", 0, "12a3\n456", "123", 1},
      {"the real field", 1, "2,75", "2.75", 0},
      {"digits only", 2, "9-8x7", "9-87", 1},
  };
  for (const auto& c : cases) {
    Screen s;
    BeepCounter beeps;
    Form f(s);
    for (int i = 0; i < c.tabs; ++i) s.term.PushKey(kbTab);
    s.term.PushEvent(Event::Paste(c.pasted));
    s.term.PushCall([&] {
      InputLine* field = c.tabs == 0 ? static_cast<InputLine*>(f.count)
                         : c.tabs == 1 ? static_cast<InputLine*>(f.real)
                                       : static_cast<InputLine*>(f.digits);
      EXPECT_EQ(field->Text(), c.text) << c.what;
      EXPECT_EQ(beeps.count, c.beeps) << c.what;
    });
    f.Run();
  }
}

TEST(EntryFields, EnterDownAndUpMoveTheFocus) {
  Screen s;
  Form f(s);
  s.term.PushText("5");
  s.term.PushKey(kbEnter);
  s.term.PushCall([&] { EXPECT_TRUE(f.real->GetState(sfFocused)); });
  s.term.PushKey(kbDown);
  s.term.PushCall([&] { EXPECT_TRUE(f.digits->GetState(sfFocused)); });
  s.term.PushKey(kbShiftTab);
  s.term.PushKey(kbUp);  // from the real field
  s.term.PushCall([&] { EXPECT_TRUE(f.count->GetState(sfFocused)); });
  for (int i = 0; i < 3; ++i) s.term.PushKey(kbTab);
  s.term.PushKey(kbEnter);  // radio buttons: Enter moves on too
  s.term.PushCall([&] { EXPECT_TRUE(f.ranged->GetState(sfFocused)); });
  f.Run();
}

// Leaving a field whose value is out of range shows its range and keeps
// the focus there with the text selected.
TEST(EntryFields, OutOfRangeKeepsTheFocus) {
  Screen s;
  Form f(s);
  s.term.PushKey(kbShiftTab);  // round to the ranged field
  s.term.PushText("11");
  s.term.PushKey(kbTab);
  s.term.PushCall([&] { EXPECT_NE(s.term.Text().find("Range: 1 to 10"), std::string::npos); });
  s.term.PushKey(kbEnter);  // OK
  s.term.PushCall([&] {
    EXPECT_TRUE(f.ranged->GetState(sfFocused));
    EXPECT_TRUE(f.ranged->HasSelection());
    EXPECT_EQ(FieldErrorText(), "\x03Range: 1 to 10");
  });
  s.term.PushText("7");  // replaces the selected text
  s.term.PushKey(kbTab);
  s.term.PushCall([&] {
    EXPECT_EQ(f.ranged->Text(), "7");
    EXPECT_TRUE(f.count->GetState(sfFocused));
  });
  f.Run();
}

TEST(EntryFields, CancelIsNeverRefused) {
  Screen s;
  Form f(s);
  s.term.PushKey(kbShiftTab);
  s.term.PushText("99");
  s.term.PushKey(kbEsc);
  EXPECT_EQ(s.desktop().ExecView(f.dialog.get()), cmCancel);
}

TEST(EntryFields, ValuesTransfer) {
  Screen s;
  Form f(s);
  // An empty field reads 0 and shows it.
  f.ranged->SetText("");
  EXPECT_EQ(f.ranged->Value(), 0);
  EXPECT_EQ(f.ranged->Text(), "0");
  // Outside limits that are both non-zero, SetData shows 0.
  std::int32_t big = 50;
  f.ranged->SetData(&big);
  EXPECT_EQ(f.ranged->Text(), "0");
  std::int32_t seven = 7;
  f.ranged->SetData(&seven);
  EXPECT_EQ(f.ranged->Text(), "7");
  // Without a range anything the mask allows is kept, and a text that does
  // not convert reads as 0.
  f.count->SetText("1-2");
  EXPECT_FALSE(f.count->IsInvalid());
  EXPECT_EQ(f.count->Value(), 0);
  EXPECT_NE(f.count->ConvError(), 0);
  // Records of the small integer types take the low bits.
  TInt16Field i16(Rect(0, 0, 8, 1), "######", 0, 0);
  TByteField byte(Rect(0, 0, 8, 1), "####", 0, 0);
  i16.SetText("70000");
  byte.SetText("300");
  std::int16_t v16 = 0;
  std::uint8_t v8 = 0;
  i16.GetData(&v16);
  byte.GetData(&v8);
  EXPECT_EQ(v16, static_cast<std::int16_t>(70000 - 65536));
  EXPECT_EQ(v8, 300 - 256);
  EXPECT_EQ(i16.DataSize(), 2u);
  EXPECT_EQ(byte.DataSize(), 1u);
  // Bound variables.
  long double rate = 0.05L;
  f.real->Bind(&rate);
  f.real->LoadBound();
  EXPECT_EQ(f.real->Text(), "0.05");
  f.real->SetText("9.5");
  f.real->StoreBound();
  EXPECT_EQ(rate, 9.5L);
}

TEST(EntryFields, ClickPlacesTheCursorOnAnInputPosition) {
  Screen s;
  auto dialog = std::make_unique<TDataDialog>(Rect(10, 3, 60, 15), "Form");
  auto* date = dialog->Insert(std::make_unique<TMaskField>(Rect(10, 2, 20, 3), "99/99"));
  date->SetText("123");
  // The dialog's (0, 0) is screen (10, 4), the field's (20, 6); its text
  // starts one column in, and "12/3 " shows data position 2 in column 3,
  // after the literal "/".
  s.term.PushClick({20 + 1 + 3, 6});
  s.term.PushText("9");
  s.term.PushKey(kbEsc);
  s.desktop().ExecView(dialog.get());
  EXPECT_EQ(date->Text(), "1293");
}

TEST(DigitLine, RefusesNonDigitsAndRightJustifiesOnLeaving) {
  Screen s;
  BeepCounter beeps;
  Form f(s);
  s.term.PushText("5");
  s.term.PushKey(kbTab);
  s.term.PushKey(kbTab);
  s.term.PushText("1a-2.");
  s.term.PushKey(kbEnter);
  s.term.PushCall([&] {
    EXPECT_EQ(f.digits->Text(), "  1-2");
    EXPECT_EQ(beeps.count, 2);  // "a" and "."
    EXPECT_TRUE(f.radios->GetState(sfFocused));
  });
  f.Run();
}
