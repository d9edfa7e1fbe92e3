#pragma once
// Finding a text in UTF-8: exact or with letters of either case, anywhere or
// only as a whole word. Case folding covers ASCII, Latin-1 and Latin
// Extended-A, Greek and Cyrillic capitals, which is what the program's
// languages write.

#include <cstddef>
#include <string_view>

struct SearchOptions {
  bool caseSensitive = false;
  bool wholeWords = false;
};

// Lower-case form of one code point (itself when it has none).
char32_t FoldCase(char32_t c);
// Letters, digits and '_', ASCII or not; box-drawing and punctuation are not.
bool IsWordChar(char32_t c);

// Decodes the code point starting at byte `pos` of `text` into *c and returns
// its length in bytes (1 for a malformed byte, which decodes as U+FFFD).
std::size_t DecodeAt(std::string_view text, std::size_t pos, char32_t* c);
// Start of the code point that ends just before byte `pos`.
std::size_t PrevCharStart(std::string_view text, std::size_t pos);

struct Match {
  std::size_t start = 0;
  std::size_t end = 0;
};

// First match of `needle` in `text` starting at or after byte `from`; false
// when there is none or `needle` is empty.
bool FindText(std::string_view text, std::string_view needle, std::size_t from,
              const SearchOptions& options, Match* match);
