/*
 * Checks the text buffer's contents and line index against a plain std::string that receives the
 * same edits. A helper works out the line starts by scanning the string and compares them, the
 * line ends and the position lookup with the buffer's answers. Positions are byte offsets
 * throughout.
 */
#include "platform/editor/text_buffer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::size_t> LineStartsOf(const std::string& s) {
  std::vector<std::size_t> starts{0};
  for (std::size_t i = 0; i < s.size(); ++i)
    if (s[i] == '\n') starts.push_back(i + 1);
  return starts;
}

// An ASSERT failing here leaves only this helper, so a caller that loops has to test
// HasFatalFailure itself.
void ExpectSameAs(const TextBuffer& buffer, const std::string& model) {
  ASSERT_EQ(buffer.Text(), model);
  std::vector<std::size_t> starts = LineStartsOf(model);
  ASSERT_EQ(buffer.LineCount(), starts.size());
  for (std::size_t line = 0; line < starts.size(); ++line) {
    ASSERT_EQ(buffer.LineStart(line), starts[line]) << "line " << line;
    // A line's end leaves out its newline: in "ab\ncd" the starts are 0 and 3, so the ends are 2
    // and 5.
    std::size_t end = line + 1 < starts.size() ? starts[line + 1] - 1 : model.size();
    ASSERT_EQ(buffer.LineEnd(line), end) << "line " << line;
  }
  // Includes the position after the last byte, where a cursor may stand.
  for (std::size_t pos = 0; pos <= model.size(); ++pos) {
    std::size_t line = buffer.LineOf(pos);
    ASSERT_LE(buffer.LineStart(line), pos);
    ASSERT_GE(buffer.LineEnd(line), pos) << "pos " << pos;
  }
}

}  // namespace

// Random edits at random places, checked against a plain string after each:
// the gap moves both ways and the line index must follow every edit.
TEST(TextBuffer, RandomEditsKeepTextAndLineIndex) {
  // The fixed seed makes a failing step repeatable.
  std::mt19937 rng(12345);
  const std::string pieces[] = {"a", "\n", "xyz", "\n\n", "é─", "line\nbreak", ""};
  TextBuffer buffer("start\nof text");
  std::string model = "start\nof text";
  for (int step = 0; step < 400; ++step) {
    std::size_t pos = rng() % (model.size() + 1);
    if (rng() % 3 == 0 && !model.empty()) {
      // May lie past the end of the text. The string clamps its count, so the buffer must clamp
      // too.
      std::size_t to = pos + rng() % 6;
      buffer.Erase(pos, to);
      model.erase(pos, to - pos);
    } else {
      const std::string& piece = pieces[rng() % std::size(pieces)];
      buffer.Insert(pos, piece);
      model.insert(pos, piece);
    }
    ExpectSameAs(buffer, model);
    if (HasFatalFailure()) return;
  }
}

TEST(TextBuffer, EmptyTextHasOneEmptyLine) {
  TextBuffer buffer;
  EXPECT_EQ(buffer.LineCount(), 1u);
  EXPECT_EQ(buffer.LineStart(0), 0u);
  EXPECT_EQ(buffer.LineEnd(0), 0u);
  buffer.Insert(0, "\n");
  buffer.Erase(0, 1);
  ExpectSameAs(buffer, "");
}

TEST(TextBuffer, ViewIsContiguousWhateverTheGap) {
  TextBuffer buffer("abcdef");
  buffer.Insert(3, "XY");
  EXPECT_EQ(buffer.View(), "abcXYdef");
  // The arguments are start and end, not start and length: bytes 2 to 5.
  EXPECT_EQ(buffer.Text(2, 6), "cXYd");
  buffer.Insert(1, "-");
  EXPECT_EQ(buffer.Text(0, 100), "a-bcXYdef");
}
