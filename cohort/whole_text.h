#pragma once
// Column padding that never cuts: a number wider than its column (or, right
// justified, as wide) is written whole, set off from its neighbour by a space
// (PadLeft and PadRight keep only the first `width` characters, which would
// change the number shown, and a full right-justified column would run into
// the one before it).

#include <string>

#include "ui/conversions.h"

inline std::string PadLeftWhole(const std::string& s, int width) {
  std::string padded = PadLeft(s, width);
  return padded.size() < s.size() || padded.front() != ' ' ? " " + s : padded;
}

inline std::string PadRightWhole(const std::string& s, int width) {
  std::string padded = PadRight(s, width);
  return padded.size() < s.size() ? s + " " : padded;
}
