#pragma once
// Pieces the reports share: a labelled value line and the box that lists
// the refused inputs.

#include <string>
#include <string_view>
#include <vector>

#include "ui/interaction.h"

// StripTilde(label) left-justified in `label_width`, ":", `value`
// right-justified in `value_width`, and a line end.
std::string ValueLine(std::string_view label, std::string_view value, int label_width, int value_width);

// A typed value with one decimal, or with the two or three its digits
// need (a ratio of 0.25 reads 0.25, not 0.2), at least 2 wide.
std::string TypedValue(long double value);

// The problem of a numerator above its denominator, with the two numbers:
// "The numerator (130) exceeds the denominator (120)".
std::string NumeratorAboveDenominator(long long numerator, long long denominator);

// Where the data-error box stands.
inline constexpr BoxBounds kDataErrorBox{10, 5, 70, 20};

// The error box at kDataErrorBox: GetStr(kInvalidDataKey), then each problem after a
// line break (a problem names the input and its valid range).
void ShowDataErrors(Interaction& ui, const std::vector<std::string>& problems);
// The same with the text after GetStr(kInvalidDataKey) as it stands ("\n" before each
// line it holds).
void ShowDataError(Interaction& ui, const std::string& lines);
