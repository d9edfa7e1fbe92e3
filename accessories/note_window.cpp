#include "accessories/note_window.h"

#include <algorithm>

#include "platform/terminal/key_codes.h"
#include "platform/utf8.h"
#include "platform/views/application.h"
#include "platform/views/menu_bar.h"
#include "ui/language_strings.h"
#include "ui/printer.h"
#include "ui/window_interaction.h"

constexpr int kRedoKey = 1849;

// F2 and F4 keep the meaning they have everywhere (open a file, zoom), so
// the File menu names the keys that save and close here: Ctrl+S and Esc.
std::vector<MenuItem> NoteMenus() {
  return {
      MenuItem::Sub(GetStr(303),
                    {MenuItem::Item(GetStr(305), cmSave, CtrlKey('s'), 0, "Ctrl-S"),
                     MenuItem::Item(GetStr(306), cmSaveAs, 0, 105),
                     MenuItem::Item(GetStr(307), cmClose, 0, 106, "Esc"),
                     MenuItem::Item(GetStr(215), cmPrintResults, kbF5, 0, "F5")}),
      MenuItem::Sub(GetStr(308),
                    {MenuItem::Item(GetStr(309), cmUndo, 0, 108, "Ctrl-Z"),
                     MenuItem::Item(GetStr(kRedoKey), cmRedo, 0, 108, "Ctrl-R"), MenuItem::Separator(),
                     MenuItem::Item(GetStr(310), cmCut, kbShiftDel, 109, "Shift-Del"),
                     MenuItem::Item(GetStr(311), cmCopy, kbCtrlIns, 110, "Ctrl-Ins"),
                     MenuItem::Item(GetStr(312), cmPaste, kbShiftIns, 111, "Shift-Ins"),
                     MenuItem::Separator(),
                     MenuItem::Item(GetStr(313), cmClear, kbCtrlDel, 112, "Ctrl-Del")},
                    107),
      MenuItem::Sub(GetStr(314),
                    {MenuItem::Item(GetStr(315), cmFind, 0, 114),
                     MenuItem::Item(GetStr(316), cmReplace, 0, 115),
                     MenuItem::Item(GetStr(317), cmSearchAgain, 0, 116)},
                    113),
  };
}

namespace {

constexpr int kClipboardTitleKey = 1753;
constexpr int kUntitledTitleKey = 1754;

// The notepad's menus with hot keys that the application's menu bar leaves
// free: Alt-E stays Epidemiology with a notepad in front.
std::vector<MenuItem> MenusBesideTheApplication() {
  const Application* app = Application::Current();
  const MenuBar* appBar = app != nullptr ? app->GetMenuBar() : nullptr;
  if (appBar == nullptr) return NoteMenus();
  return FreeHotKeys(NoteMenus(), appBar->Menus());
}

// The menu bar starts 5 columns in and is as wide as its titles (at most
// up to 5 columns before the right edge), so the title in the frame stays
// in sight beside it.
int MenuWidth(const std::vector<MenuItem>& menus) {
  int width = 1;
  for (const MenuItem& menu : menus) width += HotTextWidth(menu.name) + 2;
  return width;
}

Rect MenuBounds(const std::vector<MenuItem>& menus, Point size) {
  return Rect(5, 0, std::max(std::min(5 + MenuWidth(menus), size.x - 5), 6), 1);
}

}  // namespace

TNoteWindow::TNoteWindow(const Rect& bounds) : EditorWindow(bounds, wnNoNumber) {
  std::vector<MenuItem> menus = MenusBesideTheApplication();
  Rect menuBounds = MenuBounds(menus, size_);
  menuBar_ = Insert(std::make_unique<MenuBar>(menuBounds, std::move(menus)));
  PlaceMenuBar();
  Editor()->Select();
  selectedCommands.Add(cmPrintResults);
}

void TNoteWindow::PlaceMenuBar() {
  const Rect bounds = MenuBounds(menuBar_->Menus(), size_);
  menuBar_->Locate(bounds);
  titleLeft = bounds.b.x + 1;  // the title stays in sight beside the menus
}

void TNoteWindow::ChangeBounds(const Rect& bounds) {
  EditorWindow::ChangeBounds(bounds);
  PlaceMenuBar();
}

void TNoteWindow::SizeLimits(Point& min, Point& max) const {
  EditorWindow::SizeLimits(min, max);
  const int menusEnd = 5 + MenuWidth(menuBar_->Menus());
  const int titleWidth = std::min(static_cast<int>(Utf8Length(GetTitle(kShortestTitle))), kShortestTitle);
  // The title and a space either side after the menus, the five columns of
  // the zoom icon on the right (as the frame lays it out).
  min.x = std::max(min.x, menusEnd + 1 + titleWidth + 2 + 5);
}

std::string TNoteWindow::GetTitle(int maxWidth) const {
  if (Editor()->IsClipboard()) return GetStr(kClipboardTitleKey);
  if (Editor()->Document().FileName().empty()) return GetStr(kUntitledTitleKey);
  return EditorWindow::GetTitle(maxWidth);
}

void TNoteWindow::PrintNote() {
  PrintText(Editor()->Editor().GetText(), ScreenInteraction());
}

void TNoteWindow::ReceiveReport(std::string_view text) {
  Show();
  Select();
  Editor()->InsertText(text);
}

void TNoteWindow::HandleEvent(Event& ev) {
  if (ev.what == evBroadcast && ev.message.command == cmFindNotepad) {
    if (!Editor()->IsClipboard() || GetState(sfVisible)) ClearEvent(ev);
    return;
  }
  if (ev.what == evBroadcast && ev.message.command == cmLanguageChanged) {
    // Every notepad takes the new texts, so the broadcast is not cleared.
    menuBar_->SetMenus(MenusBesideTheApplication());
    PlaceMenuBar();
    Locate(GetBounds());  // wider, if the new menus leave the title no room
    return;
  }
  if (ev.what == evKeyDown && ev.key.code == kbEsc) {
    ev = Event::Command(cmClose);
  }
  // The print command may also come from the window's own menu, which turns
  // its F5 into the command while the event goes through the window.
  EditorWindow::HandleEvent(ev);
  if (ev.what == evCommand && ev.message.command == cmPrintResults) {
    ClearEvent(ev);
    PrintNote();
  }
}
