#include "platform/terminal/input_decoder.h"

#include <algorithm>

#include "platform/terminal/key_codes.h"

namespace {

constexpr char kEsc = '\x1B';
// A CSI sequence longer than this is garbage: it is dropped.
constexpr std::size_t kMaxSequence = 32;
// The marks around pasted text in bracketed-paste mode.
constexpr std::string_view kPasteStart = "\x1B[200~";
constexpr std::string_view kPasteEnd = "\x1B[201~";

// xterm's modifier parameter: 1 + (1 shift, 2 alt, 4 ctrl).
std::uint16_t Modifiers(int param) {
  if (param < 2) return 0;
  int bits = param - 1;
  std::uint16_t m = 0;
  if (bits & 1) m |= kbShift;
  if (bits & 2) m |= kbAlt;
  if (bits & 4) m |= kbCtrl;
  return m;
}

std::uint16_t TildeKey(int n) {
  switch (n) {
    case 1: case 7: return kbHome;
    case 2: return kbIns;
    case 3: return kbDel;
    case 4: case 8: return kbEnd;
    case 5: return kbPgUp;
    case 6: return kbPgDn;
    case 11: case 12: case 13: case 14: case 15: return FunctionKey(n - 10);
    case 17: case 18: case 19: case 20: case 21: return FunctionKey(n - 11);
    case 23: case 24: return FunctionKey(n - 12);
    // The Linux console and rxvt send Shift-F3 to Shift-F10 as the keys
    // F13 to F20 (Shift-F1 and Shift-F2 come as F11 and F12).
    case 25: case 26: return static_cast<std::uint16_t>(kbShift | FunctionKey(n - 22));
    case 28: case 29: return static_cast<std::uint16_t>(kbShift | FunctionKey(n - 23));
    case 31: case 32: case 33: case 34: return static_cast<std::uint16_t>(kbShift | FunctionKey(n - 24));
    default: return 0;
  }
}

std::uint16_t FinalKey(char c) {
  switch (c) {
    case 'A': return kbUp;
    case 'B': return kbDown;
    case 'C': return kbRight;
    case 'D': return kbLeft;
    case 'H': return kbHome;
    case 'F': return kbEnd;
    case 'P': return kbF1;
    case 'Q': return kbF2;
    case 'R': return kbF3;
    case 'S': return kbF4;
    case 'M': return kbEnter;  // keypad Enter in application mode
    default: return 0;
  }
}

// The key of a control character or of a printable ASCII character typed
// with Alt; ch is set for plain characters.
void ControlKey(unsigned char c, std::uint16_t& code, char32_t& ch) {
  ch = 0;
  switch (c) {
    case '\r': case '\n': code = kbEnter; return;
    case '\t': code = kbTab; return;
    case 0x7F: case 0x08: code = kbBack; return;
    case 0x1B: code = kbEsc; return;
    case 0x00: code = kbCtrl | ' '; return;
    default: break;
  }
  if (c < 0x1B) {
    code = static_cast<std::uint16_t>(kbCtrl | ('a' + c - 1));
  } else if (c < 0x20) {
    code = static_cast<std::uint16_t>(kbCtrl | ("\\]^_"[c - 0x1C]));
  } else {
    code = kbNoKey;
    ch = c;
  }
}

}  // namespace

std::size_t InputDecoder::TakePaste(std::size_t from, std::vector<Event>& out) {
  const std::size_t end = pending_.find(kPasteEnd, from);
  // Without the end mark all but what could be its start is text.
  const std::size_t held = std::min(pending_.size(), kPasteEnd.size() - 1);
  const std::size_t upto = end != std::string::npos ? end : std::max(from, pending_.size() - held);
  for (std::size_t i = from; i < upto; ++i) {
    const char c = pending_[i];
    if (c != '\r') {
      const std::size_t run = std::min(pending_.find('\r', i), upto);
      paste_.append(pending_, i, run - i);
      i = run - 1;
      continue;
    }
    // CR LF and a lone CR (what terminals send for Enter) are line ends. A
    // CR before `upto` always has its next byte read (the end mark, or the
    // bytes held back for it).
    if (pending_[i + 1] == '\n') continue;
    paste_ += '\n';
  }
  if (end == std::string::npos) return upto;
  out.push_back(Event::Paste(std::move(paste_)));
  paste_.clear();
  pasting_ = false;
  return end + kPasteEnd.size();
}

void InputDecoder::Feed(std::string_view bytes, std::vector<Event>& out) {
  pending_.append(bytes);
  std::size_t pos = 0;
  while (pos < pending_.size()) {
    if (pasting_) {
      const std::size_t next = TakePaste(pos, out);
      if (pasting_) {
        pos = next;
        break;
      }
      pos = next;
      continue;
    }
    if (pending_.compare(pos, kPasteStart.size(), kPasteStart) == 0) {
      pasting_ = true;
      pos += kPasteStart.size();
      continue;
    }
    Event ev;
    std::size_t used = DecodeOne(std::string_view(pending_).substr(pos), ev);
    if (used == 0) break;
    pos += used;
    if (ev.what != evNothing) out.push_back(ev);
  }
  pending_.erase(0, pos);
}

void InputDecoder::Flush(std::vector<Event>& out) {
  // A paste ends with its end mark only, however long the pause.
  if (pasting_ || pending_.empty()) return;
  // First what was complete unless more followed.
  flushing_ = true;
  Feed({}, out);
  flushing_ = false;
  if (pending_.empty()) return;
  if (pending_[0] == kEsc) {
    out.push_back(Event::Key(kbEsc));
    std::string rest = pending_.substr(1);
    pending_.clear();
    // "ESC x" cut short cannot happen (two bytes decode at once); what is
    // left is the start of a sequence that never finished.
    if (!rest.empty() && rest[0] != '[' && rest[0] != 'O') Feed(rest, out);
    pending_.clear();
    return;
  }
  // The start of a UTF-8 character that never finished.
  pending_.clear();
  out.push_back(Event::Char(U'\uFFFD'));
}

std::size_t InputDecoder::DecodeOne(std::string_view s, Event& ev) {
  unsigned char c = static_cast<unsigned char>(s[0]);
  if (c == kEsc) {
    if (s.size() < 2) return 0;
    if (s[1] == '[') return DecodeCsi(s, ev);
    if (s[1] == 'O') return DecodeSs3(s, ev);
    if (s[1] == kEsc) {  // a lone Esc followed by something else
      ev = Event::Key(kbEsc);
      return 1;
    }
    // Alt + key.
    unsigned char d = static_cast<unsigned char>(s[1]);
    if (d >= 0x80) {  // Alt with a non-ASCII character: deliver the character
      std::size_t n = DecodeText(s.substr(1), ev);
      return n == 0 ? 0 : n + 1;
    }
    std::uint16_t code;
    char32_t ch;
    ControlKey(d, code, ch);
    if (code == kbNoKey) code = AltKey(static_cast<char>(ch));
    else code |= kbAlt;
    ev = Event::Key(code);
    return 2;
  }
  if (c < 0x20 || c == 0x7F) {
    std::uint16_t code;
    char32_t ch;
    ControlKey(c, code, ch);
    ev = Event::Key(code);
    return 1;
  }
  if (c < 0x80) {
    ev = Event::Char(c);
    return 1;
  }
  return DecodeText(s, ev);
}

void InputDecoder::SetUpperHalf(const std::array<char32_t, 128>& characters) {
  upperHalf_ = characters;
  oneByte_ = true;
}

std::size_t InputDecoder::DecodeText(std::string_view s, Event& ev) {
  if (!oneByte_) return DecodeUtf8(s, ev);
  const char32_t c = upperHalf_[static_cast<unsigned char>(s[0]) - 0x80];
  // C1 controls (0x80 to 0x9F in the ISO-8859 sets) are no letters.
  ev = Event::Char(c >= 0xA0 ? c : U'\uFFFD');
  return 1;
}

std::size_t InputDecoder::DecodeUtf8(std::string_view s, Event& ev) {
  unsigned char c = static_cast<unsigned char>(s[0]);
  std::size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
  // What is not a character is shown as U+FFFD, one for the lead byte of a
  // broken sequence; the bytes after it are read again.
  if (len == 1 || c >= 0xF8) {  // stray continuation or invalid lead byte
    ev = Event::Char(U'\uFFFD');
    return 1;
  }
  for (std::size_t i = 1; i < len; ++i) {
    if (i >= s.size()) return 0;
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {  // broken: mark the lead
      ev = Event::Char(U'\uFFFD');
      return 1;
    }
  }
  char32_t cp = c & (0x7F >> len);
  for (std::size_t i = 1; i < len; ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  // An overlong form (C0 AF for '/', C1 BF for DEL) is not a character: it
  // would smuggle ASCII past checks that look at whole characters.
  static const char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kLeast[len] || (cp >= 0xD800 && cp < 0xE000) || cp > 0x10FFFF) ev = Event::Char(U'\uFFFD');
  else ev = Event::Char(cp);
  return len;
}

std::size_t InputDecoder::DecodeSs3(std::string_view s, Event& ev) {
  // ESC O [digits] final
  std::size_t i = 2;
  int mod = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9' && i < 6) mod = mod * 10 + (s[i++] - '0');
  if (i >= s.size()) return 0;
  std::uint16_t key = FinalKey(s[i]);
  std::uint16_t mods = Modifiers(mod);
  if (s[i] >= 'a' && s[i] <= 'd') {  // rxvt Ctrl-arrows
    key = FinalKey(static_cast<char>(s[i] - 'a' + 'A'));
    mods |= kbCtrl;
  }
  if (key == 0) ev.what = evNothing;
  else ev = Event::Key(static_cast<std::uint16_t>(key | mods));
  return i + 1;
}

std::size_t InputDecoder::DecodeCsi(std::string_view s, Event& ev) {
  ev.what = evNothing;
  std::size_t i = 2;
  if (i >= s.size()) return 0;
  // Linux console function keys: ESC [ [ A..E.
  if (s[i] == '[') {
    if (i + 1 >= s.size()) return 0;
    char f = s[i + 1];
    if (f >= 'A' && f <= 'E') ev = Event::Key(FunctionKey(f - 'A' + 1));
    return i + 2;
  }
  // X10 mouse: ESC [ M b x y, three raw bytes.
  if (s[i] == 'M') {
    if (s.size() < 6) return 0;
    int b = static_cast<unsigned char>(s[3]) - 32;
    int x = static_cast<unsigned char>(s[4]) - 33;
    int y = static_cast<unsigned char>(s[5]) - 33;
    MouseReport(b, x, y, (b & 3) == 3 && (b & 64) == 0, ev);
    return 6;
  }
  bool sgrMouse = false;
  if (s[i] == '<') {
    sgrMouse = true;
    ++i;
  }
  int params[4] = {0, 0, 0, 0};
  int count = 0;
  bool any = false;
  bool foreign = false;  // private or intermediate bytes: a reply, not a key
  for (;; ++i) {
    if (i >= s.size()) return s.size() > kMaxSequence ? s.size() : 0;
    if (i > kMaxSequence) return i;  // runaway sequence: drop what we have
    char c = s[i];
    if (c >= '0' && c <= '9') {
      if (count < 4 && params[count] < 100000) params[count] = params[count] * 10 + (c - '0');
      any = true;
    } else if (c == ';' || c == ':') {
      if (count < 4) ++count;
    } else if (c == '$' && i + 1 >= s.size() && !flushing_) {
      // rxvt's Shift final or an intermediate byte: the next byte tells
      // (or Flush, that none follows). Waiting for it, rather than reading
      // on, keeps a sequence at the length limit from being dropped when
      // its bytes come one by one and decoded when they come together.
      return 0;
    } else if (c == '$' && (i + 1 >= s.size() || s[i + 1] < 0x40 || s[i + 1] > 0x7E)) {
      // rxvt's Shift final, not an intermediate byte.
      break;
    } else if (c >= 0x20 && c <= 0x3F) {
      foreign = true;
    } else if (c < 0x20 || c == 0x7F) {
      return i;  // a control byte cuts the sequence short; it is read again
    } else {
      break;
    }
  }
  int nparams = any || count > 0 ? count + 1 : 0;
  char final = s[i];
  std::size_t used = i + 1;
  if (sgrMouse) {
    if ((final == 'M' || final == 'm') && nparams >= 3)
      MouseReport(params[0], params[1] - 1, params[2] - 1, final == 'm', ev);
    return used;
  }
  if (foreign) return used;
  std::uint16_t mods = nparams >= 2 ? Modifiers(params[1]) : 0;
  std::uint16_t key = 0;
  if (final == '~') {
    if (params[0] == 27 && nparams >= 3) {  // xterm modifyOtherKeys: 27;mod;code~
      std::uint16_t code;
      char32_t ch;
      int cp = params[2];
      if (cp < 0x80) {
        ControlKey(static_cast<unsigned char>(cp), code, ch);
        std::uint16_t m = Modifiers(params[1]);
        if (code != kbNoKey) {
          ev = Event::Key(static_cast<std::uint16_t>(code | m));
        } else if ((m & (kbCtrl | kbAlt)) == 0) {
          ev = Event::Char(ch);
        } else {
          std::uint16_t letter = AltKey(static_cast<char>(ch)) & 0xFF;
          ev = Event::Key(static_cast<std::uint16_t>((m & (kbCtrl | kbAlt)) | letter));
        }
      }
      return used;
    }
    key = TildeKey(params[0]);
  } else if (final == '^' || final == '$' || final == '@') {
    // rxvt: the final byte carries the modifier (Ctrl, Shift, both).
    key = TildeKey(params[0]);
    mods |= final == '^' ? kbCtrl : final == '$' ? kbShift : (kbCtrl | kbShift);
  } else if (final >= 'a' && final <= 'd' && nparams == 0 && !foreign) {  // rxvt Shift-arrows
    key = FinalKey(static_cast<char>(final - 'a' + 'A'));
    mods |= kbShift;
  } else if (final == 'Z') {
    key = kbTab;
    mods |= kbShift;
  } else {
    key = FinalKey(final);
    if (key == kbEnter) key = 0;  // CSI M handled above; CSI ...M is not a key
  }
  if (key != 0) ev = Event::Key(static_cast<std::uint16_t>(key | mods));
  return used;
}

void InputDecoder::MouseReport(int code, int x, int y, bool release, Event& ev) {
  ev.what = evNothing;
  if (x < 0 || y < 0) return;
  Point where{x, y};
  if (code & 64) {  // wheel
    ev = Event::Mouse(evMouseWheel, where, buttons_);
    ev.mouse.wheel = (code & 1) ? -1 : 1;
    return;
  }
  static const std::uint8_t kButton[4] = {mbLeftButton, mbMiddleButton, mbRightButton, 0};
  std::uint8_t button = kButton[code & 3];
  if (code & 32) {  // motion
    ev = Event::Mouse(evMouseMove, where, buttons_);
    return;
  }
  if (release || button == 0) {
    if (button != 0) buttons_ = static_cast<std::uint8_t>(buttons_ & ~button);
    else buttons_ = 0;  // X10 release names no button
    ev = Event::Mouse(evMouseUp, where, buttons_);
    return;
  }
  buttons_ = static_cast<std::uint8_t>(buttons_ | button);
  ev = Event::Mouse(evMouseDown, where, button);
}
