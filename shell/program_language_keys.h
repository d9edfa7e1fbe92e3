#pragma once
// The keys of every text the program shows, made at build time from the
// English language file; a language file must hold all of them to be used.

#include <vector>

std::vector<int> ProgramLanguageKeys();
