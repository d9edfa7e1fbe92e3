#pragma once
// The exact-test window: a two-by-two table of counts whose report gives
// Fisher's one- and two-sided probabilities (fisher_report.h), with the
// progress ruler during the enumeration. Its chart button shows the
// placeholder of a chart not yet made.

#include "ui/command_table.h"
#include "ui/two_by_two_window.h"

class TFisherWindow : public T2x2Window {
 public:
  TFisherWindow();

 protected:
  ComputeOutcome Compute() override;
  void DrawChart(Canvas& canvas) override;
};

// Opens the window on the desktop (help context 42); nullptr without one.
TFisherWindow* OpenFisherWindow();

// The menu command of the exact test, and the progress ruler for every
// window's long enumerations.
void AddFisherCommands(CommandTable& table);
