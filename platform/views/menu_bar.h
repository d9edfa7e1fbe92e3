#pragma once
// The top row: the titles of the pull-down menus. Alt with a title's hot
// key, a click on a title, or cmMenu (F10 by default) opens the menus; then
// Left/Right move between menus, Up/Down between items, Enter or a click
// chooses, a letter chooses the item with that hot key, Esc closes. A
// title whose hot key is not a letter or digit (such as "~≡~") opens with
// Alt-Space. The chosen command is put into the event queue; disabled items
// are skipped and cannot be chosen. Colours: application entries 2-7.
//
// A window's own menu bar (the notepad's) sits below the application's in
// the chain of events, so the application's titles always take their Alt
// keys first; the window gives its titles hot keys of their own with
// FreeHotKeys, so that neither bar hides the other.

#include <vector>

#include "platform/views/menu.h"
#include "platform/views/view.h"

class MenuBox;

// `titles` with each hot key that `taken` (another bar's titles) or an
// earlier title already uses moved to the first ASCII letter or digit of its
// label that is still free; a title with none free keeps no hot key (it is
// still reached with the mouse, or with Left and Right from another title).
std::vector<MenuItem> FreeHotKeys(std::vector<MenuItem> titles, const std::vector<MenuItem>& taken);

class MenuBar : public View {
 public:
  MenuBar(const Rect& bounds, std::vector<MenuItem> menus);
  ~MenuBar() override;

  const std::vector<MenuItem>& Menus() const { return menus_; }
  void SetMenus(std::vector<MenuItem> menus);

  // Runs the menus with title `index` highlighted and, when `openBox`, its
  // box open; returns the command chosen (0: none). The command is not
  // put into the queue.
  std::uint16_t Open(int index, bool openBox);
  // True while the menus are in use.
  bool IsActive() const { return active_; }
  // Column where title `index` starts.
  int TitleX(int index) const;
  // Index of the title at column x, or -1.
  int TitleAt(int x) const;

  std::uint16_t GetHelpCtx() const override;
  void Draw(DrawContext& dc) override;
  void HandleEvent(Event& ev) override;
  Palette GetPalette() const override;

 private:
  std::uint16_t Run(int index, bool openBox, const Event* mouseDown);
  void OpenTitle(int index);
  void OpenSub(std::size_t box);
  void CloseBoxes(std::size_t keep);
  // Mouse over the menus: returns true when it chose an item (`result`).
  bool TrackMouse(const Event& ev, std::uint16_t& result, bool& done);
  bool HandleKey(const Event& ev, std::uint16_t& result, bool& done);
  bool Choose(const MenuItem& item, std::size_t box, std::uint16_t& result, bool& done);

  std::vector<MenuItem> menus_;
  std::vector<MenuBox*> boxes_;
  int selected_ = -1;
  int lastSelected_ = 0;
  bool active_ = false;
};
