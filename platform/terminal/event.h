#pragma once
// An event of the event loop: a key, a mouse action, a command or a
// broadcast. `what` says which of the parts is meaningful.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/terminal/key_codes.h"
#include "platform/terminal/point.h"

inline constexpr std::uint16_t evNothing = 0x0000;
inline constexpr std::uint16_t evMouseDown = 0x0001;
inline constexpr std::uint16_t evMouseUp = 0x0002;
inline constexpr std::uint16_t evMouseMove = 0x0004;
inline constexpr std::uint16_t evMouseAuto = 0x0008;  // button held still: repeat
inline constexpr std::uint16_t evMouseWheel = 0x0040;
inline constexpr std::uint16_t evMouse = 0x004F;
inline constexpr std::uint16_t evKeyDown = 0x0010;
inline constexpr std::uint16_t evKeyboard = 0x0010;
inline constexpr std::uint16_t evCommand = 0x0100;
inline constexpr std::uint16_t evBroadcast = 0x0200;
inline constexpr std::uint16_t evMessage = 0xFF00;
inline constexpr std::uint16_t evAll = 0xFFFF;

inline constexpr std::uint8_t mbLeftButton = 0x01;
inline constexpr std::uint8_t mbRightButton = 0x02;
inline constexpr std::uint8_t mbMiddleButton = 0x04;

struct MouseEvent {
  Point where;               // screen position (absolute) as delivered
  std::uint8_t buttons = 0;  // buttons down after this event
  bool doubleClick = false;
  int wheel = 0;             // +1 up, -1 down (evMouseWheel)
};

struct KeyEvent {
  std::uint16_t code = 0;  // see key_codes.h
  char32_t ch = 0;         // typed character, when code is kbNoKey
};

struct MessageEvent {
  std::uint16_t command = 0;
  void* infoPtr = nullptr;
  long infoInt = 0;
};

struct Event {
  std::uint16_t what = evNothing;
  MouseEvent mouse;
  KeyEvent key;
  MessageEvent message;
  // The text of a kbPaste key, '\n' line ends; shared, so that queueing and
  // copying the event never copies megabytes.
  std::shared_ptr<const std::string> paste;

  void Clear() { what = evNothing; }

  static Event Key(std::uint16_t code, char32_t ch = 0) {
    Event e;
    e.what = evKeyDown;
    e.key = {code, ch};
    return e;
  }
  static Event Char(char32_t ch) { return Key(0, ch); }
  static Event Paste(std::string text) {
    Event e = Key(kbPaste);
    e.paste = std::make_shared<const std::string>(std::move(text));
    return e;
  }
  static Event Command(std::uint16_t command, void* info = nullptr) {
    Event e;
    e.what = evCommand;
    e.message.command = command;
    e.message.infoPtr = info;
    return e;
  }
  static Event Broadcast(std::uint16_t command, void* info = nullptr) {
    Event e = Command(command, info);
    e.what = evBroadcast;
    return e;
  }
  static Event Mouse(std::uint16_t what, Point where, std::uint8_t buttons, bool doubleClick = false) {
    Event e;
    e.what = what;
    e.mouse.where = where;
    e.mouse.buttons = buttons;
    e.mouse.doubleClick = doubleClick;
    return e;
  }
};
