// With no argument Kestravo is the full-screen calculator; with arguments it
// is the command-line runner (kestravo list | run | chart).

#include <csignal>
#include <cstdio>
#include <string>

#include "accessories/help_command.h"
#include "accessories/kept_notepads.h"
#include "cli/runner.h"
#include "graphics/application_chart_display.h"
#include "graphics/chart_screen.h"
#include "graphics/graphics.h"
#include "platform/terminal/screen_terminal.h"
#include "platform/views/desktop.h"
#include "platform/views/message_box.h"
#include "platform/views/window.h"
#include "shell/module_commands.h"
#include "shell/program_language_keys.h"
#include "shell/stat_app.h"
#include "shell/startup.h"
#include "ui/chart_hook.h"
#include "ui/help_contexts.h"
#include "ui/language_strings.h"

int main(int argc, char** argv) {
  RequireLanguageKeys(ProgramLanguageKeys());
  if (argc > 1) return RunCommandLine(argc, argv);

  StartupFiles files;
  std::string message, detail;
  if (!PrepareStartup(CurrentSettings(), files, &message, &detail)) {
    std::printf("%s\n", message.c_str());
    if (!detail.empty()) std::fprintf(stderr, "%s\n", detail.c_str());
    return 1;
  }
  std::string unusable;
  if (!ScreenTerminal::Usable(&unusable)) {
    std::fprintf(stderr, "%s\n", unusable.c_str());
    return 1;
  }
  // What to say about kept notepad text, written once the terminal is back.
  std::string keptReport;
  int status;
  {
    ScreenTerminal terminal;
    TStatApp app(terminal.Get(), CurrentSettings(), files);

    CurrentHelpHandler() = [&app](std::uint16_t helpCtx) { ShowHelp(app, helpCtx); };
    ApplicationChartDisplay chartDisplay(app);
    SetChartDisplay(&chartDisplay);
    SetChartHelp([&app] { ShowHelp(app, hcChart); });
    SetChartErrorBox([](const std::string& text) { MessageBox(text, mfError | mfOKButton); });
    SetChartHook([](const std::string& title, const ChartDrawing& draw, const ChartDrawing& report) {
      // An analysis without a chart of its own shows the placeholder.
      if (ShowChart(title, draw ? draw : ChartDrawing(ShowNotImplemented), report)) return true;
      MessageBox(GraphErrorText() + ".", mfError | mfOKButton);
      return false;
    });

    app.Shell().ReportStartupProblems();
    if (app.GetDesktop()) OfferKeptNotepads(*app.GetDesktop(), KeptTextPlaces());
    app.Run();
    status = app.ExitCode();
    // Ended by a signal: the unsaved notepad text is kept for the next start,
    // and the exit status says which signal it was.
    if (const int signo = terminal.EndSignal()) {
      if (app.GetDesktop()) {
        const std::string text = UnsavedNotepadText(*app.GetDesktop());
        keptReport = KeepOutcomeText(KeepText(text, KeptTextPlaces(), KeptTextStamp()));
      }
      status = 128 + signo;
    }
    ReleaseGraphics();
  }
  if (!keptReport.empty()) {
    // Standard error may be a pipe nobody reads any more.
    std::signal(SIGPIPE, SIG_IGN);
    std::fputs(keptReport.c_str(), stderr);
  }
  return status;
}
