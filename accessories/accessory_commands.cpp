#include "accessories/accessory_commands.h"

#include "accessories/notepad.h"
#include "platform/views/application.h"
#include "ui/command_table.h"

namespace {

Desktop* CurrentDesktop() {
  Application* app = Application::Current();
  return app != nullptr ? app->GetDesktop() : nullptr;
}

}  // namespace

void AddNotepadCommands(CommandTable& table) {
  table.Add(cmOpenFile, [] {
    if (Desktop* desktop = CurrentDesktop()) OpenTextFile(*desktop);
  });
  table.Add(cmNotepad, [] {
    if (Desktop* desktop = CurrentDesktop()) ShowNotepad(*desktop);
  });
}
