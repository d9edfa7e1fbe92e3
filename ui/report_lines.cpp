/*
 * Forms text that several reports share: aligned value lines, numbers with as many decimals as
 * they need, and messages about refused input, which ShowDataErrors joins before ShowDataError
 * puts them in a box.
 */
#include "ui/report_lines.h"

#include <cmath>

#include "platform/message_box_option.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_texts.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kNumeratorPercentNExceedsKey = 1752;  // "The numerator (%n) exceeds the denominator (%d)"

}  // namespace

std::string ValueLine(std::string_view label, std::string_view value, int label_width, int value_width) {
  return PadRight(StripTilde(label), label_width) + ":" + NumberColumn(value, value_width) + "\n";
}

std::string TypedValue(long double value) {
  int decimals = 1;
  long double scaled = value * 10;
  // Decimals are added until the scaled value is whole: 0.25 gives 2.5, then 25, and stops at two,
  // while a third runs to the limit of three. The tolerance grows with the value, so that binary
  // rounding is not taken for further digits.
  while (decimals < 3 && std::fabs(scaled - std::round(scaled)) > 1e-9L * std::fmax(1.0L, std::fabs(scaled))) {
    ++decimals;
    scaled *= 10;
  }
  return RealToStr(value, 2, decimals);
}

std::string NumeratorAboveDenominator(long long numerator, long long denominator) {
  std::string text = GetStr(kNumeratorPercentNExceedsKey);
  const auto put = [&text](const std::string& mark, long long value) {
    const std::size_t at = text.find(mark);
    // A text that lacks the mark stays as it is, and of a repeated mark the first alone is
    // replaced.
    if (at != std::string::npos) text.replace(at, mark.size(), std::to_string(value));
  };
  put("%n", numerator);
  put("%d", denominator);
  return text;
}

void ShowDataErrors(Interaction& ui, const std::vector<std::string>& problems) {
  std::string lines;
  for (const std::string& p : problems) lines += "\n" + p;
  ShowDataError(ui, lines);
}

void ShowDataError(Interaction& ui, const std::string& lines) {
  ui.MessageBox(GetStr(kInvalidDataKey) + lines, mfError | mfOKButton, &kDataErrorBox);
}
