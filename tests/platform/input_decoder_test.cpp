#include "platform/terminal/input_decoder.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/terminal/key_codes.h"

namespace {

// Decodes `bytes` in one piece, flushing at the end (as after the escape
// delay), and names the events: "Alt-X", "a", "down(3,4)".
std::string Decode(std::string_view bytes) {
  InputDecoder d;
  std::vector<Event> out;
  d.Feed(bytes, out);
  d.Flush(out);
  std::string s;
  for (const Event& e : out) {
    if (!s.empty()) s += ' ';
    if (e.what == evKeyDown) {
      s += KeyName(e.key.code, e.key.ch);
    } else {
      const char* kind = e.what == evMouseDown ? "down" : e.what == evMouseUp ? "up"
                         : e.what == evMouseMove ? "move" : e.what == evMouseWheel ? "wheel" : "?";
      s += std::string(kind) + "(" + std::to_string(e.mouse.where.x) + "," + std::to_string(e.mouse.where.y) + ")";
    }
  }
  return s;
}

struct Case {
  const char* bytes;
  const char* events;
};

TEST(InputDecoder, KeysFromCommonTerminals) {
  static const Case cases[] = {
      {"a", "a"},
      {"\xC2\xB2", "²"},                     // UTF-8 text
      {"\r", "Enter"},
      {"\t", "Tab"},
      {"\x7f", "Back"},
      {"\x19", "Ctrl-Y"},
      {"\x1b", "Esc"},                       // alone, after the delay
      {"\x1bx", "Alt-X"},
      {"\x1bX", "Alt-X"},
      {"\x1b" "1", "Alt-1"},
      {"\x1b[A", "Up"},
      {"\x1bOA", "Up"},                      // application cursor mode
      {"\x1b[1;5D", "Ctrl-Left"},
      {"\x1b[1;2C", "Shift-Right"},
      {"\x1b[Z", "Shift-Tab"},
      {"\x1bOP", "F1"},
      {"\x1b[[A", "F1"},                     // Linux console
      {"\x1b[11~", "F1"},                    // rxvt, VT220
      {"\x1b[21~", "F10"},
      {"\x1b[24~", "F12"},
      {"\x1b[1;2R", "Shift-F3"},
      {"\x1b[15;5~", "Ctrl-F5"},
      {"\x1b[25~\x1b[26~\x1b[28~\x1b[29~", "Shift-F3 Shift-F4 Shift-F5 Shift-F6"},  // Linux console, rxvt
      {"\x1b[31~\x1b[34~", "Shift-F7 Shift-F10"},
      {"\x1b[25^", "Ctrl-Shift-F3"},                                            // rxvt
      {"\x1b[3~", "Del"},
      {"\x1b[3;2~", "Shift-Del"},
      {"\x1b[2;5~", "Ctrl-Ins"},
      {"\x1b[2~", "Ins"},
      {"\x1b[5~x\x1b[6~", "PgUp x PgDn"},
      {"\x1b[H\x1b[F\x1b[1~\x1b[4~", "Home End Home End"},
      {"\x1b[27;3;120~", "Alt-X"},           // modifyOtherKeys
      {"\x1b[3^\x1b[3$\x1b[15^", "Ctrl-Del Shift-Del Ctrl-F5"},  // rxvt
      {"\x1b[a\x1bOd", "Shift-Up Ctrl-Left"},                    // rxvt
      {"ab\x1b[Bc", "a b Down c"},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.events) << "bytes: " << c.bytes;
}

TEST(InputDecoder, MouseReports) {
  static const Case cases[] = {
      {"\x1b[<0;3;4M", "down(2,3)"},
      {"\x1b[<0;3;4M\x1b[<32;5;4M\x1b[<0;5;4m", "down(2,3) move(4,3) up(4,3)"},
      {"\x1b[<64;1;1M", "wheel(0,0)"},
      {"\x1b[M !!", "down(0,0)"},           // X10: button 0 at (1,1)
      {"\x1b[M#!!", "up(0,0)"},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.events) << "bytes: " << c.bytes;
}

TEST(InputDecoder, MouseButtonsFollowPressAndRelease) {
  InputDecoder d;
  std::vector<Event> out;
  d.Feed("\x1b[<0;1;1M\x1b[<32;2;1M\x1b[<0;2;1m\x1b[<35;3;1M", out);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].mouse.buttons, mbLeftButton);
  EXPECT_EQ(out[1].mouse.buttons, mbLeftButton);  // drag
  EXPECT_EQ(out[2].mouse.buttons, 0);
  EXPECT_EQ(out[3].mouse.buttons, 0);            // motion with no button
}

TEST(InputDecoder, SequencesSplitAcrossReadsWaitForTheRest) {
  InputDecoder d;
  std::vector<Event> out;
  d.Feed("\x1b[1;", out);
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(d.Pending());
  d.Feed("5A\xE2\x94", out);  // Ctrl-Up and the start of "─"
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].key.code, kbCtrl | kbUp);
  d.Feed("\x80", out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[1].key.ch, U'─');
  EXPECT_FALSE(d.Pending());

  // A "$" last in a read may be an intermediate byte of a terminal reply
  // (no key, no typed "y") or rxvt's Shift final (once nothing follows).
  out.clear();
  d.Feed("\x1b[?1;2$", out);
  d.Feed("y", out);
  EXPECT_TRUE(out.empty());
  d.Feed("\x1b[3$", out);
  EXPECT_TRUE(out.empty());
  d.Flush(out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].key.code, kbShiftDel);
  EXPECT_FALSE(d.Pending());

  // Found by fuzzing: a "$" at the sequence length limit, last of the bytes
  // so far, waits for the next byte as it does anywhere else, instead of
  // the sequence being dropped when its bytes come one by one.
  const std::string at_limit = "\x1b[8:88088898;" + std::string(18, '8') + "9$8";
  InputDecoder one_by_one;
  std::vector<Event> events;
  for (char c : at_limit) one_by_one.Feed(std::string_view(&c, 1), events);
  one_by_one.Flush(events);
  std::string names;
  for (const Event& e : events) names += (names.empty() ? "" : " ") + KeyName(e.key.code, e.key.ch);
  EXPECT_EQ(names, Decode(at_limit));
}

TEST(InputDecoder, GarbageIsDroppedOrMarkedWithoutLosingWhatFollows) {
  // Bytes that are no character are marked with U+FFFD, one for each bad
  // lead byte, so that nothing typed vanishes unseen; terminal replies are
  // no typing and are dropped.
  static const Case cases[] = {
      {"\xff" "a", "\uFFFD a"},          // invalid byte
      {"\xE2(a", "\uFFFD ( a"},          // broken UTF-8 sequence
      {"caf\xE9", "c a f \uFFFD"},       // a Latin-1 letter on a UTF-8 terminal, last
      {"\xE9pi", "\uFFFD p i"},          // and before ASCII
      {"\x1b[?1;2c" "b", "b"},           // device attributes reply
      {"\x1b[999999999999999~x", "x"},   // huge parameter
      {"\x1b[I\x1b[O", ""},              // focus reports
      // Overlong forms are no characters: DEL, '/', '/' and '/' again.
      {"\xC1\xBF" "a", "\uFFFD a"},
      {"\xC0\xAF" "a", "\uFFFD a"},
      {"\xE0\x80\xAF" "a", "\uFFFD a"},
      {"\xF0\x80\x80\xAF" "a", "\uFFFD a"},
      {"\xDF\xBF", "\xDF\xBF"},          // the last two-byte character still is one
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.events) << "bytes: " << c.bytes;
  // A CSI that never ends is cut after a bounded length; nothing hangs and
  // what follows is read again as text.
  InputDecoder d;
  std::vector<Event> out;
  d.Feed("\x1b[" + std::string(100, '1') + "A", out);
  EXPECT_FALSE(d.Pending());
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out.back().key.ch, U'A');
}

TEST(InputDecoder, OneByteSetReadsEachByteAsItsLetter) {
  std::array<char32_t, 128> latin1{};
  for (int b = 0xA0; b <= 0xFF; ++b) latin1[static_cast<std::size_t>(b - 0x80)] = static_cast<char32_t>(b);
  InputDecoder d;
  d.SetUpperHalf(latin1);
  std::vector<Event> out;
  // "café Épidémie" typed in ISO-8859-1, Alt-é, a C1 control, a byte the
  // set leaves undefined, and keys around them.
  d.Feed("caf\xE9 \xC9pid\xE9mie\x1b\xE9\x85\x1b[A", out);
  std::u32string typed;
  for (const Event& e : out) typed += e.key.ch ? e.key.ch : U'|';
  EXPECT_EQ(typed, U"café Épidémieé\uFFFD|");
  EXPECT_EQ(out.back().key.code, kbUp);
  std::array<char32_t, 128> sparse = latin1;
  sparse[0xFF - 0x80] = 0;
  InputDecoder s;
  s.SetUpperHalf(sparse);
  out.clear();
  s.Feed("\xFFx", out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].key.ch, U'\uFFFD');
  EXPECT_EQ(out[1].key.ch, U'x');
}

}  // namespace

// Bracketed paste: the text between the marks is one kbPaste event, its
// line ends (CR from the terminal's Enter, CR LF from a file) made '\n',
// whatever the reads that bring it; keys around it stay keys.
TEST(InputDecoder, BracketedPasteIsOneEventWhateverTheReads) {
  // Paste events are named "paste[TEXT]".
  auto name = [](const std::vector<Event>& out) {
    std::string s;
    for (const Event& e : out) {
      if (!s.empty()) s += ' ';
      s += e.key.code == kbPaste ? "paste[" + *e.paste + "]" : KeyName(e.key.code, e.key.ch);
    }
    return s;
  };
  static const Case cases[] = {
      {"\x1b[200~odds\rratio\x1b[201~", "paste[odds\nratio]"},
      {"a\x1b[200~x\r\ny\r\rz\n\x1b[201~b", "a paste[x\ny\n\nz\n] b"},
      {"\x1b[200~\x1b[A\t\x1b[201~", "paste[\x1b[A\t]"},  // keys inside are text
      {"\x1b[200~\x1b[201~\x1b[B", "paste[] Down"},
      {"\x1b[200~a\x1b[201b\x1b[201~", "paste[a\x1b[201b]"},  // not quite the end mark
  };
  for (const Case& c : cases) {
    const std::string bytes = c.bytes;
    // In one read, then split in two at every place.
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
      InputDecoder d;
      std::vector<Event> out;
      d.Feed(std::string_view(bytes).substr(0, cut), out);
      d.Feed(std::string_view(bytes).substr(cut), out);
      EXPECT_EQ(name(out), c.events) << c.bytes << " cut at " << cut;
    }
  }
  // A pause in the middle of a paste is no escape delay: nothing is pending
  // for the caller to flush, and a flush does not end the paste.
  InputDecoder d;
  std::vector<Event> out;
  d.Feed("\x1b[200~first half, ", out);
  EXPECT_FALSE(d.Pending());
  d.Flush(out);
  EXPECT_TRUE(out.empty());
  d.Feed("second half\x1b[201~", out);
  EXPECT_EQ(name(out), "paste[first half, second half]");
}
