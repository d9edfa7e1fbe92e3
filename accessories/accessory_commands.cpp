/*
 * Sets the accessories up once at start-up and binds their commands. The clipboard notepad is made
 * at once, while the bound functions look the desktop up at each call and do nothing if there is
 * none.
 */
#include "accessories/accessory_commands.h"

#include "accessories/calculator_window.h"
#include "accessories/editor_dialogs.h"
#include "accessories/notepad.h"
#include "platform/editor/editor_view.h"
#include "platform/views/application.h"
#include "ui/command_table.h"
#include "ui/notepad_link.h"

namespace {

Desktop* CurrentDesktop() {
  Application* app = Application::Current();
  return app != nullptr ? app->GetDesktop() : nullptr;
}

}  // namespace

void AddAccessoryCommands(CommandTable& table) {
  InstallEditorDialogs();
  EditorView::DisableEditorCommands();
  // Needs the desktop to exist by now: nothing later in this function tries again.
  if (Desktop* desktop = CurrentDesktop()) InitClipboard(*desktop);
  SetNotepadOpener([] {
    if (Desktop* desktop = CurrentDesktop()) ShowNotepad(*desktop);
  });
  table.Add(cmOpenFile, [] {
    if (Desktop* desktop = CurrentDesktop()) OpenTextFile(*desktop);
  });
  table.Add(cmCalculator, [] { OpenCalculator(); });
  table.Add(cmNotepad, [] {
    if (Desktop* desktop = CurrentDesktop()) ShowNotepad(*desktop);
  });
}
