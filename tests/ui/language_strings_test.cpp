#include "ui/language_strings.h"

#include <gtest/gtest.h>

#include <utility>

#include "tests/support/language_file.h"
#include "ui/conversions.h"

TEST(StringList, ParsesKeysQuotesAndEscapes) {
  StringList list;
  std::string error;
  // Mixes CRLF and LF endings with a comment and a blank line; the doubled backslashes reach the
  // parser as single ones, so it decodes the escapes itself.
  ASSERT_TRUE(list.Parse("# comment\r\n\n350\tData error\r\n513\t\"  n/a  \"\n"
                         "221\tLine one\\nLine two\\x03\\\\\n",
                         &error))
      << error;
  EXPECT_EQ(list.Get(350), "Data error");
  // The quotes are dropped but the spaces they enclose survive.
  EXPECT_EQ(list.Get(513), "  n/a  ");
  EXPECT_EQ(list.Get(221), "Line one\nLine two\x03\\");
  EXPECT_EQ(list.Get(999), "");
  EXPECT_FALSE(list.Has(999));
}

// A file lists its keys mostly in order; one out of order, or given twice,
// is found all the same, the later text of a key replacing the earlier, and
// so does a second Parse over the first.
TEST(StringList, KeysInAnyOrderAndLaterTextsReplaceEarlierOnes) {
  StringList list;
  std::string error;
  ASSERT_TRUE(list.Parse("10\tten\n30\tthirty\n20\ttwenty\n30\tTHIRTY\n5\tfive\n10\tTEN\n", &error)) << error;
  EXPECT_EQ(list.Keys(), (std::vector<int>{5, 10, 20, 30}));
  EXPECT_EQ(list.Get(10), "TEN");
  EXPECT_EQ(list.Get(30), "THIRTY");
  EXPECT_EQ(list.Get(20), "twenty");
  EXPECT_EQ(list.Get(5), "five");
  EXPECT_FALSE(list.Has(15));
  ASSERT_TRUE(list.Parse("20\tTWENTY\n1\tone\n", &error)) << error;
  EXPECT_EQ(list.Keys(), (std::vector<int>{1, 5, 10, 20, 30}));
  EXPECT_EQ(list.Get(20), "TWENTY");
  EXPECT_EQ(list.Get(1), "one");
}

TEST(StringList, RejectsMalformedLinesNamingThem) {
  struct Case {
    const char* text;
    const char* error;
  };
  static const Case cases[] = {
      {"350 no tab\n", "line 1: expected a key number, a tab and a text"},
      {"\n12a\tx\n", "line 2: the key is not a number"},
      {"1\tbad \\q escape\n", "line 1: bad backslash escape"},
      {"1\tcut \\x4\n", "line 1: bad backslash escape"},
  };
  for (const auto& c : cases) {
    StringList list;
    std::string error;
    EXPECT_FALSE(list.Parse(c.text, &error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(FormatStr, FillsEachPlaceholderOnce) {
  struct Case {
    const char* text;
    const char* value;
    const char* expected;
  };
  // One value fills every "%s", and an empty value simply removes it.
  const Case cases[] = {
      {"Cannot write %s.", "lpt1", "Cannot write lpt1."},
      {"No placeholder", "x", "No placeholder"},
      {"%s and %s", "a", "a and a"},
      // A value that itself holds the placeholder is not filled again.
      {"File %s?", "%s.txt", "File %s.txt?"},
      {"%s", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatStr(c.text, c.value), c.expected) << c.text << " / " << c.value;
}

// A language file names its decimal mark; the switch to it sets the mark
// of every number, and the program's three files name theirs.
TEST(StringList, TheLanguageSetsTheDecimalMark) {
  struct Case {
    const char* text;
    char mark;
  };
  const Case cases[] = {{"2695\t,\n", ','}, {"2695\t.\n", '.'}, {"1\tno mark named\n", '.'}};
  for (const auto& c : cases) {
    StringList list;
    ASSERT_TRUE(list.Parse(c.text, nullptr));
    SetCurrentStrings(std::move(list));
    EXPECT_EQ(DecimalMark(), c.mark) << c.text;
  }
  for (const auto& [file, mark] : {std::pair{"KESTENG.RES", '.'}, {"KESTFRA.RES", ','}, {"KESTSPA.RES", ','}}) {
    ASSERT_NO_FATAL_FAILURE(UseLanguage(file));
    EXPECT_EQ(DecimalMark(), mark) << file;
  }
  SetCurrentStrings(StringList());
}
