#include "probability/poisson_report.h"

#include <cstdint>
#include <string>

#include "numeric/poisson.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_sink.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kPoissonProbabilitiesKey = 157;     // "~P~oisson probabilities"
constexpr int kObservedCountKKey = 447;           // "O~b~served count (k)"
constexpr int kExpectedCountKey = 448;            // "E~x~pected count (λ)"
constexpr int kPoissonProbabilities449Key = 449;  // "Poisson probabilities:"
constexpr int kExpectedCount450Key = 450;         // "for an expected count of"

// Probabilities above 1e-5 with 7 decimals, smaller ones with all 8, so
// that a small probability keeps a significant digit or two.
std::string Probability(long double p) { return ProbToStr(p, 0, p > 0.00001L ? 7 : 8); }

}  // namespace

ComputeOutcome PoissonReport(const AnalysisValues& values, ReportSink& report, Interaction&, GraphText&) {
  const auto k = static_cast<std::int32_t>(values.fields.at(0));
  const long double lambda = values.fields.at(1);
  report.Write("\n\n" + StripTilde(GetStr(kPoissonProbabilitiesKey)) + "\n\n");
  report.Write(PadRight(StripTilde(GetStr(kObservedCountKKey)), 30) + RealToStr(k, 6, 2) + "\n");
  report.Write(PadRight(StripTilde(GetStr(kExpectedCountKey)), 30) + RealToStr(lambda, 6, 3) + "\n\n");

  PoissonProbabilities p;
  PoissonTerms(k, lambda, p);
  const std::string kText = RealToStr(k, 0, 2);
  struct Line {
    const char* sign;
    long double value;
    const char* name;
  };
  const Line lines[] = {{"<", p.less, "probability_less"},
                        {"≤", p.at_most, "probability_at_most"},
                        {"=", p.equal, "probability_equal"},
                        {"≥", p.at_least, "probability_at_least"},
                        {">", p.more, "probability_more"}};
  report.Write(GetStr(kPoissonProbabilities449Key) + "\n");
  for (const Line& line : lines) {
    report.Write(std::string("  ") + line.sign + " " + kText + " = " + Probability(line.value) + "\n");
    report.Number(line.name, line.value);
  }
  report.Write(GetStr(kExpectedCount450Key) + " " + RealToStr(lambda, 0, 3) + "\n\n");
  return ComputeOutcome::Reported;
}
