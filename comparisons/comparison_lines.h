#pragma once
// Report pieces the comparisons of groups and tables share: the result
// lines of the chi-square of a table of counts, a labelled value line,
// numbers right-justified uncut, and the alpha risk as a percentage.

#include <string>

#include "numeric/chi_square_table.h"

class Interaction;
class ReportSink;

// The result lines of ChiSquareTable on `cells` cells with `df` degrees of
// freedom, labels left-justified in 20 and values right-justified in 10
// after ":", each line ended. Code 0: the statistic, its degrees of freedom
// and probability; 1 to 36: first the share of
// cells expected below 5; from 200 (a corrected 2 x 2 table): the Yates
// statistic and the probability. Records chi_square (yates_chi_square),
// df, p and small_expected_percent. For codes 100 and 101 the data-error box tells
// why (GetStr(kNoRowColumnGroupKey), "An expected value is below 1: the test is not valid") and the result is false.
bool ChiSquareTableLines(const ChiSquareTableResult& result, int cells, int df, Interaction& ui, ReportSink& report,
                         std::string& lines);

// `label` left-justified in `label_width`, ":", `value` right-justified
// in 10 (uncut, as Right), and a line end.
std::string LabelLine(const std::string& label, int label_width, const std::string& value);

// `text` right-justified in `width`, never cut (PadLeft keeps only the
// first `width` characters of a longer text, which would change a number).
std::string Right(const std::string& text, int width);

// AlphaRisk x 100 as it is, right-justified in 4: "   5", " 0.1", "0.01".
std::string AlphaPercent(long double alpha);
