/*
 * Checks the search functions on UTF-8 text: finding a string under each option, folding case one
 * character at a time, and stepping back to the start of a character. Offsets are in bytes, so
 * expected values after accented letters or box drawing are larger than the character count.
 */
#include "platform/editor/text_search.h"

#include <gtest/gtest.h>

#include <string>

TEST(TextSearch, FindsWithEachOption) {
  constexpr std::size_t kNone = std::string::npos;
  struct Case {
    const char* text;
    const char* needle;
    std::size_t from;
    bool caseSensitive;
    bool wholeWords;
    std::size_t start;
  };
  // In "Étude étude" the search starts at byte 1, inside the first "É", so it finds the second
  // word at 7. For whole words an underscore and accented letters belong to the word, while "("
  // and "─" bound it. An empty needle matches nothing.
  static const Case cases[] = {
      {"Risk ratio", "ratio", 0, true, false, 5},
      {"Risk ratio", "RATIO", 0, true, false, kNone},
      {"Risk ratio", "RATIO", 0, false, false, 5},
      {"ratio ratios", "ratio", 1, false, false, 6},
      {"ratios ratio", "ratio", 0, false, true, 7},
      {"ratio_x ratio", "ratio", 0, false, true, 8},
      {"(ratio)", "ratio", 0, false, true, 1},
      {"Étude étude", "ÉTUDE", 1, false, false, 7},
      {"Élan", "élan", 0, true, false, kNone},
      {"NIÑO niño", "niño", 0, false, true, 0},
      {"añoaño año", "año", 0, false, true, 9},
      {"─ratio─", "ratio", 0, false, true, 3},
      {"abc", "", 0, false, false, kNone},
      {"abc", "abcd", 0, false, false, kNone},
      {"ab", "b", 2, false, false, kNone},
  };
  for (const Case& c : cases) {
    Match m;
    bool found = FindText(c.text, c.needle, c.from, {c.caseSensitive, c.wholeWords}, &m);
    SCOPED_TRACE(std::string(c.text) + " / " + c.needle);
    // The match is read only after a hit; a miss becomes npos, so one comparison serves both.
    EXPECT_EQ(found ? m.start : kNone, c.start);
  }
}

TEST(TextSearch, FoldCaseOfTheProgramsLanguages) {
  struct Case {
    char32_t upper, lower;
  };
  static const Case cases[] = {
      {U'A', U'a'}, {U'Z', U'z'}, {U'É', U'é'}, {U'Ñ', U'ñ'}, {U'Ç', U'ç'},
      {U'Œ', U'œ'}, {U'Ł', U'ł'}, {U'Ž', U'ž'}, {U'Σ', U'σ'}, {U'Д', U'д'},
  };
  for (const Case& c : cases) EXPECT_EQ(FoldCase(c.upper), c.lower) << static_cast<int>(c.upper);
  // Characters without a case stay as they are.
  for (char32_t c : {U'×', U'ß', U'1', U'─', U'é', U'ı'}) EXPECT_EQ(FoldCase(c), c);
}

TEST(TextSearch, PrevCharStartStepsOverWholeCharacters) {
  std::string s = "a─é";  // 1 + 3 + 2 bytes
  EXPECT_EQ(PrevCharStart(s, 6), 4u);
  EXPECT_EQ(PrevCharStart(s, 4), 1u);
  EXPECT_EQ(PrevCharStart(s, 1), 0u);
  // The start of the text is its own answer, so walking backwards cannot run below 0.
  EXPECT_EQ(PrevCharStart(s, 0), 0u);
}
