#pragma once
// The cohort two-by-two window, in its two readings: exposure and illness
// (command 1003) or vaccination and illness (command 1054). The report and
// the chart are cohort_report.h and cohort_chart.h.

#include "ui/command_table.h"
#include "ui/two_by_two_window.h"

class TCohort2x2Window : public T2x2Window {
 public:
  // `Mode` is kOrdinaryMode or kVaccineMode.
  TCohort2x2Window(int Width, int Height, char Mode, const std::string& Title);

 protected:
  ComputeOutcome Compute() override;
  void DrawChart(Canvas& canvas) override;

 private:
  char Mode;
};

// The entry operations of the two menu commands; each returns the window
// opened on the desktop (nullptr without one).
TCohort2x2Window* OpenCohort2x2Window();
TCohort2x2Window* OpenCohortVaccineWindow();

// The two menu commands, and the progress ruler of their exact test.
void AddCohortCommands(CommandTable& table);
