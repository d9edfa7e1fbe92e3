#pragma once
// The command line that reproduces a report: `kestravo run NAME` with the
// form's values in the order the runner reads them (analyses/run_inputs.h), the
// options that differ from their defaults, the answers given to the
// computation's questions, the language when it is not English and the
// confidence level:
//
//   kestravo run cohort 10 90 5 95 --conf 95
//   kestravo run case-control-strata 10,90,5,95 20,80,10,90 --exact no --lang fra --conf 99
//
// Every value is written so that it reads back to the same number.

#include <map>
#include <string>
#include <string_view>

#include "ui/analysis_descriptor.h"
#include "ui/text_report.h"

using QuestionAnswers = std::map<std::string, bool, std::less<>>;

// `language` is eng, fra or spa; `confidence` a level as the settings show
// it ("95%").
std::string ReproducingCommand(const AnalysisDescriptor& analysis, const AnalysisValues& values,
                               const QuestionAnswers& answers, std::string_view language,
                               std::string_view confidence);

// `values` with each option field that the computation chose for itself
// (a fresh seed for a field left at 0) set to what it chose: the number the
// report recorded under the field's name. The command line of the result
// then draws the same again.
AnalysisValues ChosenValues(const AnalysisDescriptor& analysis, AnalysisValues values, const TextReport& report);

// The runner's name of the language whose resource file is `resource_file`
// (KESTFRA.RES: fra); eng for any other.
std::string LanguageOfResource(std::string_view resource_file);
