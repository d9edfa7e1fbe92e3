/*
 * Checks which commands a guard lets through when idle and during a computation, and that a close
 * requested meanwhile comes back as Run's result.
 */
#include "ui/compute_guard.h"

#include <gtest/gtest.h>

#include "platform/commands.h"

TEST(ComputeGuard, IdleWindowProceedsWithEverything) {
  ComputeGuard guard;
  for (std::uint16_t c : {cmClose, cmClearForm, cmCompute, cmPrintResults})
    EXPECT_EQ(guard.Request(c), ComputeGuard::Verdict::Proceed) << c;
}

TEST(ComputeGuard, BusyWindowDefersCloseAndRefusesClearAndCompute) {
  ComputeGuard guard;
  std::vector<ComputeGuard::Verdict> seen;
  // The requests are made inside the callback, while the guard is busy; the deferred cmClose makes
  // Run return true.
  bool close_now = guard.Run([&] {
    EXPECT_TRUE(guard.Busy());
    for (std::uint16_t c : {cmClearForm, cmCompute, cmPrintResults, cmToNotepad, cmClose})
      seen.push_back(guard.Request(c));
  });
  using V = ComputeGuard::Verdict;
  EXPECT_EQ(seen, (std::vector<V>{V::Refuse, V::Refuse, V::Proceed, V::Proceed, V::Defer}));
  EXPECT_TRUE(close_now);
  EXPECT_FALSE(guard.Busy());
  EXPECT_FALSE(guard.Run([] {}));  // a close asked for once is carried out once
}
