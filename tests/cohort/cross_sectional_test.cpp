// The cross-sectional report against R: every number it records on a table
// of cases with zero cells and large counts, to 1e-9 relative, from
// data/cross_sectional.txt (make_cross_sectional.R: epiR's epi.2by2 with
// method "cross.sectional", binom.test and fisher.test).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cohort/cross_sectional_descriptor.h"
#include "tests/support/language_file.h"
#include "tests/support/report_run.h"
#include "ui/settings.h"

namespace {

// The columns of the data file after the four counts, in its order, as the
// report records them. Prevalences are recorded per the report's scale.
struct Column {
  const char* name;
  bool per_scale;
};
const Column kColumns[] = {
    {"prevalence_exposed", true},   {"prevalence_exposed_lower", true},   {"prevalence_exposed_upper", true},
    {"prevalence_unexposed", true}, {"prevalence_unexposed_lower", true}, {"prevalence_unexposed_upper", true},
    {"prevalence_total", true},     {"prevalence_total_lower", true},     {"prevalence_total_upper", true},
    {"prevalence_ratio", false},    {"prevalence_ratio_lower", false},    {"prevalence_ratio_upper", false},
    {"prevalence_odds_ratio", false}, {"prevalence_odds_ratio_lower", false}, {"prevalence_odds_ratio_upper", false},
    {"chi_square", false},          {"chi_square_p", false},              {"yates_chi_square", false},
    {"yates_p", false},             {"fisher_one_sided", false},          {"fisher_two_sided", false},
};

struct Reference {
  std::vector<long double> counts;
  std::vector<std::string> values;  // "NA" or a number
};

std::vector<Reference> ReadReferences() {
  const char* source = std::getenv("KESTRAVO_SOURCE_DIR");
  std::ifstream in(std::string(source ? source : ".") + "/tests/cohort/data/cross_sectional.txt");
  std::vector<Reference> all;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    Reference r;
    for (int i = 0; i < 4; ++i) {
      long double x = 0;
      words >> x;
      r.counts.push_back(x);
    }
    for (std::string w; words >> w;) r.values.push_back(w);
    all.push_back(r);
  }
  return all;
}

class CrossSectionalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = CurrentSettings();
    ASSERT_NO_FATAL_FAILURE(UseLanguage("KESTENG.RES"));
  }
  void TearDown() override {
    CurrentSettings() = saved_;
    SetCurrentStrings(StringList());
  }
  Settings saved_;
};

}  // namespace

TEST_F(CrossSectionalTest, RecordsWhatROrEpiRGivesOnEachTable) {
  const std::vector<Reference> references = ReadReferences();
  ASSERT_GE(references.size(), 10u);
  for (const Reference& r : references) {
    ASSERT_EQ(r.values.size(), std::size(kColumns));
    const ReportRun run(CrossSectionalDescriptor(), r.counts);
    ASSERT_EQ(run.outcome, ComputeOutcome::Reported);
    const long double* scale = run.report.Find("scale");
    ASSERT_NE(scale, nullptr);
    const std::string table = std::to_string(static_cast<long>(r.counts[0])) + " " +
                              std::to_string(static_cast<long>(r.counts[1])) + " " +
                              std::to_string(static_cast<long>(r.counts[2])) + " " +
                              std::to_string(static_cast<long>(r.counts[3]));
    for (std::size_t i = 0; i < std::size(kColumns); ++i) {
      const Column& column = kColumns[i];
      const long double* got = run.report.Find(column.name);
      const std::string what = table + ": " + column.name;
      if (r.values[i] == "NA") {
        // epiR leaves a ratio NA when its numerator cell is 0; the report
        // gives the ratio 0 (its limits stay undefined, as R's do).
        const bool zero_ratio = got != nullptr && *got == 0 &&
                                (std::string(column.name) == "prevalence_ratio" ||
                                 std::string(column.name) == "prevalence_odds_ratio");
        EXPECT_TRUE(got == nullptr || zero_ratio) << what << " = " << static_cast<double>(*got);
        continue;
      }
      ASSERT_NE(got, nullptr) << what;
      const long double want = std::stold(r.values[i]);
      const long double value = column.per_scale ? *got / *scale : *got;
      if (want == 0 && std::string(column.name).find("_p") != std::string::npos) {
        // R's double underflows where the report's extended tail does not.
        EXPECT_LT(value, 1e-300L) << what;
        continue;
      }
      if (want == 0 && std::string(column.name).find("fisher") != std::string::npos) {
        EXPECT_LT(value, 1e-300L) << what;
        continue;
      }
      EXPECT_NEAR(static_cast<double>(value), static_cast<double>(want), 1e-9 * std::fabs(static_cast<double>(want)))
          << what;
    }
  }
}
