#pragma once
// Pieces the survey and sample-size reports share: a labelled value line
// and the box that lists the refused inputs.

#include <string>
#include <string_view>
#include <vector>

class Interaction;

// StripTilde(label) left-justified in `label_width`, ":", `value`
// right-justified in `value_width`, and a line end.
std::string ValueLine(std::string_view label, std::string_view value, int label_width, int value_width);

// A typed value with one decimal, or with the two or three its digits
// need (a ratio of 0.25 reads 0.25, not 0.2), at least 2 wide.
std::string TypedValue(long double value);

// The error box at (10, 5)-(70, 20): GetStr(350), then each problem after
// a line break (a problem names the input and its valid range).
void ShowDataErrors(Interaction& ui, const std::vector<std::string>& problems);
