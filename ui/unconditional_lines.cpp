/*
 * Runs two exact tests on the same table and writes one line for each under a shared heading. A
 * small table of label, function, recorded name and method drives a single loop, so both tests
 * treat large and undefined cases alike.
 */
#include "ui/unconditional_lines.h"

#include <string>

#include "numeric/unconditional_exact.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/report_methods.h"
#include "ui/report_sink.h"
#include "ui/report_texts.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kUnconditionalExactTestsTwoKey = 1972;  // "Unconditional exact tests, two-sided"
constexpr int kNotComputedMoreSubjectsKey = 1975;     // "not computed: more subjects than"

std::string Probability(long double p) { return PValueToStr(p, 8, 6); }

}  // namespace

void UnconditionalLines(std::int32_t x1, std::int32_t n1, std::int32_t x2, std::int32_t n2, ReportSink& report) {
  report.Write("\n" + GetStr(kUnconditionalExactTestsTwoKey) + "\n");
  // Added in 64 bits because two large 32-bit group sizes could overflow, and decided before the
  // loop so that neither test is started on such a table.
  const bool too_large = static_cast<std::int64_t>(n1) + n2 > kUnconditionalMaxTotal;
  const struct {
    int label;
    NumericStatus (*test)(std::int32_t, std::int32_t, std::int32_t, std::int32_t, UnconditionalResult&);
    const char* name;
    const ReportMethod& method;
  } tests[] = {{1973, BarnardTest, "barnard_p", kMethodBarnard}, {1974, BoschlooTest, "boschloo_p", kMethodBoschloo}};
  for (const auto& t : tests) {
    std::string value;
    UnconditionalResult r;
    if (too_large) {
      value = GetStr(kNotComputedMoreSubjectsKey) + " " + IntToStr(kUnconditionalMaxTotal);
    } else if (t.test(x1, n1, x2, n2, r) == kComputed) {
      value = "p:" + Probability(r.p);
      // The number and the method are recorded only for a computed p, so a test without a result
      // stays out of the Methods block.
      report.Number(t.name, r.p);
      report.Method(t.method);
    } else {
      value = "p:" + GetStr(kUndefKey);
    }
    report.Write(PadRight(GetStr(t.label), 33) + value + "\n");
  }
}
