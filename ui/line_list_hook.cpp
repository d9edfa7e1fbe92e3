/*
 * Keeps a single hook for the whole program, with both functions empty until one is set.
 */
#include "ui/line_list_hook.h"

namespace {

LineListHook& TheHook() {
  static LineListHook hook;
  return hook;
}

}  // namespace

void SetLineListHook(LineListHook hook) { TheHook() = std::move(hook); }
const LineListHook& GetLineListHook() { return TheHook(); }
