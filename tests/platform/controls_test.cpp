// Dialogs and their controls: modal results, data transfer, validation,
// message boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "platform/views/button.h"
#include "platform/views/cluster.h"
#include "platform/views/dialog.h"
#include "platform/views/framework_text.h"
#include "platform/views/input_history.h"
#include "platform/views/input_line.h"
#include "platform/views/label.h"
#include "platform/views/message_box.h"
#include "platform/views/static_text.h"
#include "test_app.h"

namespace {

using Script = std::function<void(MemoryTerminal&)>;

#pragma pack(push, 1)
// The controls' data lie one after another in the order of insertion, with labels and buttons
// adding nothing. Packing keeps the compiler from putting padding between the members, which would
// shift every later field against what the controls read and write.
struct FormRecord {
  char name[InputLine::RecordSize(10)];
  std::uint16_t colour;
  std::uint16_t options;
};
#pragma pack(pop)

// A 40 x 14 dialog at (20, 5) of the desktop (screen row 6):
//   name input line (tab order 1), colour radio buttons (2), option check
//   boxes (3), OK (default, 4) at screen (30..39, 17), Cancel (5) at
//   screen (42..51, 17).
struct Form {
  // The dialog is built but not inserted: ExecView puts it on the desktop for the time it runs and
  // takes it out again. The order of the Insert calls sets both the tab order and the layout of
  // FormRecord.
  explicit Form(Desktop* desktop) {
    dialog = std::make_unique<Dialog>(Rect(20, 5, 60, 19), "Form");
    name = dialog->Insert(std::make_unique<InputLine>(Rect(10, 2, 30, 3), 10));
    // The label is given the line it belongs to, so the line has to be made first.
    dialog->Insert(std::make_unique<Label>(Rect(2, 2, 9, 3), "~N~ame", name));
    colour = dialog->Insert(std::make_unique<RadioButtons>(Rect(3, 4, 20, 7), std::vector<std::string>{"~R~ed", "~G~reen", "~B~lue"}));
    checks = dialog->Insert(std::make_unique<CheckBoxes>(Rect(21, 4, 38, 6), std::vector<std::string>{"~L~ines", "~S~hadow"}));
    ok = dialog->Insert(std::make_unique<Button>(Rect(10, 11, 20, 13), "O~K~", cmOK, bfDefault));
    cancel = dialog->Insert(std::make_unique<Button>(Rect(22, 11, 32, 13), "~C~ancel", cmCancel));
    // Puts the focus on the input line whatever was inserted last; the scripts count their Tabs
    // from there.
    dialog->SelectFirst();
    (void)desktop;
  }
  // Owns the controls; the pointers below are good as long as it lives.
  std::unique_ptr<Dialog> dialog;
  InputLine* name;
  RadioButtons* colour;
  CheckBoxes* checks;
  Button* ok;
  Button* cancel;
};

// Also used for the message boxes further down, whose result is a command too.
struct ModalCase {
  const char* what;
  Script script;
  std::uint16_t expected;
};

TEST(ModalDialog, ReturnsTheCommandThatEndedIt) {
  // The focus starts on the name line. Four Tabs pass colour, options and OK to reach Cancel,
  // while one Shift-Tab wraps straight back to it. When the script runs dry the dialog ends with
  // cmCancel instead of waiting for ever.
  const ModalCase cases[] = {
      {"Enter presses the default button", [](MemoryTerminal& t) { t.PushKey(kbEnter); }, cmOK},
      {"Esc cancels", [](MemoryTerminal& t) { t.PushKey(kbEsc); }, cmCancel},
      {"Tab to Cancel and Space",
       [](MemoryTerminal& t) { for (int i = 0; i < 4; ++i) t.PushKey(kbTab); t.PushText(" "); }, cmCancel},
      {"Enter on a focused Cancel", [](MemoryTerminal& t) { t.PushKey(kbShiftTab); t.PushKey(kbEnter); }, cmCancel},
      {"Alt hot key", [](MemoryTerminal& t) { t.PushKey(AltKey('c')); }, cmCancel},
      {"plain hot key outside the input line",
       [](MemoryTerminal& t) { t.PushKey(kbTab); t.PushText("k"); }, cmOK},
      {"a letter in the input line is text, not a hot key",
       [](MemoryTerminal& t) { t.PushText("c"); t.PushKey(kbEnter); }, cmOK},
      {"click on OK", [](MemoryTerminal& t) { t.PushClick({33, 17}); }, cmOK},
      {"click released outside does nothing",
       [](MemoryTerminal& t) { t.PushDrag({33, 17}, {33, 20}); t.PushKey(kbEsc); }, cmCancel},
      {"close icon", [](MemoryTerminal& t) { t.PushClick({23, 6}); }, cmCancel},
      {"input ends", [](MemoryTerminal&) {}, cmCancel},
  };
  for (const ModalCase& c : cases) {
    MemoryTerminal term;
    TestApp app(term);
    // Built after the application and so destroyed before it; each row gets a form with untouched
    // values and focus.
    Form form(app.GetDesktop());
    c.script(term);
    // ExecView is given a plain pointer: the form keeps the dialog, and its controls can still be
    // read after the loop has ended.
    EXPECT_EQ(app.GetDesktop()->ExecView(form.dialog.get()), c.expected) << c.what;
    EXPECT_EQ(form.dialog->Owner(), nullptr) << c.what;  // taken out again
  }
}

TEST(ModalDialog, ControlsTransferTheirData) {
  MemoryTerminal term;
  TestApp app(term);
  Form form(app.GetDesktop());
  FormRecord in{};
  std::strcpy(in.name, "Ann");
  // The radio value is an index, 2 for Blue; the check boxes are bits, 0x1 for Lines and 0x2 for
  // Shadow.
  in.colour = 2;
  in.options = 0x1;
  // SetData and GetData get a bare pointer with no size, so a mismatch would read or write past
  // the record. The ASSERT stops before that.
  ASSERT_EQ(form.dialog->DataSize(), sizeof(FormRecord));
  form.dialog->SetData(&in);
  term.PushText("Zoë");          // replaces the selected "Ann"
  // Left steps over ë, so Backspace removes the o. Both work on characters: ë takes two bytes in
  // UTF-8, and a step by bytes would split it.
  term.PushKey(kbLeft);
  term.PushKey(kbBack);          // "Zë"
  term.PushKey(kbTab);
  // From Blue, index 2, up to index 1.
  term.PushKey(kbUp);            // Green
  term.PushKey(kbTab);
  term.PushKey(kbDown);
  // The options go from 0x1 to 0x3 here and to 0x2 when Alt-L clears Lines. The hot key reaches
  // its box although the cursor is on the other one.
  term.PushText(" ");            // toggles Shadow
  term.PushKey(AltKey('l'));     // toggles Lines off
  term.PushKey(kbEnter);
  // Stops here if the dialog was not accepted, since the data below would then prove nothing.
  ASSERT_EQ(app.GetDesktop()->ExecView(form.dialog.get()), cmOK);
  FormRecord out{};
  form.dialog->GetData(&out);
  EXPECT_STREQ(out.name, "Zë");
  EXPECT_EQ(+out.colour, 1);  // unary + copies the packed member
  EXPECT_EQ(+out.options, 0x2);
}

TEST(ModalDialog, ClusterAndLabelRespondToTheMouse) {
  MemoryTerminal term;
  TestApp app(term);
  Form form(app.GetDesktop());
  // The dialog's (0, 0) is screen (20, 6): radio "Blue" is on row 12.
  term.PushClick({25, 12});
  // The check boxes start on row 4 of the dialog, so Shadow is on row 5, screen 6 + 5 = 11.
  term.PushClick({45, 11});  // check box "Shadow"
  term.PushClick({23, 8});   // the label focuses the input line
  // The focus is checked while the dialog still runs; the last click before it was on the label,
  // not on the line.
  term.PushCall([&] { EXPECT_TRUE(form.name->GetState(sfFocused)); });
  term.PushKey(kbEnter);
  app.GetDesktop()->ExecView(form.dialog.get());
  // The two equal numbers mean different things: index 2 is Blue, while for the check boxes 2 is
  // the bit of Shadow, with Lines off.
  EXPECT_EQ(form.colour->value, 2u);
  EXPECT_EQ(form.checks->value, 2u);
}

TEST(InputLine, EditsWithSelectionScrollingAndLimit) {
  struct Case {
    const char* what;
    Script script;
    const char* text;
  };
  // The line holds at most 10 characters. For Del and Backspace, "abcd" loses its a at Home and
  // its d at End, which leaves "bc". The double click at {32, 8} is inside the line, which starts
  // at screen column 30 on row 8.
  const Case cases[] = {
      {"limit keeps the first characters", [](MemoryTerminal& t) { t.PushText("abcdefghijkl"); }, "abcdefghij"},
      {"Home and insert", [](MemoryTerminal& t) { t.PushText("bc"); t.PushKey(kbHome); t.PushText("a"); }, "abc"},
      {"overwrite after Ins",
       [](MemoryTerminal& t) { t.PushText("abc"); t.PushKey(kbHome); t.PushKey(kbIns); t.PushText("X"); }, "Xbc"},
      {"Shift-Left selects, typing replaces",
       [](MemoryTerminal& t) {
         t.PushText("abcd");
         t.PushKey(kbShift | kbLeft);
         t.PushKey(kbShift | kbLeft);
         t.PushText("Z");
       },
       "abZ"},
      {"Del and Backspace", [](MemoryTerminal& t) { t.PushText("abcd"); t.PushKey(kbHome); t.PushKey(kbDel); t.PushKey(kbEnd); t.PushKey(kbBack); }, "bc"},
      {"Ctrl-Y clears", [](MemoryTerminal& t) { t.PushText("abc"); t.PushKey(kbCtrlY); t.PushText("d"); }, "d"},
      {"double click selects all", [](MemoryTerminal& t) { t.PushText("abc"); t.PushMouseDown({32, 8}, true); t.PushMouseUp({32, 8}); t.PushText("x"); }, "x"},
  };
  for (const Case& c : cases) {
    MemoryTerminal term;
    TestApp app(term);
    Form form(app.GetDesktop());
    c.script(term);
    // The focus is still on the input line; Enter goes on to the default button and ends the
    // dialog.
    term.PushKey(kbEnter);
    app.GetDesktop()->ExecView(form.dialog.get());
    EXPECT_EQ(form.name->Text(), c.text) << c.what;
  }
}

TEST(InputLine, ScrollsToKeepTheCursorVisible) {
  MemoryTerminal term;
  TestApp app(term);
  auto d = std::make_unique<Dialog>(Rect(0, 0, 30, 8), "Scroll");
  // The line is 8 columns wide, and the first and last are margins that hold the scroll arrows.
  auto* line = d->Insert(std::make_unique<InputLine>(Rect(2, 2, 10, 3), 40));  // 6 columns of text
  std::string shown;
  Point cursor;
  term.PushText("abcdefghij");
  // Ten characters do not fit six columns, and the cursor behind the j needs one of them, so five
  // letters show: f to j on columns 3 to 7, the cursor on 8. The left arrow stands for the hidden
  // "abcde".
  term.PushCall([&] {
    shown = term.TextAt(2, 3, 8);
    cursor = term.Cursor();
  });
  term.PushKey(kbHome);
  term.PushCall([&] { EXPECT_EQ(term.TextAt(2, 3, 8), " abcdef►"); });
  term.PushKey(kbEnter);
  // The dialog has no buttons; Esc is what ends it.
  term.PushKey(kbEsc);
  app.GetDesktop()->ExecView(d.get());
  EXPECT_EQ(shown, "◄fghij  ");
  EXPECT_EQ(cursor, (Point{8, 3}));
  EXPECT_EQ(line->Text(), "abcdefghij");
}

// A text that fills the line exactly (six digits in a two-by-two cell)
// stays whole, its first character in sight, while typed, when selected
// again and after the focus has left.
TEST(InputLine, TextAsWideAsTheLineShowsWhole) {
  MemoryTerminal term;
  TestApp app(term);
  auto d = std::make_unique<Dialog>(Rect(0, 0, 30, 8), "Full");
  // Only there to give Tab somewhere to go. The line under test is inserted last and so starts
  // with the focus.
  d->Insert(std::make_unique<InputLine>(Rect(2, 4, 10, 5), 6));
  auto* line = d->Insert(std::make_unique<InputLine>(Rect(2, 2, 10, 3), 6));  // 6 columns of text, focused
  std::string typed, left, back;
  Point cursor;
  term.PushText("123456");
  // A line that scrolled to give the cursor a column of its own would show "23456" here. With a
  // text of exactly six, the cursor goes into the margin instead: digits on columns 3 to 8, cursor
  // on 9.
  term.PushCall([&] {
    typed = term.TextAt(2, 3, 8);
    cursor = term.Cursor();
  });
  term.PushKey(kbTab);
  term.PushCall([&] { left = term.TextAt(2, 3, 8); });
  term.PushKey(kbShift | kbTab);
  // Coming back selects the text again, which must not scroll it either.
  term.PushCall([&] { back = term.TextAt(2, 3, 8); });
  term.PushKey(kbEsc);
  app.GetDesktop()->ExecView(d.get());
  EXPECT_EQ(typed, " 123456 ");
  EXPECT_EQ(cursor, (Point{9, 3}));  // in the right margin, after the 6
  EXPECT_EQ(left, " 123456 ");
  EXPECT_EQ(back, " 123456 ");
  EXPECT_EQ(line->Text(), "123456");
}

// An input line that must not be left empty.
class RequiredLine : public InputLine {
 public:
  using InputLine::InputLine;
  // cmCancel has to pass, or an empty line would hold the user in the dialog; any other command is
  // refused until something is typed.
  bool Valid(std::uint16_t command) override {
    ++asked;
    return command == cmCancel || !data.empty();
  }
  // Counts every question, whether the answer was yes or no.
  int asked = 0;
};

TEST(Validation, AFieldThatRefusesKeepsTheFocus) {
  MemoryTerminal term;
  TestApp app(term);
  auto d = std::make_unique<Dialog>(Rect(10, 3, 50, 13), "Valid");
  auto* required = d->Insert(std::make_unique<RequiredLine>(Rect(2, 2, 20, 3), 10));
  // With this option the line is asked before it gives up the focus, not just when the dialog
  // closes.
  required->options |= ofValidate;
  auto* other = d->Insert(std::make_unique<InputLine>(Rect(2, 4, 20, 5), 10));
  d->Insert(std::make_unique<Button>(Rect(2, 6, 12, 8), "O~K~", cmOK, bfDefault));
  d->SelectFirst();
  bool stayed = false, clickStayed = false, okRefused = false;
  term.PushKey(kbTab);
  term.PushCall([&] { stayed = required->GetState(sfFocused); });
  // The other line is on row 4 of the dialog: screen row 3 + 1 + 4 = 8, from column 12 on.
  term.PushClick({13, 8});  // a click on the other line
  term.PushCall([&] { clickStayed = required->GetState(sfFocused) && !other->GetState(sfFocused); });
  term.PushKey(kbEnter);  // OK: the dialog asks Valid(cmOK)
  // The dialog has an owner only while ExecView runs it, so a non-null owner means that OK was
  // refused.
  term.PushCall([&] { okRefused = d->Owner() != nullptr; });
  // The text goes into the required line, which still has the focus after the refused Tab, click
  // and Enter.
  term.PushText("x");
  term.PushKey(kbTab);
  term.PushCall([&] { EXPECT_TRUE(other->GetState(sfFocused)); });
  term.PushKey(kbEnter);
  EXPECT_EQ(app.GetDesktop()->ExecView(d.get()), cmOK);
  EXPECT_TRUE(stayed);
  EXPECT_TRUE(clickStayed);
  EXPECT_TRUE(okRefused);
  // The refused Tab, click and OK and the Tab that succeeds make four. It is a lower bound, since
  // a line may be asked more than once for one step.
  EXPECT_GE(required->asked, 4);
}

TEST(Validation, CancelIsAlwaysValid) {
  MemoryTerminal term;
  TestApp app(term);
  auto d = std::make_unique<Dialog>(Rect(10, 3, 50, 13), "Valid");
  auto* required = d->Insert(std::make_unique<RequiredLine>(Rect(2, 2, 20, 3), 10));
  required->options |= ofValidate;
  // The line is empty and would refuse cmOK; Esc gets through because the question is put with
  // cmCancel.
  term.PushKey(kbEsc);
  EXPECT_EQ(app.GetDesktop()->ExecView(d.get()), cmCancel);
}

TEST(MessageBox, ButtonsReturnTheirCommands) {
  // The focus starts on Yes, so one Tab reaches No and one Shift-Tab wraps to Cancel. In the click
  // row the buttons take 3 x 13 + 2 x 2 = 43 columns and start 3 columns into the box at column
  // 15: Yes from 18, No from 33.
  const ModalCase cases[] = {
      {"first button has the focus", [](MemoryTerminal& t) { t.PushKey(kbEnter); }, cmYes},
      {"Tab to No", [](MemoryTerminal& t) { t.PushKey(kbTab); t.PushKey(kbEnter); }, cmNo},
      {"Shift-Tab to Cancel", [](MemoryTerminal& t) { t.PushKey(kbShiftTab); t.PushText(" "); }, cmCancel},
      {"hot key", [](MemoryTerminal& t) { t.PushKey(AltKey('n')); }, cmNo},
      {"Esc", [](MemoryTerminal& t) { t.PushKey(kbEsc); }, cmCancel},
      // Buttons of 13 columns, 2 apart, centred in 50: No spans 33..45.
      {"click on No", [](MemoryTerminal& t) { t.PushClick({38, 15}); }, cmNo},
  };
  for (const ModalCase& c : cases) {
    MemoryTerminal term;
    // Not named again, yet needed: MessageBox takes no desktop and runs on the application that
    // exists.
    TestApp app(term);
    c.script(term);
    EXPECT_EQ(MessageBox("Save the changes?", mfConfirmation | mfYesNoCancel), c.expected) << c.what;
  }
}

TEST(MessageBox, LayoutTitleAndCentredText) {
  MemoryTerminal term;
  TestApp app(term);
  std::vector<std::string> rows;
  term.PushCall([&] {
    // The usual box is 50 x 9, centred on the 80 x 23 desktop: column 15, desktop row 7, screen
    // row 8.
    for (int y = 8; y <= 16; ++y) rows.push_back(term.TextAt(15, y, 50));
  });
  term.PushKey(kbEnter);
  // The \x03 centres its own line only, so "Try again." stays at the left. The literal is split
  // because a \x escape takes in every hex digit that follows, and the D of "Disk" is one.
  EXPECT_EQ(MessageBox("\x03" "Disk full\nTry again.", mfError | mfOKButton), cmOK);
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[0], "╔═[■]════════════════ Error ═════════════════════╗");
  EXPECT_EQ(rows[2], "║                    Disk full                   ║");
  EXPECT_EQ(rows[3], "║  Try again.                                    ║");
  EXPECT_EQ(rows[6], "║                 " "     OK     ▄" "                  ║");  // focused OK
  EXPECT_NE(rows[7].find("║                  ▀▀▀▀▀▀▀▀▀▀▀▀ "), std::string::npos) << rows[7];
  EXPECT_EQ(rows[8], "╚════════════════════════════════════════════════╝");
}

// Yes, No and Cancel in a 40-column box, as the editor's replace prompt
// has them: the buttons stay inside the frame.
TEST(MessageBox, ButtonsFitANarrowBox) {
  MemoryTerminal term;
  TestApp app(term);
  std::string buttons, shadow;
  term.PushCall([&] {
    buttons = term.TextAt(20, 8, 40);
    shadow = term.TextAt(20, 9, 40);
  });
  term.PushKey(kbEsc);
  // Three buttons of 13 columns with gaps of 2 need 43, but the frame leaves 38. The gaps go and
  // the first button loses a column: 12 + 13 + 13 = 38.
  EXPECT_EQ(MessageBoxRect(Rect(20, 3, 60, 10), "Replace this?", mfInformation | mfYesNoCancel),
            cmCancel);
  EXPECT_EQ(buttons, "║    Yes    ▄     No     ▄   Cancel   ▄║");
  // "║" is three bytes in UTF-8, so three bytes at each end are one character of the frame, which
  // a button's shadow must not overwrite.
  EXPECT_EQ(shadow.substr(0, 3), "║") << shadow;
  EXPECT_EQ(shadow.substr(shadow.size() - 3), "║") << shadow;
}

// A failed save names a long path: at 80 x 25 the usual 50 x 9 box grows
// around its centre until the whole message shows, the path broken where a
// line ends; nothing of "could not be saved" is lost.
TEST(MessageBox, ALongMessageGrowsTheBoxAndIsNeverCut) {
  MemoryTerminal term(80, 25);
  TestApp app(term);
  std::vector<std::string> rows;
  term.PushCall([&] {
    for (int y = 0; y < 25; ++y) rows.push_back(term.TextAt(0, y, 80));
  });
  term.PushKey(kbEnter);
  const std::string msg =
      "The chart could not be saved: /home/field-team/outbreaks/2026-norovirus-ward-7/charts/"
      "Cohort-study-two-by-two-table-1.png: No space left on device. Free some room on that disk and save again.";
  EXPECT_EQ(MessageBox(msg, mfError | mfOKButton), cmOK);
  ASSERT_EQ(rows.size(), 25u);
  const std::string shade = rows[6];
  // The string holds the three bytes of ░, and the search fails if every byte of the row is one of
  // them.
  EXPECT_EQ(shade.find_first_not_of("\xE2\x96\x91"), std::string::npos) << "the row above the box is desktop";
  // Ten rows, one more than usual: (23 - 10) / 2 = 6 on the desktop, screen row 7.
  const std::vector<std::string> box(rows.begin() + 7, rows.begin() + 17);
  const std::string side = "░░░░░░░░░░░░░░░";
  const std::vector<std::string> expected = {
      side + "╔═[■]════════════════ Error ═════════════════════╗" + side,
      side + "║                                                ║" + side,
      side + "║  The chart could not be saved:                 ║" + side,
      side + "║  /home/field-team/outbreaks/2026-norovirus-war ║" + side,
      side + "║  d-7/charts/Cohort-study-two-by-two-table-1.pn ║" + side,
      side + "║  g: No space left on device. Free some room on ║" + side,
      side + "║  that disk and save again.                     ║" + side,
      side + "║                      OK     ▄                  ║" + side,
      side + "║                  ▀▀▀▀▀▀▀▀▀▀▀▀                  ║" + side,
      side + "╚════════════════════════════════════════════════╝" + side,
  };
  // Lines hold up to 45 columns of text. The path does not fit behind "saved:" and starts a line
  // of its own, is cut after 45 characters wherever that falls, and its last piece "g:" is
  // followed by the next words on the same line.
  EXPECT_EQ(box, expected);
  EXPECT_EQ(rows[17], shade) << "the row below the box is desktop";
}

TEST(MessageBox, TextsComeThroughTheHook) {
  SetFrameworkTextHook([](FrameworkText t) { return t == FrameworkText::kOK ? std::string("~D~'accord") : std::string(); });
  MemoryTerminal term;
  TestApp app(term);
  // Alt-D exists only if the hook's text is used with its marks, because the hot key is taken from
  // "~D~'accord".
  term.PushKey(AltKey('d'));
  EXPECT_EQ(MessageBox("Bonjour", mfInformation | mfOKButton), cmOK);
  // The hook is shared by the whole program; left in place, it would change the button texts in
  // later tests.
  SetFrameworkTextHook({});
}

TEST(StaticText, WrapsAtWordsAndCentresMarkedLines) {
  std::vector<bool> centred;
  // "one two" has 7 characters and "three" would make 13, over the width of 8. Both lines cut from
  // the marked text count as centred; the mark ends at the newline.
  auto lines = StaticText::Wrap("\x03one two three\nfour", 8, &centred);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], U"one two");
  EXPECT_EQ(lines[1], U"three");
  EXPECT_EQ(lines[2], U"four");
  EXPECT_EQ(centred, (std::vector<bool>{true, true, false}));
}

}  // namespace

namespace {

TEST(InputHistory, KeepsTextsNewestFirstWithoutRepeats) {
  // The history outlives each test, so every test that uses it starts by clearing it.
  InputHistoryClear();
  InputHistoryAdd(7, "one");
  InputHistoryAdd(7, "two");
  InputHistoryAdd(7, "");
  // A text already there moves to the front instead of being stored twice; the empty one before it
  // was not stored at all.
  InputHistoryAdd(7, "one");
  EXPECT_EQ(InputHistoryTexts(7), (std::vector<std::string>{"one", "two"}));
  EXPECT_TRUE(InputHistoryTexts(8).empty());
  // Thirty texts go in and 20 are kept; the newest, "29", is at the front, so the oldest are the
  // ones dropped.
  for (int i = 0; i < 30; ++i) InputHistoryAdd(9, std::to_string(i));
  EXPECT_EQ(InputHistoryTexts(9).size(), 20u);
  EXPECT_EQ(InputHistoryTexts(9).front(), "29");
}

TEST(InputHistory, ListFillsTheLineAndButtonsRecordIt) {
  InputHistoryClear();
  // Added in reverse, because the newest comes first: the list starts as one, two.
  InputHistoryAdd(7, "two");
  InputHistoryAdd(7, "one");
  MemoryTerminal term;
  TestApp app(term);
  auto d = std::make_unique<Dialog>(Rect(10, 3, 50, 16), "Find");
  auto* line = d->Insert(std::make_unique<InputLine>(Rect(2, 2, 20, 3), 30));
  d->Insert(std::make_unique<InputHistory>(Rect(20, 2, 23, 3), line, 7));
  d->Insert(std::make_unique<Button>(Rect(2, 9, 12, 11), "O~K~", cmOK, bfDefault));
  line->Focus();
  std::string listRows;
  term.PushText("three");
  term.PushKey(kbDown);  // opens the list; "three" joins it first
  term.PushCall([&] { listRows = term.TextAt(12, 6, 10) + "|" + term.TextAt(12, 7, 10) + "|" + term.TextAt(12, 8, 10); });
  // The list opens on "three", so one Down reaches "one". The Enter after it closes the list and
  // leaves the dialog open for the next check.
  term.PushKey(kbDown);
  term.PushKey(kbEnter);  // chooses "one"
  term.PushCall([&] { EXPECT_EQ(line->Text(), "one"); });
  term.PushKey(kbEnter);  // OK
  EXPECT_EQ(app.GetDesktop()->ExecView(d.get()), cmOK);
  EXPECT_EQ(listRows, " three    | one      | two      ");
  // Pressing OK records the line again: "one" moves from second place to the front of three, one,
  // two.
  EXPECT_EQ(InputHistoryTexts(7), (std::vector<std::string>{"one", "three", "two"}));
}

TEST(InputHistory, EscClosesTheListAndKeepsTheText) {
  InputHistoryClear();
  InputHistoryAdd(3, "old");
  MemoryTerminal term;
  TestApp app(term);
  auto d = std::make_unique<Dialog>(Rect(10, 3, 50, 16), "Find");
  auto* line = d->Insert(std::make_unique<InputLine>(Rect(2, 2, 20, 3), 30));
  d->Insert(std::make_unique<InputHistory>(Rect(20, 2, 23, 3), line, 3));
  line->Focus();
  term.PushText("new");
  // The button covers columns 20 to 22 of the dialog, 30 to 32 on screen, on row 3 + 1 + 2 = 6.
  term.PushClick({31, 6});  // the ↓ button
  term.PushKey(kbEsc);      // closes the list only
  term.PushCall([&] { EXPECT_EQ(line->Text(), "new"); });
  term.PushKey(kbEsc);
  EXPECT_EQ(app.GetDesktop()->ExecView(d.get()), cmCancel);
}

TEST(ModalDialog, ViewsInsertedMeanwhileGoBehindIt) {
  MemoryTerminal term;
  TestApp app(term);
  auto d = std::make_unique<Dialog>(Rect(10, 3, 50, 13), "Busy");
  Window* opened = nullptr;
  term.PushCall([&] {
    // An insert normally brings a window to the front. While a dialog is modal the new window has
    // to go behind it, or it would cover the view that gets the input; the last child is the one
    // in front.
    opened = app.GetDesktop()->Insert(std::make_unique<Window>(Rect(0, 0, 30, 10), "Gauge"));
    EXPECT_EQ(app.GetDesktop()->Current(), d.get());
    EXPECT_EQ(app.GetDesktop()->Children().back(), d.get());
  });
  term.PushKey(kbEsc);
  EXPECT_EQ(app.GetDesktop()->ExecView(d.get()), cmCancel);
  EXPECT_EQ(app.GetDesktop()->CurrentWindow(), opened);  // selectable again once the dialog is gone
}

}  // namespace

namespace {

// A dialog that records the commands its buttons give.
class RecordingDialog : public Dialog {
 public:
  using Dialog::Dialog;
  // The base class goes first and the event is looked at as it left it, so what is recorded is
  // what remained a command after the dialog's own handling.
  void HandleEvent(Event& ev) override {
    Dialog::HandleEvent(ev);
    if (ev.what == evCommand) commands.push_back(ev.message.command);
  }
  std::vector<std::uint16_t> commands;
};

TEST(Button, ADisabledCommandCannotBePressed) {
  MemoryTerminal term;
  TestApp app(term);
  auto d = std::make_unique<RecordingDialog>(Rect(10, 3, 50, 13), "Buttons");
  auto* exportButton = d->Insert(std::make_unique<Button>(Rect(2, 2, 14, 4), "~E~xport", cmExport, bfDefault));
  d->Insert(std::make_unique<Button>(Rect(16, 2, 28, 4), "~C~ancel", cmCancel));
  // The focus goes to the input line so that neither button has it: the keys below must find
  // Export by its hot key or as the default.
  d->Insert(std::make_unique<InputLine>(Rect(2, 6, 20, 7), 10))->Focus();
  EXPECT_TRUE(exportButton->GetState(sfDisabled));
  // Hot key, click and default button are the three ways to press it, and all must be refused
  // while cmExport is disabled.
  term.PushKey(AltKey('e'));
  term.PushClick({14, 6});
  term.PushKey(kbEnter);      // the default button is the disabled one
  term.PushCall([] { View::EnableCommand(cmExport); });
  term.PushKey(kbF2);         // any event: the buttons learn of the change
  term.PushCall([&] { EXPECT_FALSE(exportButton->GetState(sfDisabled)); });
  term.PushKey(AltKey('e'));  // now it is pressed
  // The set of enabled commands is shared by all views and outlives this test; others, like the
  // menu tests, count on cmExport being disabled.
  term.PushCall([] { View::DisableCommand(cmExport); });
  term.PushKey(kbEsc);
  app.GetDesktop()->ExecView(d.get());
  // Four attempts, of which the one after EnableCommand counts.
  EXPECT_EQ(std::count(d->commands.begin(), d->commands.end(), cmExport), 1);
}

}  // namespace
