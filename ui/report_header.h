#pragma once
// The header that opens a printout, a copy to the notepad and, with
// --header, the runner's text output, so that a report read away from the
// screen says what made it and how to make it again:
//
//   Kestravo 1.4.0, computed 2027-01-04 01:52
//   Cohort study, two-by-two table
//   Confidence level: 95%
//   kestravo run cohort 10 90 5 95 --conf 95

#include <ctime>
#include <optional>
#include <string>

// `command` is ReproducingCommand's line (none when empty); `when` is read
// as local time.
std::string ReportHeader(const std::string& title, const std::string& confidence, const std::string& command,
                         std::time_t when);

// The time a header gives a report computed now: the system clock's, or the
// one fixed by FixReportClock (tests compare whole printouts).
std::time_t ReportClock();
void FixReportClock(std::optional<std::time_t> when);
