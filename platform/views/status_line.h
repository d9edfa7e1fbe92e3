#pragma once
// The bottom row: items (label, hot key, command) from one of several
// definitions, the one whose help-context range holds the help context of
// the focused view. A hot key gives its command from anywhere, also inside
// modal dialogs, while the command is enabled; a click on an item gives it
// too. An item with an empty text is a hot key only; one with command 0 is
// a hint only. Disabled commands are greyed. Colours: application entries
// 2-7, as menus.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/views/view.h"

struct StatusItem {
  std::string text;  // "~F1~ Help": "~" marks the highlighted part
  std::uint16_t keyCode = 0;
  std::uint16_t command = 0;
};

struct StatusDef {
  std::uint16_t minCtx = 0;
  std::uint16_t maxCtx = 0xFFFF;
  std::vector<StatusItem> items;
};

class StatusLine : public View {
 public:
  StatusLine(const Rect& bounds, std::vector<StatusDef> defs);

  // The definition in force for help context `ctx`, or nullptr.
  const StatusDef* DefFor(std::uint16_t ctx) const;

  void Draw(DrawContext& dc) override;
  void HandleEvent(Event& ev) override;
  Palette GetPalette() const override;

 private:
  const StatusDef* Current() const;
  // The item at column x of the definition in force (text items only).
  const StatusItem* ItemAt(int x) const;

  std::vector<StatusDef> defs_;
  const StatusItem* pressed_ = nullptr;
};
