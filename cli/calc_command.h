#pragma once
// `kestravo run calc KEYS [--json]`: the desk calculator given its keys as
// one word ("200+10%", "2S", "1/3=") prints what its display then shows.

#include <ostream>
#include <string>
#include <vector>

// The words after "run calc". Returns the exit code: 0, or 2 for words
// that are not one word of keys (and --json).
int RunCalculator(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);

// The line `kestravo list` shows for it.
inline constexpr const char* kCalculatorListing =
    "calc  The desk calculator: its keys as one word, digits . + - * / % = and\n"
    "      S (square root), _ (change of sign), C (clear); kestravo run calc \"200+10%\"\n";
