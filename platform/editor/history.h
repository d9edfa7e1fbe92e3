#pragma once
// Histories of what was typed into input lines, one list per number (the
// names of opened files, the texts searched for...), and the small button
// beside an input line that offers its list: a click on it, or the Down
// key in the line, opens the list; Enter or a double click puts the chosen
// entry into the line.

#include <string>
#include <vector>

#include "platform/views/view.h"

class InputLine;

// Puts `text` first in history `id` (an earlier copy is removed; empty
// texts are not kept; at most 20 entries).
void HistoryAdd(int id, const std::string& text);
// Most recent first.
const std::vector<std::string>& HistoryItems(int id);

class History : public View {
 public:
  History(const Rect& bounds, InputLine* link, int historyId);

  // Adds the line's text to the history.
  void Record();

  void Draw(DrawContext& dc) override;
  void HandleEvent(Event& ev) override;
  Palette GetPalette() const override;

 private:
  void Open();

  InputLine* link_;
  int id_;
};
