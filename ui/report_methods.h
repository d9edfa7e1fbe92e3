/*
 * Ties printed results to the methods behind them through constant triples of value name, method
 * name and text key. No single field identifies an entry: several methods report a "chi_square" or
 * an "odds_ratio", and two values can share one text. Callers therefore have to pick the constant
 * that fits the calculation they ran, and changing a name here changes what readers of the JSON
 * see.
 */
#pragma once
// The methods reports name (ReportSink::Method), one per interval or test
// with its published source. Each line of a report's Methods block is the
// method's text key in the language in force; --json lists the method's
// stable name beside the value it belongs to. A report names the method of
// each line it prints, where it prints it.

#include "ui/report_method.h"

// The heading of the Methods block.
inline constexpr int kMethodsHeading = 1450;
// Before the date and time in the header of a printout ("computed").
inline constexpr int kHeaderComputedKey = 1451;

inline constexpr ReportMethod kMethodFisherExact{"fisher_two_sided", "fisher_exact", 1452};
inline constexpr ReportMethod kMethodPearsonChiSquare{"chi_square", "pearson", 1453};
// Yates's correction reduces the difference before it is squared, so the result is not the Pearson
// value and has a value name of its own.
inline constexpr ReportMethod kMethodYatesChiSquare{"yates_chi_square", "yates", 1454};
inline constexpr ReportMethod kMethodRiskRatioTaylor{"risk_ratio", "taylor_series", 1455};
inline constexpr ReportMethod kMethodRiskDifferenceWald{"risk_difference", "wald", 1456};
inline constexpr ReportMethod kMethodFractionFromRatio{"fraction", "from_ratio_limits", 1457};
inline constexpr ReportMethod kMethodPopulationFixedPrevalence{"population_risk_difference", "exposure_prevalence_fixed", 1458};
// Woolf's limits are set on the log of the ratio with the reciprocals of the four cells, so the
// plain formula has no value when a cell is 0.
inline constexpr ReportMethod kMethodOddsRatioLogit{"odds_ratio", "woolf_logit", 1459};
inline constexpr ReportMethod kMethodOddsRatioExact{"odds_ratio_exact", "exact_conditional", 1460};
// The conditional estimate takes both margins as fixed and in general differs from the
// cross-product ratio, hence the separate value name.
inline constexpr ReportMethod kMethodOddsRatioCmle{"cmle_odds_ratio", "conditional_mle", 1461};
inline constexpr ReportMethod kMethodMantelHaenszelChiSquare{"mh_chi_square", "mantel_haenszel", 1462};
inline constexpr ReportMethod kMethodSummaryTestBased{"mh_ratio", "miettinen_test_based", 1463};
inline constexpr ReportMethod kMethodOddsRatioRbg{"rbg_odds_ratio", "robins_breslow_greenland", 1464};
inline constexpr ReportMethod kMethodRatioGreenlandRobins{"mh_ratio_gr", "greenland_robins", 1465};
inline constexpr ReportMethod kMethodBreslowDayTarone{"homogeneity_chi_square", "breslow_day_tarone", 1466};
// Shares its value name with the entry before it; the method name is what tells the two
// homogeneity tests apart.
inline constexpr ReportMethod kMethodInverseVarianceHomogeneity{"homogeneity_chi_square", "inverse_variance", 1467};
inline constexpr ReportMethod kMethodMcNemar{"mcnemar_chi_square", "mcnemar_corrected", 1468};
inline constexpr ReportMethod kMethodMatchedWilson{"odds_ratio", "wilson_continuity_corrected", 1469};
// The test uses the discordant pairs alone, each way equally likely: 1 against 5 gives 2 x (1 + 6)
// / 64, about 0.219.
inline constexpr ReportMethod kMethodExactMcNemar{"exact_mcnemar_p", "binomial", 1470};
inline constexpr ReportMethod kMethodMatchedSetsTestBased{"odds_ratio", "miettinen_test_based", 1471};
inline constexpr ReportMethod kMethodRateExactTest{"exact_two_sided", "binomial_given_cases", 1472};
// Limits set on the log scale lie evenly around the estimate as factors: for a ratio of 2, a lower
// limit of 1 goes with an upper one of 4.
inline constexpr ReportMethod kMethodRateRatioLog{"rate_ratio", "log_limits", 1473};
inline constexpr ReportMethod kMethodRateRatioExact{"rate_ratio_exact", "exact_binomial", 1474};
inline constexpr ReportMethod kMethodPoissonExact{"rate_exposed_exact", "poisson_exact", 1475};
inline constexpr ReportMethod kMethodProportionWilsonCorrected{"proportion", "wilson_continuity_corrected", 1476};
inline constexpr ReportMethod kMethodLikelihoodRatioLog{"likelihood_ratio_positive", "log_limits", 1477};
// One entry stands for five intervals with their names joined. Some of those names hold an
// underscore themselves, so the string cannot be split at underscores.
inline constexpr ReportMethod kMethodProportionOthers{"proportion_exact", "clopper_pearson_mid_p_wilson_agresti_coull_jeffreys", 1478};
inline constexpr ReportMethod kMethodLimitsClipped{"proportion_lower", "clipped_0_100", 1479};
inline constexpr ReportMethod kMethodSampleSizeFleiss{"group_1", "fleiss_continuity_corrected", 1480};
inline constexpr ReportMethod kMethodPowerFleiss{"power", "fleiss_continuity_corrected", 1481};
inline constexpr ReportMethod kMethodPowerPooled{"power", "normal_pooled_variance", 1482};
inline constexpr ReportMethod kMethodTwoMeansNormal{"group_1", "normal_approximation", 1483};
// The degrees of freedom are cut to a whole number, say 17.8 to 17, which makes p slightly larger
// than in kMethodWelchRealDf for the same nonzero t.
inline constexpr ReportMethod kMethodWelch{"welch_p", "welch_satterthwaite_truncated", 1484};
inline constexpr ReportMethod kMethodAnova{"p", "anova_f", 1485};
inline constexpr ReportMethod kMethodBartlett{"bartlett_p", "bartlett", 1486};
inline constexpr ReportMethod kMethodSurveySize{"sample_size", "normal_finite_population", 1487};
inline constexpr ReportMethod kMethodMeanInterval{"mean_lower", "normal_finite_population", 1488};
inline constexpr ReportMethod kMethodMedianRanks{"rank_lower", "binomial_normal_ranks", 1489};
inline constexpr ReportMethod kMethodKappa{"kappa_se", "fleiss_cohen_everitt", 1490};
// Has the same value and method names as kMethodPearsonChiSquare and kMethodPearsonGroups; only
// the text key separates the three.
inline constexpr ReportMethod kMethodPearsonTable{"chi_square", "pearson", 1491};
inline constexpr ReportMethod kMethodFreemanHalton{"exact_p", "freeman_halton", 1492};
inline constexpr ReportMethod kMethodTrend{"chi_square_trend", "armitage_mantel", 1493};
// Chapman's form adds 1 to each count: 99 marked, 49 caught and 9 of those marked give 100 x 50 /
// 10 - 1 = 499. It stays defined when no marked one is caught again.
inline constexpr ReportMethod kMethodChapman{"estimate", "chapman_seber", 1494};
inline constexpr ReportMethod kMethodClusterRatio{"proportion", "ratio_estimate", 1495};
inline constexpr ReportMethod kMethodBinomialRange{"range_low", "binomial_exact", 1496};
inline constexpr ReportMethod kMethodVarianceF{"p_two_sided", "f_test", 1497};
inline constexpr ReportMethod kMethodRidit{"z", "bross_ridit", 1498};
inline constexpr ReportMethod kMethodPearsonGroups{"chi_square", "pearson", 1499};
inline constexpr ReportMethod kMethodRateDifferenceTestBased{"rate_difference", "miettinen_test_based", 1500};
inline constexpr ReportMethod kMethodRateChiSquare{"chi_square", "exposed_cases_given_all", 1501};
inline constexpr ReportMethod kMethodMatchedSetsChiSquare{"chi_square", "matched_sets_corrected", 1502};
inline constexpr ReportMethod kMethodAdjustedResiduals{"residual", "adjusted_standardised", 1503};
// The keys rise by one from 1452 to 1503 and then jump, so a new key cannot be found by counting
// on from its neighbour.
inline constexpr ReportMethod kMethodScreeningEfficacy{"vaccine_efficacy", "screening_method", 1525};

// The tests and sizes written after some reports' own lines.
inline constexpr ReportMethod kMethodPowerFleissInverse{"power", "fleiss_continuity_corrected_inverse", 1976};
// Size and power by this method share the text 1977, and the value name says which of them is
// meant.
inline constexpr ReportMethod kMethodTwoMeansT{"group_1", "noncentral_t", 1977};
inline constexpr ReportMethod kMethodTwoMeansTPower{"power", "noncentral_t", 1977};
// The "normal_" prefix keeps these values apart from the group_1 and power of the noncentral t
// entries, while the text is that of kMethodTwoMeansNormal.
inline constexpr ReportMethod kMethodTwoMeansNormalSize{"normal_group_1", "normal_approximation", 1483};
inline constexpr ReportMethod kMethodTwoMeansNormalPower{"normal_power", "normal_approximation", 1483};
inline constexpr ReportMethod kMethodWelchRealDf{"welch_p_fractional_df", "welch_satterthwaite", 1978};
inline constexpr ReportMethod kMethodBlaker{"blaker_lower", "blaker", 1979};
inline constexpr ReportMethod kMethodBinomialTest{"binomial_test_p", "exact_binomial_mid_p", 1980};
// With two categories this is twice the observed agreement less 1, so an agreement of 0.85 gives
// 0.70.
inline constexpr ReportMethod kMethodPabak{"pabak", "byrt_bishop_carlin", 1981};
// Barnard's test fixes the group sizes alone, where Fisher's fixes both margins, so the two p
// values normally differ for one table.
inline constexpr ReportMethod kMethodBarnard{"barnard_p", "barnard_pooled_wald", 1982};
inline constexpr ReportMethod kMethodBoschloo{"boschloo_p", "boschloo", 1983};
// The p is estimated from random tables, so unlike the one of kMethodFreemanHalton it carries a
// sampling error.
inline constexpr ReportMethod kMethodMonteCarloExact{"monte_carlo_p", "monte_carlo_fixed_margins", 1990};
// The statistic is (n - 1) x r squared, with r the correlation of the row and column scores: n 101
// and r 0.2 give 4.
inline constexpr ReportMethod kMethodLinearByLinear{"linear_by_linear_m2", "mantel_linear_by_linear", 1991};
