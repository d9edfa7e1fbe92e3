#pragma once
// The invariant check of the fuzz targets: a broken one names its place and
// aborts, which libFuzzer reports as a crash and saves the input.

#include <cstdio>
#include <cstdlib>

inline void Check(bool ok, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  if (ok) return;
  std::fprintf(stderr, "invariant broken at %s:%d\n", file, line);
  std::abort();
}
