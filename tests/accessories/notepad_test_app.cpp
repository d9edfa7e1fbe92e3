/*
 * Runs an application with the notepad's commands and English texts on whichever terminal the
 * caller passes in. Each event passes through GetEvent(), which takes out the help command, and
 * then HandleEvent(), which offers commands to the table before the base class. The editor's
 * dialog hook and clipboard are shared state outside the object, set up for its lifetime and reset
 * at its end.
 */
#include "tests/accessories/notepad_test_app.h"

#include "accessories/accessory_commands.h"
#include "accessories/help_command.h"
#include "accessories/note_window.h"
#include "platform/editor/editor_view.h"
#include "platform/terminal/key_codes.h"
#include "platform/terminal/memory_terminal.h"
#include "platform/views/desktop.h"
#include "platform/views/status_line.h"
#include "ui/language_strings.h"

namespace {

const char kTexts[] =
    "105\t~H~elp\n"
    "215\t~P~rint\n"
    "303\t~F~ile\n305\t~S~ave\n306\tSave ~a~s...\n307\t~C~lose\n"
    "308\t~E~dit\n309\t~U~ndo\n310\tCu~t~\n311\t~C~opy\n312\t~P~aste\n313\tC~l~ear\n"
    "314\t~S~earch\n315\t~F~ind...\n316\t~R~eplace...\n317\tSearch ~a~gain\n"
    "320\tCancel\n328\t~T~ext to find\n329\t~C~ase sensitive\n330\t~W~hole words only\n"
    "331\t~N~ew text\n332\t~P~rompt on replace\n333\t~R~eplace all\n"
    "334\tSearch string not found.\n335\tReplace this occurrence?\n336\tReplace\n337\tFind\n"
    "338\tOpen a file\n342\tNot enough memory for this operation.\n"
    "343\tError reading file %s.\n344\tError writing file %s.\n345\tError creating file %s.\n"
    "346\t%s has been modified. Save?\n347\tSave untitled file?\n348\tSave file as\n"
    "349\t~N~ame\n351\tThe help file cannot be opened.\n"
    "740\tYou have no permission to use this file.\n741\tThis is not a text file.\n"
    "742\tThis is a folder, not a file.\n743\tThere is no such folder.\n744\tThis folder cannot be read.\n"
    "745\t~F~iles\n746\t~O~pen\n747\t%s already exists. Replace it?\n"
    "1753\tClipboard\n1754\tUntitled\n";

}  // namespace

NotepadTestApp::NotepadTestApp(Terminal& terminal)
    : Application(terminal), terminal_(terminal) {
  StringList strings;
  std::string error;
  strings.Parse(kTexts, &error);
  SetCurrentStrings(std::move(strings));
  // Called from this constructor's body, so virtual calls inside it reach this class's overrides;
  // from the base constructor they would not. The texts are installed first, so anything built
  // here can already look them up.
  Init();
  AddAccessoryCommands(table_);
  // Needs the clipboard editor to exist by now. If its owner is not a TNoteWindow this stays null,
  // and NoteCount() then leaves out no window.
  clipboard_ = dynamic_cast<TNoteWindow*>(EditorView::Clipboard()->Owner());
}

NotepadTestApp::~NotepadTestApp() {
  // Runs before the base destructor, so neither shared setting carries over to an application made
  // by a later test.
  SetEditorDialog({});
  EditorView::SetClipboard(nullptr);
}

std::unique_ptr<StatusLine> NotepadTestApp::InitStatusLine(const Rect& r) {
  // One definition spans help contexts 0 to 0xFFFF, so the same keys apply in each.
  std::vector<StatusDef> defs = {
      {0, 0xFFFF, {{"~F1~ Help", kbF1, cmHelp}, {"", kbF2, cmOpenFile}, {"", kbAltX, cmQuit}}}};
  return std::make_unique<StatusLine>(r, std::move(defs));
}

void NotepadTestApp::GetEvent(Event& ev) {
  Application::GetEvent(ev);
  // Caught while fetching, before dispatch to a view. With help already in use, the command passes
  // on uncleared.
  if (ev.what == evCommand && ev.message.command == cmHelp && !HelpInUse()) {
    ShowHelp(*this, GetHelpCtx());
    ClearEvent(ev);
  }
}

void NotepadTestApp::HandleEvent(Event& ev) {
  if (ev.what == evCommand && table_.Run(ev.message.command)) {
    ClearEvent(ev);
    return;
  }
  Application::HandleEvent(ev);
}

int NotepadTestApp::NoteCount() const {
  int count = 0;
  for (View* view : GetDesktop()->Children()) {
    auto* note = dynamic_cast<TNoteWindow*>(view);
    // Two notes plus the clipboard window count as 2.
    if (note != nullptr && note != clipboard_) ++count;
  }
  return count;
}

std::string NotepadTestApp::Screen() const {
  // Any other terminal makes the cast null and yields an empty string.
  auto* memory = dynamic_cast<MemoryTerminal*>(&terminal_);
  return memory != nullptr ? memory->Text() : std::string();
}
