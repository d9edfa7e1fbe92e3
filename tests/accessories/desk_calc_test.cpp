#include "accessories/desk_calc.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* keys;
  const char* display;
};

const Case kCases[] = {
    {"2+3=", "5"},
    {"200+10%", "220"},
    {"200-10%", "180"},
    {"50*10%", "5"},
    {"50/10%", "500"},
    {"3-5=", "-2"},
    {"1/3=", "0.3333333333"},
    {"2S", "1.4142135624"},
    // The root of 0 is 0, and a root leaves the pending sum alone.
    {"0S", "0"},
    {"9+16S=", "13"},
    {"4_S", "Error"},
    {"1/0=", "Error"},
    {"1/0=5+2=", "Error"},
    {"1/0=C", "0"},
    {"1/0=c7", "7"},
    {"5_", "-5"},
    {"5__", "5"},
    {"5_*2=", "-10"},
    {"5\xC2\xB1", "-5"},  // the button's U+00B1
    {"12\b", "1"},
    {"1\b", "0"},
    {"1.5.2", "1.52"},
    {".5*2=", "1"},
    {"007", "7"},
    // Fifteen digits at most, typed or shown; a result of 27 characters or
    // more at 10 decimals does not fit.
    {"1234567890123456", "123456789012345"},
    {"99999999999999*99999999999999=", "Error"},
    {"2\r", "2"},
    {"2+3\r", "5"},
};

}  // namespace

TEST(DeskCalc, KeysGiveTheDisplay) {
  for (const Case& c : kCases) {
    DeskCalc calc;
    calc.Keys(c.keys);
    EXPECT_EQ(calc.Display(), c.display) << c.keys;
  }
}

TEST(DeskCalc, OnlyClearLeavesTheErrorStatus) {
  DeskCalc calc;
  calc.Keys("1/0=");
  ASSERT_EQ(calc.State(), DeskCalc::Status::Error);
  calc.Keys("123+S_.\b=");
  EXPECT_EQ(calc.State(), DeskCalc::Status::Error);
  EXPECT_EQ(calc.Display(), "Error");
  calc.Key('C');
  EXPECT_EQ(calc.State(), DeskCalc::Status::FirstDigit);
  EXPECT_EQ(calc.Display(), "0");
}
