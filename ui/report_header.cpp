/*
 * Builds the lines that open a report from its title, confidence level, command and time, and
 * supplies the current time or a fixed one in its place.
 */
#include "ui/report_header.h"

#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_methods.h"
#include "ui/report_texts.h"

namespace {

// Being local to the function, the value is constructed on first use; setting it to nullopt brings
// the system clock back.
std::optional<std::time_t>& FixedClock() {
  static std::optional<std::time_t> fixed;
  return fixed;
}

}  // namespace

std::time_t ReportClock() { return FixedClock() ? *FixedClock() : std::time(nullptr); }

void FixReportClock(std::optional<std::time_t> when) { FixedClock() = when; }

std::string ReportHeader(const std::string& title, const std::string& confidence, const std::string& command,
                         std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  // With a four-digit year the stamp takes 16 characters and its end byte.
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M", &local);
  std::string header = "Kestravo " KESTRAVO_VERSION ", " + GetStr(kHeaderComputedKey) + " " + stamp + "\n";
  header += StripTilde(title) + "\n";
  header += StripTilde(GetStr(kConfidenceLevelKey)) + ": " + WithDecimalMark(confidence) + "\n";
  if (!command.empty()) header += command + "\n";
  return header;
}
