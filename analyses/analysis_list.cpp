/*
 * Holds the table of all analyses and builds their descriptors on demand. A search by name reads
 * only the constant table and builds the one entry that matches; a search by command, or a request
 * for the whole list, builds every entry first. Both ways end in BuiltAnalysis, which fills a slot
 * of one shared store exactly once, so pointers and references handed out stay good while the
 * program runs. The menu rows are kept apart from the table and rely on its order.
 */
#include "analyses/analysis_list.h"

#include <array>
#include <iterator>
#include <mutex>

#include "casecontrol/casecontrol_descriptors.h"
#include "cohort/cohort_descriptor.h"
#include "cohort/cross_sectional_descriptor.h"
#include "cohort/person_time_descriptor.h"
#include "cohort/standard_descriptors.h"
#include "cohort/strata_descriptor.h"
#include "comparisons/capture_descriptor.h"
#include "comparisons/comparison_descriptors.h"
#include "comparisons/distribution_probability_descriptor.h"
#include "comparisons/fleiss_kappa_descriptor.h"
#include "comparisons/kappa_descriptor.h"
#include "comparisons/trend_descriptor.h"
#include "probability/binomial_descriptor.h"
#include "probability/fisher_descriptor.h"
#include "probability/survey_descriptors.h"
#include "probability/tool_descriptors.h"
#include "samplesize/samplesize_descriptors.h"
#include "samplesize/study_design_descriptors.h"

namespace {

// The descriptor with the names of the numbers its computation records
// (AnalysisDescriptor::numbers).
AnalysisDescriptor Recording(AnalysisDescriptor d, std::vector<std::string> numbers) {
  // Replaces the whole list, so names that the descriptor's own function may have set do not
  // survive. The names are stored as written: marks such as "#" in "risk_ratio_#" or "@" in
  // "ridit_@" are not expanded here.
  d.numbers = std::move(numbers);
  // As a parameter taken by value, d is moved out on return, not copied.
  return d;
}

// The numbers of the cohort two-by-two table, its fraction being the
// preventive fraction or, read as vaccine efficacy, the efficacy.
std::vector<std::string> CohortNumbers(const std::string& fraction) {
  // Nineteen names come first, then three made from `fraction`, then thirty-eight more, sixty in
  // all. Both cohort entries of the table get the same sequence and differ only in the three in
  // the middle, so a name added here appears in both.
  std::vector<std::string> numbers = {
      "scale", "attack_rate_exposed", "attack_rate_unexposed", "attack_rate_total", "fisher_one_sided",
      "fisher_two_sided", "chi_square", "chi_square_p", "yates_chi_square", "yates_p", "risk_ratio",
      "risk_ratio_lower", "risk_ratio_upper", "risk_difference", "risk_difference_lower", "risk_difference_upper",
      "attributable_fraction", "attributable_fraction_lower", "attributable_fraction_upper"};
  // With "vaccine_efficacy" this adds "vaccine_efficacy", "vaccine_efficacy_lower" and
  // "vaccine_efficacy_upper": the empty ending gives the estimate's own name, ahead of its two
  // limits.
  for (const char* end : {"", "_lower", "_upper"}) numbers.push_back(fraction + end);
  // These names do not depend on `fraction`: "population_preventive_fraction" and its limits keep
  // that name in the vaccine entry too.
  numbers.insert(numbers.end(), {
      "population_risk_difference", "population_risk_difference_lower", "population_risk_difference_upper",
      "population_attributable_fraction", "population_attributable_fraction_lower",
      "population_attributable_fraction_upper", "population_preventive_fraction",
      "population_preventive_fraction_lower", "population_preventive_fraction_upper", "odds_ratio",
      "odds_ratio_lower", "odds_ratio_upper", "risk_exposed_wilson", "risk_exposed_wilson_lower",
      "risk_exposed_wilson_upper", "risk_exposed_exact", "risk_exposed_exact_lower", "risk_exposed_exact_upper",
      "risk_unexposed_wilson", "risk_unexposed_wilson_lower", "risk_unexposed_wilson_upper",
      "risk_unexposed_exact", "risk_unexposed_exact_lower", "risk_unexposed_exact_upper",
      "risk_difference_newcombe", "risk_difference_newcombe_lower", "risk_difference_newcombe_upper",
      "risk_ratio_koopman", "risk_ratio_koopman_lower", "risk_ratio_koopman_upper", "nnt_harm", "nnt_harm_lower",
      "nnt_harm_upper", "nnt_benefit", "nnt_benefit_lower", "nnt_benefit_upper", "barnard_p", "boschloo_p"});
  // The list is built anew on each call, which happens only inside the factory of a cohort entry,
  // so it costs nothing until that entry is asked for.
  return numbers;
}

// One line per analysis, in the order of the menus: its name (the
// descriptor's own, which a test checks) and how to build its descriptor.
// The descriptors are built when first asked for, so that a run builds only
// its own.
struct AnalysisEntry {
  // A view of a string literal, which lives as long as the program, so the table owns no memory
  // and can be constexpr. FindAnalysis compares against this name, not the descriptor's, and so
  // can search without building anything.
  std::string_view name;
  // A plain function pointer, so the lambdas in the table must capture nothing. What a factory
  // needs as an argument is written inside its lambda, as the two cluster entries do when they
  // pass ClusterOutcome::Percentages or ClusterOutcome::Means to the same function.
  AnalysisDescriptor (*make)();
};

// The position of a row is its identity: the same index picks its slot and its once_flag in
// BuiltAnalyses. The rows must also stay grouped as the section comments show, since AnalysisMenus
// describes them by run lengths only. The number lists of a study and its vaccine form are written
// out separately, apart from the cohort pair, and may differ in order: "case-control" has its
// preventive fraction after the mid-P values, while "case-control-vaccine" has the efficacy before
// the exact limits.
constexpr AnalysisEntry kAnalyses[] = {
    // Surveys > Proportions
    {"proportion", [] { return Recording(ProportionDescriptor(),
                {"numerator", "denominator", "proportion", "score_lower", "score_upper", "exact_lower",
                 "exact_upper", "mid_p_lower", "mid_p_upper", "wilson_lower", "wilson_upper",
                 "agresti_coull_lower", "agresti_coull_upper", "jeffreys_lower", "jeffreys_upper",
                 "blaker_lower", "blaker_upper", "expected_percent", "binomial_test_p", "binomial_test_mid_p"}); }},
    {"proportion-cluster", [] { return Recording(ProportionClusterDescriptor(),
                {"numerator", "denominator", "design_effect", "effective_size", "proportion", "score_lower",
                 "score_upper"}); }},
    {"cluster-ratio", [] { return Recording(ClusterRatioDescriptor(),
                {"proportion", "proportion_lower", "proportion_upper", "persons", "clusters", "variance_srs",
                 "variance_cluster", "design_effect"}); }},
    // Surveys
    {"mean-ci", [] { return Recording(MeanIntervalDescriptor(),
                {"mean", "sd", "n", "population", "half_width", "mean_lower", "mean_upper"}); }},
    {"median-ci", [] { return Recording(MedianRankDescriptor(),
                {"n", "median_rank", "rank_lower", "rank_upper", "rank_first", "rank_last"}); }},
    // Comparisons > Proportions
    {"percentages", [] { return Recording(PercentagesDescriptor(),
                {"chi_square", "p", "df", "small_expected_percent", "yates_chi_square"}); }},
    {"rxc", [] { return Recording(RxCDescriptor(),
                {"chi_square", "p", "df", "cramers_v", "residual_#_#", "small_expected_percent", "exact_p",
                 "yates_chi_square", "linear_by_linear_m2", "linear_by_linear_p", "monte_carlo_p",
                 "monte_carlo_se", "monte_carlo_tables", "monte_carlo_seed"}); }},
    {"trend", [] { return Recording(TrendDescriptor(),
                {"risk_ratio_#", "risk_ratio_#_lower", "risk_ratio_#_upper", "odds_ratio_#", "odds_ratio_#_lower",
                 "odds_ratio_#_upper", "chi_square", "chi_square_p", "departure_chi_square",
                 "departure_p", "trend_chi_square", "trend_p", "slope", "mantel_trend_chi_square",
                 "mantel_trend_p"}); }},
    {"ridit", [] { return Recording(RiditDescriptor(),
                {"ridit_@", "mean_ridit", "z", "p"}); }},
    {"rates", [] { return Recording(RatesDescriptor(),
                {"expected_#", "chi_square", "df", "p", "small_expected_percent"}); }},
    {"kappa", [] { return Recording(KappaDescriptor(),
                {"observed_agreement", "expected_agreement", "kappa", "kappa_se", "z", "p_one_sided",
                 "kappa_se_nonnull", "kappa_lower", "kappa_upper", "linear_kappa", "linear_kappa_se",
                 "linear_kappa_z", "linear_kappa_p_one_sided", "linear_kappa_se_nonnull", "linear_kappa_lower",
                 "linear_kappa_upper", "quadratic_kappa", "quadratic_kappa_se", "quadratic_kappa_z",
                 "quadratic_kappa_p_one_sided", "quadratic_kappa_se_nonnull", "quadratic_kappa_lower",
                 "quadratic_kappa_upper", "pabak", "pabak_lower", "pabak_upper", "prevalence_index",
                 "bias_index"}); }},
    {"fleiss-kappa", [] { return Recording(FleissKappaDescriptor(),
                {"subjects", "raters", "categories", "proportion_A", "proportion_B", "proportion_C",
                 "proportion_D", "proportion_E", "observed_agreement", "expected_agreement", "kappa",
                 "kappa_se_null", "z", "p_two_sided", "proportion_F"}); }},
    {"capture", [] { return Recording(CaptureDescriptor(),
                {"seen_#", "estimate_#", "seen", "estimate", "estimate_lower", "estimate_upper", "completeness_#",
                 "completeness_#_lower", "completeness_#_upper", "completeness_both",
                 "completeness_both_lower", "completeness_both_upper", "sum_of_estimates",
                 "correlation", "correlation_p", "correlation_df"}); }},
    // Comparisons
    {"means", [] { return Recording(MeansDescriptor(),
                {"mean_#", "variance_#", "n_#", "between_mean_square", "within_mean_square", "f", "df_between",
                 "df_within", "p", "bartlett_chi_square", "bartlett_df", "bartlett_p", "alpha_percent",
                 "welch_df", "welch_t", "welch_p", "welch_p_fractional_df"}); }},
    {"variances", [] { return Recording(VariancesDescriptor(),
                {"variance_1", "n_1", "variance_2", "n_2", "f", "p_one_sided", "p_two_sided"}); }},
    // Epidemiology > Cohort study
    {"cohort", [] { return Recording(CohortDescriptor(), CohortNumbers("preventive_fraction")); }},
    {"person-time", [] { return Recording(PersonTimeDescriptor(),
                {"scale", "rate_exposed", "rate_unexposed", "rate_total", "exact_one_sided", "exact_two_sided",
                 "chi_square", "chi_square_p", "rate_ratio", "rate_ratio_lower", "rate_ratio_upper",
                 "rate_difference", "rate_difference_lower", "rate_difference_upper", "attributable_fraction",
                 "attributable_fraction_lower", "attributable_fraction_upper", "preventive_fraction",
                 "preventive_fraction_lower", "preventive_fraction_upper", "rate_ratio_exact_lower",
                 "rate_ratio_exact_upper", "rate_ratio_mid_p_lower", "rate_ratio_mid_p_upper",
                 "rate_exposed_exact", "rate_exposed_exact_lower", "rate_exposed_exact_upper",
                 "rate_unexposed_exact", "rate_unexposed_exact_lower", "rate_unexposed_exact_upper",
                 "rate_difference_wald", "rate_difference_wald_lower", "rate_difference_wald_upper"}); }},
    {"cohort-strata", [] { return Recording(CohortStrataDescriptor(),
                {"stratum_#_risk_ratio", "stratum_#_risk_ratio_lower", "stratum_#_risk_ratio_upper",
                 "stratum_#_mh_weight", "chi_square", "chi_square_p", "crude_risk_ratio",
                 "crude_risk_ratio_lower", "crude_risk_ratio_upper", "mh_risk_ratio", "mh_risk_ratio_lower",
                 "mh_risk_ratio_upper", "mh_risk_ratio_gr_lower", "mh_risk_ratio_gr_upper",
                 "homogeneity_chi_square", "homogeneity_df", "homogeneity_p", "crude_odds_ratio",
                 "crude_odds_ratio_lower", "crude_odds_ratio_upper", "mh_odds_ratio", "mh_odds_ratio_lower",
                 "mh_odds_ratio_upper", "mh_risk_difference", "mh_risk_difference_gr_lower",
                 "mh_risk_difference_gr_upper", "mh_risk_difference_sato_lower",
                 "mh_risk_difference_sato_upper", "risk_ratio_change_percent", "odds_ratio_change_percent",
                 "woolf_chi_square", "woolf_df", "woolf_p"}); }},
    {"person-time-strata", [] { return Recording(PersonTimeStrataDescriptor(),
                {"stratum_#_rate_ratio", "stratum_#_rate_ratio_lower", "stratum_#_rate_ratio_upper",
                 "stratum_#_mh_weight", "crude_rate_ratio", "crude_rate_ratio_lower", "crude_rate_ratio_upper",
                 "mh_rate_ratio", "mh_rate_ratio_lower", "mh_rate_ratio_upper", "mh_rate_ratio_gr_lower",
                 "mh_rate_ratio_gr_upper", "mh_rate_difference", "mh_rate_difference_lower",
                 "mh_rate_difference_upper", "mh_chi_square", "mh_chi_square_p", "exact_test_one_sided",
                 "exact_test_two_sided"}); }},
    {"smr", [] { return Recording(SmrDescriptor(),
                {"smr", "smr_exact_lower", "smr_exact_upper", "smr_mid_p_lower", "smr_mid_p_upper",
                 "smr_byar_lower", "smr_byar_upper", "exact_one_sided", "exact_two_sided", "mid_p_two_sided",
                 "byar_z", "byar_p"}); }},
    {"indirect-standard", [] { return Recording(IndirectStandardDescriptor(),
                {"expected_#", "scale", "observed", "expected", "crude_rate", "crude_rate_lower",
                 "crude_rate_upper", "indirect_rate", "indirect_rate_lower", "indirect_rate_upper", "smr",
                 "smr_exact_lower", "smr_exact_upper", "smr_mid_p_lower", "smr_mid_p_upper", "smr_byar_lower",
                 "smr_byar_upper", "exact_one_sided", "exact_two_sided", "mid_p_two_sided", "byar_z",
                 "byar_p"}); }},
    {"direct-standard", [] { return Recording(DirectStandardDescriptor(),
                {"scale", "crude_rate_#", "crude_rate_#_lower", "crude_rate_#_upper", "standard_rate_#",
                 "standard_rate_#_lower", "standard_rate_#_upper", "rate_ratio", "rate_ratio_lower",
                 "rate_ratio_upper", "rate_ratio_z", "rate_ratio_p", "rate_difference", "rate_difference_lower",
                 "rate_difference_upper"}); }},
    // Epidemiology > Case-control study
    {"case-control", [] { return Recording(CaseControlDescriptor(),
                {"scale", "exposure_cases", "exposure_controls", "fisher_one_sided", "fisher_two_sided",
                 "chi_square", "chi_square_p", "yates_chi_square", "yates_p", "odds_ratio", "odds_ratio_lower",
                 "odds_ratio_upper", "attributable_fraction", "attributable_fraction_lower",
                 "attributable_fraction_upper", "exact_lower", "exact_upper", "mid_p_lower", "mid_p_upper",
                 "cmle_odds_ratio", "mid_p_one_sided", "mid_p_two_sided", "preventive_fraction",
                 "preventive_fraction_lower", "preventive_fraction_upper", "barnard_p", "boschloo_p"}); }},
    {"matched-pairs", [] { return Recording(MatchedPairsDescriptor(),
                {"mcnemar_chi_square", "mcnemar_p", "odds_ratio", "odds_ratio_lower", "odds_ratio_upper",
                 "attributable_fraction", "attributable_fraction_lower",
                 "attributable_fraction_upper", "exact_mcnemar_p", "preventive_fraction",
                 "preventive_fraction_lower", "preventive_fraction_upper"}); }},
    {"matched-1to2", [] { return Recording(Matched12Descriptor(),
                {"chi_square", "chi_square_p", "odds_ratio", "odds_ratio_lower", "odds_ratio_upper",
                 "attributable_fraction", "attributable_fraction_lower",
                 "attributable_fraction_upper", "preventive_fraction", "preventive_fraction_lower",
                 "preventive_fraction_upper"}); }},
    {"case-control-strata", [] { return Recording(StratifiedOddsDescriptor(),
                {"stratum_#_odds_ratio", "stratum_#_odds_ratio_lower", "stratum_#_odds_ratio_upper",
                 "stratum_#_mh_weight", "mh_chi_square", "mh_chi_square_p", "crude_odds_ratio",
                 "crude_odds_ratio_lower", "crude_odds_ratio_upper", "mh_odds_ratio", "mh_odds_ratio_lower",
                 "mh_odds_ratio_upper", "cmle_odds_ratio", "exact_lower", "exact_upper", "mid_p_lower",
                 "mid_p_upper", "rbg_odds_ratio_lower", "rbg_odds_ratio_upper", "homogeneity_chi_square",
                 "homogeneity_df", "homogeneity_p", "mh_chi_square_corrected", "mh_chi_square_corrected_p",
                 "exact_test_one_sided", "exact_test_two_sided", "woolf_chi_square", "woolf_df", "woolf_p"}); }},
    // Epidemiology > Vaccine efficacy
    {"vaccine-screening", [] { return Recording(VaccineScreeningDescriptor(),
                {"vaccine_efficacy"}); }},
    {"cohort-vaccine", [] { return Recording(CohortVaccineDescriptor(), CohortNumbers("vaccine_efficacy")); }},
    {"case-control-vaccine", [] { return Recording(CaseControlVaccineDescriptor(),
                {"scale", "exposure_cases", "exposure_controls", "fisher_one_sided", "fisher_two_sided",
                 "chi_square", "chi_square_p", "yates_chi_square", "yates_p", "odds_ratio", "odds_ratio_lower",
                 "odds_ratio_upper", "attributable_fraction", "attributable_fraction_lower",
                 "attributable_fraction_upper", "vaccine_efficacy", "vaccine_efficacy_lower",
                 "vaccine_efficacy_upper", "exact_lower", "exact_upper", "mid_p_lower", "mid_p_upper",
                 "cmle_odds_ratio", "mid_p_one_sided", "mid_p_two_sided", "barnard_p", "boschloo_p"}); }},
    {"matched-pairs-vaccine", [] { return Recording(MatchedPairsVaccineDescriptor(),
                {"mcnemar_chi_square", "mcnemar_p", "odds_ratio", "odds_ratio_lower", "odds_ratio_upper",
                 "attributable_fraction", "attributable_fraction_lower", "attributable_fraction_upper",
                 "vaccine_efficacy", "vaccine_efficacy_lower", "vaccine_efficacy_upper", "exact_mcnemar_p"}); }},
    {"matched-1to2-vaccine", [] { return Recording(Matched12VaccineDescriptor(),
                {"chi_square", "chi_square_p", "odds_ratio", "odds_ratio_lower", "odds_ratio_upper",
                 "attributable_fraction", "attributable_fraction_lower", "attributable_fraction_upper",
                 "vaccine_efficacy", "vaccine_efficacy_lower", "vaccine_efficacy_upper"}); }},
    // Epidemiology
    {"screening", [] { return Recording(ScreeningDescriptor(),
                {"sensitivity", "sensitivity_lower", "sensitivity_upper", "specificity", "specificity_lower",
                 "specificity_upper", "positive_predictive_value", "positive_predictive_value_lower",
                 "positive_predictive_value_upper", "negative_predictive_value",
                 "negative_predictive_value_lower", "negative_predictive_value_upper",
                 "positive_likelihood_ratio", "positive_likelihood_ratio_lower",
                 "positive_likelihood_ratio_upper", "negative_likelihood_ratio",
                 "negative_likelihood_ratio_lower", "negative_likelihood_ratio_upper", "youden_index",
                 "predictive_value_positive_at_prevalence", "predictive_value_negative_at_prevalence",
                 "sensitivity_exact_lower", "sensitivity_exact_upper", "specificity_exact_lower",
                 "specificity_exact_upper", "accuracy", "accuracy_lower", "accuracy_upper",
                 "diagnostic_odds_ratio", "diagnostic_odds_ratio_lower", "diagnostic_odds_ratio_upper",
                 "true_prevalence", "true_prevalence_lower", "true_prevalence_upper"}); }},
    {"cross-sectional", [] { return Recording(CrossSectionalDescriptor(),
                {"scale", "prevalence_exposed", "prevalence_exposed_lower", "prevalence_exposed_upper",
                 "prevalence_unexposed", "prevalence_unexposed_lower", "prevalence_unexposed_upper",
                 "prevalence_total", "prevalence_total_lower", "prevalence_total_upper", "fisher_one_sided",
                 "fisher_two_sided", "chi_square", "chi_square_p", "yates_chi_square", "yates_p",
                 "prevalence_ratio", "prevalence_ratio_lower", "prevalence_ratio_upper",
                 "prevalence_odds_ratio", "prevalence_odds_ratio_lower", "prevalence_odds_ratio_upper"}); }},
    // Sample size > Sample size
    {"ss-survey", [] { return Recording(SurveySizeDescriptor(),
                {"population", "precision", "prevalence", "design_effect", "confidence", "sample_size"}); }},
    {"ss-percents", [] { return Recording(SampleSizePercentsDescriptor(),
                {"ratio", "percent_group_1", "percent_group_2", "power", "confidence", "group_1", "group_2",
                 "total"}); }},
    {"ss-cohort", [] { return Recording(SampleSizeCohortDescriptor(),
                {"ratio", "relative_risk", "percent_unexposed", "power", "confidence", "group_1", "group_2",
                 "total"}); }},
    {"ss-case-control", [] { return Recording(SampleSizeCaseControlDescriptor(),
                {"ratio", "odds_ratio", "percent_controls", "power", "confidence", "group_1", "group_2", "total"}); }},
    {"ss-means", [] { return Recording(TwoMeansSizeDescriptor(),
                {"ratio", "mean_1", "mean_2", "sd_1", "sd_2", "power", "confidence", "group_1", "group_2",
                 "total", "normal_group_1", "normal_group_2", "normal_total"}); }},
    {"ss-matched", [] { return Recording(MatchedSetsSizeDescriptor(),
                {"controls_per_case", "odds_ratio", "percent_controls", "correlation", "power", "confidence",
                 "sets", "controls", "total"}); }},
    {"ss-margin", [] { return Recording(MarginSizeDescriptor(),
                {"ratio", "percent_group_1", "percent_group_2", "margin", "power", "confidence", "group_1",
                 "group_2", "total"}); }},
    {"ss-cluster-percents", [] { return Recording(ClusterDesignDescriptor(ClusterOutcome::Percentages),
                {"cluster_size", "icc", "percent_group_1", "percent_group_2", "power", "confidence",
                 "design_effect", "unclustered_per_group", "clusters_per_group", "persons_per_group",
                 "clusters", "total"}); }},
    {"ss-cluster-means", [] { return Recording(ClusterDesignDescriptor(ClusterOutcome::Means),
                {"cluster_size", "icc", "mean_1", "mean_2", "sd", "power", "confidence", "design_effect",
                 "unclustered_per_group", "clusters_per_group", "persons_per_group", "clusters", "total"}); }},
    // Sample size > Power
    {"power-cohort", [] { return Recording(PowerCohortDescriptor(),
                {"group_1", "ratio", "relative_risk", "percent_unexposed", "confidence", "power", "power_ratio_1",
                 "power_ratio_2", "power_ratio_3", "power_ratio_4", "power_ratio_5"}); }},
    {"power-case-control", [] { return Recording(PowerCaseControlDescriptor(),
                {"group_1", "ratio", "odds_ratio", "percent_controls", "confidence", "power", "power_ratio_1",
                 "power_ratio_2", "power_ratio_3", "power_ratio_4", "power_ratio_5"}); }},
    {"power-means", [] { return Recording(TwoMeansPowerDescriptor(),
                {"group_1", "ratio", "mean_1", "mean_2", "sd_1", "sd_2", "confidence", "power", "power_ratio_1",
                 "power_ratio_2", "power_ratio_3", "power_ratio_4", "power_ratio_5", "normal_power"}); }},
    // Sample size
    {"random-table", [] { return Recording(RandomTableDescriptor(),
                {"seed"}); }},
    {"random-sample", [] { return Recording(RandomSampleDescriptor(),
                {"seed"}); }},
    // Probability
    {"chi2-prob", [] { return Recording(ChiSquareProbabilityDescriptor(),
                {"p"}); }},
    {"t-prob", [] { return Recording(StudentTProbabilityDescriptor(),
                {"p_two_sided", "p_upper"}); }},
    {"binomial", [] { return Recording(BinomialDescriptor(),
                {"trials", "successes", "expected_percent", "observed_percent", "p_less", "p_at_most", "p_equal",
                 "p_at_least", "p_more", "p_two_sided", "range_low", "range_high"}); }},
    {"poisson", [] { return Recording(PoissonDescriptor(),
                {"probability_less", "probability_at_most", "probability_equal", "probability_at_least",
                 "probability_more"}); }},
    {"normal", [] { return Recording(NormalDescriptor(),
                {"area_below", "area_between", "area_above"}); }},
    {"fisher", [] { return Recording(FisherDescriptor(),
                {"fisher_one_sided", "fisher_two_sided"}); }},
    {"perm-comb", [] { return Recording(PermCombDescriptor(),
                {"permutations_log10", "permutations", "combinations_log10", "combinations"}); }},
};

// Taken from the table, so a new row enlarges the slots, the flags and the loops below by itself.
// The rows of AnalysisMenus do not follow it and have to be changed by hand.
constexpr std::size_t kAnalysisCount = std::size(kAnalyses);

// The descriptors, each built once in its own slot: FindAnalysis and
// AllAnalyses hand out the same addresses, whichever comes first, from any
// thread.
struct BuiltAnalyses {
  // Given its full length at once and never resized, because growth would move the elements and
  // break every pointer already handed out. Until its factory has run, a slot holds a default-made
  // descriptor, so a slot is to be read only after BuiltAnalysis has been called for it. It is a
  // vector because AllAnalyses returns it as one.
  std::vector<AnalysisDescriptor> list = std::vector<AnalysisDescriptor>(kAnalysisCount);
  // One flag per slot, so that building one analysis does not hold up a thread that wants another.
  // A once_flag can be neither copied nor moved, which a fixed array allows for.
  std::array<std::once_flag, kAnalysisCount> built;
};

BuiltAnalyses& Built() {
  // Made on the first call, and the language sees to it that threads arriving together get one
  // finished object. At that point the slots exist but no factory has run. Being static, it lasts
  // until the program's exit, which bounds the life of every descriptor address given out.
  static BuiltAnalyses built;
  return built;
}

// The index is not checked: it must be below kAnalysisCount, as it is in both loops that call
// this.
const AnalysisDescriptor& BuiltAnalysis(std::size_t i) {
  BuiltAnalyses& b = Built();
  // The first caller for a slot runs the factory while others wanting the same slot wait until it
  // is filled. When call_once returns, the finished descriptor is visible to the calling thread,
  // so the read below needs no lock. If the factory throws, the exception reaches the caller and
  // the flag stays unset, so the next request tries again. A factory must not ask for its own
  // entry, for instance through FindAnalysis, since it would wait for itself. The result is
  // assigned into the existing element, which leaves its address as it was.
  std::call_once(b.built[i], [&b, i] { b.list[i] = kAnalyses[i].make(); });
  // Once a slot is built nothing here writes to it again, so the reference can be read from
  // several threads at the same time.
  return b.list[i];
}

}  // namespace

// The list comes in table order, so the index of a descriptor equals that of its row in kAnalyses.
// It is the shared store itself and not a copy: an element's address here is the one FindAnalysis
// returns for the same name.
const std::vector<AnalysisDescriptor>& AllAnalyses() {
  // Every slot has to be filled before the vector is given out, because a caller walking it cannot
  // tell an unbuilt slot from a built one. Slots that FindAnalysis has already built are kept, and
  // on later calls the loop only passes the flags.
  for (std::size_t i = 0; i < kAnalysisCount; ++i) BuiltAnalysis(i);
  return Built().list;
}

// Each row stands for a run of neighbouring entries in kAnalyses, and its last number is the
// length of that run. The start is not stored; it is the sum of the lengths before it. The row
// {584, 111, 8} follows runs of 3 and 2, so it covers indexes 5 to 12, "percentages" to "capture",
// and {584, 0, 2} then covers 13 and 14, "means" and "variances".
const std::vector<AnalysisMenu>& AnalysisMenus() {
  // Surveys 583, Comparisons 584, Epidemiology 120, Sample size 582, Probability 149.
  static const std::vector<AnalysisMenu> menus = {
      {583, 111, 3},
      {583, 0, 2},
      {584, 111, 8},
      {584, 0, 2},
      {120, 121, 7},
      {120, 130, 4},
      {120, 231, 5},
      {120, 0, 2},
      {582, 235, 9},
      {582, 239, 3},
      {582, 0, 2},
      {149, 0, 7},
  };
  // The lengths add up to 54, the number of rows in kAnalyses. An analysis added to the table
  // needs the length of its run raised by one here; otherwise every later run would start one
  // entry too early. The middle number is 0 for the runs whose section comment names a menu
  // without a submenu, and the first number repeats where one menu has several runs, as 120 does
  // four times.
  return menus;
}

// The match is exact, including case: "trend" finds the entry at index 7, while "Trend" finds
// none. The pointer belongs to the shared store, so the caller must not delete it, and asking
// again for the same name gives the same pointer.
const AnalysisDescriptor* FindAnalysis(std::string_view name) {
  // Compares names in the constant table and calls BuiltAnalysis only for the row that matches, so
  // the entries passed on the way stay unbuilt.
  for (std::size_t i = 0; i < kAnalysisCount; ++i)
    if (kAnalyses[i].name == name) return &BuiltAnalysis(i);
  // Reached for an unknown name and also for an empty one, as no row has an empty name. Nothing
  // has been built in that case.
  return nullptr;
}

// Unlike a name, the command number is held only in the descriptor, so this search cannot be
// answered from the table. The first call with a command other than 0 therefore builds all the
// analyses, even if the wanted one comes first.
const AnalysisDescriptor* FindByCommand(std::uint16_t command) {
  // Zero is turned away before the search, so a descriptor whose command is 0 can never be
  // returned as a match, and the list is not built for it.
  if (command == 0) return nullptr;
  // Goes through the descriptors in table order, so if two had the same command the earlier row
  // would be found. The loop variable must remain a reference: its address is returned, and the
  // address of a copy would be dead after the return.
  for (const AnalysisDescriptor& d : AllAnalyses())
    if (d.command == command) return &d;
  // No analysis has this command. A caller can use the nullptr to tell other commands from those
  // that open an analysis.
  return nullptr;
}
