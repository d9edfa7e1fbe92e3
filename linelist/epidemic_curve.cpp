/*
 * Counts the cases of a line list into the bars of an epidemic curve in one pass over the file.
 * CountEpidemicCurve hands a sink to ReadLineList; the sink finds its columns, sorts out the rows
 * and keeps the readable onsets in memory, because the order of day and month can depend on the
 * whole column. Once the read has succeeded, Finish settles that order, turns the onsets into
 * minutes from 1970, picks the interval and fills the counts. A refusal set on the way ends the
 * work and leaves the counts empty.
 */
#include "linelist/epidemic_curve.h"

#include <algorithm>
#include <map>

#include "linelist/cell_text.h"

namespace {

// Shortest first: AutomaticInterval depends on this order, both to stop at the first interval that
// fits and to end on the longest one allowed.
constexpr CurveInterval kIntervals[] = {CurveInterval::Hour, CurveInterval::SixHours, CurveInterval::TwelveHours,
                                        CurveInterval::Day, CurveInterval::Week};
// The automatic interval aims at kAutoFewestBars to kAutoMostBars bars, and
// accepts up to kAutoMostBarsAtAll when no interval gives as few.
constexpr std::int64_t kAutoFewestBars = 10, kAutoMostBars = 40, kAutoMostBarsAtAll = 60;

// Rounds down where C++ division rounds towards zero, so that moments before 1970 land in the
// right interval: -1 / 60 gives 0, FloorDiv(-1, 60) gives -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// An onset as read, before the order of day and month is settled.
struct Onset {
  DateFields fields;
  // The number series_ gave to the value of the stacking column; 0 throughout when there is no
  // such column.
  std::int32_t series = 0;
};

class CurveSink : public RowSink {
 public:
  // The columns wanted are known before the reader names its columns: a
  // data set asks as it reads its variables.
  CurveSink(const EpidemicCurveRequest& request, EpidemicCurve& curve)
      : r_(request), c_(curve), wanted_{request.onset, request.by, request.outcome} {}

  void Columns(const std::vector<std::string>& names) override {
    auto find = [&](const std::string& name) {
      const auto it = std::find(names.begin(), names.end(), name);
      if (it == names.end() && c_.refusal == CurveRefusal::None) {
        c_.refusal = CurveRefusal::NoColumn;
        c_.column = name;
      }
      // The 0 for a name not found is only a placeholder: the refusal set above makes Row return
      // before it uses an index.
      return it == names.end() ? std::size_t{0} : static_cast<std::size_t>(it - names.begin());
    };
    onset_ = find(r_.onset);
    if (!r_.by.empty()) by_ = find(r_.by);
    if (!r_.outcome.empty()) outcome_ = find(r_.outcome);
  }

  bool Wants(std::string_view name) const override {
    return std::find(wanted_.begin(), wanted_.end(), name) != wanted_.end();
  }

  void Row(std::span<const std::string_view> cells, std::int64_t line) override {
    ++c_.rows;
    if (c_.refusal != CurveRefusal::None) return;
    if (!r_.outcome.empty()) {
      const std::string_view o = Trimmed(cells[outcome_]);
      // A named value must match the trimmed cell exactly. Rows that fail the test go to
      // not_cases, and their onset is not looked at.
      const bool is_case = r_.outcome_value.empty() ? YesNoValue(o) == 1 : o == r_.outcome_value;
      if (!is_case) {
        ++c_.not_cases;
        return;
      }
    }
    const std::string_view cell = Trimmed(cells[onset_]);
    if (IsMissingCell(cell, r_.missing)) {
      ++c_.missing;
      return;
    }
    const std::optional<DateFields> f = ReadDateFields(cell);
    if (!f) {
      Unparseable(cell, line);
      return;
    }
    Onset o{*f, 0};
    if (!r_.by.empty()) {
      const std::string_view b = Trimmed(cells[by_]);
      // Missing values share the empty key, which gives them a series of their own.
      const std::string key = IsMissingCell(b, r_.missing) ? std::string() : std::string(b);
      // The size is taken before the insertion, so new values are numbered 0, 1, 2 in the order
      // first seen; a known value keeps its number.
      const auto [it, added] = series_.try_emplace(key, static_cast<std::int32_t>(series_.size()));
      o.series = it->second;
    }
    onsets_.push_back(o);
    // The first onset each order of day and month would refuse, for the
    // message once the order is known.
    if (!f->year_first) {
      auto keep = [&](OrderFailure& first) {
        if (first.line == 0) first = {std::string(cell), line};
      };
      if (!f->CanBeDayMonth()) keep(refused_by_dmy_);
      if (!f->CanBeMonthDay()) keep(refused_by_mdy_);
      // Equal parts such as 03/03/2026 are left out because Finish gives them a second reading.
      if (f->first != f->second) keep(refused_by_ymd_);
    }
  }

  void Unparseable(std::string_view cell, std::int64_t line) {
    if (c_.unparseable++ == 0) {
      c_.first_unparseable = std::string(cell);
      c_.first_unparseable_line = line;
    }
  }

  // Settles the order of day and month and counts the bars.
  void Finish() {
    if (c_.refusal != CurveRefusal::None) return;
    DateOrder order = r_.order;
    if (order == DateOrder::FromValues) {
      bool day_first = false, month_first = false, either = false;
      for (const Onset& o : onsets_) {
        if (o.fields.year_first || o.fields.first == o.fields.second) continue;
        const bool dm = o.fields.CanBeDayMonth(), md = o.fields.CanBeMonthDay();
        // 13/05/2026 can only be day first, 05/13/2026 only month first, 04/05/2026 either.
        day_first |= dm && !md;
        month_first |= md && !dm;
        either |= dm && md;
      }
      if (day_first && month_first) {
        c_.refusal = CurveRefusal::MixedDateOrders;
        c_.column = r_.onset;
        return;
      }
      // One date that reads only one way settles the rest: 13/05/2026 makes 04/05/2026 the 4th of
      // May. Without one, the column is refused rather than guessed at.
      if (!day_first && !month_first && either) {
        c_.refusal = CurveRefusal::AmbiguousDates;
        c_.column = r_.onset;
        return;
      }
      order = day_first ? DateOrder::DayMonthYear : month_first ? DateOrder::MonthDayYear : DateOrder::YearMonthDay;
    }
    c_.order = order;
    std::int64_t refused_by_order = 0;
    std::vector<std::int64_t> moments;
    moments.reserve(onsets_.size());
    std::vector<std::int32_t> series;
    series.reserve(onsets_.size());
    for (std::size_t i = 0; i < onsets_.size(); ++i) {
      const Onset& o = onsets_[i];
      std::optional<std::int64_t> m = MomentOf(o.fields, order);
      // Read as a day and a month in the same place, 03/03/2026 fits any order.
      if (!m && !o.fields.year_first && o.fields.first == o.fields.second)
        m = MomentOf(o.fields, DateOrder::MonthDayYear);
      if (!m) {
        ++refused_by_order;
        continue;
      }
      c_.has_times |= o.fields.has_time;
      // moments and series run in parallel, so an onset goes into both or, when refused, into
      // neither.
      moments.push_back(*m);
      series.push_back(o.series);
    }
    if (refused_by_order > 0) {
      const OrderFailure& first = order == DateOrder::DayMonthYear   ? refused_by_dmy_
                                  : order == DateOrder::MonthDayYear ? refused_by_mdy_
                                                                     : refused_by_ymd_;
      // Cells that Row could not read and dates the settled order refuses share one count and one
      // example; the earlier line wins.
      if (c_.unparseable == 0 || first.line < c_.first_unparseable_line) {
        c_.first_unparseable = first.cell;
        c_.first_unparseable_line = first.line;
      }
      c_.unparseable += refused_by_order;
    }
    onsets_ = {};
    if (moments.empty()) {
      c_.refusal = CurveRefusal::NoOnsets;
      c_.column = r_.onset;
      return;
    }
    const auto [lo, hi] = std::minmax_element(moments.begin(), moments.end());
    c_.interval = r_.interval == CurveInterval::Auto
                      ? AutomaticInterval(*lo, *hi, c_.has_times, r_.incubation_hours)
                      : r_.interval;
    // Auto has been replaced by now, so the width is not 0 and can be divided by.
    const std::int64_t width = IntervalMinutes(c_.interval);
    c_.first_start = IntervalStart(*lo, c_.interval);
    // Both ends count: by the hour, onsets from 10:20 to 12:05 start at 10:00 and 12:00, which
    // gives 120 / 60 + 1 = 3 bars.
    const std::int64_t bars = (IntervalStart(*hi, c_.interval) - c_.first_start) / width + 1;
    // This limit and the next are checked before counts is sized, which keeps it within 5000 bars
    // of 20 series.
    if (bars > kMaxCurveBars) {
      c_.refusal = CurveRefusal::TooManyBars;
      c_.column = r_.onset;
      return;
    }
    // The empty key of the missing values counts as one of the series here.
    if (series_.size() > kMaxCurveSeries) {
      c_.refusal = CurveRefusal::TooManySeries;
      c_.column = r_.by;
      return;
    }
    // The series in the order a user expects them listed, missing last.
    std::vector<std::pair<std::string, std::int32_t>> named(series_.begin(), series_.end());
    std::sort(named.begin(), named.end(), [](const auto& a, const auto& b) {
      if (a.first.empty() != b.first.empty()) return b.first.empty();
      return ValueBefore(a.first, b.first);
    });
    // Maps a number from series_ to its position in the sorted list: if the value numbered 2 is
    // listed first, place[2] is 0. Without a stacking column the single entry 0 serves every
    // onset.
    std::vector<std::size_t> place(std::max<std::size_t>(1, named.size()));
    for (std::size_t k = 0; k < named.size(); ++k) {
      c_.series.push_back(named[k].first);
      place[static_cast<std::size_t>(named[k].second)] = k;
    }
    if (named.empty()) c_.series.push_back("");
    c_.counts.assign(static_cast<std::size_t>(bars), std::vector<std::int64_t>(c_.series.size(), 0));
    for (std::size_t i = 0; i < moments.size(); ++i) {
      // first_start is the start of the earliest onset's interval, so the quotient runs from 0 to
      // bars - 1.
      const auto bar = static_cast<std::size_t>((moments[i] - c_.first_start) / width);
      ++c_.counts[bar][place[static_cast<std::size_t>(series[i])]];
    }
    c_.plotted = static_cast<std::int64_t>(moments.size());
  }

 private:
  const EpidemicCurveRequest& r_;
  EpidemicCurve& c_;
  std::size_t onset_ = 0, by_ = 0, outcome_ = 0;
  std::vector<std::string> wanted_;
  std::map<std::string, std::int32_t> series_;
  std::vector<Onset> onsets_;
  struct OrderFailure {
    std::string cell;
    std::int64_t line = 0;
  };
  OrderFailure refused_by_dmy_, refused_by_mdy_, refused_by_ymd_;
};

}  // namespace

std::optional<CurveInterval> CurveIntervalOf(std::string_view word) {
  if (word == "auto") return CurveInterval::Auto;
  for (const CurveInterval i : kIntervals)
    if (word == CurveIntervalWord(i)) return i;
  return std::nullopt;
}

const char* CurveIntervalWord(CurveInterval interval) {
  switch (interval) {
    case CurveInterval::Auto: return "auto";
    case CurveInterval::Hour: return "hour";
    case CurveInterval::SixHours: return "6h";
    case CurveInterval::TwelveHours: return "12h";
    case CurveInterval::Day: return "day";
    case CurveInterval::Week: return "week";
  }
  return "";
}

std::int64_t IntervalMinutes(CurveInterval interval) {
  switch (interval) {
    case CurveInterval::Auto: return 0;
    case CurveInterval::Hour: return 60;
    case CurveInterval::SixHours: return 6 * 60;
    case CurveInterval::TwelveHours: return 12 * 60;
    case CurveInterval::Day: return kMinutesPerDay;
    case CurveInterval::Week: return 7 * kMinutesPerDay;
  }
  return 0;
}

// Shifts by the offset, rounds down to a multiple of the width and shifts back. For a week, minute
// 0 gives FloorDiv(-5760, 10080) = -1, so the start is -10080 + 5760 = -4320, Monday 1969-12-29.
// The interval must not be Auto, whose width of 0 would be the divisor.
std::int64_t IntervalStart(std::int64_t minutes, CurveInterval interval) {
  const std::int64_t width = IntervalMinutes(interval);
  // 1970-01-01 was a Thursday: Mondays lie 4 days after a multiple of 7.
  const std::int64_t offset = interval == CurveInterval::Week ? 4 * kMinutesPerDay : 0;
  return FloorDiv(minutes - offset, width) * width + offset;
}

CurveInterval AutomaticInterval(std::int64_t first, std::int64_t last, bool has_times, double incubation_hours) {
  if (incubation_hours > 0) {
    CurveInterval chosen = CurveInterval::Hour;
    // The last interval that fits wins. For 24 hours the limit is 24 * 60 / 3 = 480 minutes: six
    // hours (360) fit, twelve (720) do not. For 2 hours the limit is 40, nothing fits and the hour
    // stays.
    for (const CurveInterval i : kIntervals)
      if (static_cast<double>(IntervalMinutes(i)) <= incubation_hours * 60 / 3) chosen = i;
    return chosen;
  }
  auto bars = [&](CurveInterval i) {
    return (IntervalStart(last, i) - IntervalStart(first, i)) / IntervalMinutes(i) + 1;
  };
  auto allowed = [&](CurveInterval i) { return has_times || IntervalMinutes(i) >= kMinutesPerDay; };
  // Without times, a span of 100 days has too many daily bars, so weeks are taken.
  for (const CurveInterval i : kIntervals)
    if (allowed(i) && bars(i) >= kAutoFewestBars && bars(i) <= kAutoMostBars) return i;
  // Reached when no interval gives 10 to 40 bars. Without times, 50 days are 50 daily bars or 8
  // weekly ones, so the day is taken here; 5 days also end as 5 daily bars.
  for (const CurveInterval i : kIntervals)
    if (allowed(i) && bars(i) <= kAutoMostBarsAtAll) return i;
  return CurveInterval::Week;
}

EpidemicCurve CountEpidemicCurve(const EpidemicCurveRequest& request) {
  EpidemicCurve curve;
  CurveSink sink(request, curve);
  curve.status = ReadLineList(request.file, sink);
  // Finish needs all the onsets, so a read that failed partway draws no curve.
  if (curve.status.ok()) sink.Finish();
  return curve;
}
