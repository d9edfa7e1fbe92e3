#pragma once
// The data-error message of the comparison analyses: GetStr(350) and the
// lines of the failed checks, each after a line break, in an error box at
// (10, 5)-(70, 20) with an OK button.

#include <string>

class Interaction;

void ShowDataError(Interaction& ui, const std::string& lines);
