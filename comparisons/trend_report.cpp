#include "comparisons/trend_report.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "numeric/distributions.h"
#include "numeric/linear_trend.h"
#include "numeric/two_by_two.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_lines.h"
#include "ui/report_methods.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"
#include "ui/settings.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kSlopeKey = 180;                      // "Slope"
constexpr int kTrendAcrossExposureLevelsKey = 202;  // "Trend across exposure levels"
constexpr int kScoreKey = 203;                      // "Score"
constexpr int kDfKey = 420;                         // "df"
constexpr int kDepartureKey = 614;                  // " (departure)"
constexpr int kTrendKey = 615;                      // " (trend)"
constexpr int kSomeSubjectsMustIllKey = 950;        // "Some subjects must be ill and some not ill"
constexpr int kChi2TrendArmitageSKey = 951;         // "Chi² (trend) is Armitage's test (variance over N). Mantel's"
constexpr int kMantelKey = 952;                     // " (Mantel)"

// One exposure level: its score, and its subjects with (plus) and without (minus) the outcome.
struct Level {
  long double score = 0;
  std::int32_t plus = 0, minus = 0;
};

// Keeps the input order, which decides the reference level. A row with fewer than three values
// makes at throw.
std::vector<Level> LevelsOf(const AnalysisValues& values) {
  std::vector<Level> levels;
  for (const auto& row : values.rows)
    levels.push_back({row.at(0), static_cast<std::int32_t>(row.at(1)), static_cast<std::int32_t>(row.at(2))});
  return levels;
}

std::string Rule() { return "  " + std::string(36, '-') + "\n"; }

std::string Interval(long double lower, long double upper) {
  return "[" + RealToStr(lower, 1, 2) + LimitsSeparator(false) + RealToStr(upper, 1, 2) + "]";
}

// Records a value and its limits under related names: "risk_ratio_2", "risk_ratio_2_lower" and
// "risk_ratio_2_upper".
void RecordLimits(ReportSink& report, const std::string& name, long double value, long double lower,
                  long double upper) {
  report.Number(name, value);
  report.Number(name + "_lower", lower);
  report.Number(name + "_upper", upper);
}

void WriteTable(const std::vector<Level>& levels, ReportSink& report) {
  report.Write(GetStr(kTrendAcrossExposureLevelsKey) + "\n\n" + PadRight(GetStr(kScoreKey), 11) +
               PadLeft(GetStr(kIllKey) + "+", 8) + PadLeft(GetStr(kIllKey) + "-", 8) + "|" + PadLeft("Total", 10) +
               "\n" + Rule());
  long double plus = 0, minus = 0;
  for (const Level& l : levels) {
    report.Write(NumberColumn(RealToStr(l.score, 8, 2), 10) + NumberColumn(IntToStr(l.plus), 8) + NumberColumn(IntToStr(l.minus), 8) +
                 " |" + NumberColumn(RealToStr(static_cast<long double>(l.plus) + l.minus, 1, 0), 10) + "\n");
    plus += l.plus;
    minus += l.minus;
  }
  report.Write(Rule() + NumberColumn(RealToStr(plus, 1, 0), 18) + NumberColumn(RealToStr(minus, 1, 0), 8) + " |" +
               NumberColumn(RealToStr(plus + minus, 1, 0), 10) + "\n\n");
}

// Each level against the first: the relative risk and the odds ratio with
// their limits. A ratio or limits that cannot be computed read GetStr(kUndefKey).
void WriteRatios(const std::vector<Level>& levels, ReportSink& report) {
  const Settings& settings = CurrentSettings();
  const std::string ci = PadRight(ConfidenceLabel(settings) + " CI", 15);
  report.Write(GetStr(kRelativeRiskKey) + " & " + GetStr(kOddsRatioKey) + ":\n\n" + PadRight(GetStr(kScoreKey), 10) +
               " RR  " + ci + "  OR  " + ci + "\n\n");
  const Level& ref = levels.front();
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const Level& l = levels[i];
    const bool first = i == 0;
    const std::string level = std::to_string(i + 1);
    // Each number keeps a space after it, however wide: a ratio or an
    // interval wider than its column widens it instead of being cut.
    std::string row = NumberColumnLeft(RealToStr(l.score, 8, 2), 10);

    RiskRatioDiffResult risk;
    const NumericStatus flags = RiskRatioDiff(l.plus, l.minus, ref.plus, ref.minus, settings.ZValue, risk);
    if ((flags & kNoRiskRatio) != 0) {
      row += PadRight(GetStr(kUndefKey), 20);
    } else if ((flags & kNoRiskRatioLimits) != 0) {
      row += NumberColumnLeft(RealToStr(risk.RR, 1, 2) + " ", 5) + PadRight(GetStr(kUndefKey), 15);
      if (!first) report.Number("risk_ratio_" + level, risk.RR);
    } else {
      row += NumberColumnLeft(RealToStr(risk.RR, 1, 2) + " ", 5) +
             NumberColumnLeft((first ? std::string("Reference") : Interval(risk.RRLower, risk.RRUpper)) + " ", 15);
      if (!first) RecordLimits(report, "risk_ratio_" + level, risk.RR, risk.RRLower, risk.RRUpper);
      if (!first) report.Method(kMethodRiskRatioTaylor);
    }

    OddsRatioResult odds;
    if (OddsRatioCI(l.plus, l.minus, ref.plus, ref.minus, settings.ZValue, odds) != kComputed) {
      row += " " + GetStr(kUndefKey);
    } else {
      row += NumberColumnLeft(RealToStr(odds.OR, 1, 2) + " ", 5) +
             NumberColumnLeft((first ? std::string("Reference") : Interval(odds.Lower, odds.Upper)) + " ", 15);
      if (!first) RecordLimits(report, "odds_ratio_" + level, odds.OR, odds.Lower, odds.Upper);
      if (!first) report.Method(kMethodOddsRatioLogit);
    }
    report.Write(row + "\n");
  }
}

// "Chi²<label>          :      4.76, p=0.029096, df: 1"
void WriteChiSquare(const std::string& label, long double chi, long df, const char* name, const char* p_name,
                    ReportSink& report) {
  long double p = 0;
  ChiSquareProb(chi, df, p);
  report.Write(PadRight("Chi²" + label, 20) + ":" + PadLeftNoCut(RealToStr(chi, 4, 2), 10) + ", " + PValueText(p, 6) +
               ", " + GetStr(kDfKey) + ": " + IntToStr(static_cast<std::int32_t>(df)) + "\n");
  report.Number(name, chi);
  report.Number(p_name, p);
}

// Stores what DrawTrendChart reads back. It divides by each level's total, so TrendReport calls it
// only after LinearTrend has accepted the data.
void FillGraph(const std::vector<Level>& levels, const LinearTrendResult& trend, GraphText& graph) {
  long double n = 0, cases = 0, nx = 0;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const Level& l = levels[i];
    const long double total = static_cast<long double>(l.plus) + l.minus;
    const int slot = kTrendFirstLevelSlot + 2 * static_cast<int>(i);
    graph.SetReal(slot, l.score, 1, 2);
    // With 5 subjects with the outcome and 15 without, this stores 0.2500.
    graph.SetReal(slot + 1, l.plus / total, 1, 4);
    n += total;
    cases += l.plus;
    nx += total * l.score;
  }
  graph.SetReal(kTrendSlopeSlot, trend.Slope, 1, 6);
  // The mean score is weighted by subjects: scores 1 and 2 with 10 and 30 subjects give 70 / 40 =
  // 1.75.
  graph.SetReal(kTrendMeanScoreSlot, nx / n, 1, 4);
  graph.SetReal(kTrendProportionSlot, cases / n, 1, 4);
  graph.SetReal(kTrendLevelCountSlot, static_cast<long double>(levels.size()), 1, 0);
}

}  // namespace

ComputeOutcome TrendReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText& graph) {
  graph.Clear();
  const std::vector<Level> levels = LevelsOf(values);
  WriteTable(levels, report);
  WriteRatios(levels, report);

  std::vector<long double> scores, cases, totals;
  for (const Level& l : levels) {
    scores.push_back(l.score);
    cases.push_back(l.plus);
    totals.push_back(static_cast<long double>(l.plus) + l.minus);
  }
  LinearTrendResult trend;
  switch (LinearTrend(scores, cases, totals, trend)) {
    case kTrendEmptyLevel:
      ShowDataError(ui, "\n" + StripTilde(GetStr(kNoRowColumnGroupKey)));
      return ComputeOutcome::DataError;
    case kTrendNoVariation: ShowDataError(ui, "\n" + GetStr(kSomeSubjectsMustIllKey)); return ComputeOutcome::DataError;
    case kTrendEqualScores:
      ShowDataError(ui, "\n" + StripTilde(GetStr(kScoreKey)) + " <>");
      return ComputeOutcome::DataError;
    default:
      break;
  }

  const long k = static_cast<long>(levels.size());
  report.Write("\n");
  WriteChiSquare("", trend.Association, k - 1, "chi_square", "chi_square_p", report);
  report.Method(kMethodPearsonTable);
  if (k > 2) {
    WriteChiSquare(GetStr(kDepartureKey), trend.Departure, k - 2, "departure_chi_square", "departure_p", report);
    WriteChiSquare(GetStr(kTrendKey), trend.Trend, 1, "trend_chi_square", "trend_p", report);
    report.Method(kMethodTrend);
    report.Write(PadRight(GetStr(kSlopeKey), 20) + ":" + PadLeftNoCut(RealToStr(trend.Slope, 4, 2), 10) + "\n");
    report.Number("slope", trend.Slope);
    // The trend chi-square above divides by N (Armitage); Mantel's
    // extension of the Mantel-Haenszel test divides by N - 1.
    report.Write("\n" + GetStr(kChi2TrendArmitageSKey) + "\n");
    WriteChiSquare(GetStr(kMantelKey), trend.MantelTrend, 1, "mantel_trend_chi_square", "mantel_trend_p", report);
  }
  FillGraph(levels, trend, graph);
  return ComputeOutcome::Reported;
}

std::vector<ChartSlot> TrendChartSlots() {
  return {{"slope", kTrendSlopeSlot},
          {"mean_score", kTrendMeanScoreSlot},
          {"proportion", kTrendProportionSlot},
          {"levels", kTrendLevelCountSlot}};
}
