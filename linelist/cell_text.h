#pragma once
// The cell-level rules every line-list format shares: which cells are
// missing, which words say yes or no, how numbers and Latin-1 text read.

#include <string>
#include <string_view>
#include <vector>

// The empty cell, ".", "NA" (the files' own missing codes arrive empty) and
// any of `extra` (--missing VALUE), after trimming spaces.
bool IsMissingCell(std::string_view cell, const std::vector<std::string>& extra);

// 1 for a word that says yes (1, yes, true, y, and oui, vrai, o, sí, si,
// verdadero, s), 0 for one that says no (0, no, false, n, non, faux, falso),
// -1 for anything else; case is ignored.
int YesNoValue(std::string_view cell);

// `text` with its leading and trailing spaces and tabs removed.
std::string_view Trimmed(std::string_view text);

// True when `text` is well-formed UTF-8.
bool IsUtf8(std::string_view text);
// `text` read as Latin-1 (ISO 8859-1), in UTF-8.
std::string Latin1ToUtf8(std::string_view text);

// A whole cell read as a finite number ("12", "-3.5", "1e3"); false for
// anything else.
bool ParseNumber(std::string_view cell, double& value);
// A number as a cell shows it: integers without a decimal point, others with
// up to 15 significant digits.
std::string NumberText(double value);

// Orders values the way a user expects them listed: numerically when both
// are numbers, else by their bytes.
bool ValueBefore(std::string_view a, std::string_view b);
