#include "shell/module_commands.h"

#include "accessories/accessory_commands.h"
#include "accessories/notepad.h"
#include "cohort/cohort_2x2_window.h"
#include "probability/fisher_window.h"

void AddModuleCommands(CommandTable& table) {
  AddAccessoryCommands(table);
  AddFisherCommands(table);
  AddCohortCommands(table);
}

void StartModules(Desktop& desktop) { InitClipboard(desktop); }

HelpHandler& CurrentHelpHandler() {
  static HelpHandler handler;
  return handler;
}
