#include "ui/output_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One report as a computation writes it: BeginOutput, lines, end mark.
void Report(OutputBuffer& out, const std::string& body) {
  out.BeginOutput();
  out.Write(body);
  out.EndReport();
}

}  // namespace

TEST(OutputBuffer, NewPaneHoldsOnlyTheMark) {
  OutputBuffer out;
  EXPECT_EQ(out.Report(), "");
  EXPECT_EQ(out.Text(), " ");
  EXPECT_EQ(out.PrintText(), "\r\n");
  EXPECT_EQ(out.NotepadText(), "\r\n\r\n");
}

TEST(OutputBuffer, ReportsAccumulateUntilReset) {
  OutputBuffer out;
  Report(out, "\r\nFirst\r\n");
  Report(out, "\r\nSecond\r\n");
  EXPECT_EQ(out.Report(), " \nFirst\n \nSecond\n");
  EXPECT_EQ(out.PrintText(), " \r\nFirst\r\n \r\nSecond\r\n\r\n");
  EXPECT_EQ(out.NotepadText(), " \r\nFirst\r\n \r\nSecond\r\n\r\n\r\n");
  out.Reset();
  EXPECT_EQ(out.Report(), "");
  Report(out, "Third\n");
  EXPECT_EQ(out.Report(), " Third\n");
}

// A table window echoes its table before the computation calls BeginOutput:
// the echo shows at once, and prints with the report that follows it.
TEST(OutputBuffer, TextAfterTheMarkPrintsWithTheNextReport) {
  OutputBuffer out;
  Report(out, "one\n");
  out.Write("table\n");
  EXPECT_EQ(out.Report(), " one\n");
  EXPECT_EQ(out.Text(), " one\n table\n");
  Report(out, "two\n");
  EXPECT_EQ(out.Report(), " one\n table\ntwo\n");
}

// Each headed report prints after its header; the end mark's space and the
// blank lines after a report give way to one blank line before the next
// header; a header of a report past the first end mark waits for it.
TEST(OutputBuffer, HeadersGoBeforeTheirReports) {
  OutputBuffer out;
  out.BeginOutput();
  out.AddHeader(out.Text().size(), "H1\n");
  out.Write("\nFirst\n\n");
  out.EndReport();
  out.BeginOutput();
  out.AddHeader(out.Text().size(), "H2\n");
  out.Write("\nSecond\n");
  out.EndReport();
  out.AddHeader(out.Text().size(), "H3\n");
  out.Write("\nThird\n");
  out.EndReport();
  EXPECT_EQ(out.HeadedReport(), "H1\n\nFirst\n\nH2\n\nSecond\n");
  EXPECT_EQ(out.PrintText(), "H1\r\n\r\nFirst\r\n\r\nH2\r\n\r\nSecond\r\n\r\n");
  out.Reset();
  EXPECT_EQ(out.HeadedReport(), "");
}

// Dropping the oldest lines drops the headers of the reports they held and
// keeps the others before their reports.
TEST(OutputBuffer, TrimmingKeepsTheHeadersOfTheReportsKept) {
  OutputBuffer out;
  out.BeginOutput();
  out.AddHeader(out.Text().size(), "old\n");
  for (int i = 0; i < 4; ++i) out.Write(std::string(OutputBuffer::Capacity / 4, 'x') + "\n");
  out.EndReport();
  out.BeginOutput();
  out.AddHeader(out.Text().size(), "new\n");
  out.Write("kept\n" + std::string(OutputBuffer::Capacity / 2, 'y') + "\n");
  out.EndReport();
  const std::string headed = out.HeadedReport();
  EXPECT_EQ(headed.find("old\n"), std::string::npos);
  EXPECT_TRUE(headed.ends_with("\n\nnew\nkept\n" + std::string(OutputBuffer::Capacity / 2, 'y') + "\n"));
}

TEST(OutputBuffer, ReportWithoutBeginOutputStopsAtTheFirstMark) {
  OutputBuffer out;
  Report(out, "one\n");
  out.Write("two\n");
  out.EndReport();
  EXPECT_EQ(out.Report(), " one\n");
  Report(out, "three\n");  // BeginOutput forgets one mark, the next still stands
  EXPECT_EQ(out.Report(), " one\n two\n");
}

TEST(OutputBuffer, BlanksAtLineEndsAreDroppedWhereverTheLineWasSplit) {
  struct Case {
    std::vector<const char*> writes;
    const char* text;
  };
  static const Case cases[] = {
      {{"Proportion exposed       \n"}, "Proportion exposed\n"},
      {{"Label   ", ":  2.00\n"}, "Label   :  2.00\n"},  // blanks inside a line stay
      {{"Label   ", "   ", "\n"}, "Label\n"},            // the line ended after them
      {{"a  \r\nb\n"}, "a\nb\n"},
      {{"   \n  x\n"}, "\n  x\n"},                     // leading blanks stay
  };
  for (const auto& c : cases) {
    OutputBuffer out;
    out.BeginOutput();
    for (const char* w : c.writes) out.Write(w);
    EXPECT_EQ(out.Text(), std::string(" ") + c.text) << c.text;
  }
}

TEST(OutputBuffer, PaneLines) {
  OutputBuffer out;
  Report(out, "\r\nab\r\ncd");
  ASSERT_EQ(out.LineCount(), 3u);
  EXPECT_EQ(out.Line(0), " ");
  EXPECT_EQ(out.Line(1), "ab");
  EXPECT_EQ(out.Line(2), "cd ");  // the end mark
  out.Write("ef\n");
  ASSERT_EQ(out.LineCount(), 4u);
  EXPECT_EQ(out.Line(2), "cd ef");
  EXPECT_EQ(out.Line(3), "");
}

// A single long report (ten strata and more) prints whole, first line to last.
TEST(OutputBuffer, OneMebibyteReportIsKeptWhole) {
  OutputBuffer out;
  out.BeginOutput();
  std::string line = std::string(78, 'x') + "\r\n";
  std::size_t lines = (1u << 20) / 80 + 1;
  out.Write("first line\r\n");
  for (std::size_t i = 0; i < lines; ++i) out.Write(line);
  out.Write("last line\r\n");
  out.EndReport();
  std::string print = out.PrintText();
  EXPECT_EQ(print.rfind(" first line\r\n", 0), 0u);
  EXPECT_EQ(print.size(), 1 + 12 + lines * 80 + 11 + 2);
  EXPECT_EQ(print.substr(print.size() - 13), "last line\r\n\r\n");
}

// Past its capacity the store drops the oldest whole lines and keeps its
// marks and lines in step.
TEST(OutputBuffer, OldestLinesGoPastCapacity) {
  OutputBuffer out;
  Report(out, "old\n");
  out.BeginOutput();
  std::string line = std::string(99, 'y') + "\n";
  std::size_t lines = 2 * OutputBuffer::Capacity / line.size();
  for (std::size_t i = 0; i < lines; ++i) out.Write(line);
  out.Write("end\n");
  out.EndReport();
  EXPECT_LE(out.Text().size(), OutputBuffer::Capacity * 5 / 4 + 1);
  EXPECT_GE(out.Text().size(), OutputBuffer::Capacity);
  EXPECT_EQ(out.Text().front(), 'y');  // cut at a line start
  EXPECT_EQ(out.Report().substr(out.Report().size() - 4), "end\n");
  EXPECT_EQ(out.Line(0), std::string(99, 'y'));
  EXPECT_EQ(out.Line(out.LineCount() - 2), "end");
  EXPECT_EQ(out.Line(out.LineCount() - 1), " ");
}

// A single line longer than the capacity is kept, not cut away.
TEST(OutputBuffer, OverlongLineIsKept) {
  OutputBuffer out;
  out.BeginOutput();
  out.Write("old\n");
  out.Write(std::string(OutputBuffer::Capacity * 3 / 2, 'z') + "\n");
  EXPECT_GE(out.Text().size(), OutputBuffer::Capacity);
  EXPECT_EQ(out.Text().front(), 'z');
  EXPECT_EQ(out.LineCount(), 2u);
}

TEST(OutputBuffer, WidestLineCountsCharacters) {
  OutputBuffer out;
  out.Write("χ²:\n12345\n");
  EXPECT_EQ(out.Widest(), 5u);
  out.Write("──────");  // a line still being written counts too
  EXPECT_EQ(out.Widest(), 6u);
  out.Reset();
  EXPECT_EQ(out.Widest(), 1u);  // the end mark
}
