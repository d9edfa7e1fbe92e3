// The one JSON writer: strings escaped one way, numbers in the fewest digits
// that read back to the same double, and the layout of its two forms.

#include "cli/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(JsonWriter, NumbersAreTheShortestTextThatReadsBackToTheSameDouble) {
  struct Case {
    long double value;
    const char* text;
  };
  // 50/3 needs all 17 digits: the shorter 16.66666666666667 reads back as the next double up.
  const Case cases[] = {
      {50.0L / 3, "16.666666666666668"},
      {2, "2"},
      {0.1L, "0.1"},
      {-0.0L, "-0"},
      {1e21L, "1e+21"},
      {4.067243197846075e-08L, "4.067243197846075e-08"},
      {999999999, "999999999"},
      {std::numeric_limits<long double>::infinity(), "null"},
      {std::nanl(""), "null"},
      // Beyond the range of a double: no finite double stands for it.
      {1e4000L, "null"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JsonWriter::NumberText(c.value), c.text) << c.text;
    // std::stod throws on "null", so those rows check the text alone. The others are narrowed to
    // double first, since 0.1L is not equal to 0.1. As -0 equals 0, only the text comparison above
    // sees a lost minus sign.
    if (std::string(c.text) != "null") {
      EXPECT_EQ(std::stod(c.text), static_cast<double>(c.value)) << c.text;
    }
  }
}

TEST(JsonWriter, StringsEscapeQuotesBackslashesAndControlsAndKeepUtf8) {
  struct Case {
    const char* text;
    const char* json;
  };
  const Case cases[] = {
      {"plain", "\"plain\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"a\\b", "\"a\\\\b\""},
      {"two\nlines\tand", "\"two\\nlines\\tand\""},
      {"\x1b[2J\x7f", "\"\\u001b[2J\x7f\""},
      {"X² ≥ 0", "\"X² ≥ 0\""},
  };
  for (const Case& c : cases) EXPECT_EQ(JsonWriter::Quoted(c.text), c.json) << c.text;
}

TEST(JsonWriter, OneLineOrLinesToADepth) {
  // Both writers get the same calls, so their texts may differ in layout only; the commas and
  // spaces come from the writer.
  auto write = [](JsonWriter& json) {
    json.BeginObject().Key("line").Integer(3).Key("rows").BeginArray();
    json.BeginArray().Number(1).Number(2).EndArray().BeginArray().EndArray().EndArray();
    json.Key("empty").BeginObject().EndObject().Key("ok").Bool(true).Key("none").Null().EndObject();
  };
  JsonWriter flat;
  write(flat);
  EXPECT_EQ(flat.Text(), "{\"line\": 3, \"rows\": [[1, 2], []], \"empty\": {}, \"ok\": true, \"none\": null}");
  // With depth 2 the outer object and the "rows" array are broken into lines, while [1, 2] on the
  // third level stays on one. Empty containers stay closed up at either level.
  JsonWriter lines(2);
  write(lines);
  EXPECT_EQ(lines.Text(),
            "{\n"
            "  \"line\": 3,\n"
            "  \"rows\": [\n"
            "    [1, 2],\n"
            "    []\n"
            "  ],\n"
            "  \"empty\": {},\n"
            "  \"ok\": true,\n"
            "  \"none\": null\n"
            "}");
  // After Clear the same writer starts a new document, with no comma or old text before the
  // bracket.
  flat.Clear();
  flat.BeginArray().String("again").EndArray();
  EXPECT_EQ(flat.Text(), "[\"again\"]");
}
