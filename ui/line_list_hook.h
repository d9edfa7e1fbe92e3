#pragma once
// The From line list button of the analysis windows. Reading line lists
// lives in a layer above this one, so the application sets a hook: whether
// an analysis can be filled from a line list at all (the window then has
// the button), and what the button does (ask for the columns, fill the
// window's cells, write the read, used and left-out counts to its pane).
// Without a hook no window has the button.

#include <functional>

struct AnalysisDescriptor;
class TAnalysisWindow;

struct LineListHook {
  std::function<bool(const AnalysisDescriptor&)> fills;
  std::function<void(TAnalysisWindow&)> fill;
};

void SetLineListHook(LineListHook hook);
const LineListHook& GetLineListHook();
