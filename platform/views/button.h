#pragma once
// A push button: a face with its centred title and a shadow below and to
// the right (so a button is at least 2 rows high). It is pressed by a
// click (released over it), by Enter or Space while focused, by its hot key
// (Alt+letter, or the letter alone when the focused view is not an input
// line), and, when it holds the default role, by Enter anywhere in the
// dialog (the cmDefault broadcast). Pressing puts its command into the
// event queue, or broadcasts it to the owner with bfBroadcast. A button
// whose command is disabled is greyed and cannot be pressed.
// Colours: dialog entries 10-15.

#include <string>

#include "platform/views/view.h"

inline constexpr std::uint8_t bfNormal = 0x00;
inline constexpr std::uint8_t bfDefault = 0x01;    // Enter presses it
inline constexpr std::uint8_t bfLeftJust = 0x02;   // title at the left
inline constexpr std::uint8_t bfBroadcast = 0x04;  // broadcast instead of a command event
inline constexpr std::uint8_t bfGrabFocus = 0x08;  // a click also focuses it

class Button : public View {
 public:
  Button(const Rect& bounds, std::string title, std::uint16_t command, std::uint8_t flags = bfNormal);

  // Presses the button (when its command is enabled).
  virtual void Press();
  void MakeDefault(bool enable);
  bool IsDefault() const { return amDefault_; }

  void Draw(DrawContext& dc) override;
  void HandleEvent(Event& ev) override;
  void SetState(std::uint16_t flag, bool enable) override;
  Palette GetPalette() const override;

  std::string title;
  std::uint16_t command;
  std::uint8_t flags;

 private:
  void DrawState(DrawContext& dc, bool down);
  bool pressedLook_ = false;
  bool amDefault_;
};
