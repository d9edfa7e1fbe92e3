#pragma once
// Dates and date-times of onset as line lists hold them: ISO 8601
// (2026-06-13, 2026-06-13T14:30, 2026-06-13 14:30, seconds allowed), or a
// day, a month and a four-digit year separated by "/", "-" or ".", in
// either order of day and month, with an optional time after a space.
// A moment is counted in minutes from 1970-01-01 00:00 (no time zone: the
// file's own clock).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The order of day and month in a date that does not begin with its year.
enum class DateOrder { FromValues, DayMonthYear, MonthDayYear, YearMonthDay };

// "dmy", "mdy", "ymd"; nothing for another word.
std::optional<DateOrder> DateOrderOf(std::string_view word);

// One cell read as far as it can be without knowing the order: the year,
// the two other fields in the cell's order, the minute of the day.
struct DateFields {
  int year = 0;
  int first = 0, second = 0;  // month and day when year_first, else day/month in either order
  int minute_of_day = 0;
  bool year_first = false;
  bool has_time = false;

  // Which orders the fields allow: a first field above 12 can only be a day.
  bool CanBeDayMonth() const;
  bool CanBeMonthDay() const;
};

// The cell's fields, or nothing when it is no date of the forms above (a
// month above 12 even read either way, a day past its month, a time past
// 23:59:59).
std::optional<DateFields> ReadDateFields(std::string_view cell);

// The moment of `fields` read in `order` (FromValues and YearMonthDay read a
// year-first date as it is and need another order for the rest); nothing
// when the order does not fit the fields (a day of 31 in a month of 30, a
// month of 13).
std::optional<std::int64_t> MomentOf(const DateFields& fields, DateOrder order);

// Days from 1970-01-01 to the civil date; the civil date of a day count.
std::int64_t DaysFromCivil(int year, int month, int day);
void CivilFromDays(std::int64_t days, int& year, int& month, int& day);

// The moment as text: "2026-06-13" at midnight when `with_time` is false,
// else "2026-06-13 14:30".
std::string MomentText(std::int64_t minutes, bool with_time);

inline constexpr std::int64_t kMinutesPerDay = 24 * 60;
