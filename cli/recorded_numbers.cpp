/*
 * Turns an analysis's number patterns into the full list of names, in descriptor order and without
 * repeats.
 */
#include "cli/recorded_numbers.h"

#include <algorithm>

namespace {

// Every name `pattern` stands for, from its first "#" or "@" on.
void Expand(const std::string& pattern, int rows, std::vector<std::string>& names) {
  const std::size_t at = pattern.find_first_of("#@");
  if (at == std::string::npos) {
    if (std::find(names.begin(), names.end(), pattern) == names.end()) names.push_back(pattern);
    return;
  }
  for (int r = 1; r <= rows; ++r) {
    const std::string mark = pattern[at] == '#' ? std::to_string(r) : std::string(1, static_cast<char>('A' + r - 1));
    // The recursion expands the next mark, so with two rows p#_@ gives p1_A, p1_B, p2_A, p2_B.
    Expand(pattern.substr(0, at) + mark + pattern.substr(at + 1), rows, names);
  }
}

}  // namespace

std::vector<std::string> RecordedNumbers(const AnalysisDescriptor& analysis) {
  std::vector<std::string> names;
  // At least one row, and at most 26 so that letters stay within A to Z.
  const int rows = std::max(1, std::min(analysis.form.max_rows, 26));
  for (const std::string& pattern : analysis.numbers) Expand(pattern, rows, names);
  return names;
}
