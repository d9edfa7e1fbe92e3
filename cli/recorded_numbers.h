#pragma once
// The names of the numbers an analysis may record, its descriptor's
// `numbers` with each row's number or letter put in: the columns of
// `kestravo run --input --csv` and the members of the schema's "numbers".

#include <string>
#include <vector>

#include "ui/analysis_descriptor.h"

std::vector<std::string> RecordedNumbers(const AnalysisDescriptor& analysis);
