#pragma once
// The runner's epidemic curve:
//
//   kestravo epicurve FILE --onset COL [--by COL] [--outcome COL[=VALUE]]
//            [--interval auto|hour|6h|12h|day|week] [--date-format dmy|mdy|ymd]
//            [--incubation HOURS] [--sheet NAME] [--missing VALUE]...
//            [--out FILE.png|svg|pdf [--style report|screen] [--size WxH]]
//            [--json] [--lang eng|fra|spa] [--conf LEVEL]
//   kestravo chart epicurve FILE ... (the same)
//
// prints what was counted (cases plotted, without an onset, onsets not
// read as dates, rows that are no case, the interval) and, without --out,
// the cases of each interval; with --out it writes the chart too.
// Exit codes as the runner's: 1 a file could not be read or written, 2
// refused (an ambiguous file of dates among them, with what to add).
//
// The same texts and chart serve the full-screen program's menu item.

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "graphics/epidemic_curve_plot.h"
#include "linelist/epidemic_curve.h"

// Sets the language and the confidence level of a run; the exit code of a
// failure, or 0.
using PrepareRun = std::function<int(const std::string& language, const std::string& level)>;

int RunEpidemicCurve(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const PrepareRun& prepare);

// The command line of `kestravo epicurve` (the words after it), read.
struct EpicurveCommandLine {
  EpidemicCurveRequest request;
  std::string language = "eng", level;
  std::string out_file, style, size;
  bool json = false;
};
// Reads `args`; false, with the reason on `err`, for a word or value refused.
bool ReadEpicurveCommandLine(const std::vector<std::string>& args, EpicurveCommandLine& line, std::ostream& err);

// The curve's chart under the title of `file` (a name, no folder), in the
// language in force, its counts in the notes.
EpidemicCurvePlot CurvePlotOf(const EpidemicCurve& curve, const EpidemicCurveRequest& request,
                              const std::string& file);

// The lines that say what was counted: the interval, the cases plotted,
// those without an onset, the onsets not read as dates (the first of them),
// the rows that are no case, how dates were read.
std::vector<std::string> CurveSummary(const EpidemicCurve& curve);

// Why the curve was refused, in the language in force; empty when it was not.
std::string CurveRefusalText(const EpidemicCurve& curve, const std::string& file);
