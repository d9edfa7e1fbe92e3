#pragma once
// A message box that names windows (those that would lose a report at
// quitting, or keep their texts after a language switch): the text
// `before`, one line per title, then `after`, in a box sized to hold them
// on the desktop. Titles that do not fit end in a line "…".

#include <cstdint>
#include <string>
#include <vector>

std::uint16_t WindowListBox(const std::string& before, const std::vector<std::string>& titles,
                            const std::string& after, std::uint16_t options);
