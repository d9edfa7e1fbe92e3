/*
 * Runs the pull-down menus in a modal loop. HandleEvent starts Run, which reads events itself and
 * passes them to TrackMouse or HandleKey until one sets `done`. Open boxes form the stack boxes_:
 * box 0 hangs from the selected title and each later box from the current item of the one before.
 * The bar deletes the boxes, though they are inserted into its owner. Run returns the chosen
 * command after closing them, and HandleEvent queues it.
 */
#include "platform/views/menu_bar.h"

#include <cctype>
#include <functional>
#include <string>

#include "platform/terminal/key_codes.h"
#include "platform/utf8.h"
#include "platform/views/application.h"
#include "platform/views/menu_box.h"

namespace {

constexpr std::uint8_t kPalette[] = {2, 3, 4, 5, 6, 7};

// Searches depth first and tests a submenu's own entry before its contents, so callers who want
// commands must rule submenus out in the predicate.
MenuItem* Find(std::vector<MenuItem>& items, const std::function<bool(const MenuItem&)>& pred) {
  for (MenuItem& m : items) {
    if (pred(m)) return &m;
    if (m.isSubMenu)
      if (MenuItem* found = Find(m.subMenu, pred)) return found;
  }
  return nullptr;
}

int TitleForAltKey(const std::vector<MenuItem>& menus, std::uint16_t code) {
  if (!(code & kbAlt)) return -1;
  for (std::size_t i = 0; i < menus.size(); ++i)
    if (IsHotKey(code, 0, HotKeyChar(menus[i].name), false)) return static_cast<int>(i);
  return -1;
}

// The range test comes first because std::isalnum is only defined for unsigned char values and
// EOF. The 0 of a label without a hot key is not alphanumeric, so it never counts as free.
bool IsFreeKey(char32_t c, const std::u32string& used) {
  return c < 0x80 && std::isalnum(static_cast<int>(c)) && used.find(c) == std::u32string::npos;
}

char32_t UpperAscii(char32_t c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

// The item a box opens on: the choice in force when it can be chosen, else
// the first that can.
int OpeningItem(const MenuBox& box) {
  const std::vector<MenuItem>& items = box.Items();
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].inForce && !items[i].IsSeparator() && items[i].Enabled()) return static_cast<int>(i);
  return box.NextSelectable(-1, 1);
}

}  // namespace

std::vector<MenuItem> FreeHotKeys(std::vector<MenuItem> titles, const std::vector<MenuItem>& taken) {
  std::u32string used;
  for (const MenuItem& m : taken)
    if (char32_t hot = HotKeyChar(m.name); hot != 0) used += hot;
  for (MenuItem& m : titles) {
    char32_t hot = HotKeyChar(m.name);
    // A hot key that is no ASCII letter or digit fails here too, and is replaced when the label
    // has a free one.
    if (IsFreeKey(hot, used)) {
      used += hot;
      continue;
    }
    std::u32string plain;
    for (char32_t c : Utf8Decode(m.name))
      if (c != U'~') plain += c;
    std::size_t at = 0;
    while (at < plain.size() && !IsFreeKey(UpperAscii(plain[at]), used)) ++at;
    if (at == plain.size()) {
      m.name = Utf8Encode(plain);
      continue;
    }
    used += UpperAscii(plain[at]);
    m.name = Utf8Encode(plain.substr(0, at)) + "~" + Utf8Encode(plain[at]) + "~" +
             Utf8Encode(std::u32string_view(plain).substr(at + 1));
  }
  return titles;
}

MenuBar::MenuBar(const Rect& bounds, std::vector<MenuItem> menus) : View(bounds), menus_(std::move(menus)) {
  // Keys reach the bar ahead of the focused view; broadcasts are asked for so that
  // cmCommandSetChanged can redraw the titles.
  options |= ofPreProcess;
  eventMask |= evBroadcast;
  growMode = gfGrowHiX;
}

MenuBar::~MenuBar() { CloseBoxes(0); }

void MenuBar::SetMenus(std::vector<MenuItem> menus) {
  CloseBoxes(0);
  menus_ = std::move(menus);
  selected_ = -1;
  lastSelected_ = 0;
  DrawView();
}

// Each title takes its text and a blank on either side: widths 4 and 6 put title 1 at column 6 and
// title 2 at 14.
int MenuBar::TitleX(int index) const {
  int x = 0;
  for (int i = 0; i < index && i < static_cast<int>(menus_.size()); ++i)
    x += HotTextWidth(menus_[static_cast<std::size_t>(i)].name) + 2;
  return x;
}

int MenuBar::TitleAt(int x) const {
  for (int i = 0; i < static_cast<int>(menus_.size()); ++i) {
    int a = TitleX(i);
    if (x >= a && x < a + HotTextWidth(menus_[static_cast<std::size_t>(i)].name) + 2) return i;
  }
  return -1;
}

std::uint16_t MenuBar::GetHelpCtx() const {
  if (!boxes_.empty()) {
    const MenuBox* b = boxes_.back();
    if (b->current >= 0) return b->Items()[static_cast<std::size_t>(b->current)].helpCtx;
  }
  if (selected_ >= 0) return menus_[static_cast<std::size_t>(selected_)].helpCtx;
  return helpCtx;
}

void MenuBar::Draw(DrawContext& dc) {
  dc.Fill(0, 0, size_.x, 1, U' ', GetColor(1));
  for (int i = 0; i < static_cast<int>(menus_.size()); ++i) {
    const MenuItem& m = menus_[static_cast<std::size_t>(i)];
    bool enabled = m.Enabled();
    bool sel = i == selected_;
    std::uint8_t attr = GetColor(sel ? (enabled ? 4 : 5) : (enabled ? 1 : 2));
    std::uint8_t hot = GetColor(sel ? (enabled ? 6 : 5) : (enabled ? 3 : 2));
    int x = TitleX(i);
    dc.Put(x, 0, U' ', attr);
    int w = dc.HotText(x + 1, 0, m.name, attr, hot);
    dc.Put(x + 1 + w, 0, U' ', attr);
  }
}

void MenuBar::CloseBoxes(std::size_t keep) {
  while (boxes_.size() > keep) {
    MenuBox* b = boxes_.back();
    boxes_.pop_back();
    // Taken out of the stack and the owner before it is deleted, so neither keeps a pointer to it.
    if (Group* o = Owner()) o->Remove(b);
    delete b;
  }
  DrawView();
}

void MenuBar::OpenTitle(int index) {
  CloseBoxes(0);
  selected_ = index;
  lastSelected_ = index;
  const MenuItem& m = menus_[static_cast<std::size_t>(index)];
  // A title that is itself a command is only highlighted; Enter or releasing the mouse on it
  // chooses it.
  if (!m.isSubMenu || m.subMenu.empty() || !Owner()) return;
  Rect area = Owner()->GetExtent();
  area.a.y = origin_.y + 1;
  Rect r = MenuBox::BoundsFor(m.subMenu, {origin_.x + TitleX(index) - 1, origin_.y + 1}, area);
  auto* box = new MenuBox(r, m.subMenu);
  box->current = OpeningItem(*box);
  Owner()->Insert(box);
  boxes_.push_back(box);
}

void MenuBar::OpenSub(std::size_t k) {
  // Boxes deeper than k go first, so the new one becomes box k + 1.
  CloseBoxes(k + 1);
  MenuBox* parent = boxes_[k];
  if (parent->current < 0) return;
  const MenuItem& m = parent->Items()[static_cast<std::size_t>(parent->current)];
  if (!m.isSubMenu || m.subMenu.empty()) return;
  Rect area = Owner()->GetExtent();
  area.a.y = origin_.y + 1;
  Rect pb = parent->GetBounds();
  // A parent with bounds from x 5 to 20, top row 1 and current item 3 gives the point (19, 4).
  Rect r = MenuBox::BoundsFor(m.subMenu, {pb.b.x - 1, pb.a.y + parent->current}, area);
  auto* box = new MenuBox(r, m.subMenu);
  box->current = OpeningItem(*box);
  Owner()->Insert(box);
  boxes_.push_back(box);
}

// Sets `done`, which ends the loop in Run, only for an enabled command; otherwise the menus stay
// open. A submenu must already be the current item of `box`, as OpenSub goes by that and not by
// `item`.
bool MenuBar::Choose(const MenuItem& item, std::size_t box, std::uint16_t& result, bool& done) {
  if (item.isSubMenu) {
    OpenSub(box);
    return false;
  }
  if (!item.Enabled()) return false;
  result = item.command;
  done = true;
  return true;
}

bool MenuBar::TrackMouse(const Event& ev, std::uint16_t& result, bool& done) {
  // Deepest box first, since it may cover part of its parent.
  for (std::size_t k = boxes_.size(); k-- > 0;) {
    MenuBox* b = boxes_[k];
    if (!b->GetBounds().Contains(Owner()->MakeLocal(ev.mouse.where))) continue;
    int i = b->ItemAtRow(b->MakeLocal(ev.mouse.where).y);
    const MenuItem* item = i >= 0 ? &b->Items()[static_cast<std::size_t>(i)] : nullptr;
    bool usable = item && !item->IsSeparator() && item->Enabled();
    if (b->current != (usable ? i : -1) || boxes_.size() > k + 1) {
      b->current = usable ? i : -1;
      CloseBoxes(k + 1);
      if (usable && item->isSubMenu) OpenSub(k);
      b->DrawView();
    }
    // Choosing waits for the release, so pressing on a title, dragging and letting go on an item
    // works as well as two clicks.
    if (ev.what == evMouseUp && usable) return Choose(*item, k, result, done);
    return false;
  }
  Point local = MakeLocal(ev.mouse.where);
  if (GetExtent().Contains(local)) {
    int t = TitleAt(local.x);
    // The release that ends a click on a title opens nothing, so the box opened by the press
    // stays.
    if (t >= 0 && (t != selected_ || boxes_.empty()) && ev.what != evMouseUp) {
      OpenTitle(t);
    }
    if (ev.what == evMouseUp && t >= 0 && !menus_[static_cast<std::size_t>(t)].isSubMenu)
      return Choose(menus_[static_cast<std::size_t>(t)], 0, result, done);
    return false;
  }
  // A press or release elsewhere ends the menus with nothing chosen; the event is not put back.
  if (ev.what == evMouseDown || ev.what == evMouseUp) done = true;
  return false;
}

// Tries movement keys, then an item's own keyCode, a title's Alt key and a hot letter. A key that
// fits none is used up and the menus stay open. Run refuses an empty list, so the division by n is
// valid.
bool MenuBar::HandleKey(const Event& ev, std::uint16_t& result, bool& done) {
  int n = static_cast<int>(menus_.size());
  std::uint16_t code = ev.key.code;
  MenuBox* box = boxes_.empty() ? nullptr : boxes_.back();
  std::size_t k = boxes_.empty() ? 0 : boxes_.size() - 1;
  switch (code) {
    case kbEsc:
      // Esc leaves one submenu at a time; from the first box, or with none open, it ends the
      // menus.
      if (boxes_.size() > 1) CloseBoxes(boxes_.size() - 1);
      else done = true;
      return false;
    case kbLeft:
    case kbRight: {
      if (code == kbLeft && boxes_.size() > 1) {
        CloseBoxes(boxes_.size() - 1);
        return false;
      }
      if (code == kbRight && box && box->current >= 0 &&
          box->Items()[static_cast<std::size_t>(box->current)].isSubMenu) {
        OpenSub(k);
        return false;
      }
      bool open = !boxes_.empty();
      // Wraps both ways: of 5 titles, Left from 0 gives (-1 + 5) % 5 = 4 and Right from 4 gives 0.
      int next = ((selected_ + (code == kbLeft ? -1 : 1)) % n + n) % n;
      if (open) OpenTitle(next);
      else selected_ = lastSelected_ = next;
      DrawView();
      return false;
    }
    case kbUp:
    case kbDown:
    case kbHome:
    case kbEnd:
      if (!box) {
        if (code == kbDown) OpenTitle(selected_);
        return false;
      }
      // With no item current, Down starts its search where Home does and Up where End does.
      if (code == kbHome) box->current = box->NextSelectable(-1, 1);
      else if (code == kbEnd) box->current = box->NextSelectable(0, -1);
      else box->current = box->NextSelectable(box->current < 0 ? (code == kbDown ? -1 : 0) : box->current,
                                              code == kbDown ? 1 : -1);
      CloseBoxes(k + 1);
      box->DrawView();
      return false;
    case kbEnter:
      if (!box) {
        const MenuItem& m = menus_[static_cast<std::size_t>(selected_)];
        if (m.isSubMenu) OpenTitle(selected_);
        else return Choose(m, 0, result, done);
        return false;
      }
      if (box->current >= 0) return Choose(box->Items()[static_cast<std::size_t>(box->current)], k, result, done);
      return false;
    default:
      break;
  }
  // A key bound to an item anywhere in the tree (F7, F2...) chooses it, as
  // it does while the bar is closed.
  if (code != kbNoKey) {
    const MenuItem* bound = Find(menus_, [code](const MenuItem& m) { return !m.isSubMenu && m.keyCode == code; });
    // The key of a disabled item chooses nothing here and is still tried as a title's Alt key.
    if (bound && bound->Enabled()) {
      result = bound->command;
      done = true;
      return true;
    }
  }
  // Alt + a title's hot key opens that menu.
  if (int title = TitleForAltKey(menus_, code); title >= 0) {
    OpenTitle(title);
    return false;
  }
  // A letter chooses the item with that hot key in the open box (or opens
  // the title with it when no box is open).
  if (code == kbNoKey && ev.key.ch) {
    if (box) {
      const auto& items = box->Items();
      for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].IsSeparator() || !items[i].Enabled()) continue;
        if (IsHotKey(code, ev.key.ch, HotKeyChar(items[i].name), true)) {
          // Set before Choose, since OpenSub opens the submenu of the current item.
          box->current = static_cast<int>(i);
          return Choose(items[i], k, result, done);
        }
      }
    } else {
      for (int i = 0; i < n; ++i)
        if (IsHotKey(code, ev.key.ch, HotKeyChar(menus_[static_cast<std::size_t>(i)].name), true)) {
          OpenTitle(i);
          return false;
        }
    }
  }
  return false;
}

std::uint16_t MenuBar::Run(int index, bool openBox, const Event* mouseDown) {
  if (menus_.empty() || !Owner()) return 0;
  index = std::clamp(index, 0, static_cast<int>(menus_.size()) - 1);
  active_ = true;
  selected_ = index;
  if (openBox) OpenTitle(index);
  DrawView();
  Application* app = App();
  std::uint16_t result = 0;
  bool done = false;
  // The press that started the menus is replayed, which opens the box under its title.
  if (mouseDown) TrackMouse(*mouseDown, result, done);
  while (!done) {
    Event ev;
    GetEvent(ev);
    if (app && app->InputClosed()) break;
    if (ev.what & (evMouseDown | evMouseMove | evMouseUp)) {
      TrackMouse(ev, result, done);
    } else if (ev.what == evKeyDown) {
      HandleKey(ev, result, done);
    } else if (ev.what == evCommand && ev.message.command != cmMenu) {
      // A command from elsewhere (a status-line key): close and let it run.
      PutEvent(ev);
      done = true;
    }
  }
  CloseBoxes(0);
  selected_ = -1;
  active_ = false;
  DrawView();
  return result;
}

std::uint16_t MenuBar::Open(int index, bool openBox) { return Run(index, openBox, nullptr); }

void MenuBar::HandleEvent(Event& ev) {
  View::HandleEvent(ev);
  std::uint16_t chosen = 0;
  if (ev.what == evMouseDown && MouseInView(ev.mouse.where)) {
    int t = TitleAt(MakeLocal(ev.mouse.where).x);
    if (t < 0) {
      ClearEvent(ev);
      return;
    }
    // A copy, because Run replays the press after ev has been cleared.
    Event down = ev;
    ClearEvent(ev);
    chosen = Run(t, false, &down);
  } else if (ev.what == evKeyDown) {
    int title = TitleForAltKey(menus_, ev.key.code);
    if (title >= 0) {
      ClearEvent(ev);
      chosen = Run(title, true, nullptr);
    }
    // Tested again because the branch above may have cleared the event.
    if (ev.what == evKeyDown && ev.key.code != 0) {
      std::uint16_t code = ev.key.code;
      MenuItem* item = Find(menus_, [code](const MenuItem& m) { return !m.isSubMenu && m.keyCode == code; });
      // Queued, as a command chosen from a box is: the application sees it
      // as any other command, whichever phase of the event this is.
      if (item && item->Enabled()) {
        // Only an enabled item uses the key up; for a disabled one the event is left uncleared.
        ClearEvent(ev);
        chosen = item->command;
      }
    }
  } else if (ev.what == evCommand && ev.message.command == cmMenu) {
    ClearEvent(ev);
    // Starts on the title used last, highlighted without its box.
    chosen = Run(lastSelected_, false, nullptr);
  } else if (ev.what == evBroadcast && ev.message.command == cmCommandSetChanged) {
    DrawView();
  }
  if (chosen != 0) PutEvent(Event::Command(chosen));
}

Palette MenuBar::GetPalette() const { return kPalette; }
