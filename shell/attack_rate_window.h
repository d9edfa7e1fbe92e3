#pragma once
// The report window of the attack-rate table: the analysis frame with its
// output pane and buttons (compute again, clear, notepad, print, close) and
// no entry fields. Compute reads the line list again and writes the table
// (linelist/attack_rate_report.h); a refusal is shown in a message box.

#include <string>

#include "linelist/attack_rate_table.h"
#include "ui/analysis_window.h"

class TAttackRateWindow : public TAnalysisWindow {
 public:
  TAttackRateWindow(AttackRateRequest request, AttackRateAnalyses analyses);

  // Computes as the compute button does, so that the window opens on its
  // report; false when the line list was refused (the message shown).
  bool ComputeNow() {
    RunCompute();
    return reported_;
  }

 protected:
  ComputeOutcome Compute() override;
  void ClearForm() override {}

 private:
  AttackRateRequest request_;
  AttackRateAnalyses analyses_;
  bool reported_ = false;  // the last computation wrote the table
};
