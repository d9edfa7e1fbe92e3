// The CSV reader on the texts that trip readers up: quoting, line ends,
// byte-order marks, Latin-1, records across the reader's buffer.

#include "linelist/csv_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

// Every row as "cell|cell|cell", the header first.
class Rows : public RowSink {
 public:
  void Columns(const std::vector<std::string>& names) override {
    std::string s;
    for (const auto& n : names) s += (s.empty() ? "" : "|") + n;
    rows.push_back(s);
  }
  void Row(std::span<const std::string_view> cells, std::int64_t line) override {
    std::string s;
    for (std::size_t i = 0; i < cells.size(); ++i) s += (i ? "|" : "") + std::string(cells[i]);
    rows.push_back(s);
    lines.push_back(line);
  }
  std::vector<std::string> rows;
  std::vector<std::int64_t> lines;
};

struct Case {
  const char* what;
  std::string text;
  std::vector<std::string> rows;  // header first
};

TEST(CsvReader, ReadsWhatRfc4180Writes) {
  const Case cases[] = {
      {"plain, LF", "a,b\n1,2\n3,4\n", {"a|b", "1|2", "3|4"}},
      {"CR LF, no last line end", "a,b\r\n1,2\r\n3,4", {"a|b", "1|2", "3|4"}},
      {"quoted delimiter and doubled quote", "a,b\n\"x,y\",\"say \"\"hi\"\"\"\n", {"a|b", "x,y|say \"hi\""}},
      {"line break inside quotes", "a,b\n\"one\ntwo\",3\n", {"a|b", "one\ntwo|3"}},
      {"empty cells, trailing delimiter", "a,b,c\n,,\n1,,\n", {"a|b|c", "||", "1||"}},
      {"byte-order mark before the header",
       "\xEF\xBB\xBF"
       "a,b\n1,2\n",
       {"a|b", "1|2"}},
      {"blank lines are no rows", "a,b\n\n1,2\n\n", {"a|b", "1|2"}},
      {"tab-separated header sniffed", "a\tb\n1,5\t2\n", {"a|b", "1,5|2"}},
      {"semicolons sniffed", "a;b\n1,5;2\n", {"a|b", "1,5|2"}},
      {"Latin-1 read as such", "nom,ville\nJos\xE9,Li\xE8ge\n", {"nom|ville", "Jos\xC3\xA9|Li\xC3\xA8ge"}},
      {"UTF-8 kept", "nom\nJos\xC3\xA9\n", {"nom", "Jos\xC3\xA9"}},
      {"header names trimmed", " a , b \n1,2\n", {"a|b", "1|2"}},
  };
  TempDir dir;
  for (const Case& c : cases) {
    Rows rows;
    const ReadStatus s = ReadCsv(dir.Write("t.csv", c.text), 0, rows);
    EXPECT_TRUE(s.ok()) << c.what << ": " << s.message;
    EXPECT_EQ(rows.rows, c.rows) << c.what;
  }
}

TEST(CsvReader, RefusesNamingTheLine) {
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"a,b\n1,2\n\"open,3\n4,5\n", "line 3: a quoted field is not closed"},
      {"a,b\n1,2\n1,2,3\n", "line 3 has 3 fields, the header 2"},
      {"a,b\n\"x\"y,2\n", "line 2: text after the closing quote of a field"},
      {"", "the file is empty"},
  };
  TempDir dir;
  for (const auto& c : cases) {
    Rows rows;
    const ReadStatus s = ReadCsv(dir.Write("bad.csv", c.text), 0, rows);
    EXPECT_EQ(s.outcome, ReadOutcome::Refused) << c.text;
    EXPECT_NE(s.message.find(c.message), std::string::npos) << s.message;
    EXPECT_NE(s.message.find("bad.csv"), std::string::npos) << s.message;
  }
}

// Records cross the reader's 1 MiB buffer, some inside quotes, and a cell
// is longer than the buffer itself: every row comes out whole, with its
// line number.
TEST(CsvReader, StreamsRecordsAcrossItsBuffer) {
  std::string text = "id,note\n";
  const int rows = 40000;
  for (int i = 0; i < rows; ++i)
    text += std::to_string(i) + (i % 7 ? ",plain text here\n" : ",\"quoted, with\nbreak\"\n");
  const std::string long_cell(3 << 20, 'x');
  text += "last," + long_cell + "\n";
  TempDir dir;
  Rows got;
  const ReadStatus s = ReadCsv(dir.Write("big.csv", text), 0, got);
  ASSERT_TRUE(s.ok()) << s.message;
  ASSERT_EQ(got.rows.size(), static_cast<std::size_t>(rows) + 2);
  int line = 2;
  for (int i = 0; i < rows; ++i) {
    ASSERT_EQ(got.rows[static_cast<std::size_t>(i) + 1],
              std::to_string(i) + (i % 7 ? "|plain text here" : "|quoted, with\nbreak"));
    ASSERT_EQ(got.lines[static_cast<std::size_t>(i)], line);
    line += i % 7 ? 1 : 2;
  }
  EXPECT_EQ(got.rows.back(), "last|" + long_cell);
}

// A file of one endless record (2 GB of zeros, sparse on disk) is refused
// once the record passes the limit, without reading the rest.
TEST(CsvReader, RefusesARecordPastTheLimit) {
  TempDir dir;
  const std::string path = dir.Write("huge.csv", "a,b\n");
  std::filesystem::resize_file(path, std::uintmax_t{2} << 30);
  Rows rows;
  const ReadStatus s = ReadCsv(path, 0, rows);
  EXPECT_EQ(s.outcome, ReadOutcome::Refused);
  EXPECT_NE(s.message.find("huge.csv: line 2: a record longer than 16 MiB"), std::string::npos) << s.message;
}

}  // namespace
