#include "cohort/cohort_2x2_window.h"

#include "cohort/cohort_chart.h"
#include "cohort/cohort_report.h"
#include "platform/views/static_text.h"
#include "probability/progress_ruler.h"
#include "ui/language_strings.h"
#include "ui/window_interaction.h"

namespace {

constexpr std::uint16_t kCohortHelp = 25;
constexpr std::uint16_t kVaccineHelp = 75;

}  // namespace

TCohort2x2Window::TCohort2x2Window(int Width, int Height, char mode, const std::string& Title)
    : T2x2Window(Width, Height, Title), Mode(mode) {
  // Column heads over the table (ill, not ill) and row heads beside it
  // (exposed or vaccinated, and not).
  const std::string row = Mode == kOrdinaryMode ? "Exp" : "Vac";
  Insert(std::make_unique<StaticText>(Rect(7, 1, 23, 2), GetStr(457) + "+     " + GetStr(457) + "-"));
  Insert(std::make_unique<StaticText>(Rect(1, 3, 5, 4), row + "+"));
  Insert(std::make_unique<StaticText>(Rect(1, 5, 5, 6), row + "-"));
  DrawView();
}

ComputeOutcome TCohort2x2Window::Compute() {
  auto n = Counts();
  return CohortReport(n[0], n[1], n[2], n[3], Mode, OutText(), UI(), GraphText);
}

void TCohort2x2Window::DrawChart(Canvas& canvas) { DrawCohortChart(GraphText, Mode, canvas); }

TCohort2x2Window* OpenCohort2x2Window() {
  return static_cast<TCohort2x2Window*>(
      OpenAnalysisWindow(std::make_unique<TCohort2x2Window>(75, 20, kOrdinaryMode, CohortTitle(kOrdinaryMode)), kCohortHelp));
}

TCohort2x2Window* OpenCohortVaccineWindow() {
  return static_cast<TCohort2x2Window*>(OpenAnalysisWindow(
      std::make_unique<TCohort2x2Window>(75, 20, kVaccineMode, CohortTitle(kVaccineMode)), kVaccineHelp));
}

void AddCohortCommands(CommandTable& table) {
  ScreenInteraction().SetRulerFactory(OpenProgressRuler);
  table.Add(cmCohort2x2, [] { OpenCohort2x2Window(); });
  table.Add(cmCohortVaccine, [] { OpenCohortVaccineWindow(); });
}
