/*
 * Turns the text of a date cell into a count of minutes since 1970-01-01, and such a count back
 * into text. Parsing has two steps: ReadDateFields checks shape and ranges without choosing
 * between day-month and month-day, and MomentOf applies an order afterwards, so a caller can look
 * at many cells before settling on one. DaysFromCivil and CivilFromDays do the calendar arithmetic
 * in whole days. No state is kept between calls.
 */
#include "linelist/onset_date.h"

#include <cstdio>

#include "linelist/cell_text.h"

namespace {

// Reads 1 to `most` digits at `at`; false when there is none.
bool Digits(std::string_view s, std::size_t& at, std::size_t most, int& value, std::size_t& count) {
  // Stops after `most` digits without failing: with a limit of 2, "123" gives 12 and leaves `at`
  // on the "3", which the caller's next check must refuse.
  value = 0;
  count = 0;
  while (at < s.size() && count < most && s[at] >= '0' && s[at] <= '9') {
    value = value * 10 + (s[at] - '0');
    ++at;
    ++count;
  }
  return count > 0;
}

int DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

bool ValidDate(int year, int month, int day) {
  // The month is tested first because DaysInMonth uses month - 1 as an index; 0 or 13 must not get
  // there.
  return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

// "HH:MM" or "HH:MM:SS" from `at` to the end of `s`.
bool ReadTime(std::string_view s, std::size_t at, int& minute_of_day) {
  int h = 0, m = 0, sec = 0;
  std::size_t n = 0;
  if (!Digits(s, at, 2, h, n) || at >= s.size() || s[at] != ':') return false;
  ++at;
  if (!Digits(s, at, 2, m, n) || n != 2) return false;
  if (at < s.size() && s[at] == ':') {
    ++at;
    if (!Digits(s, at, 2, sec, n) || n != 2) return false;
  }
  // Text after the time is refused, and so is 24:00. Seconds are checked but dropped: 14:30:59
  // gives 14 * 60 + 30 = 870.
  if (at != s.size() || h > 23 || m > 59 || sec > 59) return false;
  minute_of_day = h * 60 + m;
  return true;
}

}  // namespace

std::optional<DateOrder> DateOrderOf(std::string_view word) {
  if (word == "dmy") return DateOrder::DayMonthYear;
  if (word == "mdy") return DateOrder::MonthDayYear;
  if (word == "ymd") return DateOrder::YearMonthDay;
  return std::nullopt;
}

bool DateFields::CanBeDayMonth() const {
  return !year_first && ValidDate(year, second, first);
}

bool DateFields::CanBeMonthDay() const {
  return !year_first && ValidDate(year, first, second);
}

std::optional<DateFields> ReadDateFields(std::string_view cell) {
  const std::string_view s = Trimmed(cell);
  std::size_t at = 0, n = 0;
  int a = 0, b = 0, c = 0;
  DateFields f;
  if (!Digits(s, at, 4, a, n) || at >= s.size()) return std::nullopt;
  const std::size_t first_count = n;
  const char sep = s[at];
  if (sep != '-' && sep != '/' && sep != '.') return std::nullopt;
  ++at;
  if (!Digits(s, at, 2, b, n) || at >= s.size() || s[at] != sep) return std::nullopt;
  ++at;
  if (!Digits(s, at, 4, c, n)) return std::nullopt;
  const std::size_t last_count = n;
  // The number of digits decides the form, not the value: four digits first mean a year, and three
  // digits fit neither branch.
  if (first_count == 4) {
    if (last_count > 2) return std::nullopt;
    f.year = a;
    f.first = b;
    f.second = c;
    f.year_first = true;
    if (!ValidDate(f.year, f.first, f.second)) return std::nullopt;
  } else {
    if (first_count > 2 || last_count != 4) return std::nullopt;
    f.year = c;
    f.first = a;
    f.second = b;
    // One workable order is enough: 13/06/2026 passes as day-month only, while 31/02/2026 fails
    // both ways.
    if (!f.CanBeDayMonth() && !f.CanBeMonthDay()) return std::nullopt;
  }
  if (at < s.size()) {
    // ISO puts a "T" between date and time; every form allows a space.
    const bool t = f.year_first && s[at] == 'T';
    if (!t && s[at] != ' ') return std::nullopt;
    while (!t && at < s.size() && s[at] == ' ') ++at;
    if (t) ++at;
    if (!ReadTime(s, at, f.minute_of_day)) return std::nullopt;
    f.has_time = true;
  }
  return f;
}

std::optional<std::int64_t> MomentOf(const DateFields& f, DateOrder order) {
  int month = f.first, day = f.second;
  if (!f.year_first) {
    if (order == DateOrder::DayMonthYear) {
      month = f.second;
      day = f.first;
    } else if (order != DateOrder::MonthDayYear) {
      return std::nullopt;
    }
  }
  if (!ValidDate(f.year, month, day)) return std::nullopt;
  return DaysFromCivil(f.year, month, day) * kMinutesPerDay + f.minute_of_day;
}

// The civil-calendar conversions of the proleptic Gregorian calendar, in
// eras of 400 years.
std::int64_t DaysFromCivil(int year, int month, int day) {
  // The year is taken to begin in March, so that a leap day comes last and shifts no later month.
  const std::int64_t y = year - (month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  // Days since 1 March: 13 June has month index 3, (153 * 3 + 2) / 5 = 92, plus 12 gives 104.
  const std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
  const std::int64_t z = days + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // Takes out the leap days passed so far before dividing by 365; the last day of an era, 146096,
  // still gives year 399 and not 400.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

std::string MomentText(std::int64_t minutes, bool with_time) {
  std::int64_t days = minutes / kMinutesPerDay, rest = minutes % kMinutesPerDay;
  // Division truncates towards zero, so minute -1 gives day 0 and rest -1; the shift makes it day
  // -1, 23:59.
  if (rest < 0) {
    rest += kMinutesPerDay;
    --days;
  }
  int y = 0, m = 0, d = 0;
  CivilFromDays(days, y, m, d);
  char text[32];
  if (with_time)
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", y, m, d, static_cast<int>(rest / 60),
                  static_cast<int>(rest % 60));
  else
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
  return text;
}
