#include "ui/two_by_two_window.h"

#include "platform/views/static_text.h"
#include "ui/two_by_two_table.h"

T2x2Window::T2x2Window(int width, int height, const std::string& windowTitle)
    : TTableWindow(Rect(0, 0, width, height), 2, 2, 9, windowTitle) {
  static const char* const kBox[] = {"┌────────┬────────┐", "│        │        │", "├────────┼────────┤",
                                     "│        │        │", "└────────┴────────┘"};
  for (int i = 0; i < 5; ++i) Insert(std::make_unique<StaticText>(Rect(5, 2 + i, 24, 3 + i), kBox[i]));
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) AddCell(r, c, Rect(6 + 9 * c, 3 + 2 * r, 14 + 9 * c, 4 + 2 * r), "######");
  InitFrame(Rect(2, 8, width - 5, height), true);
}

void T2x2Window::WriteTable() {
  GetData();
  auto n = Counts();
  Write2x2Table(n[0], n[1], n[2], n[3], OutText());
}
