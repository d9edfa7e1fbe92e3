#include "shell/module_commands.h"

#include "accessories/accessory_commands.h"
#include "accessories/help_command.h"
#include "platform/views/application.h"

void AddModuleCommands(CommandTable& table) {
  AddAccessoryCommands(table);
  CurrentHelpHandler() = [](std::uint16_t help_context) {
    if (Application* app = Application::Current()) ShowHelp(*app, help_context);
  };
}

HelpHandler& CurrentHelpHandler() {
  static HelpHandler handler;
  return handler;
}
