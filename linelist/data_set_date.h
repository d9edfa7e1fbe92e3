#pragma once
// Dates and date-times of Stata, SPSS and SAS data sets: numbers under a
// date format, counted from each package's own origin. Read as the text a
// CSV file would hold (2026-06-13, 2026-06-13 14:30), so that every reader
// hands dates on alike.
//   Stata  %td (and the old %d): days from 1960-01-01; %tc, %tC:
//          milliseconds from 1960-01-01 00:00
//   SPSS   DATE, ADATE, EDATE, SDATE, JDATE...: seconds from 1582-10-14;
//          DATETIME, YMDHMS: the same with the time of day
//   SAS    DATE, YYMMDD, MMDDYY, DDMMYY, E8601DA, ...: days from
//          1960-01-01; DATETIME, E8601DT: seconds from 1960-01-01 00:00
//   Excel  a number styled as a date (built-in formats 14 to 17, 22, or a
//          format of its own with days or years in it): days from
//          1899-12-30, the time as the fraction (from 1904-01-01 in a
//          workbook of the 1904 system)
// Other formats (times alone, months, weeks) keep their numbers.

#include <optional>
#include <string>
#include <string_view>

enum class DataSetDate {
  None,
  Days1960,
  Millis1960,
  Seconds1960,
  Seconds1582,
  SecondsDate1582,
  ExcelDate,  // days from 1899-12-30, shown as the date
  ExcelDateTime,
  ExcelDate1904,  // days from 1904-01-01
  ExcelDateTime1904,
};

enum class DataSetFamily { Stata, Spss, Sas };

// What a column's display format makes of its numbers.
DataSetDate DataSetDateOf(DataSetFamily family, std::string_view format);

// What an Excel cell's number format (its id, and its code when the
// workbook defines it) makes of its number.
DataSetDate ExcelDateOf(int format_id, std::string_view format_code, bool date1904);

// `value` under `kind` as text: the date alone for a date, else the date
// and the time to the minute; nothing for a value out of the calendar's
// reach.
std::optional<std::string> DataSetDateText(DataSetDate kind, double value);
