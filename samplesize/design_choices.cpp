/*
 * Reads the design choices of a form by position, choice 0 for the confidence level and choice 1
 * for the power, and formats result lines in fixed columns.
 */
#include "samplesize/design_choices.h"

#include "numeric/conf_level.h"
#include "numeric/power_deviate.h"
#include "ui/report_lines.h"

ChosenLevel ChosenLevelOf(const AnalysisValues& values) {
  ChosenLevel level;
  GetConfLevel(values.choices.at(0), level.alpha, level.z, level.caption);
  return level;
}

ChosenPower ChosenPowerOf(const AnalysisValues& values) {
  ChosenPower power;
  PowerDeviate(values.choices.at(1), power.z, power.caption);
  return power;
}

std::string SizeLine(const std::string& label, const std::string& value) { return ValueLine(label, value, 35, 10); }
