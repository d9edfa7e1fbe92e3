#pragma once
// `kestravo run calc KEYS [--json]`: the desk calculator given its keys as
// one word ("200+10%", "2S", "2*3+4") prints what its display then shows.
// The keys end with "=" unless they do already, so a pending operation
// completes as the calculator's left-to-right keys do (2*3+4 gives 10).

#include <ostream>
#include <string>
#include <vector>

// The words after "run calc". Returns the exit code: 0, or 2 for words
// that are not one word of keys (and --json), for a character that is no
// calculator key and for the calculator's error status (a division by zero,
// the root of a negative number, a number too large to show).
int RunCalculator(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);

// The line `kestravo list` shows for it.
inline constexpr const char* kCalculatorListing =
    "calc  The desk calculator: its keys as one word, digits . + - * / % = and\n"
    "      S (square root), _ (change of sign), C (clear); kestravo run calc \"200+10%\"\n";
