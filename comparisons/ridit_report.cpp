#include "comparisons/ridit_report.h"

#include <vector>

#include "comparisons/comparison_lines.h"
#include "numeric/ridit.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_lines.h"
#include "ui/report_methods.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kRiditAnalysisOrderedCategoriesKey = 551;  // "Ridit analysis of ordered categories"
constexpr int kMeanRiditComparedKey = 553;               // "Mean ridit, compared"
constexpr int kCategoryReferenceComparedRiditKey = 554;  // "Category   Reference  Compared        Ridit"

}  // namespace

std::string CategoryLetter(int i) { return std::string(1, static_cast<char>('A' + i)); }

ComputeOutcome RiditReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText&) {
  report.Write("\n\n" + GetStr(kRiditAnalysisOrderedCategoriesKey) + "\n\n" +
               GetStr(kCategoryReferenceComparedRiditKey) + "\n" + Replicate("-", 43) + "\n");
  std::vector<std::int32_t> reference, compared;
  for (const auto& row : values.rows) {
    reference.push_back(static_cast<std::int32_t>(row.at(0)));
    compared.push_back(static_cast<std::int32_t>(row.at(1)));
  }
  RiditResult r;
  const NumericStatus status = RankSumTest(reference, compared, r);
  // No subject in a group, or all of them in one category (the standard
  // error is then 0 and z has no value): nothing to compare.
  if (status != kComputed) {
    ShowDataError(ui, "\n" + StripTilde(GetStr(kNoRowColumnGroupKey)));
    report.Write("\n");
    return ComputeOutcome::DataError;
  }
  for (std::size_t c = 0; c < reference.size(); ++c) {
    const std::string letter = CategoryLetter(static_cast<int>(c));
    report.Write(PadRight(letter, 10) + Right(IntToStr(reference[c]), 10) + Right(IntToStr(compared[c]), 10) +
                 NumberColumn(RealToStr(r.ridits[c], 5, 3), 13) + "\n");
    report.Number("ridit_" + letter, r.ridits[c]);
  }
  // The probability with 6 decimals: with 3 a strong difference would read
  // 0.000.
  report.Write("\n" + LabelLine(GetStr(kMeanRiditComparedKey), 20, RealToStr(r.mean_ridit, 4, 3)) +
               LabelLine("z ", 20, RealToStr(r.z, 4, 3)) +
               LabelLine(GetStr(kProbabilityKey), 20, PValueToStr(r.p, 8, 6)));
  report.Method(kMethodRidit);
  report.Number("mean_ridit", r.mean_ridit);
  report.Number("z", r.z);
  report.Number("p", r.p);
  return ComputeOutcome::Reported;
}
