#include "probability/fisher_window.h"

#include "graphics/graphics.h"
#include "probability/fisher_report.h"
#include "probability/progress_ruler.h"
#include "ui/language_strings.h"
#include "ui/window_interaction.h"

namespace {

constexpr std::uint16_t kHelpContext = 42;

}  // namespace

TFisherWindow::TFisherWindow() : T2x2Window(75, 17, GetStr(400)) {}

ComputeOutcome TFisherWindow::Compute() {
  auto n = Counts();
  const ComputeOutcome outcome = FisherReport(n[0], n[1], n[2], n[3], OutText(), UI());
  if (outcome != ComputeOutcome::Reported) {
    if (View* first = ViewAt(6, 3)) first->Select();
  }
  return outcome;
}

void TFisherWindow::DrawChart(Canvas& canvas) { ShowNotImplemented(canvas); }

TFisherWindow* OpenFisherWindow() {
  return static_cast<TFisherWindow*>(OpenAnalysisWindow(std::make_unique<TFisherWindow>(), kHelpContext));
}

void AddFisherCommands(CommandTable& table) {
  ScreenInteraction().SetRulerFactory(OpenProgressRuler);
  table.Add(cmFisherExact, [] { OpenFisherWindow(); });
}
