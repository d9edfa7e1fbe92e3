/*
 * Turns the date numbers of statistics files and Excel workbooks into text in two steps.
 * DataSetDateOf or ExcelDateOf first derives from a column's format which day the numbers count
 * from and in what unit. DataSetDateText then takes that kind with each value, converts it to
 * whole minutes on the scale of DaysFromCivil and lets MomentText write it. A format that is no
 * date gives None, for which no text is returned.
 */
#include "linelist/data_set_date.h"

#include <cctype>
#include <cmath>

#include "linelist/onset_date.h"

namespace {

std::string Upper(std::string_view s) {
  std::string u(s);
  // std::toupper is undefined for negative values, which a plain char may hold, hence the cast.
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

// The format's name without its width and decimals: "DATE11" and "DATE9."
// are DATE.
std::string FormatName(std::string_view format) {
  std::string name = Upper(format);
  // Only the end is stripped, so "E8601DA10." becomes E8601DA and keeps its inner digits.
  while (!name.empty() && (std::isdigit(static_cast<unsigned char>(name.back())) || name.back() == '.'))
    name.pop_back();
  return name;
}

bool OneOf(const std::string& name, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (name == n) return true;
  return false;
}

}  // namespace

DataSetDate DataSetDateOf(DataSetFamily family, std::string_view format) {
  switch (family) {
    case DataSetFamily::Stata: {
      const std::string f(format);
      // "%d" followed by a digit is not taken as a date; "%dN/D/Y" is.
      if (f.starts_with("%td") || f == "%d" || (f.starts_with("%d") && f.size() > 2 && !std::isdigit(f[2])))
        return DataSetDate::Days1960;
      if (f.starts_with("%tc") || f.starts_with("%tC")) return DataSetDate::Millis1960;
      return DataSetDate::None;
    }
    case DataSetFamily::Spss: {
      const std::string name = FormatName(format);
      // SPSS stores plain dates in seconds too, so these two kinds differ only in whether the time
      // is shown.
      if (OneOf(name, {"DATE", "ADATE", "EDATE", "SDATE", "JDATE"})) return DataSetDate::SecondsDate1582;
      if (OneOf(name, {"DATETIME", "YMDHMS"})) return DataSetDate::Seconds1582;
      return DataSetDate::None;
    }
    case DataSetFamily::Sas: {
      const std::string name = FormatName(format);
      if (OneOf(name, {"DATE", "YYMMDD", "MMDDYY", "DDMMYY", "YYMMDDD", "YYMMDDN", "YYMMDDS", "MMDDYYD", "MMDDYYS",
                       "DDMMYYD", "DDMMYYS", "E8601DA", "B8601DA", "WEEKDATE", "WORDDATE", "EURDFDE", "NLDATE"}))
        return DataSetDate::Days1960;
      // The unit matters: 86400 is 2 January 1960 in seconds, but more than two centuries later in
      // days.
      if (OneOf(name, {"DATETIME", "E8601DT", "B8601DT", "NLDATM"})) return DataSetDate::Seconds1960;
      return DataSetDate::None;
    }
  }
  return DataSetDate::None;
}

DataSetDate ExcelDateOf(int format_id, std::string_view format_code, bool date1904) {
  bool date = false, time = false;
  // Excel's built-in date formats are known by their number, so their code is not looked at.
  if (format_id >= 14 && format_id <= 17) {
    date = true;
  } else if (format_id == 22) {
    date = time = true;
  } else if (!format_code.empty()) {
    // The code's letters outside quoted text, escapes and [colours]; "m"
    // is a month or a minute, so days and years tell a date, hours and
    // seconds a time.
    bool quoted = false;
    int bracket = 0;
    for (std::size_t i = 0; i < format_code.size(); ++i) {
      const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(format_code[i])));
      if (c == '"') quoted = !quoted;
      if (quoted) continue;
      // The character after any of these is a literal, a spacer or a filler, so the "d" in "0\d"
      // makes no date.
      if (c == '\\' || c == '_' || c == '*') {
        ++i;
        continue;
      }
      // Without this the "d" of [Red] would make a date. The hours of [h]:mm, a duration, are
      // passed over as well.
      if (c == '[') ++bracket;
      if (c == ']' && bracket > 0) --bracket;
      if (bracket > 0) continue;
      date |= c == 'd' || c == 'y';
      time |= c == 'h' || c == 's';
    }
  }
  // A format with only a time, such as h:mm:ss, names no day and counts as no date.
  if (!date) return DataSetDate::None;
  if (date1904) return time ? DataSetDate::ExcelDateTime1904 : DataSetDate::ExcelDate1904;
  return time ? DataSetDate::ExcelDateTime : DataSetDate::ExcelDate;
}

std::optional<std::string> DataSetDateText(DataSetDate kind, double value) {
  if (kind == DataSetDate::None || !std::isfinite(value)) return std::nullopt;
  // Day 0 of each system. From 30 December 1899, serial 61 falls on 1 March 1900.
  static const long double kDays1960 = DaysFromCivil(1960, 1, 1), kDays1582 = DaysFromCivil(1582, 10, 14),
                           kDays1900 = DaysFromCivil(1899, 12, 30), kDays1904 = DaysFromCivil(1904, 1, 1);
  long double minutes = 0;
  bool with_time = true;
  switch (kind) {
    case DataSetDate::Days1960:
      minutes = (kDays1960 + std::floor(static_cast<long double>(value))) * kMinutesPerDay;
      with_time = false;
      break;
    // floor, unlike truncation, is right before the epoch too: -30000 ms gives minute -1, which is
    // 23:59 on 31 December 1959.
    case DataSetDate::Millis1960: minutes = kDays1960 * kMinutesPerDay + std::floor(value / 60000.0L); break;
    case DataSetDate::Seconds1960: minutes = kDays1960 * kMinutesPerDay + std::floor(value / 60.0L); break;
    case DataSetDate::Seconds1582: minutes = kDays1582 * kMinutesPerDay + std::floor(value / 60.0L); break;
    case DataSetDate::SecondsDate1582:
      minutes = (kDays1582 + std::floor(value / 86400.0L)) * kMinutesPerDay;
      with_time = false;
      break;
    case DataSetDate::ExcelDate:
    case DataSetDate::ExcelDateTime:
    case DataSetDate::ExcelDate1904:
    case DataSetDate::ExcelDateTime1904: {
      const bool system1904 = kind == DataSetDate::ExcelDate1904 || kind == DataSetDate::ExcelDateTime1904;
      with_time = kind == DataSetDate::ExcelDateTime || kind == DataSetDate::ExcelDateTime1904;
      // The 1900 system counts a 29 February 1900 that never was: before
      // 1 March 1900 (serial 61) its days begin one later.
      long double days = value;
      // Serial 1 becomes 2 days after 30 December 1899, which is 1 January 1900.
      if (!system1904 && value < 61) days += 1;
      // To the minute, rounded: Excel keeps 14:30 as 0.6041666...
      const long double whole = std::floor(days);
      // 0.6041666 of a day is 869.99 minutes and rounds to 870, or 14:30. A result of 1440 carries
      // into the next day through the sum below.
      const long double minute = std::round((days - whole) * kMinutesPerDay);
      minutes = ((system1904 ? kDays1904 : kDays1900) + whole) * kMinutesPerDay + (with_time ? minute : 0);
      // A value below 1 is a time without a day here, while in the 1904 system 0 is 1 January
      // 1904.
      if (value < 1 && !system1904) return std::nullopt;  // 0 is no day of Excel's
      break;
    }
    case DataSetDate::None: return std::nullopt;
  }
  // Years 1 to 9999, as the text's four digits hold them.
  static const long double kFirst = DaysFromCivil(1, 1, 1) * static_cast<long double>(kMinutesPerDay),
                           kLast = DaysFromCivil(10000, 1, 1) * static_cast<long double>(kMinutesPerDay);
  // Done before the cast below, since a huge finite value would not fit in 64 bits.
  if (minutes < kFirst || minutes >= kLast) return std::nullopt;
  return MomentText(static_cast<std::int64_t>(minutes), with_time);
}
