/*
 * Matches key presses against the hot keys marked in labels and spells key codes out as text.
 * HotKeyChar's result is passed to IsHotKey as `hot`; both fold case through Upper, which changes
 * ASCII letters only.
 */
#include "platform/terminal/key_codes.h"

#include <string>

#include "platform/utf8.h"

namespace {

bool IsAsciiAlnum(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

char32_t Upper(char32_t c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }

}  // namespace

char32_t HotKeyChar(std::string_view label) {
  std::size_t tilde = label.find('~');
  if (tilde == std::string_view::npos || tilde + 1 >= label.size()) return 0;
  // Four bytes hold the longest UTF-8 character; whatever else they decode to is ignored.
  std::u32string rest = Utf8Decode(label.substr(tilde + 1, 4));
  if (rest.empty() || rest[0] == U'~') return 0;
  return Upper(rest[0]);
}

bool IsHotKey(std::uint16_t code, char32_t ch, char32_t hot, bool plainAllowed) {
  if (hot == 0) return false;
  if (!IsAsciiAlnum(hot)) return code == kbAltSpace;
  // Alt must be the only modifier. Alt-X is 0x4078: its low byte 0x78 folds to 'X', and the 0xF00
  // bits, nonzero for special keys, are clear.
  if ((code & kbModifierMask) == kbAlt && Upper(code & 0xFF) == hot && (code & 0xF00) == 0) return true;
  return plainAllowed && code == kbNoKey && Upper(ch) == hot;
}

std::string KeyName(std::uint16_t code, char32_t ch) {
  if (code == kbNoKey) return ch ? Utf8Encode(ch) : std::string("(none)");
  std::string name;
  if (code & kbCtrl) name += "Ctrl-";
  if (code & kbAlt) name += "Alt-";
  if (code & kbShift) name += "Shift-";
  std::uint16_t base = code & static_cast<std::uint16_t>(~kbModifierMask);
  // Indexed by distance from kbEnter, so the order must follow the codes: kbDel is 0x10D - 0x100 =
  // 13, the last entry.
  static const char* const kSpecial[] = {"Enter", "Esc",  "Tab",  "Back", "Up",  "Down", "Left",
                                         "Right", "Home", "End",  "PgUp", "PgDn", "Ins", "Del"};
  if (base >= kbEnter && base <= kbDel) {
    name += kSpecial[base - kbEnter];
  } else if (base >= kbF1 && base <= kbF12) {
    name += 'F';
    name += std::to_string(base - kbF1 + 1);
  } else if (base == ' ') {
    name += "Space";
  } else if (base < 0x80) {
    name += static_cast<char>(Upper(base));
  } else {
    name += "?";
  }
  return name;
}
