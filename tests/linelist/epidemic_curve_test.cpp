// The epidemic curve counted from line lists: onset cells read as dates,
// intervals and their starts, the automatic interval, and the bars of the
// outbreak's fixture and of small files of date-times, day/month/year and
// ambiguous dates, against pandas on the same files.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "linelist/data_set_date.h"
#include "linelist/epidemic_curve.h"
#include "linelist/onset_date.h"

namespace {

std::string DataDir() {
  const char* source = std::getenv("KESTRAVO_SOURCE_DIR");
  return (source ? std::string(source) : std::string(".")) + "/tests/linelist/data";
}

std::int64_t At(int y, int m, int d, int h = 0, int min = 0) {
  return DaysFromCivil(y, m, d) * kMinutesPerDay + h * 60 + min;
}

// The bars of a curve, series summed.
std::vector<std::int64_t> Totals(const EpidemicCurve& c) {
  std::vector<std::int64_t> t;
  for (const auto& bar : c.counts) {
    std::int64_t n = 0;
    for (const std::int64_t k : bar) n += k;
    t.push_back(n);
  }
  return t;
}

EpidemicCurve Curve(const std::string& file, CurveInterval interval, const std::string& by = "",
                    const std::string& outcome = "", DateOrder order = DateOrder::FromValues) {
  EpidemicCurveRequest r;
  r.file.path = DataDir() + "/" + file;
  r.onset = "onset";
  r.by = by;
  r.outcome = outcome;
  r.interval = interval;
  r.order = order;
  return CountEpidemicCurve(r);
}

TEST(OnsetDate, ReadsTheFormsOfALineListAndRefusesTheRest) {
  struct Case {
    const char* cell;
    DateOrder order;
    std::int64_t moment;  // -1: no date
  };
  const Case cases[] = {
      {"2026-06-13", DateOrder::FromValues, At(2026, 6, 13)},
      {" 2026-06-13 ", DateOrder::FromValues, At(2026, 6, 13)},
      {"2026-06-13T14:30", DateOrder::FromValues, At(2026, 6, 13, 14, 30)},
      {"2026-06-13 14:30", DateOrder::FromValues, At(2026, 6, 13, 14, 30)},
      {"2026-06-13T14:30:59", DateOrder::FromValues, At(2026, 6, 13, 14, 30)},
      {"2026/6/3", DateOrder::FromValues, At(2026, 6, 3)},
      {"2024-02-29", DateOrder::FromValues, At(2024, 2, 29)},
      {"13/06/2026", DateOrder::DayMonthYear, At(2026, 6, 13)},
      {"06/13/2026 08:05", DateOrder::MonthDayYear, At(2026, 6, 13, 8, 5)},
      {"13.06.2026", DateOrder::DayMonthYear, At(2026, 6, 13)},
      {"01-02-2026", DateOrder::DayMonthYear, At(2026, 2, 1)},
      {"01-02-2026", DateOrder::MonthDayYear, At(2026, 1, 2)},
      {"2025-02-29", DateOrder::FromValues, -1},
      {"2026-13-01", DateOrder::FromValues, -1},
      {"2026-06-13 24:00", DateOrder::FromValues, -1},
      {"2026-06-13 14", DateOrder::FromValues, -1},
      {"2026-06-13 14:5", DateOrder::FromValues, -1},
      {"13/13/2026", DateOrder::DayMonthYear, -1},
      {"13/06/26", DateOrder::DayMonthYear, -1},  // two-digit years are not guessed
      {"13/06-2026", DateOrder::DayMonthYear, -1},
      {"13/06/2026T10:00", DateOrder::DayMonthYear, -1},
      {"13/06/2026", DateOrder::MonthDayYear, -1},  // no 13th month
      {"45678", DateOrder::FromValues, -1},
      {"June 13", DateOrder::FromValues, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    const auto fields = ReadDateFields(c.cell);
    const std::optional<std::int64_t> m = fields ? MomentOf(*fields, c.order) : std::nullopt;
    if (c.moment < 0) {
      EXPECT_FALSE(m);
    } else {
      ASSERT_TRUE(m);
      EXPECT_EQ(*m, c.moment);
    }
  }
}

// Before 1970 the minutes count down; the text is the calendar's.
TEST(OnsetDate, MomentsBefore1970ReadBackAsTheirDates) {
  const auto f = ReadDateFields("1969-12-31 23:59");
  ASSERT_TRUE(f);
  EXPECT_EQ(MomentOf(*f, DateOrder::FromValues), -1);
  EXPECT_EQ(MomentText(-1, true), "1969-12-31 23:59");
  EXPECT_EQ(MomentText(At(1900, 3, 1), false), "1900-03-01");
}

TEST(OnsetDate, TellsWhichOrdersADateAllows) {
  const auto day_first = ReadDateFields("13/06/2026"), month_first = ReadDateFields("06/13/2026"),
             either = ReadDateFields("03/06/2026"), iso = ReadDateFields("2026-06-03");
  ASSERT_TRUE(day_first && month_first && either && iso);
  EXPECT_TRUE(day_first->CanBeDayMonth());
  EXPECT_FALSE(day_first->CanBeMonthDay());
  EXPECT_FALSE(month_first->CanBeDayMonth());
  EXPECT_TRUE(month_first->CanBeMonthDay());
  EXPECT_TRUE(either->CanBeDayMonth() && either->CanBeMonthDay());
  EXPECT_FALSE(iso->CanBeDayMonth() || iso->CanBeMonthDay());
}

TEST(CurveIntervals, StartOnTheHourAtMidnightAndOnMonday) {
  struct Case {
    std::int64_t moment;
    CurveInterval interval;
    std::int64_t start;
  };
  const Case cases[] = {
      {At(2026, 6, 13, 14, 30), CurveInterval::Hour, At(2026, 6, 13, 14)},
      {At(2026, 6, 13, 14, 30), CurveInterval::SixHours, At(2026, 6, 13, 12)},
      {At(2026, 6, 13, 5, 59), CurveInterval::SixHours, At(2026, 6, 13, 0)},
      {At(2026, 6, 13, 14, 30), CurveInterval::TwelveHours, At(2026, 6, 13, 12)},
      {At(2026, 6, 13, 23, 59), CurveInterval::Day, At(2026, 6, 13)},
      {At(2026, 6, 13), CurveInterval::Week, At(2026, 6, 8)},  // a Saturday: the Monday before
      {At(2026, 6, 8), CurveInterval::Week, At(2026, 6, 8)},
      {At(2026, 6, 14, 23, 59), CurveInterval::Week, At(2026, 6, 8)},
      {At(2026, 6, 15), CurveInterval::Week, At(2026, 6, 15)},
      {At(1969, 12, 31, 23, 30), CurveInterval::Hour, At(1969, 12, 31, 23)},
      {At(1969, 12, 31, 23, 30), CurveInterval::Day, At(1969, 12, 31)},
      {At(1970, 1, 1), CurveInterval::Week, At(1969, 12, 29)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(MomentText(c.moment, true) + " " + CurveIntervalWord(c.interval));
    EXPECT_EQ(IntervalStart(c.moment, c.interval), c.start);
  }
}

TEST(CurveIntervals, TheAutomaticChoiceFollowsTheIncubationOrTheSpan) {
  struct Case {
    std::int64_t first, last;
    bool times;
    double incubation;
    CurveInterval expected;
  };
  const std::int64_t t0 = At(2026, 6, 13);
  const Case cases[] = {
      // A third of the median incubation period at most.
      {t0, t0 + 600, true, 2, CurveInterval::Hour},     // under 3 hours: still an hour
      {t0, t0 + 600, true, 4, CurveInterval::Hour},     // staphylococcal toxin
      {t0, t0 + 600, true, 18, CurveInterval::SixHours},
      {t0, t0 + 600, true, 36, CurveInterval::TwelveHours},  // salmonella
      {t0, t0 + 600, true, 72, CurveInterval::Day},
      {t0, t0 + 600, true, 28 * 24, CurveInterval::Week},  // hepatitis A
      // 10 to 40 bars over the span, else at most 60, else weeks.
      {t0, t0 + 39 * 60, true, 0, CurveInterval::Hour},       // 40 hours
      {t0, t0 + 40 * 60, true, 0, CurveInterval::Hour},       // 41 hours: 7 bars of 6, so at most 60
      {t0, t0 + 5 * 60, true, 0, CurveInterval::Hour},        // 6 hours: fewer than 10 bars at best
      {t0, t0 + 3 * kMinutesPerDay, true, 0, CurveInterval::SixHours},
      {t0, t0 + 15 * kMinutesPerDay, true, 0, CurveInterval::TwelveHours},
      {t0, t0 + 41 * kMinutesPerDay, true, 0, CurveInterval::Day},  // 42 days: 84 half-days, 6 weeks
      {t0, t0 + 45 * kMinutesPerDay, false, 0, CurveInterval::Day},   // 46 days, 8 weeks
      {t0, t0 + 59 * kMinutesPerDay, false, 0, CurveInterval::Week},  // 60 days, 10 weeks
      {t0, t0 + 4 * kMinutesPerDay, false, 0, CurveInterval::Day},  // dates alone: a day at least
      {t0, t0 + 39 * kMinutesPerDay, false, 0, CurveInterval::Day},
      {t0, t0 + 3000 * kMinutesPerDay, false, 0, CurveInterval::Week},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.last - c.first) + " min, incubation " + std::to_string(c.incubation));
    EXPECT_EQ(AutomaticInterval(c.first, c.last, c.times, c.incubation), c.expected);
  }
}

// pandas 1.5.3 on the same file (/usr/bin/python3):
//   o = pd.to_datetime(pd.read_csv("outbreak.csv")["onset"].dropna())
//   c = o.dt.floor(F).value_counts().sort_index()
//   c.reindex(pd.date_range(c.index.min(), c.index.max(), freq=F), fill_value=0)
// with F "D" and "h"; weeks o.dt.to_period("W-SUN").value_counts(); and
// pd.crosstab(o, d.sex) for the stacked days.
TEST(EpidemicCurveOfTheOutbreak, EqualsPandasHistogramsInEveryFormat) {
  for (const char* format : {"csv", "tsv", "dta", "sav", "sas7bdat", "xpt", "xlsx"}) {
    SCOPED_TRACE(format);
    const std::string file = std::string("outbreak.") + format;
    const EpidemicCurve day = Curve(file, CurveInterval::Auto);
    ASSERT_TRUE(day.status.ok()) << day.status.message;
    ASSERT_EQ(day.refusal, CurveRefusal::None);
    EXPECT_EQ(day.interval, CurveInterval::Day);
    EXPECT_EQ(day.first_start, At(2026, 6, 13));
    EXPECT_EQ(Totals(day), (std::vector<std::int64_t>{18, 11, 12, 22, 19}));
    EXPECT_EQ(day.rows, 300);
    EXPECT_EQ(day.plotted, 82);
    EXPECT_EQ(day.missing, 218);
    EXPECT_EQ(day.unparseable, 0);
    EXPECT_FALSE(day.has_times);
  }
  const EpidemicCurve week = Curve("outbreak.csv", CurveInterval::Week);
  EXPECT_EQ(week.first_start, At(2026, 6, 8));
  EXPECT_EQ(Totals(week), (std::vector<std::int64_t>{29, 53}));

  // 97 hours from 2026-06-13 00:00 to 2026-06-17 00:00, the cases at each midnight.
  const EpidemicCurve hour = Curve("outbreak.csv", CurveInterval::Hour);
  std::vector<std::int64_t> hours(97, 0);
  hours[0] = 18, hours[24] = 11, hours[48] = 12, hours[72] = 22, hours[96] = 19;
  EXPECT_EQ(Totals(hour), hours);

  // The cases only (ill = 1), stacked by sex: the non-cases are counted apart.
  const EpidemicCurve sex = Curve("outbreak.csv", CurveInterval::Day, "sex", "ill");
  EXPECT_EQ(sex.series, (std::vector<std::string>{"F", "M"}));
  EXPECT_EQ(sex.counts, (std::vector<std::vector<std::int64_t>>{{10, 8}, {4, 7}, {8, 4}, {11, 11}, {9, 10}}));
  EXPECT_EQ(sex.not_cases, 218);  // 215 with ill = 0 and the 3 without ill
  EXPECT_EQ(sex.missing, 0);
}

// pandas on data/onset_times.csv, the cases (case == "yes") whose onset
// reads as "%Y-%m-%d %H:%M" (a "T" taken as the space), floored to F and
// reindexed from the first to the last as above:
//   h   from 2026-06-13 18:00, 39 bars
//   6h  from 2026-06-13 18:00: 4 5 2 1 1 1 1
//   12h from 2026-06-13 12:00: 4 7 2 2
//   D   from 2026-06-13: 4 9 2
TEST(EpidemicCurveOfDateTimes, EqualsPandasBinsUnderADayAndCountsWhatIsLeftOut) {
  struct Case {
    CurveInterval interval;
    std::int64_t first;
    std::vector<std::int64_t> bars;
  };
  const Case cases[] = {
      {CurveInterval::Hour, At(2026, 6, 13, 18), {1, 0, 1, 1, 0, 1, 0, 1, 2, 0, 1, 1, 0, 1, 0, 1, 0, 0, 0, 0,
                                                  1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
      {CurveInterval::SixHours, At(2026, 6, 13, 18), {4, 5, 2, 1, 1, 1, 1}},
      {CurveInterval::TwelveHours, At(2026, 6, 13, 12), {4, 7, 2, 2}},
      {CurveInterval::Day, At(2026, 6, 13), {4, 9, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CurveIntervalWord(c.interval));
    const EpidemicCurve curve = Curve("onset_times.csv", c.interval, "", "case");
    ASSERT_EQ(curve.refusal, CurveRefusal::None);
    EXPECT_EQ(curve.first_start, c.first);
    EXPECT_EQ(Totals(curve), c.bars);
    EXPECT_TRUE(curve.has_times);
    EXPECT_EQ(curve.plotted, 15);
    EXPECT_EQ(curve.missing, 1);
    EXPECT_EQ(curve.unparseable, 2);  // "unknown" and 25:10
    EXPECT_EQ(curve.first_unparseable, "unknown");
    EXPECT_EQ(curve.first_unparseable_line, 18);
    EXPECT_EQ(curve.not_cases, 2);
  }
  // 39 hours from the first onset's hour to the last's: 39 bars of an hour.
  EXPECT_EQ(Curve("onset_times.csv", CurveInterval::Auto, "", "case").interval, CurveInterval::Hour);
  // Without --outcome every row is a case, the non-case of 06-12 too.
  const EpidemicCurve all = Curve("onset_times.csv", CurveInterval::Day);
  EXPECT_EQ(all.first_start, At(2026, 6, 12));
  EXPECT_EQ(Totals(all), (std::vector<std::int64_t>{1, 4, 9, 2}));
  EXPECT_EQ(all.missing, 2);
}

TEST(EpidemicCurveOfDateTimes, StacksBySeriesInTheirOrderMissingLast) {
  const EpidemicCurve ward = Curve("onset_times.csv", CurveInterval::Day, "ward", "case");
  EXPECT_EQ(ward.series, (std::vector<std::string>{"A", "B"}));
  // Day by day, ward A and ward B (ids 3, 6, 9, 12, 15 are in B).
  EXPECT_EQ(ward.counts, (std::vector<std::vector<std::int64_t>>{{3, 1}, {6, 3}, {1, 1}}));
}

TEST(EpidemicCurveDates, DayMonthYearIsToldByTheValuesAndAnAmbiguousFileIsRefused) {
  // 14/06 and 15/06 can only be days first; 31/02 is no date either way.
  const EpidemicCurve dmy = Curve("onset_dmy.csv", CurveInterval::Auto);
  ASSERT_EQ(dmy.refusal, CurveRefusal::None);
  EXPECT_EQ(dmy.order, DateOrder::DayMonthYear);
  EXPECT_EQ(dmy.first_start, At(2026, 6, 3));
  EXPECT_EQ(dmy.counts.size(), 30u);  // 3 June to 2 July
  EXPECT_EQ(dmy.plotted, 5);
  EXPECT_EQ(dmy.missing, 1);
  EXPECT_EQ(dmy.unparseable, 1);
  EXPECT_EQ(dmy.first_unparseable, "31/02/2026");
  // Read month first as told, 14/06 (line 3) comes before 31/02 (line 8)
  // among the onsets that are no date.
  const EpidemicCurve mdy_told = Curve("onset_dmy.csv", CurveInterval::Day, "", "", DateOrder::MonthDayYear);
  EXPECT_EQ(mdy_told.plotted, 2);  // 03/06 and 02/07: 6 March and 7 February
  EXPECT_EQ(mdy_told.unparseable, 4);
  EXPECT_EQ(mdy_told.first_unparseable, "14/06/2026");
  EXPECT_EQ(mdy_told.first_unparseable_line, 3);

  const EpidemicCurve ambiguous = Curve("onset_ambiguous.csv", CurveInterval::Auto);
  EXPECT_EQ(ambiguous.refusal, CurveRefusal::AmbiguousDates);
  EXPECT_EQ(ambiguous.column, "onset");
  // Told the order, the same file is read: 6 March to 6 June, or 3 to 6 June.
  const EpidemicCurve mdy = Curve("onset_ambiguous.csv", CurveInterval::Day, "", "", DateOrder::MonthDayYear);
  EXPECT_EQ(mdy.first_start, At(2026, 3, 6));
  EXPECT_EQ(mdy.counts.size(), 93u);
  const EpidemicCurve as_dmy = Curve("onset_ambiguous.csv", CurveInterval::Day, "", "", DateOrder::DayMonthYear);
  EXPECT_EQ(Totals(as_dmy), (std::vector<std::int64_t>{1, 1, 1, 1}));
  // Told year first, only 06/06/2026 reads (the same either way round).
  const EpidemicCurve ymd = Curve("onset_ambiguous.csv", CurveInterval::Day, "", "", DateOrder::YearMonthDay);
  EXPECT_EQ(ymd.plotted, 1);
  EXPECT_EQ(ymd.unparseable, 3);
  EXPECT_EQ(ymd.first_unparseable, "03/06/2026");
}

TEST(EpidemicCurveDates, RefusesWhatCannotBeDrawn) {
  struct Case {
    const char* file;
    std::string onset;
    CurveInterval interval;
    CurveRefusal refusal;
  };
  // onset_mixed.csv has 13/06 (day first) beside 06/14 (month first).
  const Case cases[] = {
      {"outbreak.csv", "onsets", CurveInterval::Day, CurveRefusal::NoColumn},
      {"outbreak.csv", "notes", CurveInterval::Day, CurveRefusal::NoOnsets},
      {"onset_mixed.csv", "onset", CurveInterval::Day, CurveRefusal::MixedDateOrders},
      {"onset_mixed.csv", "span", CurveInterval::Hour, CurveRefusal::TooManyBars},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.onset);
    EpidemicCurveRequest r;
    r.file.path = DataDir() + "/" + c.file;
    r.onset = c.onset;
    r.interval = c.interval;
    const EpidemicCurve curve = CountEpidemicCurve(r);
    ASSERT_TRUE(curve.status.ok()) << curve.status.message;
    EXPECT_EQ(curve.refusal, c.refusal);
    EXPECT_EQ(curve.column, c.onset);
  }
  // The span of 2020 to 2026 fits in weeks.
  EpidemicCurveRequest r;
  r.file.path = DataDir() + "/onset_mixed.csv";
  r.onset = "span";
  EXPECT_EQ(CountEpidemicCurve(r).interval, CurveInterval::Week);
}

// The packages' origins: Stata and SAS count from 1960-01-01, SPSS from
// 1582-10-14. Python's datetime: (date(2026, 6, 13) - date(1960, 1, 1)).days
// is 24270, and (date(2026, 6, 13) - date(1582, 10, 14)).days * 86400 is
// 14 000 688 000 seconds.
TEST(DataSetDates, ReadFromEachPackagesOrigin) {
  struct Case {
    DataSetFamily family;
    const char* format;
    double value;
    const char* text;  // nullptr: no date
  };
  const Case cases[] = {
      {DataSetFamily::Stata, "%td", 24270, "2026-06-13"},
      {DataSetFamily::Stata, "%tdDD/NN/CCYY", -1, "1959-12-31"},
      {DataSetFamily::Stata, "%d", 0, "1960-01-01"},
      {DataSetFamily::Stata, "%tc", 24270.0 * 86400000 + 14.5 * 3600000, "2026-06-13 14:30"},
      {DataSetFamily::Stata, "%tCDDmonCCYY_HH:MM", -60000, "1959-12-31 23:59"},
      {DataSetFamily::Stata, "%9.0g", 24270, nullptr},
      {DataSetFamily::Stata, "%tw", 24270, nullptr},  // weeks are not days
      {DataSetFamily::Spss, "DATE11", 14000688000.0, "2026-06-13"},
      {DataSetFamily::Spss, "ADATE10", 14000688000.0 + 3600, "2026-06-13"},
      {DataSetFamily::Spss, "DATETIME20", 14000688000.0 + 52200, "2026-06-13 14:30"},
      {DataSetFamily::Spss, "F8.2", 14000688000.0, nullptr},
      {DataSetFamily::Spss, "TIME8", 3600, nullptr},
      {DataSetFamily::Sas, "DATE9.", 24270, "2026-06-13"},
      {DataSetFamily::Sas, "YYMMDD10", 24270, "2026-06-13"},
      {DataSetFamily::Sas, "E8601DA", 24270, "2026-06-13"},
      {DataSetFamily::Sas, "DATETIME20", 24270.0 * 86400 + 52200, "2026-06-13 14:30"},
      {DataSetFamily::Sas, "BEST12", 24270, nullptr},
      {DataSetFamily::Sas, "DATE9", 1e12, nullptr},  // past the year 9999
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " " + std::to_string(c.value));
    const std::optional<std::string> text = DataSetDateText(DataSetDateOf(c.family, c.format), c.value);
    if (c.text) {
      ASSERT_TRUE(text);
      EXPECT_EQ(*text, c.text);
    } else {
      EXPECT_FALSE(text);
    }
  }
}

// Excel's serial days: Python's (date(2026, 6, 13) - date(1899, 12, 30)).days
// is 46186; 14:30 is 29/48 of a day. The 1900 system's day 60 is a 29
// February that never was, so day 1 is 1900-01-01 and day 61 1900-03-01.
TEST(DataSetDates, ExcelNumbersStyledAsDatesReadAsTheirDays) {
  struct Case {
    int id;
    const char* code;
    bool date1904;
    double value;
    const char* text;  // nullptr: no date
  };
  const Case cases[] = {
      {14, "", false, 46186, "2026-06-13"},
      {22, "", false, 46186 + 29.0 / 48, "2026-06-13 14:30"},
      {164, "yyyy-mm-dd", false, 46186.9, "2026-06-13"},
      {165, "yyyy-mm-dd h:mm", false, 46186 + 29.0 / 48 - 1e-9, "2026-06-13 14:30"},  // rounded to the minute
      {166, "dd/mm/yyyy", false, 46186, "2026-06-13"},
      {167, "[$-409]d\\-mmm\\-yy;@", false, 46186, "2026-06-13"},
      {14, "", false, 1, "1900-01-01"},
      {14, "", false, 61, "1900-03-01"},
      {14, "", true, 0, "1904-01-01"},
      {14, "", true, 44724, "2026-06-13"},  // 1462 days fewer than the 1900 system's
      {14, "", false, 0, nullptr},
      {0, "", false, 46186, nullptr},     // General
      {2, "", false, 46186, nullptr},     // 0.00
      {20, "", false, 0.5, nullptr},      // h:mm, a time alone
      {168, "0.0\"d\"", false, 46186, nullptr},  // a d in quotes is text
      {169, "[Red]0.00", false, 46186, nullptr},   // the d of [Red] is a colour's
      {170, "mm:ss", false, 0.5, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + c.code + " " + std::to_string(c.value));
    const std::optional<std::string> text = DataSetDateText(ExcelDateOf(c.id, c.code, c.date1904), c.value);
    if (c.text) {
      ASSERT_TRUE(text);
      EXPECT_EQ(*text, c.text);
    } else {
      EXPECT_FALSE(text);
    }
  }
}

// data/onset_dates.* (make_onset_dates.R, make_onset_dates_xlsx.py): the
// same onsets as a date column, a date-time column and ISO text; every
// package's file draws the date column's curve as the text's.
TEST(DataSetDates, DrawTheSameCurveAsTheirText) {
  for (const char* format : {"dta", "sav", "xpt", "sas7bdat", "xlsx"}) {
    SCOPED_TRACE(format);
    EpidemicCurveRequest r;
    r.file.path = DataDir() + "/onset_dates." + format;
    r.interval = CurveInterval::Week;
    r.onset = "text";
    const EpidemicCurve text = CountEpidemicCurve(r);
    ASSERT_TRUE(text.status.ok()) << text.status.message;
    r.onset = "onset";
    const EpidemicCurve date = CountEpidemicCurve(r);
    EXPECT_EQ(date.refusal, CurveRefusal::None);
    EXPECT_EQ(date.first_start, text.first_start);
    EXPECT_EQ(date.counts, text.counts);
    EXPECT_EQ(date.plotted, 5);
    EXPECT_EQ(date.missing, 1);
    r.onset = "onsettm";
    const EpidemicCurve time = CountEpidemicCurve(r);
    EXPECT_TRUE(time.has_times);
    EXPECT_EQ(time.counts, text.counts);
    // The last minute of 1959 and the hours of June 2026.
    r.onset = "onsettm";
    r.interval = CurveInterval::Hour;
    r.missing = {"1959-12-31 23:59"};
    const EpidemicCurve hours = CountEpidemicCurve(r);
    EXPECT_EQ(hours.first_start, At(2026, 6, 13, 18));
    EXPECT_EQ(hours.counts.size(), 6u + 24 + 24 + 8);  // 18:00 on the 13th to 07:00 on the 16th
  }
}

}  // namespace
