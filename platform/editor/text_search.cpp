/*
 * Searches UTF-8 text for a needle, built on a decoder that always moves forward, even over
 * malformed bytes. FindText picks one of three ways to get a candidate: plain byte search when
 * case matters, a byte searcher with ASCII folding for an ASCII needle, and code point comparison
 * through FoldCase for the rest. Each candidate then passes the same whole-word test, and a
 * refused one restarts the search one character further on.
 */
#include "platform/editor/text_search.h"

#include <functional>
#include <string>

char32_t FoldCase(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
  // 0xD7 is the multiplication sign; adding 32 would make it equal to the division sign 0xF7.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c >= 0x100 && c <= 0x17F) {
    // Latin Extended-A pairs capitals and small letters on even/odd code
    // points, except in 0x139-0x148 and 0x179-0x17E where the capital is odd.
    bool oddCapital = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    bool capital = oddCapital ? (c % 2 == 1) : (c % 2 == 0);
    return capital ? c + 1 : c;
  }
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  return c;
}

bool IsWordChar(char32_t c) {
  if (c < 0x80)
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
  if (c == 0xD7 || c == 0xF7) return false;                        // × ÷
  if (c < 0xC0) return c == 0xAA || c == 0xB5 || c == 0xBA;        // ª µ º
  if (c >= 0x2000 && c <= 0x2BFF) return false;  // punctuation, arrows, maths, box drawing
  // U+FFFD is what DecodeAt gives for malformed bytes, so such a byte counts as a word border.
  return c != 0xFFFD;
}

std::size_t DecodeAt(std::string_view text, std::size_t pos, char32_t* c) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char b = byte(pos);
  // Zero marks a byte that cannot start a character: a continuation byte, 0xC0, 0xC1, or 0xF8 and
  // above. `pos` must be inside the text, since this byte is read before any length check.
  std::size_t len = b < 0x80 ? 1 : b >= 0xF8 ? 0 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 0;
  if (len == 0 || len > 4 || pos + len > text.size()) {
    *c = 0xFFFD;
    return 1;
  }
  // The mask keeps the payload of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07 for
  // four. For C3 A9 that gives 3, then (3 << 6) | 0x29 = 0xE9.
  char32_t value = len == 1 ? b : b & (0x3F >> (len - 1));
  for (std::size_t i = 1; i < len; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) {
      *c = 0xFFFD;
      return 1;
    }
    value = (value << 6) | (byte(pos + i) & 0x3F);
  }
  *c = value;
  return len;
}

std::size_t PrevCharStart(std::string_view text, std::size_t pos) {
  if (pos == 0) return 0;
  std::size_t start = pos - 1;
  // A code point has at most three continuation bytes.
  for (int back = 0; back < 3 && start > 0 &&
                     (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80;
       ++back)
    --start;
  char32_t c;
  // The character found must end exactly at `pos`. In "a" followed by a stray 0x80, stepping back
  // from 2 reaches 'a', which ends at 1, so the stray byte stands alone and 1 is returned.
  return start + DecodeAt(text, start, &c) == pos ? start : pos - 1;
}

namespace {

// Length in bytes of a folded match of `needle` at `pos`, or 0.
std::size_t FoldedMatchAt(std::string_view text, std::size_t pos, std::u32string_view needle) {
  // `needle` must already be folded. The length is measured in the text because a one-byte
  // malformed character can match a three-byte U+FFFD in the needle.
  std::size_t at = pos;
  for (char32_t want : needle) {
    if (at >= text.size()) return 0;
    char32_t c;
    at += DecodeAt(text, at, &c);
    if (FoldCase(c) != want) return 0;
  }
  return at - pos;
}

bool IsWholeWord(std::string_view text, const Match& m) {
  char32_t c;
  if (m.start > 0) {
    DecodeAt(text, PrevCharStart(text, m.start), &c);
    if (IsWordChar(c)) return false;
  }
  if (m.end < text.size()) {
    DecodeAt(text, m.end, &c);
    if (IsWordChar(c)) return false;
  }
  return true;
}

}  // namespace

bool FindText(std::string_view text, std::string_view needle, std::size_t from,
              const SearchOptions& options, Match* match) {
  // Also guards folded[0] below, which needs at least one code point.
  if (needle.empty()) return false;
  std::u32string folded;
  if (!options.caseSensitive) {
    for (std::size_t i = 0; i < needle.size();) {
      char32_t c;
      i += DecodeAt(needle, i, &c);
      folded.push_back(FoldCase(c));
    }
  }
  bool asciiNeedle = true;
  for (char c : needle) asciiNeedle = asciiNeedle && static_cast<unsigned char>(c) < 0x80;
  // An ASCII needle can only match ASCII bytes, so it is searched byte by
  // byte, folding ASCII letters only.
  auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  // The hash folds as well, because the searcher requires characters that compare equal to have
  // equal hashes.
  auto hash = [&](char c) { return std::hash<char>()(fold(c)); };
  auto same = [&](char a, char b) { return fold(a) == fold(b); };
  std::boyer_moore_horspool_searcher asciiSearch(needle.begin(), needle.end(), hash, same);

  for (std::size_t pos = from; pos < text.size();) {
    Match m;
    if (!options.caseSensitive && asciiNeedle) {
      auto [first, last] = asciiSearch(text.begin() + static_cast<std::ptrdiff_t>(pos), text.end());
      if (first == text.end()) return false;
      m = {static_cast<std::size_t>(first - text.begin()),
           static_cast<std::size_t>(last - text.begin())};
    } else if (options.caseSensitive) {
      std::size_t at = text.find(needle, pos);
      if (at == std::string_view::npos) return false;
      m = {at, at + needle.size()};
    } else {
      char32_t c;
      std::size_t len = DecodeAt(text, pos, &c);
      std::size_t matched = FoldCase(c) == folded[0] ? FoldedMatchAt(text, pos, folded) : 0;
      if (matched == 0) {
        pos += len;
        continue;
      }
      m = {pos, pos + matched};
    }
    if (!options.wholeWords || IsWholeWord(text, m)) {
      *match = m;
      return true;
    }
    char32_t c;
    // Moves on from the start of the refused match, not its end, as matches may overlap.
    // Whole-word "a a" in "xa a a" is refused at 1 and found at 3; going on from 4 would miss it.
    pos = m.start + DecodeAt(text, m.start, &c);
  }
  return false;
}
