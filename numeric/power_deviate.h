#pragma once
// The powers a sample-size or power calculation offers: six rows, indexed
// from 0.
//
//   index  Z      caption
//   0      0.253  "60%"
//   1      0.524  "70%"
//   2      0.842  "80%"
//   3      1.282  "90%"
//   4      1.645  "95%"
//   5      2.326  "99%"
//
// Z is the one-sided normal deviate of the power, with three decimals.

#include <string>

inline constexpr int kPowerChoiceCount = 6;
inline constexpr int kDefaultPowerChoice = 2;  // 80%

// Copies row `index` into the two outputs. For an index outside 0..5
// nothing is written.
void PowerDeviate(int index, long double& z, std::string& caption);
