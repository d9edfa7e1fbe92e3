#include "shell/free_memory_text.h"

#include <gtest/gtest.h>

#include "ui/conversions.h"

TEST(FreeMemoryText, SixCharactersWithAUnit) {
  struct Case {
    std::uint64_t bytes;
    const char* text;
  };
  static const Case cases[] = {
      {0, "    0B"},
      {999, "  999B"},
      {1000, "  1.0K"},                        // would be four digits of bytes
      {1536, "  1.5K"},
      {512ull << 20, "  512M"},
      {13207024435ull, " 12.3G"},
      {99ull << 30, " 99.0G"},
      {(1023ull << 20) + (1ull << 19), "  1.0G"},  // 1023.5M rounds up a unit
      {2ull << 40, "  2.0T"},
      {~0ull, "16384P"},
  };
  for (const auto& c : cases) {
    std::string text = FreeMemoryText(c.bytes);
    EXPECT_EQ(text, c.text) << c.bytes;
  }
}

// The figure takes the interface language's mark, not the locale's.
TEST(FreeMemoryText, TheDecimalMarkOfTheLanguage) {
  SetDecimalMark(',');
  EXPECT_EQ(FreeMemoryText(13207024435ull), " 12,3G");
  EXPECT_EQ(FreeMemoryText(512ull << 20), "  512M");
  SetDecimalMark('.');
}
