#pragma once
// Input histories: numbered lists of texts typed before, shared by every
// input line with the same history number, and the small "↓" button beside
// an input line that opens the list. Down in the linked input line, or a
// click on the button, opens the list under the line; Enter or a double
// click puts the chosen text into the line. The line's text is added to
// the list when a button of the dialog is pressed (cmRecordHistory) and
// when the list is opened. Colours: dialog entries 22-23.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/views/view.h"
#include "platform/views/window.h"

class InputLine;
class ListBox;

// Adds `text` to list `id` (moving a copy already there to the end); empty
// texts are not kept; each list keeps its newest 20 texts.
void InputHistoryAdd(std::uint8_t id, const std::string& text);
// The texts of list `id`, newest first.
std::vector<std::string> InputHistoryTexts(std::uint8_t id);
void InputHistoryClear();

class InputHistory : public View {
 public:
  InputHistory(const Rect& bounds, InputLine* link, std::uint8_t historyId);

  // Shows the list and puts the chosen text into the line.
  void OpenList();

  void Draw(DrawContext& dc) override;
  void HandleEvent(Event& ev) override;
  Palette GetPalette() const override;

  InputLine* link;
  std::uint8_t historyId;
};

// The list an InputHistory opens: a frame around a list box; ends modally with
// cmOK (an item chosen) or cmCancel.
class InputHistoryWindow : public Window {
 public:
  InputHistoryWindow(const Rect& bounds, std::vector<std::string> texts);
  std::string Selection() const;
  void HandleEvent(Event& ev) override;
  // Colours pass through to the dialog that owns it.
  Palette GetPalette() const override { return {}; }

 private:
  ListBox* list_;
};
