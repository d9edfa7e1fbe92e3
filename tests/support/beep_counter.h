#pragma once
// Counts Beep calls while it lives; the beep handler is cleared when it goes.

#include "ui/conversions.h"

class BeepCounter {
 public:
  BeepCounter() { SetBeepHandler([this] { ++count; }); }
  ~BeepCounter() { SetBeepHandler(nullptr); }
  BeepCounter(const BeepCounter&) = delete;
  BeepCounter& operator=(const BeepCounter&) = delete;
  int count = 0;
};
