#pragma once
// Key codes of keyboard events. A code is a base key in the low bits plus
// the modifier bits kbShift, kbCtrl and kbAlt. Base keys are the special keys
// below (from 0x100) or, combined with Ctrl or Alt, a lower-case ASCII letter,
// digit or punctuation character: Alt-X is kbAlt | 'x', Ctrl-Y kbCtrl | 'y'.
// A typed character without Ctrl or Alt has code kbNoKey and its code point in
// KeyEvent::ch (Shift only changes the character).

#include <cstdint>
#include <string_view>

inline constexpr std::uint16_t kbShift = 0x1000;
inline constexpr std::uint16_t kbCtrl = 0x2000;
inline constexpr std::uint16_t kbAlt = 0x4000;
inline constexpr std::uint16_t kbModifierMask = kbShift | kbCtrl | kbAlt;

inline constexpr std::uint16_t kbNoKey = 0;
inline constexpr std::uint16_t kbEnter = 0x100;
inline constexpr std::uint16_t kbEsc = 0x101;
inline constexpr std::uint16_t kbTab = 0x102;
inline constexpr std::uint16_t kbBack = 0x103;
inline constexpr std::uint16_t kbUp = 0x104;
inline constexpr std::uint16_t kbDown = 0x105;
inline constexpr std::uint16_t kbLeft = 0x106;
inline constexpr std::uint16_t kbRight = 0x107;
inline constexpr std::uint16_t kbHome = 0x108;
inline constexpr std::uint16_t kbEnd = 0x109;
inline constexpr std::uint16_t kbPgUp = 0x10A;
inline constexpr std::uint16_t kbPgDn = 0x10B;
inline constexpr std::uint16_t kbIns = 0x10C;
inline constexpr std::uint16_t kbDel = 0x10D;
inline constexpr std::uint16_t kbF1 = 0x111;  // kbF1 + n - 1 is F(n), n = 1..12
inline constexpr std::uint16_t kbF2 = 0x112;
inline constexpr std::uint16_t kbF3 = 0x113;
inline constexpr std::uint16_t kbF4 = 0x114;
inline constexpr std::uint16_t kbF5 = 0x115;
inline constexpr std::uint16_t kbF6 = 0x116;
inline constexpr std::uint16_t kbF7 = 0x117;
inline constexpr std::uint16_t kbF8 = 0x118;
inline constexpr std::uint16_t kbF9 = 0x119;
inline constexpr std::uint16_t kbF10 = 0x11A;
inline constexpr std::uint16_t kbF11 = 0x11B;
inline constexpr std::uint16_t kbF12 = 0x11C;
// Text pasted into the terminal (bracketed paste), whole in Event::paste.
inline constexpr std::uint16_t kbPaste = 0x11D;

// Frequent combinations.
inline constexpr std::uint16_t kbShiftTab = kbShift | kbTab;
inline constexpr std::uint16_t kbShiftIns = kbShift | kbIns;
inline constexpr std::uint16_t kbShiftDel = kbShift | kbDel;
inline constexpr std::uint16_t kbCtrlIns = kbCtrl | kbIns;
inline constexpr std::uint16_t kbCtrlDel = kbCtrl | kbDel;
inline constexpr std::uint16_t kbAltX = kbAlt | 'x';
inline constexpr std::uint16_t kbAltSpace = kbAlt | ' ';
inline constexpr std::uint16_t kbCtrlY = kbCtrl | 'y';

constexpr std::uint16_t AltKey(char c) {
  return static_cast<std::uint16_t>(kbAlt | ((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c));
}
constexpr std::uint16_t CtrlKey(char c) {
  return static_cast<std::uint16_t>(kbCtrl | ((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c));
}
constexpr std::uint16_t FunctionKey(int n) { return static_cast<std::uint16_t>(kbF1 + n - 1); }

// The hot-key character of a label: the character after the first "~",
// upper-cased when it is an ASCII letter; 0 when the label has none.
char32_t HotKeyChar(std::string_view label);

// True when `code`/`ch` press the hot key `hot` (as returned by HotKeyChar):
// Alt with the letter always, the plain letter too when `plainAllowed`. A
// hot key that is not an ASCII letter or digit answers to Alt-Space.
bool IsHotKey(std::uint16_t code, char32_t ch, char32_t hot, bool plainAllowed);

// A readable name such as "Alt-X", "Shift-F3" or "Ctrl-Del" (for logs and
// test messages).
std::string KeyName(std::uint16_t code, char32_t ch);
