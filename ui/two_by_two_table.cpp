#include "ui/two_by_two_table.h"

#include <string>

#include "ui/conversions.h"
#include "ui/report_sink.h"

namespace {

// Right-justified in `width`; a wider count widens its column rather than
// losing digits, keeping one space before it unless it opens the line.
// Margins are summed in 64 bits so no total overflows.
std::string Count(std::int64_t value, int width, bool opens_line = false) {
  std::string digits = std::to_string(value);
  return PadLeft(digits, Max(width, static_cast<int>(digits.size()) + (opens_line ? 0 : 1)));
}

}  // namespace

void Write2x2Table(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, ReportSink& report) {
  std::int64_t a64 = a, b64 = b, c64 = c, d64 = d;
  report.Write("\n");
  report.Write(Count(a64, 6, true) + Count(b64, 8) + Count(a64 + b64, 8) + "\n");
  report.Write(Count(c64, 6, true) + Count(d64, 8) + Count(c64 + d64, 8) + "\n\n");
  report.Write(Count(a64 + c64, 6, true) + Count(b64 + d64, 8) + Count(a64 + b64 + c64 + d64, 8) + "\n\n");
}
