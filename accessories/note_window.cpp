#include "accessories/note_window.h"

#include <algorithm>

#include "platform/terminal/key_codes.h"
#include "platform/utf8.h"
#include "platform/views/application.h"
#include "platform/views/menu_bar.h"
#include "ui/language_strings.h"
#include "ui/printer.h"
#include "ui/window_interaction.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kPrintKey = 215;        // "Pr~i~nt"
constexpr int kFileKey = 303;         // "~F~ile"
constexpr int kSaveKey = 305;         // "~S~ave"
constexpr int kSaveItemKey = 306;     // "Save ~a~s..."
constexpr int kCloseKey = 307;        // "~C~lose"
constexpr int kEditKey = 308;         // "~E~dit"
constexpr int kUndoKey = 309;         // "~U~ndo"
constexpr int kCutKey = 310;          // "Cu~t~"
constexpr int kCopyKey = 311;         // "~C~opy"
constexpr int kPasteKey = 312;        // "~P~aste"
constexpr int kClearKey = 313;        // "C~l~ear"
constexpr int kSearchKey = 314;       // "~S~earch"
constexpr int kFindKey = 315;         // "~F~ind..."
constexpr int kReplaceKey = 316;      // "~R~eplace..."
constexpr int kSearchAgainKey = 317;  // "Search ~a~gain"

}  // namespace

constexpr int kRedoKey = 1849;

// F2 and F4 keep the meaning they have everywhere (open a file, zoom), so
// the File menu names the keys that save and close here: Ctrl+S and Esc.
std::vector<MenuItem> NoteMenus() {
  return {
      MenuItem::Sub(GetStr(kFileKey), {MenuItem::Item(GetStr(kSaveKey), cmSave, CtrlKey('s'), 0, "Ctrl-S"),
                                       MenuItem::Item(GetStr(kSaveItemKey), cmSaveAs, 0, 105),
                                       MenuItem::Item(GetStr(kCloseKey), cmClose, 0, 106, "Esc"),
                                       MenuItem::Item(GetStr(kPrintKey), cmPrintResults, kbF5, 0, "F5")}),
      MenuItem::Sub(GetStr(kEditKey),
                    {MenuItem::Item(GetStr(kUndoKey), cmUndo, 0, 108, "Ctrl-Z"),
                     MenuItem::Item(GetStr(kRedoKey), cmRedo, 0, 108, "Ctrl-R"), MenuItem::Separator(),
                     MenuItem::Item(GetStr(kCutKey), cmCut, kbShiftDel, 109, "Shift-Del"),
                     MenuItem::Item(GetStr(kCopyKey), cmCopy, kbCtrlIns, 110, "Ctrl-Ins"),
                     MenuItem::Item(GetStr(kPasteKey), cmPaste, kbShiftIns, 111, "Shift-Ins"), MenuItem::Separator(),
                     MenuItem::Item(GetStr(kClearKey), cmClear, kbCtrlDel, 112, "Ctrl-Del")},
                    107),
      MenuItem::Sub(
          GetStr(kSearchKey),
          {MenuItem::Item(GetStr(kFindKey), cmFind, 0, 114), MenuItem::Item(GetStr(kReplaceKey), cmReplace, 0, 115),
           MenuItem::Item(GetStr(kSearchAgainKey), cmSearchAgain, 0, 116)},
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
