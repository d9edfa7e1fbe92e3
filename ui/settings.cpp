/*
 * Reads settings through the thread's current services, so a ServicesScope switches them as well.
 */
#include "ui/settings.h"

#include "ui/conversions.h"
#include "ui/services.h"

Settings& CurrentSettings() { return CurrentServices().settings; }

std::string ConfidenceLabel(const Settings& settings) { return WithDecimalMark(settings.ConfidenceText); }
