#pragma once
// The case-control, matched, vaccine-efficacy and screening-test analyses as
// descriptors of the one list:
//   case-control-strata   command 1070, help context 38
//   case-control          command 1004, help context 32
//   case-control-vaccine  command 1053, help context 76
//   matched-pairs         command 1021, help context 34
//   matched-pairs-vaccine command 1055, help context 77
//   matched-1to2          command 1024, help context 36
//   matched-1to2-vaccine  command 1079, help context 37
//   vaccine-screening     command 1047, help context 74
//   screening             command 1025, help context 78

#include "ui/analysis_descriptor.h"

AnalysisDescriptor StratifiedOddsDescriptor();
AnalysisDescriptor CaseControlDescriptor();
AnalysisDescriptor CaseControlVaccineDescriptor();
AnalysisDescriptor MatchedPairsDescriptor();
AnalysisDescriptor MatchedPairsVaccineDescriptor();
AnalysisDescriptor Matched12Descriptor();
AnalysisDescriptor Matched12VaccineDescriptor();
AnalysisDescriptor VaccineScreeningDescriptor();
AnalysisDescriptor ScreeningDescriptor();
