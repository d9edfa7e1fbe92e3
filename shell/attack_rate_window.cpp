/*
 * Runs the attack-rate analysis for a request fixed at construction and sends either the report to
 * the output pane or the refusal to a message box.
 */
#include "shell/attack_rate_window.h"

#include "linelist/attack_rate_report.h"
#include "linelist/outbreak_texts.h"
#include "platform/message_box_option.h"
#include "ui/interaction.h"
#include "ui/language_strings.h"

namespace {

std::string FileName(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// The base class is initialised first, so the title reads request.design before `request` is moved
// from.
TAttackRateWindow::TAttackRateWindow(AttackRateRequest request, AttackRateAnalyses analyses)
    : TAnalysisWindow(Rect(0, 0, 80, 22),
                      GetStr(request.design == OutbreakDesign::Cohort ? kAttackRateTitle : kExposureByItemTitle)),
      request_(std::move(request)),
      analyses_(analyses) {
  InitFrame(Rect(1, 1, Size().x - 1, Size().y), /*withGraph=*/false);
}

ComputeOutcome TAttackRateWindow::Compute() {
  const AttackRateTable table = MakeAttackRateTable(request_, analyses_);
  // Set on each run, so ComputeNow returns the latest outcome.
  reported_ = table.status.ok();
  if (!reported_) {
    UI().MessageBox(table.status.message, mfError | mfOKButton);
    return ComputeOutcome::DataError;
  }
  WriteAttackRateReport(table, FileName(request_.file.path), OutText());
  return ComputeOutcome::Reported;
}
