/*
 * Checks how a masked number field turns text into a number and a number back into text. Two free
 * converters parse bare text; a NumericEntry, built from a mask, a kind and two limits, also fills
 * in blank fields, checks the range and formats. Limits of 0 and 0 mean no range, and swapped
 * limits work like ordered ones. The range hint takes its wording from the program-wide language
 * strings.
 */
#include "ui/numeric_entry.h"

#include <gtest/gtest.h>

#include "platform/utf8.h"
#include "ui/language_strings.h"

namespace {

// The text goes straight into the edit data, so no keystroke has to pass the mask first.
NumericEntry WithText(const char* mask, MaskKind kind, long double min, long double max, const char* text) {
  NumericEntry e(mask, kind, min, max);
  e.Edit().Data = Utf8Decode(text);
  return e;
}

}  // namespace

TEST(NumericEntry, ConvertIntText) {
  struct Case {
    const char32_t* text;
    int error;
    std::int32_t value;
  };
  // The error is the 1-based place where reading stopped, 0 for success: "12x" gives 3, and a text
  // that ends too soon gives one past its end, 2 for "-" and 1 for "". An overflow points at the
  // digit that caused it, the tenth character of 2147483648. Blanks are skipped even between
  // digits.
  static const Case cases[] = {
      {U"12", 0, 12},
      {U" 1 2 ", 0, 12},
      {U"-7", 0, -7},
      {U"$1F", 0, 31},
      {U"$FFFFFFFF", 0, -1},  // a 32-bit pattern
      {U"-2147483648", 0, -2147483647 - 1},
      {U"2147483648", 10, 0},
      {U"$100000000", 10, 0},
      {U"1-2", 2, 0},
      {U"12x", 3, 0},
      {U"-", 2, 0},
      {U"", 1, 0},
  };
  for (const auto& c : cases) {
    // Starting at 99 shows that a failed conversion stores 0 instead of leaving the caller's value
    // alone.
    std::int32_t value = 99;
    EXPECT_EQ(ConvertIntText(c.text, value), c.error) << Utf8Encode(c.text);
    EXPECT_EQ(value, c.value) << Utf8Encode(c.text);
  }
}

TEST(NumericEntry, ConvertRealText) {
  struct Case {
    const char32_t* text;
    bool ok;
    long double value;
  };
  // A digit on either side of the point is enough, so ".5" and "1." pass while "." fails; an
  // exponent is refused.
  static const Case cases[] = {
      {U"1.25", true, 1.25L}, {U".5", true, 0.5L},  {U"1.", true, 1.0L},  {U" -0.05", true, -0.05L},
      {U"   5", true, 5.0L},  {U".", false, 0},     {U"1.2.3", false, 0}, {U"-", false, 0},
      {U"1-", false, 0},      {U"", false, 0},      {U"1e5", false, 0},
  };
  for (const auto& c : cases) {
    long double value = 99;
    EXPECT_EQ(ConvertRealText(c.text, value) == 0, c.ok) << Utf8Encode(c.text);
    // The comparison is exact, so "-0.05" must give the very long double of the literal -0.05L.
    EXPECT_EQ(value, c.value) << Utf8Encode(c.text);
  }
}

// Read also edits the field: blanks, a lone sign or a lone "$" are replaced by "0" and are no
// error.
TEST(NumericEntry, ReadFillsEmptyTextWithZero) {
  for (const char* text : {"", "-", "$", "   "}) {
    auto e = WithText("&&&&", MaskKind::Integer, 0, 10, text);
    EXPECT_EQ(e.Read(), 0) << text;
    EXPECT_EQ(e.ConvError(), 0) << text;
    EXPECT_EQ(Utf8Encode(e.Edit().Data), "0") << text;
  }
  auto bad = WithText("####", MaskKind::Integer, 0, 0, "1-2");
  EXPECT_EQ(bad.Read(), 0);
  EXPECT_NE(bad.ConvError(), 0);
  EXPECT_EQ(Utf8Encode(bad.Edit().Data), "1-2");  // a bad text is left for the user to see
}

TEST(NumericEntry, RangeCheck) {
  struct Case {
    const char* mask;
    MaskKind kind;
    long double min, max;
    const char* text;
    bool invalid;
  };
  // Both limits belong to the range: for 1 to 10, 1 and 10 pass while 0 and 11 fail. A malformed
  // text such as "1-2" fails only where a range is set.
  static const Case cases[] = {
      {"####", MaskKind::Integer, 0, 0, "1-2", false},  // no range: anything the mask allows
      {"####", MaskKind::Integer, 1, 10, "1-2", true},
      {"####", MaskKind::Integer, 1, 10, "0", true},
      {"####", MaskKind::Integer, 1, 10, "1", false},
      {"####", MaskKind::Integer, 1, 10, "10", false},
      {"####", MaskKind::Integer, 1, 10, "11", true},
      {"####", MaskKind::Integer, 10, 1, "5", false},  // limits swapped
      {"####", MaskKind::Integer, -5, 0, "-5", false},
      {"##.##", MaskKind::Real, 0.01L, 0.99L, "0.5", false},
      {"##.##", MaskKind::Real, 0.01L, 0.99L, "0", true},
      {"##.##", MaskKind::Real, 0.01L, 0.99L, ".", true},
      // A blank field reads as 0: valid where 0 is.
      {"######", MaskKind::Integer, 0, 9999999, "", false},
      {"######", MaskKind::Integer, 0, 9999999, "   ", false},
      {"######", MaskKind::Integer, 0, 9999999, "-", false},
      {"######", MaskKind::Integer, 1, 9999999, "", true},
      {"###.##", MaskKind::Real, 0, 100, "", false},
  };
  for (const auto& c : cases) {
    auto e = WithText(c.mask, c.kind, c.min, c.max, c.text);
    EXPECT_EQ(e.IsInvalid(), c.invalid) << c.mask << " [" << c.min << "," << c.max << "] " << c.text;
  }
}

TEST(NumericEntry, WriteShowsValueSelected) {
  struct Case {
    const char* mask;
    MaskKind kind;
    long double min, max, value;
    const char* text;
  };
  // A refused value is shown as zero with the mask's decimals, "0.00" for 5 in 0.01 to 0.99.
  static const Case cases[] = {
      {"#######", MaskKind::Integer, 0, 9999999, 42, "42"},
      {"#######", MaskKind::Integer, 0, 9999999, 99999999, "99999999"},  // 0 is a limit: no check
      {"####", MaskKind::Integer, 1, 10, 20, "0"},                       // outside both limits
      {"####", MaskKind::Integer, 1, 10, -3, "0"},
      {"####", MaskKind::Integer, 0, 0, 1e30L, "0"},  // not a 32-bit value
      {"##.##", MaskKind::Real, 0, 0, 0.05L, "0.05"},
      {"##.##", MaskKind::Real, 0, 0, 12.5L, "12.50"},  // wider than the mask, never cut
      {"#.####", MaskKind::Real, 0, 0, 0.0123L, "0.0123"},
      {"####", MaskKind::Real, 0, 0, 5, "   5"},  // no decimals: right-justified
      {"##.##", MaskKind::Real, 0.01L, 0.99L, 5, "0.00"},
  };
  for (const auto& c : cases) {
    NumericEntry e(c.mask, c.kind, c.min, c.max);
    e.Write(c.value);
    EXPECT_EQ(Utf8Encode(e.Edit().Data), c.text) << c.mask << " " << c.value;
    EXPECT_EQ(e.Edit().SelStart, 0);
    // The selection spans the padding too: "   5" is selected from 0 to 4.
    EXPECT_EQ(e.Edit().SelEnd, static_cast<int>(e.Edit().Data.size()));
  }
}

TEST(NumericEntry, ReadsBackWhatItWrites) {
  NumericEntry e("###.##", MaskKind::Real, 0, 0);
  e.Write(-1.25L);
  EXPECT_EQ(e.Read(), -1.25L);
  NumericEntry n("#######", MaskKind::Integer, 0, 9999999);
  n.Write(1234567);
  EXPECT_EQ(n.Read(), 1234567);
}

TEST(NumericEntry, RangeText) {
  StringList texts;
  texts.Parse("1750\tRange: %min to %max\n", nullptr);
  SetCurrentStrings(texts);
  struct Case {
    const char* mask;
    MaskKind kind;
    long double min, max;
    const char* text;
  };
  // The leading \x03 is not in the template, so RangeText adds it. Limits are rounded inward to
  // the mask's decimals: 0.001 goes up to 0.01 and 99.999 down to 99.99, while 0.29 must stay
  // 0.29. A minus sign uses up one cell, so "####" reaches -999 but 9999.
  static const Case cases[] = {
      {"#######", MaskKind::Integer, 0, 9999999, "\x03Range: 0 to 9999999"},
      {"####", MaskKind::Integer, 10, -10, "\x03Range: -10 to 10"},
      {"#.####", MaskKind::Real, 0, 1, "\x03Range: 0.0000 to 1.0000"},
      {"###.##", MaskKind::Real, 0.5L, 100, "\x03Range: 0.50 to 100.00"},
      {"###", MaskKind::Real, 1, 100, "\x03Range: 1 to 100"},
      // The limits as far as the mask can type them.
      {"######", MaskKind::Integer, 0, 9999999, "\x03Range: 0 to 999999"},
      {"####", MaskKind::Integer, -99999, 99999, "\x03Range: -999 to 9999"},
      {"9999", MaskKind::Integer, -10, 10, "\x03Range: 0 to 10"},  // no "-" under a "9"
      {"##.#", MaskKind::Real, 0, 99999, "\x03Range: 0.0 to 999.0"},
      // and with the decimals it has: 100 is refused, 99.99 is the most
      {"###.##", MaskKind::Real, 0, 99.999L, "\x03Range: 0.00 to 99.99"},
      {"##.##", MaskKind::Real, 0.001L, 0.29L, "\x03Range: 0.01 to 0.29"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumericEntry(c.mask, c.kind, c.min, c.max).RangeText(), c.text) << c.mask;
  // The strings are global and would otherwise carry over into the next test of this process.
  SetCurrentStrings(StringList());
}
