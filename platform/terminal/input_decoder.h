#pragma once
// Turns the bytes a terminal sends into key and mouse events: UTF-8 text,
// control characters, ESC-prefixed Alt keys, the CSI and SS3 sequences of
// xterm, VT220, the Linux console and tmux (with their modifier parameter),
// and SGR (1006) and X10 mouse reports. Text is UTF-8 unless a one-byte
// character set is given; a byte or sequence that is no character of the set
// becomes U+FFFD, so a typed letter is never lost without a mark. Pure: no
// terminal, no clock. Bytes of an unfinished sequence are kept until more
// arrive or Flush is called (the caller calls Flush when no byte followed an
// ESC within its escape delay).
// Bracketed paste (ESC [ 200 ~ text ESC [ 201 ~) comes as one kbPaste event
// carrying the whole text with '\n' line ends, however many reads it took:
// a paste of megabytes is one insertion, not a key event per character.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/event.h"

class InputDecoder {
 public:
  // Decodes what can be decoded of pending bytes + `bytes` into `out`.
  void Feed(std::string_view bytes, std::vector<Event>& out);
  // Ends an unfinished sequence: a lone ESC is the Esc key, the bytes of a
  // cut sequence are dropped.
  void Flush(std::vector<Event>& out);
  // Reads bytes 0x80 to 0xFF as the characters of a one-byte set
  // (CharacterSet::UpperHalf: 0 for a byte that stands for none) instead
  // of UTF-8.
  void SetUpperHalf(const std::array<char32_t, 128>& characters);
  // True when bytes of an unfinished sequence are waiting (not while a paste
  // is being received: that waits for its end, not for an escape delay).
  bool Pending() const { return !pasting_ && !pending_.empty(); }

 private:
  // Decodes one item from the front of `s`. Returns the bytes consumed, or
  // 0 when `s` holds only the start of a sequence; sets `ev.what` to
  // evNothing for input that makes no event.
  std::size_t DecodeOne(std::string_view s, Event& ev);
  std::size_t DecodeCsi(std::string_view s, Event& ev);
  std::size_t DecodeSs3(std::string_view s, Event& ev);
  // A character at the front of `s`, whose first byte is 0x80 or above.
  std::size_t DecodeText(std::string_view s, Event& ev);
  std::size_t DecodeUtf8(std::string_view s, Event& ev);
  void MouseReport(int code, int x, int y, bool release, Event& ev);
  // Within a paste: takes the pasted text from pending_[from...] up to the
  // end mark, emitting the paste when the mark is there. Returns where
  // decoding goes on, or npos while the paste goes on.
  std::size_t TakePaste(std::size_t from, std::vector<Event>& out);

  std::string pending_;
  std::array<char32_t, 128> upperHalf_{};
  bool oneByte_ = false;      // upperHalf_ is in force
  std::uint8_t buttons_ = 0;  // mouse buttons held, as last reported
  bool flushing_ = false;     // within Flush: no byte follows the pending ones
  bool pasting_ = false;      // between the start and end marks of a paste
  std::string paste_;         // the text pasted so far
};
