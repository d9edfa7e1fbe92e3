/*
 * Fills the command table with the rows of several command groups, then adds one row for each
 * listed analysis that has a command of its own. The help handler is a single shared object.
 */
#include "shell/module_commands.h"

#include "accessories/accessory_commands.h"
#include "analyses/analysis_list.h"
#include "shell/epidemic_curve_command.h"
#include "shell/line_list_commands.h"
#include "shell/outbreak_commands.h"
#include "ui/form_window.h"
#include "ui/progress_ruler.h"
#include "ui/window_interaction.h"

void AddModuleCommands(CommandTable& table) {
  AddAccessoryCommands(table);
  AddLineListCommands(table);
  AddOutbreakCommands(table);
  AddEpidemicCurveCommand(table);
  // Every long enumeration shows the progress ruler of the exact test.
  ScreenInteraction().SetRulerFactory(OpenProgressRuler);
  // The lambda captures the descriptor by reference, so the list must outlive the table. Command 0
  // means no menu command and gets no row.
  for (const AnalysisDescriptor& analysis : AllAnalyses())
    if (analysis.command != 0) table.Add(analysis.command, [&analysis] { OpenDescriptorWindow(analysis); });
}

// Empty until someone assigns a handler through the returned reference.
HelpHandler& CurrentHelpHandler() {
  static HelpHandler handler;
  return handler;
}
