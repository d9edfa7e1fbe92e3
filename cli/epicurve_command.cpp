/*
 * Reads the words of the epicurve command, has the cases of a line list counted by interval, and
 * gives the result as text, JSON or a chart file. RunEpidemicCurve leads: it checks the whole
 * command line, sets language and level through prepare, then counts, draws and prints. The
 * summary, the refusal text and the plot are built from the counted curve by functions of their
 * own, which other callers can use too. Those look up their words with GetStr, so the language has
 * to be set before they are called.
 */
#include "cli/epicurve_command.h"

#include <charconv>
#include <cmath>
#include <ostream>

#include "cli/chart_export.h"
#include "cli/json_writer.h"
#include "linelist/built_table.h"
#include "ui/language_strings.h"
#include "ui/text_report.h"

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kRefused = 2;

// Numbers that GetStr looks up, so they have to agree with the string tables. IntervalName adds 0
// to 4 to kIntervalNames, which is why those five strings must stay together and in order.
enum EpicurveText : int {
  kTitle = 2502,
  kCases = 2503,
  kDateOfOnset = 2504,
  kTimeOfOnset = 2505,
  kIntervalUsed = 2506,
  kPlotted = 2507,
  kMissing = 2508,
  kUnparseable = 2509,
  kNotCases = 2510,
  kIntervalNames = 2511,  // hour, 6 hours, 12 hours, day, week: 2511 to 2515
  kTitleOfFile = 2516,
  kNoColumn = 2517,
  kAmbiguous = 2518,
  kMixed = 2519,
  kNoOnsets = 2520,
  kTooManyBars = 2521,
  kFirstUnparseable = 2522,
  kReadDayMonth = 2523,
  kReadMonthDay = 2524,
  kStart = 2536,
  kTotal = 2537,
  kJoined = 2538,
  kTooManySeries = 2539,
};

// Written by hand apart from the reader: an option added to ReadEpicurveCommandLine has to be
// added here as well.
const char kUsage[] =
    "usage: kestravo epicurve FILE --onset COL [--by COL] [--outcome COL[=VALUE]]\n"
    "           [--interval auto|hour|6h|12h|day|week] [--date-format dmy|mdy|ymd] [--incubation HOURS]\n"
    "           [--sheet NAME] [--missing VALUE]... [--out FILE.png|FILE.svg|FILE.pdf]\n"
    "           [--style report|screen] [--size WIDTHxHEIGHT] [--json] [--lang eng|fra|spa] [--conf ...]\n"
    "       kestravo chart epicurve FILE ... (the same)\n"
    "Counts the cases of the line list FILE by the interval in which their illness\n"
    "began (the column --onset: 2026-06-13, 2026-06-13T14:30, 13/06/2026 14:30...),\n"
    "from the first onset to the last, stacked by the values of --by. It prints\n"
    "the cases plotted, those without an onset, the onsets not read as dates and\n"
    "the interval; without --out the cases of each interval, with --out the chart.\n"
    "  --outcome COL[=VALUE]  only the rows whose COL says yes (or is VALUE)\n"
    "  --interval WORD        auto (the default): with --incubation, the longest\n"
    "                         interval of at most a third of the median incubation\n"
    "                         period; else the shortest that draws the span in 10\n"
    "                         to 40 bars (if none, in at most 60; a day at least\n"
    "                         for dates without times)\n"
    "  --date-format WORD     how to read 01/02/2026 when no date tells (a day\n"
    "                         above 12 in the first or second place)\n"
    "  --incubation HOURS     the median incubation period, for --interval auto\n"
    "Exit codes: 0 done; 1 the file could not be read or the chart written;\n"
    "2 refused (the message says why).\n";

// data/cases.csv gives cases.csv; a path without a slash comes back whole.
std::string FileName(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// `text` with its "%s" replaced by `values` in turn.
std::string Filled(std::string text, std::initializer_list<std::string> values) {
  // The search resumes after the inserted value, so a "%s" inside a file or column name is not
  // taken for the next place: "%s; %s" with a%s and b gives "a%s; b". Values left over are
  // dropped, and places left over stay as they are.
  std::size_t at = 0;
  for (const std::string& v : values) {
    at = text.find("%s", at);
    if (at == std::string::npos) break;
    text.replace(at, 2, v);
    at += v.size();
  }
  return text;
}

std::string IntervalName(CurveInterval interval) {
  switch (interval) {
    case CurveInterval::Hour: return GetStr(kIntervalNames);
    case CurveInterval::SixHours: return GetStr(kIntervalNames + 1);
    case CurveInterval::TwelveHours: return GetStr(kIntervalNames + 2);
    case CurveInterval::Day: return GetStr(kIntervalNames + 3);
    case CurveInterval::Week: return GetStr(kIntervalNames + 4);
    case CurveInterval::Auto: break;
  }
  return "";
}

// Intervals shorter than a day need the clock time beside the date wherever a bar's start is
// shown.
bool SubDay(CurveInterval interval) { return IntervalMinutes(interval) < kMinutesPerDay; }

// Used for the legend and the table heads; the JSON keeps the empty string, so a script can tell a
// missing value from a text.
std::string SeriesName(const std::string& value) { return value.empty() ? "(missing)" : value; }

// The words here do not come from GetStr, so a script reads the same keys and values under any
// --lang. Optional keys are left out rather than written empty: by and series need --by, chart
// needs --out, and the first unparseable onset needs a count above 0.
std::string CurveJson(const EpidemicCurve& c, const EpidemicCurveRequest& r, const std::string& file,
                      const std::string& chart) {
  JsonWriter json;
  json.BeginObject().Key("file").String(file).Key("onset").String(r.onset);
  if (!r.by.empty()) json.Key("by").String(r.by);
  json.Key("interval").String(CurveIntervalWord(c.interval));
  json.Key("date_order").String(c.order == DateOrder::DayMonthYear   ? "dmy"
                                : c.order == DateOrder::MonthDayYear ? "mdy"
                                                                     : "ymd");
  json.Key("rows_read").Integer(c.rows).Key("not_cases").Integer(c.not_cases).Key("plotted").Integer(c.plotted);
  json.Key("missing").Integer(c.missing).Key("unparseable").Integer(c.unparseable);
  if (c.unparseable > 0) {
    json.Key("first_unparseable").String(c.first_unparseable);
    json.Key("first_unparseable_line").Integer(c.first_unparseable_line);
  }
  // With --by each bar's cases are those of the series in this order; else
  // one number.
  if (!r.by.empty()) {
    json.Key("series").BeginArray();
    for (const std::string& s : c.series) json.String(s);
    json.EndArray();
  }
  json.Key("bars").BeginArray();
  for (std::size_t k = 0; k < c.counts.size(); ++k) {
    json.BeginObject().Key("start").String(MomentText(c.BarStart(k), SubDay(c.interval))).Key("cases").BeginArray();
    for (const std::int64_t n : c.counts[k]) json.Integer(n);
    json.EndArray().EndObject();
  }
  json.EndArray();
  // The chart is named by its path as given, whereas file holds the bare name.
  if (!chart.empty()) json.Key("chart").String(chart);
  json.EndObject();
  return json.Text() + "\n";
}

}  // namespace

// The first line gives the interval and the cases plotted. The others appear when there is
// something to tell, so a caller must not count on a fixed number of lines. They serve both as the
// chart's notes and as the head of the text report.
std::vector<std::string> CurveSummary(const EpidemicCurve& c) {
  std::vector<std::string> lines;
  // "A; B" (in French "A ; B").
  auto joined = [](const std::string& a, const std::string& b) { return Filled(GetStr(kJoined), {a, b}); };
  lines.push_back(joined(FormatStr(GetStr(kIntervalUsed), IntervalName(c.interval)),
                         FormatStr(GetStr(kPlotted), std::to_string(c.plotted))));
  std::string left;
  // Zero counts are skipped and the rest chained in call order: 3 missing, 0 unparseable and 2 not
  // cases give the part for 3, then that part joined to the one for 2.
  auto add = [&](int key, std::int64_t n) {
    if (n == 0) return;
    const std::string part = FormatStr(GetStr(key), std::to_string(n));
    left = left.empty() ? part : joined(left, part);
  };
  add(kMissing, c.missing);
  add(kUnparseable, c.unparseable);
  add(kNotCases, c.not_cases);
  if (!left.empty()) lines.push_back(left);
  if (c.unparseable > 0)
    lines.push_back(Filled(GetStr(kFirstUnparseable), {c.first_unparseable, std::to_string(c.first_unparseable_line)}));
  // A year-first order adds no line, as it leaves no doubt between day and month.
  if (c.order == DateOrder::DayMonthYear) lines.push_back(GetStr(kReadDayMonth));
  if (c.order == DateOrder::MonthDayYear) lines.push_back(GetStr(kReadMonthDay));
  return lines;
}

// The strings take the file first, then the column or the limit, so a translation must keep its
// places in that order. TooManySeries takes all three.
std::string CurveRefusalText(const EpidemicCurve& c, const std::string& file) {
  switch (c.refusal) {
    case CurveRefusal::None: return "";
    case CurveRefusal::NoColumn: return Filled(GetStr(kNoColumn), {file, c.column});
    case CurveRefusal::AmbiguousDates: return Filled(GetStr(kAmbiguous), {file, c.column});
    case CurveRefusal::MixedDateOrders: return Filled(GetStr(kMixed), {file, c.column});
    case CurveRefusal::NoOnsets: return Filled(GetStr(kNoOnsets), {file, c.column});
    case CurveRefusal::TooManyBars: return Filled(GetStr(kTooManyBars), {file, std::to_string(kMaxCurveBars)});
    case CurveRefusal::TooManySeries:
      return Filled(GetStr(kTooManySeries), {file, c.column, std::to_string(kMaxCurveSeries)});
  }
  return "";
}

// Meant for a curve that was counted and not refused; RunEpidemicCurve checks both before it calls
// this.
EpidemicCurvePlot CurvePlotOf(const EpidemicCurve& c, const EpidemicCurveRequest& r, const std::string& file) {
  EpidemicCurvePlot p;
  p.sub_day = SubDay(c.interval);
  // Minutes in one bar. first_start is divided by it below: a daily curve (1440) that starts at
  // minute 2880 gets first_index 2.
  const std::int64_t width = IntervalMinutes(c.interval);
  for (std::size_t k = 0; k < c.counts.size(); ++k) {
    // The time is asked for even for whole days, so the text has one layout: ten characters of
    // date, a separator, then the time from position 11. A change to what MomentText writes would
    // break this split.
    const std::string text = MomentText(c.BarStart(k), true);
    p.labels.push_back({text.substr(0, 10), p.sub_day ? text.substr(11) : std::string()});
  }
  p.counts = c.counts;
  // Weeks are counted from a Monday: their numbers run from the first one.
  p.first_index = c.interval == CurveInterval::Week ? 0 : c.first_start / width;
  if (!r.by.empty())
    for (const std::string& s : c.series) p.series.push_back(SeriesName(s));
  p.legend_head = r.by;
  p.title = FormatStr(GetStr(kTitleOfFile), file);
  p.time_caption = GetStr(p.sub_day ? kTimeOfOnset : kDateOfOnset);
  p.case_caption = GetStr(kCases);
  p.notes = CurveSummary(c);
  return p;
}

// Values kept as plain words (--style, --size, --lang, --conf) are not checked here:
// RunEpidemicCurve checks the first two and hands the others to prepare. On false, the fields read
// so far stay set in line.
bool ReadEpicurveCommandLine(const std::vector<std::string>& args, EpicurveCommandLine& line, std::ostream& err) {
  EpidemicCurveRequest& request = line.request;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--json") {
      line.json = true;
      continue;
    }
    if (!arg.starts_with("--")) {
      if (!request.file.path.empty()) {
        err << "kestravo: epicurve reads one file, not \"" << arg << "\" too\n";
        return false;
      }
      request.file.path = arg;
      continue;
    }
    // The options from here on take the next word as their value, even one that starts with --.
    // Stepping i past it keeps it from being read as an option itself.
    if (i + 1 >= args.size()) {
      err << "kestravo: " << arg << " needs a value\n";
      return false;
    }
    const std::string& v = args[++i];
    if (arg == "--onset") {
      request.onset = v;
    } else if (arg == "--by") {
      request.by = v;
    } else if (arg == "--outcome") {
      // The split is at the first equals sign: result=a=b gives the column result and the value
      // a=b. Without a sign, substr takes the whole word as the column and outcome_value is left
      // alone.
      const auto eq = v.find('=');
      request.outcome = v.substr(0, eq);
      if (eq != std::string::npos) request.outcome_value = v.substr(eq + 1);
    } else if (arg == "--interval") {
      const auto interval = CurveIntervalOf(v);
      if (!interval) {
        err << "kestravo: --interval takes auto, hour, 6h, 12h, day or week, not \"" << v << "\"\n";
        return false;
      }
      request.interval = *interval;
    } else if (arg == "--date-format") {
      const auto order = DateOrderOf(v);
      if (!order) {
        err << "kestravo: --date-format takes dmy, mdy or ymd, not \"" << v << "\"\n";
        return false;
      }
      request.order = *order;
    } else if (arg == "--incubation") {
      double hours = 0;
      // The whole word must be a number, so 48h is refused. from_chars also reads nan, which would
      // pass both comparisons, hence the isfinite test. The upper limit is a year of hours, 24 *
      // 365 = 8760.
      const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), hours);
      if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(hours) || hours <= 0 ||
          hours > 24 * 365) {
        err << "kestravo: --incubation takes the median incubation period in hours, above 0 and at most "
               "8760, not \""
            << v << "\"\n";
        return false;
      }
      request.incubation_hours = hours;
    } else if (arg == "--sheet") {
      request.file.sheet = v;
    } else if (arg == "--missing") {
      // Repeated --missing options add up, while a second --by or --interval replaces the first.
      request.missing.push_back(v);
    } else if (arg == "--out") {
      line.out_file = v;
    } else if (arg == "--style") {
      line.style = v;
    } else if (arg == "--size") {
      line.size = v;
    } else if (arg == "--lang") {
      line.language = v;
    } else if (arg == "--conf") {
      line.level = v;
    } else {
      err << "kestravo: epicurve has no option " << arg << " (kestravo epicurve --help)\n";
      return false;
    }
  }
  // Checked after the loop because the file and --onset may come in any order.
  if (request.file.path.empty() || request.onset.empty()) {
    err << "kestravo: epicurve needs a line-list file and --onset COL (kestravo epicurve --help)\n";
    return false;
  }
  return true;
}

int RunEpidemicCurve(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const PrepareRun& prepare) {
  // Help is looked for before the words are read, so it is given even when the rest of the line
  // would be refused.
  for (const std::string& a : args)
    if (a == "--help" || a == "-h") {
      out << kUsage;
      return kDone;
    }
  EpicurveCommandLine line;
  if (!ReadEpicurveCommandLine(args, line, err)) return kRefused;
  const EpidemicCurveRequest& request = line.request;
  const std::string &out_file = line.out_file, &style = line.style, &size = line.size;
  const bool json = line.json;
  ChartFileOptions chart;
  chart.path = out_file;
  if (!style.empty()) {
    const auto s = ChartStyleOf(style);
    if (!s) {
      err << "kestravo: --style takes report or screen, not \"" << style << "\"\n";
      return kRefused;
    }
    chart.style = *s;
  }
  // Without --size, width and height stay 0, which asks for the format's default.
  if (!size.empty() && !ParseChartSize(size, chart.width, chart.height)) {
    err << "kestravo: --size takes WIDTHxHEIGHT, each from 10 to " << kMaxChartSide << ", not \"" << size << "\"\n";
    return kRefused;
  }
  // Refused rather than ignored, so that nobody waits for a chart that was not going to be
  // written.
  if (out_file.empty() && (!style.empty() || !size.empty())) {
    err << "kestravo: --style and --size shape the chart of --out\n";
    return kRefused;
  }
  // Tested before the line list is read, so a wrong extension costs no counting.
  if (!out_file.empty() && !ImageFormatOf(out_file)) {
    err << "kestravo: " << out_file << ": the file name must end in .png, .svg or .pdf\n";
    return kRefused;
  }
  // Has to come before the first text in the chosen language, the refusal below included. Its code
  // is passed on unchanged.
  if (const int code = prepare(line.language, line.level); code != kDone) return code;

  const std::string file = FileName(request.file.path);
  const EpidemicCurve curve = CountEpidemicCurve(request);
  // The status says how reading the file went and gives 1 or 2; the refusal, tested next, concerns
  // what was found in it and gives 2.
  if (!curve.status.ok()) {
    err << "kestravo: " << curve.status.message << "\n";
    return curve.status.outcome == ReadOutcome::Failed ? kFailed : kRefused;
  }
  if (curve.refusal != CurveRefusal::None) {
    err << "kestravo: " << CurveRefusalText(curve, file) << "\n";
    return kRefused;
  }
  // The chart is written before anything is printed, so a failed write returns 1 with nothing on
  // out.
  if (!out_file.empty()) {
    const EpidemicCurvePlot plot = CurvePlotOf(curve, request, file);
    std::string error;
    const bool written =
        chart.style == ChartStyle::Report
            ? ExportPicture([&](Canvas& canvas) { plot.DrawReport(canvas); }, ChartStyle::Report, out_file,
                            chart.width, chart.height, &error)
            : ExportPicture(ScreenPicture([&](Canvas& canvas) { plot.DrawScreen(canvas); }, plot.title),
                            ChartStyle::Screen, out_file, chart.width, chart.height, &error);
    if (!written) {
      err << "kestravo: " << error << "\n";
      return kFailed;
    }
  }
  // The JSON holds the bars with or without --out; the text report below shows the table of
  // intervals only when no chart was written.
  if (json) {
    out << CurveJson(curve, request, file, out_file);
    return kDone;
  }
  TextReport report;
  report.Write(FormatStr(GetStr(kTitleOfFile), file) + " (" + request.onset + ")\n");
  for (const std::string& note : CurveSummary(curve)) report.Write(note + "\n");
  if (out_file.empty()) {
    // Filled by position: a field added to or moved in BuiltTable changes what these values mean.
    BuiltTable table{"", GetStr(kStart), request.by, {}, {}, {}, true};
    // One head per count in a bar: a single one without --by, else one per series in the order of
    // the counts. Both must agree in number and order, or cases land under the wrong head.
    if (request.by.empty())
      table.column_heads = {GetStr(kCases)};
    else
      for (const std::string& s : curve.series) table.column_heads.push_back(SeriesName(s));
    for (std::size_t k = 0; k < curve.counts.size(); ++k) {
      table.row_heads.push_back(MomentText(curve.BarStart(k), SubDay(curve.interval)));
      std::vector<long double> row;
      for (const std::int64_t n : curve.counts[k]) row.push_back(static_cast<long double>(n));
      table.cells.push_back(row);
    }
    report.Write("\n");
    WriteBuiltTable(table, GetStr(kTotal), report);
  }
  out << report.Text();
  return kDone;
}
