/*
 * Drives the command line's dialog answers and progress ruler against a string stream, checking
 * answers and exact error text.
 */
#include "cli/console_interaction.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(ConsoleInteraction, QuestionsTakeTheFocusedButtonAndMessagesGoToTheErrorStream) {
  struct Case {
    std::uint16_t options;
    std::uint16_t answer;
  };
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
    // The leading line break and \x03 vanish, and each line gets its own prefix. The literal is
    // split because A is a hex digit and would extend the \x03 escape.
    EXPECT_EQ(ui.MessageBox("\n\x03" "A centred line,\r\nand another", c.options, nullptr), c.answer) << c.options;
    EXPECT_EQ(err.str(), "kestravo: A centred line,\nkestravo: and another\n");
  }
}

TEST(ConsoleInteraction, RulerIsNeverCancelled) {
  std::ostringstream err;
  ConsoleInteraction ui(err);
  auto ruler = ui.OpenRuler("Computing...");
  for (int marker = 1; marker < 50; ++marker) EXPECT_TRUE(ruler->Step(marker));
  EXPECT_EQ(err.str(), "");
}
