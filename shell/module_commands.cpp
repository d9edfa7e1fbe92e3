#include "shell/module_commands.h"

#include "cohort/cohort_2x2_window.h"
#include "probability/fisher_window.h"

void AddModuleCommands(CommandTable& table) {
  AddCohortCommands(table);
  AddFisherCommands(table);
}

HelpHandler& CurrentHelpHandler() {
  static HelpHandler handler;
  return handler;
}
