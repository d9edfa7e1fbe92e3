#pragma once
// What the sample-size and power reports share: the confidence level their
// first choice sets and the power their second sets (the 95% and 80% rows
// when the choice is out of range), and their value line.

#include <string>

#include "ui/analysis_descriptor.h"

struct ChosenLevel {
  long double alpha = 0.05L;
  long double z = 1.96L;
  std::string caption = "95%";
};

struct ChosenPower {
  long double z = 0.842L;
  std::string caption = "80%";
};

// values.choices[0] as a row of numeric/conf_level.h.
ChosenLevel ChosenLevelOf(const AnalysisValues& values);
// values.choices[1] as a row of numeric/power_deviate.h.
ChosenPower ChosenPowerOf(const AnalysisValues& values);

// The label left-justified in 35, ":", the value right-justified in 10.
std::string SizeLine(const std::string& label, const std::string& value);
