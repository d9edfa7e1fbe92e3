#pragma once
// The standardised analyses of the cohort submenu, after the person-time
// tables:
//   `smr O E` (menu command 1110): the SMR of an observed over an expected
//     count;
//   `indirect-standard --per K RATE` then rows CASES,TIME,REFERENCE_RATE
//     (1111): the expected count from reference rates, the SMR and the
//     indirectly standardised rate;
//   `direct-standard --per K` then rows CASES1,TIME1,CASES2,TIME2,STANDARD
//     (1112): directly standardised rates and their comparison.

#include "ui/analysis_descriptor.h"

AnalysisDescriptor SmrDescriptor();
AnalysisDescriptor IndirectStandardDescriptor();
AnalysisDescriptor DirectStandardDescriptor();
