/*
 * Checks the escape sequence that asks a terminal to change its size, with rows before columns,
 * and which TERM values are taken to support it.
 */
#include "platform/os/terminal_resize.h"

#include <gtest/gtest.h>

TEST(TerminalResize, EscapeAndTheTerminalsThatTakeIt) {
  EXPECT_EQ(TerminalResizeEscape(80, 50), "\x1b[8;50;80t");
  struct Case {
    const char* term;
    bool takes;
  };
  static const Case cases[] = {{"xterm", true},  {"xterm-256color", true}, {"linux", false},
                               {"screen", false}, {"tmux-256color", false}, {"", false}};
  for (const auto& c : cases) EXPECT_EQ(TerminalTakesResizeEscape(c.term), c.takes) << c.term;
}
