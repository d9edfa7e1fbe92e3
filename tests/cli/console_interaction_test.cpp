/*
 * Checks how questions and messages are handled where nobody can press a button. A message box is
 * written line by line, with the program's name in front, to the stream given to the constructor,
 * and its answer comes back at once. The progress ruler writes nothing and lets the work go on.
 */
#include "cli/console_interaction.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(ConsoleInteraction, QuestionsTakeTheFocusedButtonAndMessagesGoToTheErrorStream) {
  struct Case {
    std::uint16_t options;
    std::uint16_t answer;
  };
  // The first button offered decides, in the order Yes, No, then OK before Cancel; a box without
  // buttons still answers OK.
  static const Case cases[] = {
      {mfConfirmation | mfYesButton | mfNoButton | mfCancelButton, cmYes},
      {mfConfirmation | mfNoButton | mfCancelButton, cmNo},
      {mfError | mfOKButton, cmOK},
      {mfWarning | mfOKButton | mfCancelButton, cmOK},
      {mfInformation, cmOK},
  };
  for (const auto& c : cases) {
    std::ostringstream err;
    ConsoleInteraction ui(err);
    // The literal is split after \x03 because the A would otherwise be read as another hex digit.
    // That byte, the leading newline and the carriage return must not reach the output.
    EXPECT_EQ(ui.MessageBox("\n\x03" "A centred line,\r\nand another", c.options, nullptr), c.answer) << c.options;
    EXPECT_EQ(err.str(), "kestravo: A centred line,\nkestravo: and another\n");
  }
}

// A first line ending in a colon heads every line below it; any other first
// line is a line of its own, and a heading alone stays as it is.
TEST(ConsoleInteraction, HeadingIsWrittenBeforeEachLineItHeads) {
  struct Case {
    const char* box;
    const char* err;
  };
  static const Case cases[] = {
      {"Invalid data: \nStandard deviation >0", "kestravo: Invalid data: Standard deviation >0\n"},
      {"Invalid data: \nValue x1 <= Value x2\nStandard deviation >0",
       "kestravo: Invalid data: Value x1 <= Value x2\nkestravo: Invalid data: Standard deviation >0\n"},
      {"\x03" "Données incorrectes :\n\nSample sizes <>0", "kestravo: Données incorrectes : Sample sizes <>0\n"},
      {"Invalid data: b+c <> 0", "kestravo: Invalid data: b+c <> 0\n"},
      {"Invalid data:", "kestravo: Invalid data:\n"},
      {"The file is saved.\nIt holds 3 lines.", "kestravo: The file is saved.\nkestravo: It holds 3 lines.\n"},
  };
  for (const auto& c : cases) {
    std::ostringstream err;
    ConsoleInteraction ui(err);
    ui.MessageBox(c.box, mfError | mfOKButton, nullptr);
    EXPECT_EQ(err.str(), c.err) << c.box;
  }
}

TEST(ConsoleInteraction, RulerIsNeverCancelled) {
  std::ostringstream err;
  ConsoleInteraction ui(err);
  auto ruler = ui.OpenRuler("Computing...");
  for (int marker = 1; marker < 50; ++marker) EXPECT_TRUE(ruler->Step(marker));
  EXPECT_EQ(err.str(), "");
}
