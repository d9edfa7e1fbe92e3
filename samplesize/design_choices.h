#pragma once
// What the sample-size and power windows and reports share: their first
// two choices, the confidence level they set and the power (the 95% and
// 80% rows when the choice is out of range), and their value line.

#include <cstdint>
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

// A sample-size window 65 wide and `height` high, without a chart button,
// for the analysis `name` (its runner name), `command` and `help` context.
AnalysisDescriptor SizeFrame(const char* name, const char* summary, std::uint16_t command, std::uint16_t help,
                             int height);

// The significance level: the confidence level in force unless another is
// chosen (the runner's --conf); the buttons read as alpha risks and stand
// on `rows` rows, in as many columns as they need, from (x, y).
ChoiceSpec AlphaChoice(int x, int y, int rows);
// The power, on three rows from (x, y).
ChoiceSpec PowerChoice(int x, int y);
