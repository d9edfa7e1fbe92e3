#pragma once
// The area between the menu bar and the status line: a background and the
// windows over it. cmNext and cmPrev cycle through the windows.

#include <memory>

#include "platform/views/group.h"

class Background;
class Window;

class Desktop : public Group {
 public:
  explicit Desktop(const Rect& bounds);

  Background* GetBackground() const { return background_; }
  // Replaces the background (the desktop owns the new one).
  void SetBackground(std::unique_ptr<Background> background);
  // The front-most window, or nullptr.
  Window* CurrentWindow() const;
  // Number of windows (every child but the background), hidden ones included.
  int WindowCount() const;

  void HandleEvent(Event& ev) override;

 private:
  Background* background_ = nullptr;
};
