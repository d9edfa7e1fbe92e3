#pragma once
// The confidence levels the program offers: five rows, indexed from 0.
//
//   index  alpha   Z        caption
//   0      0.1     1.645    "90%"
//   1      0.05    1.96     "95%"
//   2      0.01    2.576    "99%"
//   3      0.001   3.29053  "99.9%"
//   4      0.0001  3.89059  "99.99%"
//
// Z is the two-sided normal deviate of the level, with the digits shown.

#include <string>

inline constexpr int kConfLevelCount = 5;

// Copies row `index` into the three outputs. For an index outside 0..4
// nothing is written: the outputs keep their values.
void GetConfLevel(int index, long double& alpha, long double& z, std::string& caption);
