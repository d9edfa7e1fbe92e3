#include "shell/module_commands.h"

#include "accessories/accessory_commands.h"
#include "accessories/help_command.h"
#include "accessories/notepad.h"
#include "cohort/cohort_2x2_window.h"
#include "platform/views/application.h"
#include "probability/fisher_window.h"

void AddModuleCommands(CommandTable& table) {
  AddNotepadCommands(table);
  AddCohortCommands(table);
  AddFisherCommands(table);
  CurrentHelpHandler() = [](std::uint16_t help_context) {
    if (Application* app = Application::Current()) ShowHelp(*app, help_context);
  };
}

void StartModules(Desktop& desktop) { InitClipboard(desktop); }

HelpHandler& CurrentHelpHandler() {
  static HelpHandler handler;
  return handler;
}
