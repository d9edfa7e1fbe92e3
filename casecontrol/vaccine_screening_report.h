#pragma once
// Vaccine efficacy by the screening method, from the percentage of the
// population vaccinated (PPV) and of the cases vaccinated (PCV):
// VE = (1 - PCV/(1 - PCV) (1 - PPV)/PPV) 100, one minus the odds of
// vaccination among cases over the odds in the population. The data are
// refused (GetStr(kInvalidDataKey) and the condition after the two inputs) unless
// 0 < PCV <= PPV < 100.
//
// Graph texts: 1 PPV, 2 PCV (1, 2), 3 VE (1, 2) or GetStr(kUndefKey). Number
// recorded: vaccine_efficacy.

#include <vector>

#include "ui/analysis_descriptor.h"

// The chart's slots.
enum VaccineScreeningSlot : int {
  kSlotPopulationVaccinated = 1,
  kSlotCasesVaccinated = 2,
  kSlotVaccineEfficacy = 3,
};

// The chart's slots by name, as --json lists them (the descriptor's
// chart_slots).
std::vector<ChartSlot> VaccineScreeningChartSlots();

// Fields ppv, pcv (percent).
ComputeOutcome VaccineScreeningReport(const AnalysisValues& values, ReportSink& report, Interaction& ui,
                                      GraphText& graph);

// The share of cases vaccinated (0 to 1) at a vaccinated share x of the
// population (0 to 1) and an efficacy of k percent: (100 - k) x / (100 - k x).
long double CasesVaccinated(long double x, long double k);
