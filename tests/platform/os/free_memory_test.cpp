/*
 * Checks that the available memory is read from text in the form of /proc/meminfo and turned from
 * kB into bytes, and that the running machine gives a figure above zero.
 */
#include "platform/os/free_memory.h"

#include <gtest/gtest.h>

TEST(FreeMemory, ReadsMemAvailableInBytes) {
  struct Case {
    const char* text;
    std::optional<std::uint64_t> bytes;
  };
  // 8000000 * 1024 is 8,192,000,000, which does not fit in 32 bits, hence the ull.
  static const Case cases[] = {
      {"MemTotal:       16000000 kB\nMemFree:  100 kB\nMemAvailable:    8000000 kB\n", 8000000ull * 1024},
      {"MemAvailable: 1 kB\n", 1024},
      {"MemTotal: 5 kB\nMemFree: 3 kB\n", std::nullopt},  // old kernels have no such line
      {"XMemAvailable: 7 kB\n", std::nullopt},
      {"MemAvailable: kB\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseMemAvailable(c.text), c.bytes) << c.text;
}

TEST(FreeMemory, ThisMachineReportsSome) {
  auto bytes = FreeMemoryBytes();
  ASSERT_TRUE(bytes.has_value());
  EXPECT_GT(*bytes, 0u);
}
