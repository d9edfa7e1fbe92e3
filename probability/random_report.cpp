#include "probability/random_report.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "numeric/random_draws.h"
#include "ui/conversions.h"
#include "ui/interaction.h"
#include "ui/language_strings.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kLowestValueKey = 610;            // "Lo~w~est value"
constexpr int kHighestValueKey = 611;           // "~H~ighest value"
constexpr int kRangeHoldsFewerValuesKey = 617;  // "The range holds fewer values than the sample without repetit"
constexpr int kSeedThisDrawKey = 1050;          // "Seed of this draw:"

// Numbers per line of the table, by number of digits.
constexpr int kPerLine[] = {30, 20, 15, 12, 10, 8, 7, 6, 6};

void WriteSeed(ReportSink& report, std::uint32_t seed) {
  report.Write(GetStr(kSeedThisDrawKey) + " " + IntToStr(static_cast<std::int32_t>(seed)) + "\n");
  report.Number("seed", seed);
}

}  // namespace

std::uint32_t SeedOf(long double typed) {
  // The test comes before the cast, since converting a negative or oversized floating value to an
  // unsigned integer is undefined.
  if (typed >= 1 && typed <= kMaxSeed) return static_cast<std::uint32_t>(typed);
  return FreshSeed();
}

ComputeOutcome RandomTableReport(const AnalysisValues& values, ReportSink& report, Interaction&, GraphText&) {
  const auto count = static_cast<std::int64_t>(values.fields.at(0));
  // The form's range is 1 to 9; held there so the table below is never
  // read out of bounds.
  const int digits = std::clamp(static_cast<int>(values.fields.at(1)), 1, 9);
  const std::uint32_t seed = SeedOf(values.fields.at(2));
  const int perLine = kPerLine[digits - 1];
  const std::int64_t lines = (count + perLine - 1) / perLine;
  const auto numbers = RandomTable(lines * perLine, digits, seed);
  std::string line;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    line += PadLeftWith(std::to_string(numbers[i]), "0", digits) + " ";
    if ((i + 1) % static_cast<std::size_t>(perLine) == 0) {
      report.Write(line + "\n");
      line.clear();
    }
  }
  WriteSeed(report, seed);
  return ComputeOutcome::Reported;
}

ComputeOutcome RandomSampleReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText&) {
  const auto count = static_cast<std::int64_t>(values.fields.at(0));
  const auto lowest = static_cast<std::int64_t>(values.fields.at(1));
  const auto highest = static_cast<std::int64_t>(values.fields.at(2));
  const bool repeat = values.checks.at(0);
  if (highest < lowest) {
    ui.MessageBox(GetStr(kInvalidDataKey) + "\n" + StripTilde(GetStr(kLowestValueKey)) +
                      " <= " + StripTilde(GetStr(kHighestValueKey)),
                  mfError | mfOKButton);
    return ComputeOutcome::DataError;
  }
  if (!repeat && count > highest - lowest + 1) {
    ui.MessageBox(GetStr(kRangeHoldsFewerValuesKey), mfError | mfOKButton);
    return ComputeOutcome::DataError;
  }
  const std::uint32_t seed = SeedOf(values.fields.at(3));
  const auto sample = RandomSample(count, lowest, highest, repeat, seed);
  // Six numbers a line, each right-aligned in ten columns (the counts go
  // up to 999 999 999, nine digits). The lines go to the report in one
  // write: the output pane redraws itself after each.
  // Written through a pointer into room for the widest numbers, then cut to
  // what was written.
  constexpr std::size_t kWidest = 24;
  std::string table(sample.size() * kWidest + sample.size() / 6 + 1, ' ');
  char* out = table.data();
  for (std::size_t i = 0; i < sample.size(); ++i) {
    char digits[kWidest];
    const auto end = std::to_chars(digits, digits + sizeof digits, sample[i]).ptr;
    const auto length = static_cast<std::size_t>(end - digits);
    if (length < 10) out += 10 - length;  // the spaces table starts with
    out = std::copy(digits, end, out);
    if ((i + 1) % 6 == 0 || i + 1 == sample.size()) *out++ = '\n';
  }
  table.resize(static_cast<std::size_t>(out - table.data()));
  report.Write(table);
  WriteSeed(report, seed);
  return ComputeOutcome::Reported;
}
