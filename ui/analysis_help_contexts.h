#pragma once
// The help contexts of the analyses, by menu: each analysis's descriptor
// names its own (its window, its number-of-rows dialog and its menu item
// open that topic with F1). Each is a topic of the three help files
// (lang/KEST*.HLP, ".topic NAME NUMBER"), which a test checks.

#include <cstdint>

enum AnalysisHelpContext : std::uint16_t {
  // Surveys
  hcSurveyProportion = 15,
  hcSurveyProportionCluster = 17,
  hcClusterRatio = 19,
  hcSurveyMean = 21,
  hcMedianRank = 22,
  // Epidemiology > Cohort study
  hcCohort2x2 = 25,
  hcPersonTime = 27,
  hcStratifiedCohort = 29,
  hcStratifiedPersonTime = 30,
  hcSmr = 150,
  hcIndirectStandard = 151,
  hcDirectStandard = 152,
  hcCrossSectional = 170,
  // Epidemiology > Case-control study
  hcCaseControl2x2 = 32,
  hcMatched1to1 = 34,
  hcMatched1to2 = 36,
  hcMatched1to2Vaccine = 37,
  hcStratifiedOddsRatio = 38,
  // Epidemiology > Vaccine efficacy
  hcVaccineScreening = 74,
  hcCohortVaccine = 75,
  hcCaseControlVaccine = 76,
  hcMatched1to1Vaccine = 77,
  // Epidemiology > Screening test
  hcScreeningTest = 78,
  // Probability
  hcChiSquareProbability = 40,
  hcStudentTProbability = 41,
  hcFisherExact = 42,
  hcBinomial = 44,
  hcPoisson = 46,
  hcNormal = 48,
  hcPermutations = 50,
  hcRandomTable = 71,
  hcRandomSample = 72,
  // Comparisons
  hcChiSquareRxC = 54,
  hcTrend = 56,
  hcSeveralPercentages = 58,
  hcMeans = 59,
  hcTwoVariances = 61,
  hcSeveralRates = 62,
  hcRidit = 64,
  hcCaptureRecapture = 66,
  hcKappa = 68,
  hcFleissKappa = 163,
  // Sample size and power
  hcSurveySampleSize = 80,
  hcSampleSizePercentages = 82,
  hcSampleSizeCohort = 84,
  hcSampleSizeCaseControl = 86,
  hcPowerCohort = 89,
  hcPowerCaseControl = 91,
  hcTwoMeansSize = 1000,  // the sample size and the power of two means share it
  hcMatchedSetsSize = 160,
  hcMarginSize = 161,
  hcClusterDesignSize = 162,
  hcClusterDesignMeansSize = 164,
};
