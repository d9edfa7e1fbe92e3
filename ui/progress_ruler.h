#pragma once
// The progress ruler of long enumerations (the exact test, iterations): a
// small dialog with a 0% to 100% scale, a marker that fills it as the work
// goes on, and a cancel button. Each step moves the marker and handles one
// pending event, so the user can press cancel (or Esc) meanwhile.

#include <memory>
#include <string>

#include "platform/views/dialog.h"
#include "ui/interaction.h"
#include "ui/ruler_lines.h"

class TProgressRuler : public Dialog {
 public:
  // The scale is drawn from column 4 of rows 1 to 3; the cancel button,
  // labelled GetStr(kCancelKey), at (57, 2)-(67, 4). 70 x 5 fits both.
  TProgressRuler(const Rect& bounds, std::string heading);

  void MoveMarker(int column);
  // True once the cancel button (or Esc) ended an event.
  bool Stopped() const { return stopped_; }

  void Draw(DrawContext& dc) override;
  void HandleEvent(Event& ev) override;

 private:
  RulerLines lines_;
  bool stopped_ = false;
};

// Opens a ruler titled `title` at (5, 14)-(75, 19) on the desktop of the
// running application; it closes when the returned object is destroyed.
// Without an application the ruler is invisible and never cancelled.
std::unique_ptr<ProgressRuler> OpenProgressRuler(const std::string& title);
