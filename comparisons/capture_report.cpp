/*
 * Checks each stratum's three counts, estimates its total, and writes the results to three places:
 * the text report, the recorded numbers and the chart's graph slots. CaptureReport drives the
 * work: it passes each row through Estimate, keeps the results and sums the counts, then estimates
 * once more from the sums for WritePooled and, with two strata or more, WriteHeterogeneity.
 * Estimated holds one result with its half-width and derives the limits that the text, the numbers
 * and the chart share. A refused stratum ends the run before the pooled part, so the slots the
 * chart depends on stay unset.
 */
#include "comparisons/capture_report.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "numeric/capture_recapture.h"
#include "numeric/distributions.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_lines.h"
#include "ui/report_methods.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"
#include "ui/settings.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kCaptureRecaptureTwoSourcesKey = 557;  // "Capture-recapture, two sources"
constexpr int kCorrelationCompletenessKey = 559;     // "Correlation of completeness"
constexpr int kCompletenessBothSourcesKey = 561;     // "Completeness of both sources"
constexpr int kHeterogeneityBetweenStrataKey = 591;  // "Heterogeneity between strata"
constexpr int kChapmanEstimateKey = 592;             // "Chapman estimate"
constexpr int kDistinctSubjectsObservedKey = 636;    // "Distinct subjects observed"
constexpr int kEstimatedTotalKey = 637;              // "Estimated total"
constexpr int kCompletenessSourceKey = 638;          // "Completeness of source "
constexpr int kStrS1S2BothKey = 639;                 // " Str.    S1    S2  Both  Seen   Est  % Source 1  % Source 2\"
constexpr int kAllStrataTogetherKey = 640;           // "All strata together:  "
constexpr int kFoundBothMust0Key = 641;              // "found by both must be > 0 and not above either source"

// Holds one stratum's counts and also their running totals. The 64 bits matter for the product in
// Estimate: ten strata of 999999 sum to nearly 10 million, and the product of two such totals is
// about 10^14.
struct Stratum {
  std::int64_t n1 = 0, n2 = 0, m = 0;
};

// The width of 1 adds no padding, so WritePooled can take the length of this text as the number of
// digits.
std::string Count(long double v) { return RealToStr(v, 1, 0); }

// `text` right-justified in `width`, or whole when it is wider: a limit
// that reads GetStr(kUndefKey) is never cut.
std::string Fit(const std::string& text, int width) { return PadLeftNoCut(text, width); }

// The leading spaces go because this text follows directly after the hyphen of an interval.
std::string NotComputed() {
  std::string text = GetStr(kUndefKey);
  while (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

// The estimate with S = Z sqrt(V) and the completeness interval of a count.
struct Estimated {
  CaptureRecaptureResult r;
  long double s = 0;

  // Rounds first, then raises the limit to the number seen, as the total cannot be smaller. With
  // Estimate 120, s 30 and Seen 95, the 90 becomes 95, while the upper limit is 150.
  long double LowerEstimate() const {
    const long double lower = std::round(r.Estimate - s);
    return lower > r.Seen ? lower : r.Seen;
  }
  long double UpperEstimate() const { return std::round(r.Estimate + s); }
  // To be asked before UpperCompleteness is shown or recorded: that function would still return a
  // figure, divided by the number seen, when the interval reaches 0.
  bool HasUpperCompleteness() const { return r.Estimate - s > 0; }
  // The limits cross over: the largest total, N + S, gives the lowest completeness. A count of 60
  // with Estimate 120 and s 30 gives 100 * 60 / 150 = 40%.
  long double LowerCompleteness(long double count) const { return 100 * count / (r.Estimate + s); }
  // For the same count of 60, N - S is 90 but 95 were seen, so the divisor is 95 and the upper end
  // 63.2%. Unlike LowerEstimate, nothing is rounded here.
  long double UpperCompleteness(long double count) const {
    const long double low = r.Estimate - s;
    return 100 * count / (low > r.Seen ? low : r.Seen);
  }
  // "lower-upper" with `decimals`, the upper end GetStr(kUndefKey) when N - S <= 0.
  std::string Completeness(long double count, int width, int decimals) const {
    return RealToStr(LowerCompleteness(count), width, decimals) + "-" +
           (HasUpperCompleteness() ? RealToStr(UpperCompleteness(count), width, decimals) : NotComputed());
  }
};

// Returns false when source 1 or both sources found no one, or when CaptureRecapture does not
// report kComputed. e.s is set only on success, so the limits of a refused stratum have no
// meaning.
bool Estimate(const Stratum& s, Estimated& e) {
  if (s.n1 * s.m == 0 || CaptureRecapture(s.n1, s.n2, s.m, e.r) != kComputed) return false;
  e.s = CurrentSettings().ZValue * std::sqrt(e.r.Variance);
  return true;
}

// Leaves out the _upper number altogether when it is undefined, so a reader of the numbers must
// allow for its absence.
void RecordCompleteness(ReportSink& report, const std::string& name, const Estimated& e, long double count) {
  report.Number(name, 100 * count / e.r.Estimate);
  report.Number(name + "_lower", e.LowerCompleteness(count));
  if (e.HasUpperCompleteness()) report.Number(name + "_upper", e.UpperCompleteness(count));
}

// DrawCaptureChart reads the three slots in this order: estimate, lower limit, upper limit.
void SetEstimate(GraphText& graph, int slot, const Estimated& e) {
  graph.SetReal(slot, e.r.Estimate, 1, 0);
  graph.SetReal(slot + 1, e.LowerEstimate(), 1, 0);
  graph.SetReal(slot + 2, e.UpperEstimate(), 1, 0);
}

void WritePooled(const Estimated& e, long double t1, long double t2, ReportSink& report) {
  const std::string estimate = Count(e.r.Estimate);
  // The columns grow with the estimate: for 1234, four digits give a column of 8 for the estimate
  // and one of 12 for the two limits and their hyphen.
  const int digits = static_cast<int>(estimate.size());
  report.Write(GetStr(kChapmanEstimateKey) + " (" + ConfidenceLabel(CurrentSettings()) + " CI)\n\n" +
               PadRight(GetStr(kDistinctSubjectsObservedKey), 40) + NumberColumn(Count(e.r.Seen), 15) + "\n" +
               PadRight(GetStr(kEstimatedTotalKey), 38) + NumberColumn(estimate, digits + 4) +
               NumberColumn(Count(e.LowerEstimate()) + "-" + Count(e.UpperEstimate()), 2 * digits + 4) + "\n");
  report.Method(kMethodChapman);
  report.Number("seen", e.r.Seen);
  report.Number("estimate", e.r.Estimate);
  report.Number("estimate_lower", e.LowerEstimate());
  report.Number("estimate_upper", e.UpperEstimate());
  // Writes and records one completeness from the same count, so that text and numbers agree. For
  // both sources together the count is the number of distinct subjects seen.
  auto line = [&](const std::string& label, long double count, const char* name) {
    report.Write(PadRight(label, 38) + NumberColumn(RealToStr(100 * count / e.r.Estimate, 3, 1) + "%", 7) +
                 " " + Fit(e.Completeness(count, 3, 1), 9) + "\n");  // "100.0%" never touches "60.6-100.0"
    RecordCompleteness(report, name, e, count);
  };
  line(GetStr(kCompletenessSourceKey) + "1", t1, "completeness_1");
  line(GetStr(kCompletenessSourceKey) + "2", t2, "completeness_2");
  line(GetStr(kCompletenessBothSourcesKey), e.r.Seen, "completeness_both");
  report.Write("\n");
}

// The sum of the stratum estimates and, from three strata on, the
// correlation across strata of the two sources' completeness, each stratum
// weighted by its estimate, around the pooled completeness.
void WriteHeterogeneity(const std::vector<Estimated>& strata, const Estimated& pooled, ReportSink& report) {
  report.Write(GetStr(kHeterogeneityBetweenStrataKey) + "\n\n");
  // The deviations are taken from the pooled completeness, not from the mean of the strata. As all
  // three sums use the same weights and centre, r still lies between -1 and 1.
  long double sum = 0, sxy = 0, sxx = 0, syy = 0;
  for (const Estimated& e : strata) {
    const long double dx = e.r.C1 - pooled.r.C1, dy = e.r.C2 - pooled.r.C2;
    sum += e.r.Estimate;
    sxy += e.r.Estimate * dx * dy;
    sxx += e.r.Estimate * dx * dx;
    syy += e.r.Estimate * dy * dy;
  }
  report.Write(PadRight(GetStr(kEstimatedTotalKey) + " (ΣN)", 40) + NumberColumn(Count(sum), 15) + "\n\n");
  report.Number("sum_of_estimates", sum);
  if (strata.size() < 3) return;

  // At least 1 here, because fewer than three strata have already returned.
  const long g = static_cast<long>(strata.size()) - 2;
  // Strata of equal completeness for a source leave r undefined; |r| = 1
  // leaves t infinite, and its probability is not given.
  std::string r_text = GetStr(kUndefKey), p_text = GetStr(kUndefKey);
  if (sxx * syy > 0) {
    const long double r = sxy / std::sqrt(sxx * syy);
    r_text = RealToStr(r, 6, 2);
    report.Number("correlation", r);
    // Within rounding of 1 (strata whose completeness deviations are
    // proportional), r is taken as +-1.
    if (1 - r * r > 1e-12L) {
      // The two-sided p of t on g degrees of freedom is the F probability of t squared on 1 and g.
      // Five strata with r = 0.6 give g = 3, t = 0.6 * sqrt(3 / 0.64) = 1.30 and F = 1.69.
      const long double t = r * std::sqrt(g / (1 - r * r));
      const long double p = FProb(t * t, 1, g);
      p_text = PValueToStr(p, 6, 6);
      report.Number("correlation_p", p);
    }
  }
  // Recorded even when r or its p is undefined, since it depends on the number of strata alone.
  report.Number("correlation_df", static_cast<long double>(g));
  report.Write(PadRight(GetStr(kCorrelationCompletenessKey), 40) + NumberColumn(r_text, 15) + "\n" +
               PadRight(StripTilde(GetStr(kDegreesFreedomKey)), 40) +
               NumberColumn(Count(static_cast<long double>(g)), 15) + "\n" + PadRight(GetStr(kProbabilityKey), 40) +
               NumberColumn(p_text, 15) + "\n\n\n");
}

}  // namespace

// Clearing the graph first removes the marks of the last run. The strata count is set near the
// end, so after a refusal DrawCaptureChart finds none and draws just the title.
ComputeOutcome CaptureReport(const AnalysisValues& values, ReportSink& report, Interaction& ui, GraphText& graph) {
  graph.Clear();
  report.Write("\n" + GetStr(kCaptureRecaptureTwoSourcesKey) + "\n\n" + GetStr(kStrS1S2BothKey));
  Stratum total;
  std::vector<Estimated> strata;
  for (std::size_t i = 0; i < values.rows.size(); ++i) {
    const auto& row = values.rows[i];
    const Stratum s{static_cast<std::int64_t>(row.at(0)), static_cast<std::int64_t>(row.at(1)),
                    static_cast<std::int64_t>(row.at(2))};
    const std::string name = std::to_string(i + 1);
    // The counts are written before they are checked, so a refused stratum still shows what was
    // entered; the line break below then closes its unfinished line.
    report.Write(PadLeft("# " + name, 5) + NumberColumn(Count(s.n1), 6) + NumberColumn(Count(s.n2), 6) +
                 NumberColumn(Count(s.m), 6));
    Estimated e;
    if (!Estimate(s, e)) {
      report.Write("\n");
      ShowDataError(ui, GetStr(kFoundBothMust0Key));
      return ComputeOutcome::DataError;
    }
    report.Write(NumberColumn(Count(e.r.Seen), 6) + NumberColumn(Count(e.r.Estimate), 6) + " " +
                 PadLeftNoCut(RealToStr(100 * e.r.C1, 3, 0), 3) + "% " + Fit(e.Completeness(s.n1, 2, 0), 6) + " " +
                 PadLeftNoCut(RealToStr(100 * e.r.C2, 3, 0), 3) + "% " + Fit(e.Completeness(s.n2, 2, 0), 6) + "\n");
    report.Number("seen_" + name, e.r.Seen);
    report.Number("estimate_" + name, e.r.Estimate);
    SetEstimate(graph, kCaptureFirstStratumSlot + 3 * static_cast<int>(i), e);
    strata.push_back(e);
    // The pooled estimate comes from these summed counts, not from adding up the stratum
    // estimates; WriteHeterogeneity shows that other sum for comparison.
    total.n1 += s.n1;
    total.n2 += s.n2;
    total.m += s.m;
  }
  // Appended piece by piece because the line character takes more than one byte in UTF-8 and
  // cannot be repeated as a single char.
  std::string rule;
  for (int i = 0; i < 59; ++i) rule += "─";
  report.Write(rule + "\nTotal" + NumberColumn(Count(total.n1), 6) + NumberColumn(Count(total.n2), 6) +
               NumberColumn(Count(total.m), 6) + "\n\n" + GetStr(kAllStrataTogetherKey));

  Estimated pooled;
  Estimate(total, pooled);  // every stratum passed, so the totals do
  WritePooled(pooled, static_cast<long double>(total.n1), static_cast<long double>(total.n2), report);
  SetEstimate(graph, kCapturePooledSlot, pooled);
  graph.SetReal(kCaptureStrataSlot, static_cast<long double>(strata.size()), 1, 0);
  if (strata.size() >= 2) WriteHeterogeneity(strata, pooled, report);
  return ComputeOutcome::Reported;
}

// Names the pooled slots and the strata count only; CaptureDescriptor appends the names for strata
// 1 to 10.
std::vector<ChartSlot> CaptureChartSlots() {
  return {{"estimate", kCapturePooledSlot},
          {"estimate_lower", kCapturePooledLowerSlot},
          {"estimate_upper", kCapturePooledUpperSlot},
          {"strata", kCaptureStrataSlot}};
}
