#include "ui/settings.h"

#include "ui/conversions.h"

Settings& CurrentSettings() {
  static Settings settings;
  return settings;
}

std::string ConfidenceLabel(const Settings& settings) { return WithDecimalMark(settings.ConfidenceText); }
