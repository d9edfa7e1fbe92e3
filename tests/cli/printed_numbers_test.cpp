// Every number a report records must stand in its text whole: for every
// analysis of the list, run through the runner with --json at its fields'
// maxima, at their minima (negative where a field allows it) and at mixed
// values, in the three languages, each recorded number must be printed as
// its value rounded at the printed decimals. A number cut by its column,
// truncated instead of rounded, or left out of the text fails, as does a
// probability above 0 printed as a zero, and a line that ends in a blank.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "analyses/analysis_list.h"
#include "tests/support/kestravo_run.h"

namespace {

// What --json wrote, as far as this test reads it: the report's lines and
// the recorded numbers (null, a number not finite, is left out).
struct JsonReport {
  std::vector<std::string> lines;
  std::vector<std::pair<std::string, long double>> numbers;
};

// The JSON string starting at text[at] (its opening quote); `at` moves
// past the closing quote. Only the escapes JsonString writes are read.
std::string ReadString(const std::string& text, std::size_t& at) {
  std::string out;
  for (++at; at < text.size() && text[at] != '"'; ++at) {
    if (text[at] != '\\') {
      out += text[at];
      continue;
    }
    const char e = text[++at];
    if (e == 'n') out += '\n';
    else if (e == 't') out += '\t';
    else if (e == 'u') {
      out += static_cast<char>(std::strtol(text.substr(at + 1, 4).c_str(), nullptr, 16));
      at += 4;
    } else out += e;
  }
  ++at;
  return out;
}

JsonReport ReadJson(const std::string& json) {
  JsonReport r;
  std::size_t at = json.find("\"report\": [");
  const std::size_t report_end = json.find("\n  ],\n  \"numbers\": {");
  if (at == std::string::npos || report_end == std::string::npos) {
    ADD_FAILURE() << "not a report:\n" << json;
    return r;
  }
  for (at = json.find('"', at + 10); at < report_end; at = json.find('"', at)) r.lines.push_back(ReadString(json, at));
  at = json.find('{', report_end);
  // An empty object is written "{}" on its line.
  const std::size_t numbers_end = json.compare(at, 2, "{}") == 0 ? at + 1 : json.find("\n  }", at);
  for (at = json.find('"', at); at < numbers_end; at = json.find('"', at)) {
    std::string name = ReadString(json, at);
    at = json.find_first_not_of(": ", at);
    char* end = nullptr;
    const long double value = std::strtold(json.c_str() + at, &end);
    if (json.compare(at, 4, "null") != 0) r.numbers.emplace_back(std::move(name), value);
  }
  return r;
}

// A number as it stands in a report line: "-0.041569", "80628.00",
// "1.2346E+14", "<0.000001".
struct Printed {
  std::string text;
  bool below = false;  // written "<" + text: above 0, below the printed precision
  int decimals = 0;
  bool scientific = false;
  int line = 0;
};

bool Digit(char c) { return c >= '0' && c <= '9'; }

// The numbers of `line`. A "-" is a sign only where a number may start (at
// the line's start or after a space, bracket, colon, comma, "<" or "="), so the
// hyphen of "2-5" is not one.
void ReadNumbers(const std::string& line, int index, std::vector<Printed>& out) {
  std::size_t i = 0;
  while (i < line.size()) {
    const bool starts = i == 0 || !(Digit(line[i - 1]) || line[i - 1] == '.' ||
                                    std::isalpha(static_cast<unsigned char>(line[i - 1])));
    const bool sign = line[i] == '-' && i + 1 < line.size() && Digit(line[i + 1]) &&
                      (i == 0 || std::string_view(" ([:,<=").find(line[i - 1]) != std::string_view::npos);
    if (!(starts && (Digit(line[i]) || sign))) {
      ++i;
      continue;
    }
    Printed p;
    p.line = index;
    p.below = i > 0 && line[i - 1] == '<';
    const std::size_t from = i;
    if (sign) ++i;
    while (i < line.size() && Digit(line[i])) ++i;
    if (i + 1 < line.size() && line[i] == '.' && Digit(line[i + 1])) {
      const std::size_t point = i++;
      while (i < line.size() && Digit(line[i])) ++i;
      p.decimals = static_cast<int>(i - point - 1);
    }
    if (i + 2 < line.size() && line[i] == 'E' && (line[i + 1] == '+' || line[i + 1] == '-') && Digit(line[i + 2])) {
      p.scientific = true;
      for (i += 2; i < line.size() && Digit(line[i]);) ++i;
    }
    p.text = line.substr(from, i - from);
    out.push_back(p);
  }
}

// `value` written as `p` writes it, without a minus sign on a rounded zero.
std::string AsPrinted(long double value, const Printed& p) {
  char buf[128];
  std::snprintf(buf, sizeof buf, p.scientific ? "%.*LE" : "%.*Lf", p.decimals, value);
  std::string s = buf;
  if (s[0] == '-' && s.find_first_of("123456789") == std::string::npos) s.erase(0, 1);
  return s;
}

// A probability by its recorded name: "p", "yates_p", "p_less",
// "fisher_two_sided".
bool IsProbability(std::string_view name) {
  return name == "p" || name.ends_with("_p") || name.starts_with("p_") || name.ends_with("_sided");
}

// A probability above 0 printed as a zero does not show it: it reads
// "<0.000001".
bool Shows(const Printed& p, long double value, bool probability) {
  const std::string rounded = AsPrinted(value, p);
  if (probability && !p.below && value > 0 && p.text.find_first_of("123456789") == std::string::npos) return false;
  // "<0.000001" holds for a test's p that underflowed to 0 as well.
  if (p.below) return value >= 0 && rounded == AsPrinted(0, p) && p.text.find_first_of("123456789") != std::string::npos;
  if (rounded == p.text) return true;
  // The JSON holds the shortest double that reads back as the value, within
  // half a unit in its last place (2^-53 relative) of the extended value the
  // report rounded: a half may go either way, and a number of more than 15
  // significant digits may differ in its last ones. A number cut or
  // truncated is off by at least half a unit of its last printed digit.
  const long double printed = std::strtold(p.text.c_str(), nullptr);
  const long double magnitude = p.scientific ? std::floor(std::log10(std::fabs(printed))) : 0;
  const long double unit = std::pow(10.0L, magnitude - p.decimals);
  return std::fabs(printed - value) <= unit / 2 + std::fabs(value) * 0x1p-52L;
}

// The first printed number not yet taken that shows `value`, looked for
// after `from` first (a report records its numbers in the order it prints
// them, mostly). Each printed number stands for one recorded number only,
// so two probabilities cannot both pass on one "<0.000001".
std::optional<std::size_t> Find(const std::vector<Printed>& printed, const std::vector<bool>& taken, long double value,
                                bool probability, std::size_t from) {
  for (std::size_t k = from; k < printed.size(); ++k)
    if (!taken[k] && Shows(printed[k], value, probability)) return k;
  for (std::size_t k = 0; k < from && k < printed.size(); ++k)
    if (!taken[k] && Shows(printed[k], value, probability)) return k;
  return std::nullopt;
}

// The words of one run: the fields, then the rows, each value of field `f`
// given by `pick`.
template <class Pick>
std::vector<std::string> Arguments(const AnalysisDescriptor& a, int rows, Pick pick) {
  auto word = [](const FieldSpec& f, long double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, f.integer ? "%.0Lf" : "%.4Lf", v);
    return std::string(buf);
  };
  std::vector<std::string> args{"run", a.name};
  int k = 0;
  std::vector<std::string> options;  // optional fields go after the values, as --option VALUE
  for (const FieldSpec& f : a.form.fields) {
    if (f.option.empty()) {
      args.push_back(word(f, pick(f, k++)));
    } else {
      options.push_back("--" + f.option);
      options.push_back(word(f, pick(f, k++)));
    }
  }
  std::size_t width = a.form.row_fields.size();
  if (a.form.square) width = std::min(width, static_cast<std::size_t>(rows));
  else if (a.form.max_columns > 0) width = static_cast<std::size_t>(a.form.min_columns);
  for (int r = 0; r < rows; ++r) {
    std::string row;
    for (std::size_t j = 0; j < width; ++j)
      row += (j ? "," : "") + word(a.form.row_fields[j], pick(a.form.row_fields[j], k++));
    args.push_back(row);
  }
  args.insert(args.end(), options.begin(), options.end());
  return args;
}

struct Input {
  const char* what;
  long double (*pick)(const FieldSpec&, int k);
};

long double Lowest(const FieldSpec& f, int) { return f.min; }
long double Highest(const FieldSpec& f, int) { return f.max; }
// Four kinds in turn: the maximum, a small value, the minimum and a value
// in between, so that a table holds very unequal cells.
long double Mixed(const FieldSpec& f, int k) {
  switch (k % 4) {
    case 0: return f.max;
    case 1: return std::fmin(f.max, std::fmax(f.min, f.integer ? 3 + k : 2.75L + k));
    case 2: return f.min;
    default: return f.integer ? std::round(f.min + (f.max - f.min) * 0.37L) : f.min + (f.max - f.min) * 0.37L;
  }
}
// Moderate counts and values, where probabilities have all their decimals.
long double Moderate(const FieldSpec& f, int k) {
  static const long double kFractions[] = {0.33L, 0.21L, 0.47L, 0.08L, 0.61L};
  const long double v = f.integer ? 5 + (k * 13) % 29 : f.min + (f.max - f.min) * kFractions[k % 5];
  return std::fmin(f.max, std::fmax(f.min, v));
}
// A strong contrast between the first field of every three and the others
// (45 15 10 50 or so), whose tests give probabilities far below 0.000001.
long double Contrast(const FieldSpec& f, int k) {
  const bool high = k % 3 == 0;
  const long double v = f.integer ? (high ? 45 + k : 10 + k) : f.min + (f.max - f.min) * (high ? 0.9L : 0.1L);
  return std::fmin(f.max, std::fmax(f.min, v));
}
// Small, unequal values, where many estimates are negative or near zero.
long double Small(const FieldSpec& f, int k) {
  const long double v = f.min < 0 ? -1.5L - k : (k * 7) % 5 + (f.integer ? 0 : 0.25L);
  return std::fmin(f.max, std::fmax(f.min, v));
}

// Values spread over the range, unequal from field to field; negative
// where the field allows it.
long double Spread(const FieldSpec& f, int k) {
  static const long double kFractions[] = {0.013L, 0.31L, 0.0071L, 0.57L, 0.12L, 0.049L, 0.83L};
  const long double fraction = kFractions[k % 7];
  const long double v = f.min < 0 ? f.min * fraction : f.min + (f.max - f.min) * fraction;
  return f.integer ? std::round(v) : v;
}
// One field at its maximum among small counts (a table with one huge cell).
long double OneHuge(const FieldSpec& f, int k) {
  if (k == 1) return f.max;
  return std::fmin(f.max, std::fmax(f.min, f.integer ? (k * 19) % 23 + 1 : (k * 19) % 23 + 1.125L));
}

const Input kInputs[] = {{"maxima", Highest},     {"minima", Lowest},     {"mixed", Mixed},
                         {"small", Small},        {"moderate", Moderate}, {"contrast", Contrast},
                         {"spread", Spread},      {"one huge", OneHuge}};

// Numbers a report records for the tools that read the JSON but does not
// print as such.
bool RecordedOnly(const std::string& name) {
  return name == "scale"                   // the rates' unit, after "/" when a rate is printed
         || name == "half_width"           // the interval is printed as its two limits
         || name.ends_with("_log10")       // a count is printed as mantissa and exponent
         || name.ends_with("_mh_weight");  // a stratum's weight in the summary, drawn in the forest chart
}

// `line` with each decimal comma (one between two digits) made a point. A
// report with a decimal comma holds no decimal point: a point between two
// digits fails the test, but for a section of a cited book ("§ 4.2").
std::string WithPoints(const std::string& line, const std::string& what) {
  std::string out = line;
  for (std::size_t i = 1; i + 1 < out.size(); ++i) {
    if (!Digit(out[i - 1]) || !Digit(out[i + 1])) continue;
    std::size_t start = i - 1;
    while (start > 0 && Digit(out[start - 1])) --start;
    const bool section = std::string_view(out).substr(0, start).ends_with("§ ");
    if (out[i] == '.' && !section) ADD_FAILURE() << what << "\na decimal point in a report with a decimal comma: \"" << line << "\"";
    if (out[i] == ',') out[i] = '.';
  }
  return out;
}

// Checks one run; false when the analysis refused the inputs (no report).
// French and Spanish reports write numbers with a decimal comma.
bool CheckRun(const std::vector<std::string>& args, bool decimal_comma) {
  std::string what;
  for (const auto& w : args) what += w + " ";
  const Result run = Kestravo(args);
  if (run.code != 0) return false;
  const JsonReport json = ReadJson(run.out);
  for (const std::string& line : json.lines)
    EXPECT_FALSE(line.ends_with(' ')) << what << "\na line ends in a blank: \"" << line << "\"";
  std::vector<Printed> printed;
  for (std::size_t i = 0; i < json.lines.size(); ++i)
    ReadNumbers(decimal_comma ? WithPoints(json.lines[i], what) : json.lines[i], static_cast<int>(i), printed);
  std::size_t from = 0;
  std::vector<bool> taken(printed.size());
  for (const auto& [name, value] : json.numbers) {
    if (RecordedOnly(name)) continue;
    const auto at = Find(printed, taken, value, IsProbability(name), from);
    if (at) {
      taken[*at] = true;
      from = *at + 1;
      continue;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.12Lg", value);
    std::string report;
    for (const auto& l : json.lines) report += l + "\n";
    ADD_FAILURE() << what << "\n" << name << " = " << buf << " is not printed as it rounds:\n" << report;
  }
  return true;
}

TEST(PrintedNumbers, EveryRecordedNumberStandsInTheReportRoundedAtItsDecimals) {
  for (const AnalysisDescriptor& a : AllAnalyses()) {
    int reported = 0;
    for (const Input& input : kInputs) {
      std::vector<int> row_counts{0};
      if (a.form.max_rows > 0) row_counts = {a.form.min_rows, a.form.max_rows};
      for (int rows : row_counts)
        for (const char* lang : {"eng", "fra", "spa"}) {
          auto args = Arguments(a, rows, input.pick);
          args.insert(args.end(), {"--json", "--lang", lang});
          SCOPED_TRACE(input.what);
          reported += CheckRun(args, std::string_view(lang) != "eng");
        }
    }
    EXPECT_GT(reported, 0) << a.name << " refused every input: none of its reports was checked";
  }
}

}  // namespace
