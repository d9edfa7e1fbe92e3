#include "ui/field_mask.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/utf8.h"

namespace {

// Key scripts: printable characters are typed; these stand for the editing keys.
#define BS "\x08"
#define HOME "\x01"
#define END "\x05"
#define LEFT "\x02"
#define RIGHT "\x06"
#define INS "\x0F"
#define DEL "\x7F"
#define CTRLY "\x19"

MaskKey KeyOf(char32_t c) {
  switch (c) {
    case 0x08: return MaskKey::Backspace;
    case 0x01: return MaskKey::Home;
    case 0x05: return MaskKey::End;
    case 0x02: return MaskKey::Left;
    case 0x06: return MaskKey::Right;
    case 0x0F: return MaskKey::Insert;
    case 0x7F: return MaskKey::Delete;
    case 0x19: return MaskKey::ClearAll;
    default: return MaskKey::Char;
  }
}

void Play(const FieldMask& mask, MaskEdit& edit, std::string_view keys) {
  for (char32_t c : Utf8Decode(keys)) mask.Apply(edit, KeyOf(c), c);
}

std::string Typed(const char* mask, MaskKind kind, std::string_view keys) {
  FieldMask m(mask, kind);
  MaskEdit edit;
  Play(m, edit, keys);
  return Utf8Encode(edit.Data);
}

struct Case {
  const char* mask;
  MaskKind kind;
  const char* keys;
  const char* data;
};

}  // namespace

TEST(FieldMask, KeystrokesGiveData) {
  constexpr auto I = MaskKind::Integer;
  constexpr auto R = MaskKind::Real;
  constexpr auto T = MaskKind::Text;
  static const Case cases[] = {
      {"######", I, "1234567", "123456"},  // seven digits keep the first six
      {"####", I, "1a2 x", "12"},          // refused silently
      {"9999", I, "-5", "5"},              // "9" takes no minus sign
      {"####", I, "-5", "-5"},
      {"&&&&", I, "ff$", "$ff"},  // "$" goes to the front wherever the cursor is
      {"&&&&", I, "$1$", "1"},    // and a second one takes it away
      {"&&&&", I, "gG", ""},
      {"######", I, "123" BS, "12"},
      {"######", I, "12" HOME BS, "12"},     // nothing before the first position
      {"######", I, "13" LEFT "2", "123"},   // inserted at the cursor
      {"######", I, "123" HOME INS "9", "923"},  // overwrite
      {"######", I, "123" HOME DEL, "23"},
      {"######", I, "123" DEL, "123"},  // nothing at the cursor
      {"######", I, "123" CTRLY "4", "4"},
      {"######", I, "1" HOME RIGHT RIGHT RIGHT "2", "12"},  // Right stops after the text
      {"######", I, "12" HOME END "3", "123"},
      {"##.##", R, "1.234", "1.23"},   // no third decimal
      {"##.##", R, "1..2", "1.2"},     // a second point only moves the cursor
      {"##.##", R, "99.99", "99.9"},   // the point takes one of four places
      {"##.##", R, "0.05", "0.05"},
      {"##.##", R, "1.2" HOME ".5", "1.52"},    // "." jumps past the point
      {"##.##", R, "1.2" BS BS, "1."},          // Backspace stops at the point
      {"##.##", R, "1.5" HOME RIGHT DEL, "1.5"},  // Del refuses the point
      {"##.##", R, "1.5" HOME RIGHT INS "7", "1.5"},  // so does overwriting it
      {"###.##", R, "1.23" HOME "4", "41.23"},  // digits before the point are free
      {"###.##", R, "1234" HOME RIGHT ".", "1234"},  // a point leaving 3 decimals
      {"###.##", R, "123" HOME RIGHT ".", "1.23"},
      {"###.##", R, "1.2" CTRLY "7", "7"},  // Ctrl-Y takes the point too
      {"####", R, "1.5", "1."},  // no decimals at all
      {"###.##", R, "1,5", "1.5"},     // the decimal comma is the point
      {"###.##", R, "10,5", "10.5"},
      {"###.##", R, "1,,5", "1.5"},    // a second one only moves the cursor
      {"####", I, "1,5", "15"},        // an integer field refuses it
      {"uuu", T, "ab1", "AB1"},
      {"lll", T, "AB!", "ab"},
      {"aaa", T, "a-1b", "a1b"},
      {"XXX", T, "a b", "a b"},
      {"UU", T, "a!", "A!"},
      {"LL", T, "A!", "a!"},
      {"99/99", T, "1234", "1234"},  // literals are never in the data
  };
  for (const auto& c : cases) EXPECT_EQ(Typed(c.mask, c.kind, c.keys), c.data) << c.mask << " keys " << c.keys;
}

TEST(FieldMask, RealMaskLosesItsPoint) {
  FieldMask m("##.##", MaskKind::Real);
  EXPECT_EQ(m.MaxLen(), 4);
  EXPECT_EQ(m.Decimals(), 2);
  EXPECT_EQ(Utf8Encode(m.Mask()), "####");
  FieldMask plain("####", MaskKind::Real);
  EXPECT_EQ(plain.Decimals(), 0);
  FieldMask text("##.##", MaskKind::Text);  // only a real field reads "." as the point
  EXPECT_EQ(text.MaxLen(), 4);
  EXPECT_EQ(Utf8Encode(text.Mask()), "##.##");
}

TEST(FieldMask, DisplayAndColumns) {
  FieldMask m("99/99", MaskKind::Text);
  EXPECT_EQ(Utf8Encode(m.DisplayText(U"12")), "12/  ");
  EXPECT_EQ(Utf8Encode(m.DisplayText(U"123456")), "12/3456");  // longer than the mask
  EXPECT_EQ(m.ColumnOf(0), 0);
  EXPECT_EQ(m.ColumnOf(2), 3);
  EXPECT_EQ(m.ColumnOf(4), 5);
  EXPECT_EQ(m.InputAt(2), 2);  // the literal: the position after it
  EXPECT_EQ(m.InputAt(3), 2);
  EXPECT_EQ(m.InputAt(9), 4);
}

// A field filled by SetData has all its text selected: the first key typed
// replaces it, a refused key leaves it.
TEST(FieldMask, TypingOverASelection) {
  struct SelCase {
    const char* mask;
    MaskKind kind;
    const char* start;
    const char* keys;
    const char* data;
    bool overwrite = false;
  };
  static const SelCase cases[] = {
      {"######", MaskKind::Integer, "123", "4", "4"},
      {"######", MaskKind::Integer, "123", "x4", "4"},
      {"######", MaskKind::Integer, "123", "4", "4", true},  // overwrite mode too
      {"######", MaskKind::Integer, "123", INS "4", "1234"},  // any accepted key drops it
      {"######", MaskKind::Integer, "123", BS, ""},
      {"######", MaskKind::Integer, "123", DEL, ""},
      {"######", MaskKind::Integer, "123", LEFT "4", "1243"},
      {"##.##", MaskKind::Real, "0.00", "5", "5"},  // the point goes with the text
      {"##.##", MaskKind::Real, "0.00", ".05", ".05"},
      {"##.##", MaskKind::Real, "0.00", DEL "1", "1"},
      {"&&&&", MaskKind::Integer, "12", "$", "$12"},  // the toggle keeps the text
  };
  for (const auto& c : cases) {
    FieldMask m(c.mask, c.kind);
    MaskEdit edit;
    edit.Data = Utf8Decode(c.start);
    edit.Overwrite = c.overwrite;
    edit.SelectAll();
    Play(m, edit, c.keys);
    EXPECT_EQ(Utf8Encode(edit.Data), c.data) << c.mask << " from " << c.start << " keys " << c.keys;
  }
}

TEST(FieldMask, RefusalLeavesStateUntouched) {
  FieldMask m("9999", MaskKind::Integer);
  MaskEdit edit;
  edit.Data = U"12";
  edit.SelectAll();
  MaskEdit before = edit;
  EXPECT_FALSE(m.Apply(edit, MaskKey::Char, U'x'));
  EXPECT_EQ(edit, before);
  EXPECT_TRUE(m.Apply(edit, MaskKey::Left));
  EXPECT_FALSE(edit.HasSelection());  // every accepted key clears the selection
}

// Random keys on every kind of mask never break the state's invariants nor
// let a character the mask refuses into the data.
TEST(FieldMask, RandomKeysKeepInvariants) {
  struct MaskCase {
    const char* mask;
    MaskKind kind;
  };
  static const MaskCase masks[] = {{"######", MaskKind::Integer}, {"##.##", MaskKind::Real},
                                   {"#.####", MaskKind::Real},    {"&&&&", MaskKind::Integer},
                                   {"99/99", MaskKind::Text},     {"uLX", MaskKind::Text}};
  static const char32_t keys[] = {U'0', U'5', U'9', U'-', U'.', U'$', U'a', U'F', U'x', U' ',
                                  0x08,  0x01,  0x05,  0x02,  0x06,  0x0F,  0x7F,  0x19};
  std::mt19937 rng(20261222);
  for (const auto& mc : masks) {
    FieldMask m(mc.mask, mc.kind);
    MaskEdit edit;
    for (int step = 0; step < 20000; ++step) {
      if (step % 97 == 0) edit.SelectAll();
      if (step % 89 == 0) {
        edit.SelStart = static_cast<int>(rng() % (edit.Data.size() + 1));
        edit.SelEnd = edit.SelStart + static_cast<int>(rng() % (edit.Data.size() - edit.SelStart + 1));
        edit.CurPos = edit.SelEnd;
      }
      char32_t c = keys[rng() % std::size(keys)];
      m.Apply(edit, KeyOf(c), c);
      int len = static_cast<int>(edit.Data.size());
      ASSERT_LE(len, m.MaxLen()) << mc.mask;
      ASSERT_GE(edit.CurPos, 0);
      ASSERT_LE(edit.CurPos, len);
      ASSERT_LE(edit.SelStart, edit.SelEnd);
      ASSERT_LE(edit.SelEnd, len);
      auto point = edit.Data.find(U'.');
      if (mc.kind == MaskKind::Real && point != std::u32string::npos) {
        ASSERT_EQ(edit.Data.find(U'.', point + 1), std::u32string::npos) << mc.mask;
        ASSERT_LE(len - static_cast<int>(point) - 1, m.Decimals()) << mc.mask;
      }
      if (mc.kind == MaskKind::Integer) {
        for (char32_t d : edit.Data) ASSERT_TRUE(d != U'.' && d != U'x' && d != U' ') << mc.mask;
      }
    }
  }
}
