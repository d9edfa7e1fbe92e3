#pragma once
// Fills a two-by-two table window's counts (first row a, b; second row c, d)
// and presses its compute button, as someone at the window would.

#include <cstdint>

#include "platform/commands.h"
#include "platform/views/view.h"
#include "ui/two_by_two_window.h"

inline void ComputeTable(T2x2Window* w, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
  auto n = w->Counts();
  n[0] = a;
  n[1] = b;
  n[2] = c;
  n[3] = d;
  w->SetData();
  Message(w, evCommand, cmCompute);
}
