#pragma once
// The one list of analyses: the menu's items, command table and state, the
// command-line runner and `kestravo list`, the fuzz target and the
// golden-report tests all read it. Each analysis folder provides a function
// returning its descriptor; the list holds one line per analysis.

#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/analysis_descriptor.h"

// Every analysis, in the order of the program's menus (shell/menu_definition.cpp),
// which `kestravo list` follows.
const std::vector<AnalysisDescriptor>& AllAnalyses();

// The menus of AllAnalyses(), in order: the text keys of the menu and of the
// submenu (0: the menu's own items) and how many analyses of the list, one
// after another, sit there.
struct AnalysisMenu {
  int menu_key = 0;
  int submenu_key = 0;
  std::size_t count = 0;
};
const std::vector<AnalysisMenu>& AnalysisMenus();
// The analysis called `name`, or nullptr; it builds that analysis's
// descriptor only, at the address AllAnalyses() gives it.
const AnalysisDescriptor* FindAnalysis(std::string_view name);
// The analysis that the menu command `command` opens, or nullptr.
const AnalysisDescriptor* FindByCommand(std::uint16_t command);
