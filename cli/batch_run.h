#pragma once
// `kestravo run NAME --input FILE|-`: one analysis per line of the input,
// each line the values a command line takes, as CSV cells:
//
//   VALUE,VALUE,...            the single fields, then each row's values
//                              one after another (a row of mean,var,n is
//                              three cells); the number of rows follows
//                              from the number of cells
//
// A first line whose first cell is the name of the first input is a header
// and is skipped; blank lines are skipped; cells may be quoted ("10") and
// padded with spaces. The analysis's options on the command line hold for
// every line.
//
// Output: the reports one after another; with --json one JSON object per
// line; with --csv a header line (the inputs, then every number any line
// recorded, under its stable name; a row's inputs are named with their row
// number: mean1, var1, mean2...) and one CSV row per input line computed,
// written once the input ends (a number a line did not record is empty). A refused line is reported on the error stream with its
// line number and the rest go on.

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "ui/analysis_descriptor.h"

enum class BatchFormat { Text, Json, Csv };

struct BatchRun {
  const AnalysisDescriptor* analysis = nullptr;
  std::vector<std::pair<std::string, std::string>> options;  // the analysis's options, as given
  BatchFormat format = BatchFormat::Text;
  std::string language;    // for JSON
};

// Runs every line of `in`; the number of lines refused (0: all computed).
int RunBatch(const BatchRun& run, std::istream& in, std::ostream& out, std::ostream& err);

// The cells of one CSV line, unquoted and trimmed.
std::vector<std::string> CsvCells(const std::string& line);
