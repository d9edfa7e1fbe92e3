/*
 * Checks how a character set is classed from the name a locale gives it, and which characters it
 * is then said to have. Each name in the first table falls into exactly one of three kinds: UTF-8,
 * ASCII or one-byte. The second test reads the upper half of one-byte sets and asks sets of each
 * kind for single characters.
 */
#include "platform/terminal/character_set.h"

#include <gtest/gtest.h>

namespace {

TEST(CharacterSet, KindFromTheLocalesName) {
  struct Case {
    const char* name;
    bool utf8, ascii, oneByte;
  };
  static const Case cases[] = {
      {"UTF-8", true, false, false},          {"utf8", true, false, false},
      {"ANSI_X3.4-1968", false, true, false}, {"ISO-8859-1", false, false, true},
      {"ISO-8859-15", false, false, true},    {"KOI8-R", false, false, true},
      // A name iconv does not know: nothing beyond ASCII is trusted.
      {"NO-SUCH-SET", false, true, false},
  };
  for (const Case& c : cases) {
    const CharacterSet set(c.name);
    EXPECT_EQ(set.IsUtf8(), c.utf8) << c.name;
    EXPECT_EQ(set.IsAscii(), c.ascii) << c.name;
    EXPECT_EQ(set.IsOneByte(), c.oneByte) << c.name;
  }
}

TEST(CharacterSet, OneByteSetsReadTheirUpperHalfAndKnowTheirLetters) {
  const CharacterSet latin1("ISO-8859-1"), latin9("ISO-8859-15");
  // The table starts at byte 0x80, so byte 0xE9 is entry 0x69.
  EXPECT_EQ(latin1.UpperHalf()[0xE9 - 0x80], U'é');
  EXPECT_EQ(latin1.UpperHalf()[0xC9 - 0x80], U'É');
  EXPECT_EQ(latin1.UpperHalf()[0xA4 - 0x80], U'¤');
  // The same byte 0xA4 is '¤' in the set above.
  EXPECT_EQ(latin9.UpperHalf()[0xA4 - 0x80], U'€');
  EXPECT_TRUE(latin1.Has(U'ñ'));
  EXPECT_TRUE(latin1.Has(U'·'));
  EXPECT_FALSE(latin1.Has(U'€'));
  EXPECT_FALSE(latin1.Has(U'─'));
  EXPECT_TRUE(CharacterSet("KOI8-R").Has(U'─'));

  const CharacterSet ascii("ANSI_X3.4-1968"), utf8("UTF-8");
  EXPECT_TRUE(ascii.Has(U'~'));
  EXPECT_FALSE(ascii.Has(U'é'));
  EXPECT_TRUE(utf8.Has(U'⣿'));
  // 0xD800 is a surrogate, no character by itself, so even UTF-8 lacks it.
  EXPECT_FALSE(utf8.Has(0xD800));
}

}  // namespace
