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
// and is skipped; blank lines are skipped; cells may be quoted ("10", with
// "" for a quote inside) and padded with spaces. The analysis's options on
// the command line hold for every line.
//
// The runner is a line filter: each result is written as its line is
// computed, in input order, and the output is flushed whenever the input
// would block, so memory stays flat and a reader of a pipe gets each result
// while the next line is still to come.
//
// Output: the reports one after another; with --json one JSON object per
// line, its input line first ("line": 3); with --csv a header line (line,
// the inputs, every number the analysis can record, error) and one CSV row
// per input line. A row's inputs are named with their row number (mean1,
// var1, mean2...) and a number a line did not record is empty. A refused
// line is told on the error stream with its number and the rest go on;
// with --json it gives {"line": 3, "error": "...", "exit_code": 2} in its
// place, with --csv its row holds the line, its inputs and the error.
//
// With jobs > 1 the lines are computed on that many threads and written in
// input order all the same.

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "cli/batch_input.h"
#include "ui/analysis_descriptor.h"

enum class BatchFormat { Text, Json, Csv };

struct BatchRun {
  const AnalysisDescriptor* analysis = nullptr;
  std::vector<std::pair<std::string, std::string>> options;  // the analysis's options, as given
  BatchFormat format = BatchFormat::Text;
  std::string language;    // for JSON
  std::string confidence;  // for JSON: the level in force ("95%")
  unsigned jobs = 1;
};

// Runs every line of `in`; the number of lines refused (0: all computed).
// Stops early when `out` fails.
long long RunBatch(const BatchRun& run, BatchInput& in, std::ostream& out, std::ostream& err);

// The cells of one CSV line, unquoted and trimmed.
std::vector<std::string> CsvCells(const std::string& line);
