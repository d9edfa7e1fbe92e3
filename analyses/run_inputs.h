#pragma once
// The inputs of one run, read from the words of a command line (or the
// cells of a batch line) against the analysis's form:
//
//   VALUE...        the single fields, in the form's order
//   ROW...          then, for a multi-row analysis, one word per row: the
//                   row's values separated by commas ("10,90,5,95"); the
//                   number of rows follows from the words
//   --FIELD VALUE   a field the form types as an option ("--seed 12345");
//                   one marked also_positional may instead follow the
//                   values (screening's fifth value, the prevalence)
//   --CHOICE VALUE  a radio choice, by one of its values ("--power 80")
//   --CHECK         a check box, on ("--repeat")
//   --QUESTION yes|no  the answer to a question the computation may ask
//
// Whatever is not given takes the form's default. A refused word is named
// with its field (and row) and the range it must lie in.

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "ui/analysis_descriptor.h"

struct RunInputs {
  AnalysisValues values;
  std::map<std::string, bool, std::less<>> answers;  // questions answered by an option
};

// What `option` (without its "--") is to `analysis`.
enum class OptionKind { None, Field, Choice, Check, Question };
OptionKind OptionKindOf(const AnalysisDescriptor& analysis, const std::string& option);

// Reads `words` (the values and rows) and `options` (option name, without
// "--", to its value; "" for a check box) into `inputs`; false with the
// reason in `error` (lines without "kestravo: ") on the first refusal of a
// count, and after naming every refused value.
bool ReadRunInputs(const AnalysisDescriptor& analysis, const std::vector<std::string>& words,
                   const std::vector<std::pair<std::string, std::string>>& options, RunInputs& inputs,
                   std::string& error);

// Writes the lines of `error` to `err`, each after `prefix` unless indented.
void WriteErrorLines(const std::string& error, const std::string& prefix, std::ostream& err);

// "a whole number from 0 to 999999", "a number from 0.0100 to 99.9900", "any number".
std::string RangeText(const FieldSpec& field);
// The field names of one row joined by commas: "a,b,c,d"; for a square
// table "as many values as rows, of a,b,c,d,e,f".
std::string RowShape(const AnalysisDescriptor& analysis);
// "2 to 10" rows, or "3" when only one count is allowed.
std::string RowCountText(const FormSpec& form);
