#include "ui/conversions.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

#include "tests/support/beep_counter.h"

TEST(Conversions, IntToStr) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-42), "-42");
  EXPECT_EQ(IntToStr(2147483647), "2147483647");
  EXPECT_EQ(IntToStr(-2147483647 - 1), "-214748364");  // the eleventh character is cut
}

TEST(Conversions, RealToStr) {
  struct Case {
    long double value;
    int width, decimals;
    const char* text;
  };
  static const Case cases[] = {
      {1.96L, 7, 4, " 1.9600"},
      {12.5L, 3, 2, "12.50"},  // wider than asked when needed
      {0.05L, 10, 6, "  0.050000"},
      {3.921L, 8, 3, "   3.921"},
      {2.5L, 0, 0, "3"},  // exact halves away from zero
      {3.5L, 3, 0, "  4"},
      {-2.5L, 0, 0, "-3"},
      {0.125L, 0, 2, "0.13"},
      {static_cast<long double>(1.005), 0, 2, "1.00"},  // not a half: the double is 1.00499999...
      {-0.00001L, 7, 3, "  0.000"},  // a rounded zero has no sign
      {-1.25L, 0, 1, "-1.3"},
      {1e99L, 0, 0, "1.000000E+99"},  // past 80 characters
  };
  for (const auto& c : cases) EXPECT_EQ(RealToStr(c.value, c.width, c.decimals), c.text) << static_cast<double>(c.value);
}

TEST(Conversions, RealToStrNeverCutsALongNumber) {
  // 170! has 307 digits: fixed notation would pass 80 characters.
  long double f = 1;
  for (int i = 2; i <= 170; ++i) f *= i;
  EXPECT_EQ(RealToStr(f, 0, 4), "7.2574E+306");
  EXPECT_EQ(RealToStr(f, 0, 0), "7.257416E+306");
  EXPECT_EQ(RealToStr(2e79L, 0, 0).size(), 80u);  // still fixed at 80 characters
  EXPECT_EQ(RealToStr(3.25L, 300, 2), std::string(251, ' ') + "3.25");  // nor a wide one
  // So many decimals that even the scientific form would pass 80
  // characters: fewer decimals, but the exponent is kept.
  struct Case {
    long double value;
    int decimals;
    const char* mantissa;
    const char* exponent;
  };
  static const Case many_decimals[] = {
      {1.5L, 100, "1.5000", "E+00"},
      {1.5L, 200, "1.5000", "E+00"},
      {-1e-30L, 90, "-1.0000", "E-30"},
      {-std::numeric_limits<long double>::denorm_min(), 500, "-3.645", "E-4951"},
  };
  for (const auto& c : many_decimals) {
    const std::string text = RealToStr(c.value, 0, c.decimals);
    EXPECT_LE(text.size(), 80u) << c.decimals;
    EXPECT_EQ(text.rfind(c.mantissa, 0), 0u) << text;
    EXPECT_TRUE(text.ends_with(c.exponent)) << text;
  }
}

TEST(Conversions, StrToIntAndStrToReal) {
  struct Case {
    const char* text;
    long double value;
    bool beeps;
  };
  static const Case ints[] = {
      {" 1 2 ", 12, false}, {"", 0, false}, {"1x", 0, true}, {"-17", -17, false},
      {"$FF", 255, false},  {"$", 0, true}, {"2147483648", 0, true}, {"12345678901", 1234567890, false},
  };
  for (const auto& c : ints) {
    BeepCounter beeps;
    EXPECT_EQ(StrToInt(c.text), static_cast<std::int32_t>(c.value)) << c.text;
    EXPECT_EQ(beeps.count, c.beeps ? 1 : 0) << c.text;
  }
  static const Case reals[] = {
      {" 1.9600", 1.96L, false}, {"", 0, false},  {"1e3", 1000, false}, {"1,5", 0, true},
      {"inf", 0, true},          {"0x10", 0, true}, {"1e5000", 0, true}, {"-.5", -0.5L, false},
  };
  for (const auto& c : reals) {
    BeepCounter beeps;
    EXPECT_EQ(StrToReal(c.text), c.value) << c.text;
    EXPECT_EQ(beeps.count, c.beeps ? 1 : 0) << c.text;
  }
}

// A number wider than its report column widens it, one space apart from
// its neighbour, instead of losing its right end or touching it.
TEST(Conversions, NumberColumnsGiveWayToWideNumbers) {
  struct Case {
    const char* text;
    int width;
    const char* right;  // NumberColumn
    const char* left;   // NumberColumnLeft
  };
  static const Case cases[] = {
      {"2.00", 6, "  2.00", "2.00  "},
      {"140858.42, 7099313.01", 15, " 140858.42, 7099313.01", "140858.42, 7099313.01 "},
      {"999999.00", 9, " 999999.00", "999999.00"},  // filled: apart from the left only
      {"  0.007407", 10, "  0.007407", "  0.007407"},  // its own padding keeps it apart
      {" X²:1999992.00", 11, " X²:1999992.00", " X²:1999992.00 "},
      {"χ²", 4, "  χ²", "χ²  "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberColumn(c.text, c.width), c.right) << c.text;
    EXPECT_EQ(NumberColumnLeft(c.text, c.width), c.left) << c.text;
  }
}

TEST(Conversions, ProbabilityBelowThePrintedPrecisionReadsAsItsFloor) {
  struct Case {
    long double p;
    int width, decimals;
    const char* text;
  };
  static const Case cases[] = {
      {6.7e-11L, 8, 6, "<0.000001"},   // Fisher's p of cohort 45 15 10 50
      {6.7e-11L, 1, 8, "<0.00000001"},
      {4.9e-7L, 10, 6, " <0.000001"},  // in its column as any number
      {5.1e-7L, 8, 6, "0.000001"},     // rounds up: printed as it rounds
      {0.0L, 8, 6, "0.000000"},        // a p of exactly 0 stays 0
      {0.179712L, 1, 6, "0.179712"},
      {1.0L, 1, 6, "1.000000"},
      {0.4L, 1, 0, "<1"},
  };
  for (const auto& c : cases) EXPECT_EQ(ProbToStr(c.p, c.width, c.decimals), c.text) << static_cast<double>(c.p);
  // A test's p of 0 is a tail past the range of a long double.
  EXPECT_EQ(PValueToStr(0.0L, 8, 6), "<0.000001");
  EXPECT_EQ(PValueToStr(0.179712L, 1, 6), "0.179712");
  EXPECT_EQ(PValueText(0.00193L, 6), "p=0.001930");
  EXPECT_EQ(PValueText(6.7e-11L, 6), "p<0.000001");
}

TEST(Conversions, PadLeftNoCutWidensInsteadOfCutting) {
  EXPECT_EQ(PadLeftNoCut("0.600000", 8), "0.600000");
  EXPECT_EQ(PadLeftNoCut("-0.041569", 8), "-0.041569");  // a negative kappa keeps its last digit
  EXPECT_EQ(PadLeftNoCut("2.5", 8), "     2.5");
  EXPECT_EQ(PadLeftNoCut("χ²", 4), "  χ²");
}

TEST(Conversions, PaddingCountsCharactersNotBytes) {
  EXPECT_EQ(PadLeft("1234567", 5), "12345");
  EXPECT_EQ(PadLeft("χ²", 4), "  χ²");
  EXPECT_EQ(PadRight("Σ≤", 3), "Σ≤ ");
  EXPECT_EQ(PadRight("──────", 3), "───");
  EXPECT_EQ(PadLeftWith("7", "0", 3), "007");
  EXPECT_EQ(PadLeftWith("1234", "0", 3), "1234");
  EXPECT_EQ(Replicate("─", 3), "───");
  EXPECT_EQ(Replicate("ab", 0), "");
  EXPECT_EQ(Replicate("x", 300).size(), 255u);
  EXPECT_EQ(Replicate("", 2147483647), "");
  EXPECT_EQ(Replicate("\x85", 2147483647), "");
  // Wider than a text may be: the padding gives way, never the text.
  EXPECT_EQ(PadLeft("42", 300), std::string(253, ' ') + "42");
  EXPECT_EQ(PadLeftWith("42", "0", 300), std::string(253, '0') + "42");
  EXPECT_EQ(PadLeftWith("7", "0", 2147483647).size(), 255u);  // and ends at once
  EXPECT_EQ(PadLeftWith("7", "\x85", 3), "7");  // a fill without a character adds none
  EXPECT_EQ(PadLeftWith(std::string(300, 'x'), "", 3).size(), 255u);
  EXPECT_EQ(PadRight(std::string(300, 'x'), 260).size(), 255u);
  EXPECT_EQ(PadLeft(std::string(300, 'x'), 260).size(), 255u);
  EXPECT_EQ(StripTilde("~C~ompute"), "Compute");
  std::string s = " a b ";
  RemoveSpaces(s);
  EXPECT_EQ(s, "ab");
}

TEST(Conversions, PutAt) {
  std::string line;
  PutAt("ab", line, 5);
  EXPECT_EQ(line, "    ab");
  line = "▀▀▀┴┴┴┴";
  PutAt("▄▄", line, 3);
  EXPECT_EQ(line, "▀▀▄▄┴┴┴");
  // A column past the longest text fills the line to 255 and no further.
  for (int col : {256, 300, 2147483647}) {
    line = "ab";
    PutAt("xy", line, col);
    EXPECT_EQ(line, "ab" + std::string(253, ' ')) << col;
  }
}

TEST(Conversions, BitSetAndMax) {
  EXPECT_TRUE(BitSet(6, 2));
  EXPECT_FALSE(BitSet(6, 1));
  EXPECT_TRUE(BitSet(256 + 3, 256));
  EXPECT_FALSE(BitSet(6, 0));  // no bit, and no division by zero
  EXPECT_EQ(Max(-1, 3), 3);
}

namespace {

// The C library's numbers set to a locale with a decimal comma, when the
// machine has one, for the length of a test; the program's numbers must
// not follow it.
class CommaLocale {
 public:
  CommaLocale() : saved_(std::setlocale(LC_NUMERIC, nullptr)) {
    for (const char* name : {"fr_FR.UTF-8", "fr_FR.utf8", "fr_FR.iso88591", "de_DE.UTF-8"})
      if (std::setlocale(LC_NUMERIC, name)) break;
  }
  ~CommaLocale() { std::setlocale(LC_NUMERIC, saved_.c_str()); }

 private:
  std::string saved_;
};

struct ScopedMark {
  explicit ScopedMark(char mark) { SetDecimalMark(mark); }
  ~ScopedMark() { SetDecimalMark('.'); }
};

}  // namespace

// One rule for every number the program shows: the mark set from the
// interface language, whatever the locale says; the point form stays for
// what programs read back; limits are kept apart by a separator that is
// never the mark.
TEST(Conversions, TheDecimalMarkIsTheLanguagesNotTheLocales) {
  const CommaLocale locale;
  struct Case {
    char mark;
    std::string real, prob, scientific, point, separator, compact;
  };
  const Case cases[] = {
      {'.', " 2.50", "<0.000001", "1.23E+05", "1.9600", ", ", ","},
      {',', " 2,50", "<0,000001", "1,23E+05", "1.9600", " ; ", ";"},
  };
  for (const auto& c : cases) {
    const ScopedMark mark(c.mark);
    EXPECT_EQ(DecimalMark(), c.mark);
    EXPECT_EQ(RealToStr(2.5L, 5, 2), c.real) << c.mark;
    EXPECT_EQ(ProbToStr(1e-9L, 1, 6), c.prob) << c.mark;
    EXPECT_EQ(ScientificToStr(123456.0L, 2), c.scientific) << c.mark;
    EXPECT_EQ(RealToPointStr(1.96L, 1, 4), c.point) << c.mark;
    EXPECT_EQ(LimitsSeparator(), c.separator) << c.mark;
    EXPECT_EQ(LimitsSeparator(false), c.compact) << c.mark;
    // The settings file's numbers read with a point in every language.
    BeepCounter beeps;
    EXPECT_EQ(StrToReal(" 1.9600"), 1.96L) << c.mark;
    EXPECT_EQ(StrToReal("+2.5E+01"), 25.0L) << c.mark;
    EXPECT_EQ(StrToReal("1,96"), 0.0L) << c.mark;
    EXPECT_EQ(beeps.count, 1) << c.mark;
  }
}
