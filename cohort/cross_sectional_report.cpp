/*
 * Turns the four cells of a prevalence survey into a printed report, recorded numbers and graph
 * texts. CrossSectionalReport picks the scale first and stores it in its slot, because the
 * prevalence lines read it back from there; the prevalences, the tests and the two ratios follow.
 * A result that cannot be computed is shown as undefined and the rest of the report goes on. The
 * Fisher and ratio lines are printed from slots filled just before them, so the order of those
 * calls matters.
 */
#include "cohort/cross_sectional_report.h"

#include <string>

#include "numeric/binomial_limits.h"
#include "numeric/estimate.h"
#include "numeric/fisher_exact.h"
#include "numeric/two_by_two.h"
#include "ui/chi_square_line.h"
#include "ui/conversions.h"
#include "ui/estimate_slots.h"
#include "ui/interaction.h"
#include "ui/language_strings.h"
#include "ui/rate_scale.h"
#include "ui/report_methods.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"
#include "ui/settings.h"

namespace {

// Text keys of the report.
constexpr int kTitle = 2301;
constexpr int kPrevalenceHeading = 2302;
constexpr int kPrevalenceRatio = 2303;
constexpr int kPrevalenceOddsRatio = 2304;

// The methods of the lines only this report prints; the tests' methods are
// the cohort table's.
constexpr ReportMethod kMethodPrevalenceExact{"prevalence_exposed", "clopper_pearson", 2310};
constexpr ReportMethod kMethodPrevalenceRatioTaylor{"prevalence_ratio", "taylor_series", 2311};
constexpr ReportMethod kMethodPrevalenceOddsRatioLogit{"prevalence_odds_ratio", "woolf_logit", 2312};

// Label, value and limits stand in columns of 25, 12 and 15 characters, 52 in all; the prevalence
// lines and the ratio lines share them and so stay aligned.
constexpr int kLabelWidth = 25, kValueWidth = 12, kLimitsWidth = 15;

// x of n with its exact (Clopper-Pearson) limits, per k; not computed
// without subjects, limits not computed when a search fails.
Estimate ExactPrevalence(std::int32_t x, std::int32_t n, long double k) {
  // An empty group has no prevalence. Returning here also keeps the division by n below from
  // meeting a zero.
  if (n < 1) return {};
  const long double alpha = CurrentSettings().AlphaRisk;
  // The search takes a callback; this one always returns true, so it gives the search no reason to
  // stop early.
  auto go_on = [] { return true; };
  long double lower = 0, upper = 0;
  // The cast comes before the division, which would otherwise be done in integers: 3 of 20 per 100
  // gives 15, not 0.
  const long double value = static_cast<long double>(x) / n * k;
  // The first search is for the lower limit, the second for the upper. If either fails, both are
  // dropped and the value stands alone, so a half-filled interval is never returned.
  if (BinomialLimit(true, false, x, n, alpha, go_on, lower) != kLimitFound ||
      BinomialLimit(false, false, x, n, alpha, go_on, upper) != kLimitFound)
    return Estimate::Of(value);
  // The searches work on proportions, so the limits are multiplied by k here to match the value,
  // which already is.
  return Estimate::With(value, lower * k, upper * k);
}

// One prevalence line: the label, the value per K and its limits; the
// value's slot (if any) keeps the value for the chart.
void PrevalenceLine(const std::string& label, const char* name, std::int32_t x, std::int32_t n, long double k,
                    int slot, ReportSink& report, GraphText& g) {
  const Estimate e = ExactPrevalence(x, n, k);
  GraphText local;
  // Without a slot of its own (slot 0) the line writes its text into a local GraphText at index 1.
  // Using index 1 of g instead would overwrite the prevalence ratio's slot.
  GraphText& slots = slot > 0 ? g : local;
  const int at = slot > 0 ? slot : 1;
  slots.Set(at, e.computed ? RealToStr(e.value, 5, 2) : GetStr(kUndefKey));
  std::string line = PadRight(label, kLabelWidth);
  // A group without subjects gets a line but no recorded number, so a reader of the report's
  // numbers has to allow for a missing prevalence.
  if (!e.computed) {
    report.Write(line + PadLeft(UndefinedText(), kValueWidth) + "\n");
    return;
  }
  // The scale is taken as text from g, not from slots, which may be the local copy. It must
  // therefore be set before the first prevalence line; 15 per 100 reads as 15.00/100.
  line += NumberColumn(slots[at] + "/" + g[kSlotPrevalenceScale], kValueWidth);
  line += e.limits ? NumberColumn(RealToStr(e.lower, 4, 2) + LimitsSeparator() + RealToStr(e.upper, 4, 2), kLimitsWidth)
                   : PadLeft(UndefinedText(), kLimitsWidth);
  report.Write(line + "\n");
  RecordEstimate(report, name, e, &kMethodPrevalenceExact);
}

// Runs Fisher's exact test, then the uncorrected and the Yates chi-square. Each has its own
// status, so one that fails does not keep the others from being reported.
void Tests(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, ReportSink& report, Interaction& ui,
           GraphText& g) {
  long double one_sided = 0, two_sided = 0;
  // The exact test runs under a progress display, and the progress object is passed on to it. Any
  // result other than kFisherComputed counts as not computed, and then both probabilities are
  // shown as undefined.
  const bool exact = OnRuler(ui, GetStr(kComputingKey), [&](const auto& progress) {
                       return FisherExact2x2(a, b, c, d, one_sided, two_sided, progress);
                     }) == kFisherComputed;
  if (exact) {
    g.SetPValue(kSlotPrevalenceFisherOneSided, one_sided, 1, 6);
    g.SetPValue(kSlotPrevalenceFisherTwoSided, two_sided, 1, 6);
  } else {
    g.Set(kSlotPrevalenceFisherOneSided, GetStr(kUndefKey));
    g.Set(kSlotPrevalenceFisherTwoSided, GetStr(kUndefKey));
  }
  report.Write(GetStr(kStatisticalTestsKey) + "\n\n");
  report.Write(PadRight(GetStr(kOneSidedTestKey) + "(Fisher):", 33) + "p:" + g[kSlotPrevalenceFisherOneSided] + "\n");
  report.Write(PadRight(GetStr(kTwoSidedTestKey) + "(Fisher):", 33) + "p:" + g[kSlotPrevalenceFisherTwoSided] + "\n");
  // Method and numbers are recorded only for a finished test; the printed lines above appear in
  // both cases.
  if (exact) {
    report.Method(kMethodFisherExact);
    report.Number("fisher_one_sided", one_sided);
    report.Number("fisher_two_sided", two_sided);
  }
  long double chi = 0;
  const NumericStatus chi_status = ChiSquareUncorrected(a, b, c, d, chi);
  // The line is written whatever the status, which is passed along with the value; only the
  // method's record depends on success.
  ChiSquareLine(chi_status, chi, 527, kSlotPrevalenceChiSquare, "chi_square", "chi_square_p", report, g);
  if (chi_status == kComputed) report.Method(kMethodPearsonChiSquare);
  long double yates = 0;
  const NumericStatus yates_status = ChiSquareYates(a, b, c, d, yates);
  ChiSquareLine(yates_status, yates, 528, kSlotPrevalenceYates, "yates_chi_square", "yates_p", report, g);
  if (yates_status == kComputed) report.Method(kMethodYatesChiSquare);
  report.Write("\n");
}

// Prints one ratio from the texts in its slots, so SetEstimateSlots has to run for the same slot
// first. The estimate itself is passed too, as it tells whether value and limits exist.
void EstimateLine(int label, const GraphText& g, int slot, const Estimate& e, ReportSink& report) {
  report.Write(PadRight(GetStr(label), kLabelWidth) + ValueColumn(g, slot, e, "", kValueWidth) +
               LimitsColumn(g, slot, e, kLimitsWidth) + "\n");
}

// The prevalence ratio is the cohort table's risk ratio of the same cells,
// the prevalence odds ratio its odds ratio.
void Estimates(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, ReportSink& report, GraphText& g) {
  const Settings& settings = CurrentSettings();
  report.Write(GetStr(kPointEstimatesKey) + ConfidenceLabel(settings) + GetStr(kConfidenceLimitsKey) + "\n\n");

  RiskRatioDiffResult risk;
  const NumericStatus flags = RiskRatioDiff(a, b, c, d, settings.ZValue, risk);
  const bool has_ratio = (flags & kNoRiskRatio) == 0;
  // The flags are independent bits, so the limits count only when the ratio itself exists. For
  // cells 30, 70, 15, 85 the prevalences are 0.30 and 0.15 and the ratio is 2.
  const Estimate pr{risk.RR, risk.RRLower, risk.RRUpper, has_ratio, has_ratio && (flags & kNoRiskRatioLimits) == 0};
  SetEstimateSlots(g, kSlotPrevalenceRatio, pr, 4, 2);
  EstimateLine(kPrevalenceRatio, g, kSlotPrevalenceRatio, pr, report);
  RecordEstimate(report, "prevalence_ratio", pr, &kMethodPrevalenceRatioTaylor);

  OddsRatioResult odds;
  const NumericStatus or_status = OddsRatioCI(a, b, c, d, settings.ZValue, odds);
  // The status has three outcomes here: kMainNotComputed gives neither value nor limits, kComputed
  // gives both, and any other status gives the odds ratio without limits. Cells 30, 70, 15, 85
  // give 2550 / 1050, about 2.43, farther from 1 than the prevalence ratio of 2.
  const Estimate por{odds.OR, odds.Lower, odds.Upper, or_status != kMainNotComputed, or_status == kComputed};
  SetEstimateSlots(g, kSlotPrevalenceOddsRatio, por, 4, 2);
  EstimateLine(kPrevalenceOddsRatio, g, kSlotPrevalenceOddsRatio, por, report);
  RecordEstimate(report, "prevalence_odds_ratio", por, &kMethodPrevalenceOddsRatioLogit);
}

}  // namespace

std::string CrossSectionalTitle() { return GetStr(kTitle); }

ComputeOutcome CrossSectionalReport(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                                    ReportSink& report, Interaction& ui, GraphText& g) {
  const Settings& settings = CurrentSettings();
  // One scale is chosen from both groups together, so that the exposed, the unexposed and the
  // total can be compared directly.
  const long double k = RateScale(a, static_cast<long double>(a) + b, c, static_cast<long double>(c) + d);
  report.Write("\n" + GetStr(kTitle) + "\n\n");
  g.SetReal(kSlotPrevalenceScale, k, 1, 0);
  report.Number("scale", k);

  report.Write(GetStr(kPrevalenceHeading) + ConfidenceLabel(settings) + "\n\n");
  PrevalenceLine(StripTilde(GetStr(kExposedKey)), "prevalence_exposed", a, a + b, k, kSlotPrevalenceExposed, report, g);
  PrevalenceLine(StripTilde(GetStr(kUnexposedKey)), "prevalence_unexposed", c, c + d, k, kSlotPrevalenceUnexposed,
                 report, g);
  // Everyone with the condition over everyone surveyed. Slot 0 keeps this value out of the graph
  // texts; it reaches the chart through its recorded number.
  PrevalenceLine("Global", "prevalence_total", a + c, a + b + c + d, k, 0, report, g);
  report.Write("\n");

  Tests(a, b, c, d, report, ui, g);
  Estimates(a, b, c, d, report, g);
  return ComputeOutcome::Reported;
}

std::vector<ChartSlot> CrossSectionalChartSlots() {
  // The total prevalence has no slot and so no entry here. The names match those the report
  // records, so a renamed number has to be changed in both places.
  return {{"prevalence_ratio", kSlotPrevalenceRatio},
          {"prevalence_ratio_lower", kSlotPrevalenceRatioLower},
          {"prevalence_ratio_upper", kSlotPrevalenceRatioUpper},
          {"prevalence_exposed", kSlotPrevalenceExposed},
          {"prevalence_unexposed", kSlotPrevalenceUnexposed},
          {"fisher_two_sided", kSlotPrevalenceFisherTwoSided},
          {"scale", kSlotPrevalenceScale},
          {"chi_square", kSlotPrevalenceChiSquare},
          {"chi_square_p", kSlotPrevalenceChiSquareP},
          {"yates_chi_square", kSlotPrevalenceYates},
          {"yates_p", kSlotPrevalenceYatesP},
          {"prevalence_odds_ratio", kSlotPrevalenceOddsRatio},
          {"prevalence_odds_ratio_lower", kSlotPrevalenceOddsRatioLower},
          {"prevalence_odds_ratio_upper", kSlotPrevalenceOddsRatioUpper},
          {"fisher_one_sided", kSlotPrevalenceFisherOneSided}};
}
