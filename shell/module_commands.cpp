#include "shell/module_commands.h"

void AddModuleCommands(CommandTable& table) {
  (void)table;  // the modules' rows go here as they join the program
}

HelpHandler& CurrentHelpHandler() {
  static HelpHandler handler;
  return handler;
}
