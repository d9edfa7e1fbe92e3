#include "probability/proportion_report.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "numeric/binomial_limits.h"
#include "numeric/proportion.h"
#include "ui/conversions.h"
#include "ui/interaction.h"
#include "ui/language_strings.h"
#include "ui/report_lines.h"
#include "ui/report_sink.h"
#include "ui/settings.h"
#include "ui/report_methods.h"

namespace {

std::string Percent(long double fraction) { return RealToStr(fraction * 100, 5, 4); }

// "Exact 95% CI                [ 3.3275, 21.8135]"
std::string LimitsLine(const std::string& method, const std::string& lower, const std::string& upper) {
  return PadRight(method + " " + CurrentSettings().ConfidenceText + " CI", 28) + "[" + lower + ", " + upper + "]\n";
}

void Record(ReportSink& report, const std::string& name, long double lower, long double upper) {
  report.Number(name + "_lower", lower * 100);
  report.Number(name + "_upper", upper * 100);
}

// The marker of the progress ruler, three columns a move over its 49.
class RulerSteps {
 public:
  explicit RulerSteps(ProgressRuler& ruler) : ruler_(ruler) {}
  // Five moves per evaluation of the tails; false once cancel was pressed.
  bool Next() {
    for (int i = 0; i < 5; ++i) {
      marker_ = marker_ + 3 > 49 ? 1 : marker_ + 3;
      if (!ruler_.Step(marker_)) return false;
    }
    return true;
  }

 private:
  ProgressRuler& ruler_;
  int marker_ = 1;
};

// The exact and mid-p lines, or GetStr(564) when the user stopped a search.
void ExactLines(std::int32_t x, std::int32_t n, ReportSink& report, Interaction& ui) {
  const Settings& settings = CurrentSettings();
  std::string title = GetStr(598);
  if (title.size() >= 2) title.erase(title.size() - 2);
  const std::unique_ptr<ProgressRuler> ruler = ui.OpenRuler(title);
  RulerSteps steps(*ruler);
  const auto go_on = [&] { return steps.Next(); };
  std::string text;
  for (const bool mid_p : {false, true}) {
    long double limits[2] = {0, 0};
    bool found[2] = {false, false};
    for (int side = 0; side < 2; ++side) {
      const int status = BinomialLimit(side == 0, mid_p, x, n, settings.AlphaRisk, go_on, limits[side]);
      if (status == kLimitStopped) {
        report.Write("\n" + GetStr(564) + "\n");
        return;
      }
      found[side] = status == kLimitFound;
    }
    text += LimitsLine(GetStr(mid_p ? 569 : 570), found[0] ? Percent(limits[0]) : GetStr(513),
                       found[1] ? Percent(limits[1]) : GetStr(513));
    const std::string name = mid_p ? "mid_p" : "exact";
    if (found[0]) report.Number(name + "_lower", limits[0] * 100);
    if (found[1]) report.Number(name + "_upper", limits[1] * 100);
  }
  report.Write(text);
  report.Method(kMethodProportionOthers);
}

}  // namespace

std::string ProportionTitle(SurveySampling sampling) {
  return GetStr(440) + ", " + StripTilde(GetStr(sampling == SurveySampling::Simple ? 496 : 497));
}

ComputeOutcome ProportionReport(SurveySampling sampling, const AnalysisValues& values, ReportSink& report,
                                Interaction& ui) {
  const Settings& settings = CurrentSettings();
  const bool cluster = sampling == SurveySampling::Cluster;
  const auto x = static_cast<std::int32_t>(values.fields.at(0));
  const auto n = static_cast<std::int32_t>(values.fields.at(1));
  const long double deff = cluster ? values.fields.at(2) : 1;

  std::vector<std::string> problems;
  if (n <= 0) problems.push_back(StripTilde(GetStr(606)) + " >0");
  if (n < x) problems.push_back(NumeratorAboveDenominator(x, n));
  if (deff <= 0) problems.push_back(StripTilde(GetStr(419)) + " >0");
  if (!problems.empty()) {
    ShowDataErrors(ui, problems);
    return ComputeOutcome::DataError;
  }

  report.Write("\n" + GetStr(440) + "," + GetStr(530) + "\n" +
               StripTilde(GetStr(cluster ? 497 : 496)) + "\n\n");
  report.Write(ValueLine(GetStr(441), RealToStr(x, 1, 0), 30, 10));
  report.Write(ValueLine(GetStr(606), RealToStr(n, 1, 0), 30, 10));
  report.Number("numerator", x);
  report.Number("denominator", n);
  if (cluster) {
    report.Write(ValueLine(GetStr(419), RealToStr(deff, 1, 2), 30, 10));
    report.Write(ValueLine(GetStr(618), RealToStr(std::round(n / deff), 1, 0), 30, 10));
    report.Number("design_effect", deff);
    report.Number("effective_size", std::round(n / deff));
  }
  const long double p = static_cast<long double>(x) / n;
  report.Write(PadRight(GetStr(440), 30) + ":" + PadLeftNoCut(Percent(p), 9) + "%\n");
  report.Number("proportion", p * 100);

  long double lower = 0, upper = 0;
  ProportionCI(x, n, deff, settings.ZValue, lower, upper);
  report.Write("\n" + LimitsLine(GetStr(490), Percent(lower), Percent(upper)));
  Record(report, "score", lower, upper);
  report.Method(kMethodProportionWilsonCorrected);
  if (cluster) return ComputeOutcome::Reported;

  ExactLines(x, n, report, ui);
  const std::pair<int, Estimate> approximate[] = {
      {1004, WilsonInterval(x, n, settings.ZValue)},
      {1005, AgrestiCoullInterval(x, n, settings.ZValue)},
      {1006, JeffreysInterval(x, n, settings.AlphaRisk)}};
  const char* names[] = {"wilson", "agresti_coull", "jeffreys"};
  for (int i = 0; i < 3; ++i) {
    const Estimate& e = approximate[i].second;
    report.Write(LimitsLine(GetStr(approximate[i].first), Percent(e.lower), Percent(e.upper)));
    Record(report, names[i], e.lower, e.upper);
  }
  return ComputeOutcome::Reported;
}
