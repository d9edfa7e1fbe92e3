#pragma once
// A window for controls, gray by default. Esc gives cmCancel and Enter
// presses the default button; run modally (Group::ExecView) it ends on
// cmOK, cmCancel, cmYes and cmNo, and cmCancel is always valid.
//
// Dialog palette entries (indices used by the controls): 1-3 frame
// (passive, active, icons), 4-5 scroll bar (page, arrows), 6 static text,
// 7-9 label (normal, selected, shortcut), 10-15 button (normal, default,
// selected, disabled, shortcut, shadow), 16-18 cluster (normal, selected,
// shortcut), 19-21 input line (normal, selected, arrows), 22-23 history
// button (arrow, sides), 24-25 history list scroll bar, 26-29 list viewer
// (normal, focused, selected, divider), 30 info pane, 31 cluster disabled,
// 32 reserved.

#include "platform/views/window.h"

enum DialogPalette { dpGrayDialog = 0, dpBlueDialog = 1, dpCyanDialog = 2 };

class Dialog : public Window {
 public:
  Dialog(const Rect& bounds, std::string title);

  void HandleEvent(Event& ev) override;
  bool Valid(std::uint16_t command) override;
  Palette GetPalette() const override;
};
