#pragma once
// The epidemic curve of a line list: its cases counted by the interval in
// which their illness began, from the interval of the first onset to that
// of the last, every interval between present (an empty one counts 0),
// stacked by the values of a column when one is asked for.
//
// Intervals begin on the hour, at 00, 06, 12 and 18 h, at 00 and 12 h, at
// midnight, or on a Monday at midnight (the ISO week). The automatic choice:
//   - with the median incubation period H hours, the longest interval that
//     is at most H / 3 (a quarter to a third of it shows the curve's shape
//     without breaking it into noise), an hour when H is under 3 hours;
//   - without it, the shortest interval that draws the span from the first
//     to the last onset in 10 to 40 bars; when none does, the shortest in
//     at most 60; weeks beyond that. Never under a day when the onsets hold
//     no times.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "linelist/line_list_file.h"
#include "linelist/onset_date.h"
#include "linelist/read_status.h"

enum class CurveInterval { Auto, Hour, SixHours, TwelveHours, Day, Week };

// "auto", "hour", "6h", "12h", "day", "week"; nothing for another word.
std::optional<CurveInterval> CurveIntervalOf(std::string_view word);
// The interval's word as CurveIntervalOf reads it.
const char* CurveIntervalWord(CurveInterval interval);
// Its length in minutes (Auto: 0).
std::int64_t IntervalMinutes(CurveInterval interval);

struct EpidemicCurveRequest {
  LineListFile file;
  std::string onset;                 // the column of the onset dates
  std::string by;                    // stacked by this column; empty: one series
  std::string outcome;               // cases only: empty: every row
  std::string outcome_value;         // the value that makes a case; empty: a yes
  std::vector<std::string> missing;  // --missing VALUE
  CurveInterval interval = CurveInterval::Auto;
  DateOrder order = DateOrder::FromValues;
  double incubation_hours = 0;  // the median incubation period; 0 not known
};

// Why a curve was refused, for the caller's words: the reader's message is
// in ReadStatus; these are the curve's own.
enum class CurveRefusal {
  None,
  NoColumn,         // `column` names no column of the file
  AmbiguousDates,   // every date reads as day/month and as month/day
  MixedDateOrders,  // some dates only as day/month, others only as month/day
  NoOnsets,         // no case has an onset that reads as a date
  TooManyBars,      // the span needs more than kMaxCurveBars intervals
  TooManySeries,    // the column to stack by has more than kMaxCurveSeries values
};

inline constexpr std::int64_t kMaxCurveBars = 5000;
// A legend of more is unreadable, and a column of ids would make a bar of
// each case.
inline constexpr std::size_t kMaxCurveSeries = 20;

struct EpidemicCurve {
  ReadStatus status;
  CurveRefusal refusal = CurveRefusal::None;
  std::string column;  // the column a refusal names

  CurveInterval interval = CurveInterval::Day;  // the one used
  std::int64_t first_start = 0;  // the first interval's start, minutes from 1970
  bool has_times = false;        // some onset holds a time of day
  DateOrder order = DateOrder::YearMonthDay;  // how dates without a leading year were read
  // counts[bar][series]; series in the order of `series` (one, unnamed,
  // without --by).
  std::vector<std::string> series;
  std::vector<std::vector<std::int64_t>> counts;

  std::int64_t rows = 0;         // rows read
  std::int64_t not_cases = 0;    // rows the outcome says are no case
  std::int64_t plotted = 0;      // cases on the curve
  std::int64_t missing = 0;      // cases without an onset
  std::int64_t unparseable = 0;  // cases whose onset is no date
  std::string first_unparseable;  // the first of them, for the message
  std::int64_t first_unparseable_line = 0;

  std::int64_t BarStart(std::size_t bar) const {
    return first_start + static_cast<std::int64_t>(bar) * IntervalMinutes(interval);
  }
};

// The moment at which the interval holding `minutes` begins.
std::int64_t IntervalStart(std::int64_t minutes, CurveInterval interval);

// The automatic interval for onsets from `first` to `last` (minutes).
CurveInterval AutomaticInterval(std::int64_t first, std::int64_t last, bool has_times, double incubation_hours);

// Reads the line list once and counts its curve.
EpidemicCurve CountEpidemicCurve(const EpidemicCurveRequest& request);
