// The report sink drops the blanks at the end of each line, however the
// text was split between writes, and keeps every other character.
#include "ui/report_sink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CollectedText : public ReportSink {
 public:
  std::string text;

 protected:
  void Emit(std::string_view piece) override { text += piece; }
};

}  // namespace

TEST(ReportSink, DropsBlanksAtLineEndsWhereverTheWritesSplit) {
  struct Case {
    std::vector<std::string> writes;
    std::string emitted;
  };
  const Case cases[] = {
      {{"Risk ratio   2.00  \n"}, "Risk ratio   2.00\n"},
      {{"a  ", "  \n", "b"}, "a\nb"},
      {{"a  ", "b"}, "a  b"},
      {{"a ", " ", " b \r\n"}, "a   b\r\n"},
      {{"   \n\n  x"}, "\n\n  x"},
      {{"x", "   "}, "x"},  // held: nothing shows whether the line goes on
      {{" "}, ""},
      {{""}, ""},
      {{"no blanks at all\n"}, "no blanks at all\n"},
  };
  for (const Case& c : cases) {
    CollectedText sink;
    for (const std::string& w : c.writes) sink.Write(w);
    EXPECT_EQ(sink.text, c.emitted) << c.writes.front();
  }
}
