/*
 * Supplies the pieces that the sample-size and power reports and their windows share. The reports
 * turn choice indexes into deviates and captions through table lookups, while the windows take
 * their frame and choice buttons from here. The order of choices in a form is fixed by this: the
 * level is read at index 0, the power at index 1.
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

AnalysisDescriptor SizeFrame(const char* name, const char* summary, std::uint16_t command, std::uint16_t help,
                             int height) {
  AnalysisDescriptor d;
  d.name = name;
  d.summary = summary;
  d.command = command;
  d.help_context = help;
  d.form.width = 65;
  d.form.height = height;
  d.form.chart_button = false;
  return d;
}

std::string SizeLine(const std::string& label, const std::string& value) { return ValueLine(label, value, 35, 10); }

ChoiceSpec AlphaChoice(int x, int y, int rows) {
  ChoiceSpec c;
  c.option = "conf";
  c.description = "confidence level (100 - alpha), percent";
  c.label_key = 404;
  c.values = {"90", "95", "99", "99.9", "99.99"};
  c.item_keys = {1010, 1011, 1012, 1013, 1014};
  // Index 1 is 95, so alpha 0.05. The values and item_keys lists run in parallel, and the chosen
  // index goes to GetConfLevel unchanged, so reordering one means reordering all.
  c.default_index = 1;
  c.confidence_level = true;
  c.x = x;
  c.y = y;
  c.rows = rows;
  return c;
}

ChoiceSpec PowerChoice(int x, int y) {
  ChoiceSpec c;
  c.option = "power";
  c.description = "power, percent";
  c.label_key = 405;
  c.values = {"60", "70", "80", "90", "95", "99"};
  c.item_keys = {1015, 1016, 1017, 1018, 1019, 1020};
  c.default_index = kDefaultPowerChoice;
  c.x = x;
  c.y = y;
  c.rows = 3;
  return c;
}
