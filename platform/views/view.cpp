/*
 * Gives a view its place, colours, events, focus and dragging, mostly by walking the chain of
 * owners. Coordinates add up along the chain, colour indices are translated through it, and events
 * are fetched and queued through its top. Changes to bounds, state or cursor only ask the
 * application for a repaint. ClearEvent marks an event as used and by whom, which is how Message
 * learns who answered.
 */
#include "platform/views/view.h"

#include "platform/terminal/key_codes.h"
#include "platform/views/application.h"
#include "platform/views/group.h"

namespace {

// Built on first use, so it is ready even if static objects in another file ask for it during
// start-up.
CommandSet& GlobalCommands() {
  static CommandSet commands = [] {
    CommandSet all;
    all.AddAll();
    // The window commands are enabled while a window is selected.
    for (std::uint16_t c : {cmZoom, cmClose, cmResize, cmNext, cmPrev}) all.Remove(c);
    return all;
  }();
  return commands;
}

bool commandSetChanged = false;
Point shadowSize{2, 1};

}  // namespace

View::View(const Rect& bounds) : origin_(bounds.a), size_(bounds.Size()) {}

View::~View() {
  if (owner_) owner_->Remove(this);
}

// Keeps the top-left corner and fits only the size. Raising max to min keeps std::clamp valid when
// the owner is smaller than the minimum; the minimum then wins.
void View::Locate(Rect bounds) {
  Point min, max;
  SizeLimits(min, max);
  Point s = bounds.Size();
  s.x = std::clamp(s.x, min.x, std::max(min.x, max.x));
  s.y = std::clamp(s.y, min.y, std::max(min.y, max.y));
  bounds.b = bounds.a + s;
  if (!(bounds == GetBounds())) ChangeBounds(bounds);
}

void View::MoveTo(int x, int y) { Locate(Rect({x, y}, Point{x, y} + size_)); }

void View::ChangeBounds(const Rect& bounds) {
  origin_ = bounds.a;
  size_ = bounds.Size();
  DrawView();
}

void View::SizeLimits(Point& min, Point& max) const {
  min = {0, 0};
  max = owner_ ? owner_->Size() : Point{1 << 14, 1 << 14};
}

// An owner 5 columns wider turns columns 10 to 20 into 10 to 25 with gfGrowHiX alone, or into 15
// to 25 with gfGrowLoX as well.
Rect View::CalcBounds(Point delta) const {
  Rect r = GetBounds();
  if (growMode & gfGrowLoX) r.a.x += delta.x;
  if (growMode & gfGrowLoY) r.a.y += delta.y;
  if (growMode & gfGrowHiX) r.b.x += delta.x;
  if (growMode & gfGrowHiY) r.b.y += delta.y;
  if ((growMode & gfKeepInside) && owner_) {
    Point room = owner_->Size();  // the owner has its new size already
    // The size is cut first, since the range left for the corner depends on it.
    Point s = r.Size();
    s.x = std::min(s.x, room.x);
    s.y = std::min(s.y, room.y);
    r.a.x = std::clamp(r.a.x, 0, std::max(0, room.x - s.x));
    r.a.y = std::clamp(r.a.y, 0, std::max(0, room.y - s.y));
    r.b = r.a + s;
  }
  return r;
}

Point View::MakeGlobal(Point local) const {
  for (const View* v = this; v; v = v->owner_) local += v->origin_;
  return local;
}

Point View::MakeLocal(Point global) const { return global - MakeGlobal({0, 0}); }

bool View::MouseInView(Point global) const { return GetExtent().Contains(MakeLocal(global)); }

void View::Draw(DrawContext& dc) { dc.Fill(0, 0, size_.x, size_.y, U' ', GetColor(1)); }

void View::DrawView() {
  if (Application* app = App()) app->RequestRedraw();
}

// Each palette on the way up turns the index into one for the next owner: entry 1 of a StaticText
// becomes 6, which is then looked up in its owner's palette. An index past the end of a palette
// becomes 0 and ends the walk.
std::uint8_t View::GetColor(std::uint8_t index) const {
  for (const View* v = this; v && index != 0; v = v->owner_) {
    Palette p = v->GetPalette();
    if (p.empty()) continue;
    index = index <= p.size() ? p[index - 1] : 0;
  }
  return index == 0 ? 0xCF : index;  // white on red marks a missing entry
}

// Derived handlers call this before their own work. A click on an unselected view moves the focus
// there, and if that is refused or ofFirstClick is not set, the event comes back cleared and the
// handler sees no click.
void View::HandleEvent(Event& ev) {
  if (ev.what == evMouseDown && !GetState(sfSelected) && !GetState(sfDisabled) && (options & ofSelectable)) {
    if (!Focus() || !(options & ofFirstClick)) ClearEvent(ev);
  }
}

void View::GetEvent(Event& ev) {
  if (owner_) owner_->GetEvent(ev);
  else if (Application* app = Application::Current()) app->GetEvent(ev);
  else ev.Clear();
}

void View::PutEvent(const Event& ev) {
  if (owner_) owner_->PutEvent(ev);
  else if (Application* app = Application::Current(); app && app != this) app->PutEvent(ev);
}

void View::ClearEvent(Event& ev) {
  ev.what = evNothing;
  ev.message.infoPtr = this;
}

// Other events that arrive meanwhile are dropped. After a release ev holds the evMouseUp event,
// which callers use for the final position.
bool View::MouseEvent(Event& ev, std::uint16_t mask) {
  Application* app = App();
  do {
    GetEvent(ev);
    if (app && app->InputClosed()) return false;
  } while (!(ev.what & (mask | evMouseUp)));
  return ev.what != evMouseUp;
}

void View::SetState(std::uint16_t flag, bool enable) {
  std::uint16_t before = state_;
  if (enable) state_ |= flag;
  else state_ &= static_cast<std::uint16_t>(~flag);
  if (state_ == before) return;
  // state_ is already updated here, so Selectable() is false for this view when the owner is asked
  // to choose again.
  if ((flag & sfVisible) && owner_ && !enable && owner_->Current() == this) owner_->ResetCurrent();
  DrawView();
}

bool View::Selectable() const {
  return (options & ofSelectable) && GetState(sfVisible) && !GetState(sfDisabled);
}

bool View::Select() {
  if (!(options & ofSelectable) || !owner_) return false;
  if (options & ofTopSelect) MakeFirst();
  owner_->SetCurrent(this);
  return true;
}

// Works from the top down: the owner gets the focus first, then its current view may refuse to let
// go, and only after that does Select switch.
bool View::Focus() {
  if (!owner_) return true;
  if (owner_->Current() == this) return owner_->Focus();
  if (!owner_->Focus()) return false;
  View* cur = owner_->Current();
  if (cur && cur != this && (cur->options & ofValidate) && !cur->Valid(cmReleasedFocus)) return false;
  return Select();
}

std::uint16_t View::GetHelpCtx() const { return GetState(sfDragging) ? hcDragging : helpCtx; }

bool View::Valid(std::uint16_t) { return true; }

std::uint16_t View::Execute() { return cmCancel; }

// The base view has no modal loop to end, so it passes the command to the top modal group; the
// test against this prevents endless recursion.
void View::EndModal(std::uint16_t command) {
  if (Group* top = Group::TopModal(); top && top != this) top->EndModal(command);
}

void View::SetCursor(int x, int y) {
  cursor_ = {x, y};
  DrawView();
}

void View::DragView(Event& ev, std::uint8_t mode, const Rect& limits, Point minSize, Point maxSize) {
  // Fits the size first, because the range for the corner depends on it. Locate then applies
  // SizeLimits as well.
  auto place = [&](Point o, Point s) {
    s.x = std::clamp(s.x, minSize.x, std::max(minSize.x, std::min(maxSize.x, limits.Width())));
    s.y = std::clamp(s.y, minSize.y, std::max(minSize.y, std::min(maxSize.y, limits.Height())));
    o.x = std::clamp(o.x, limits.a.x, std::max(limits.a.x, limits.b.x - s.x));
    o.y = std::clamp(o.y, limits.a.y, std::max(limits.a.y, limits.b.y - s.y));
    Locate(Rect(o, o + s));
  };
  SetState(sfDragging, true);
  if (ev.what & evMouse) {
    if (mode & dmDragMove) {
      // The offset keeps the grabbed cell under the pointer: a corner at (10, 5) grabbed at (14,
      // 5) gives (-4, 0), so a move to (20, 7) asks for a corner at (16, 7).
      Point offset = origin_ - ev.mouse.where;
      while (MouseEvent(ev, evMouseMove)) place(ev.mouse.where + offset, size_);
      place(ev.mouse.where + offset, size_);
    } else if (mode & dmDragGrow) {
      Point offset = size_ - ev.mouse.where;
      while (MouseEvent(ev, evMouseMove)) place(origin_, ev.mouse.where + offset);
      place(origin_, ev.mouse.where + offset);
    }
  } else {
    Rect saved = GetBounds();
    Application* app = App();
    for (;;) {
      Event k;
      GetEvent(k);
      // Without this test the loop would go on waiting for a key after input has closed.
      if (app && app->InputClosed()) break;
      if (k.what != evKeyDown) continue;
      std::uint16_t base = k.key.code & static_cast<std::uint16_t>(~kbModifierMask);
      // When dmDragGrow is not set, Shift- and Ctrl-arrows count as plain arrows and move the view
      // if dmDragMove allows it.
      bool grow = (k.key.code & (kbShift | kbCtrl)) && (mode & dmDragGrow);
      Point d{0, 0};
      switch (base) {
        case kbLeft: d = {-1, 0}; break;
        case kbRight: d = {1, 0}; break;
        case kbUp: d = {0, -1}; break;
        case kbDown: d = {0, 1}; break;
        default: break;
      }
      if (k.key.code == kbEnter) break;
      if (k.key.code == kbEsc) {
        Locate(saved);
        break;
      }
      if (d == Point{0, 0}) {
        if (base == kbHome) place({limits.a.x, origin_.y}, size_);
        else if (base == kbEnd) place({limits.b.x - size_.x, origin_.y}, size_);
        else if (base == kbPgUp) place({origin_.x, limits.a.y}, size_);
        else if (base == kbPgDn) place({origin_.x, limits.b.y - size_.y}, size_);
        continue;
      }
      if (grow) place(origin_, size_ + d);
      else if (mode & dmDragMove) place(origin_ + d, size_);
    }
  }
  SetState(sfDragging, false);
}

bool View::CommandEnabled(std::uint16_t command) { return GlobalCommands().Has(command); }

void View::EnableCommand(std::uint16_t command) {
  if (!GlobalCommands().Has(command)) commandSetChanged = true;
  GlobalCommands().Add(command);
}

void View::DisableCommand(std::uint16_t command) {
  if (GlobalCommands().Has(command)) commandSetChanged = true;
  GlobalCommands().Remove(command);
}

void View::EnableCommands(const CommandSet& commands) {
  CommandSet before = GlobalCommands();
  GlobalCommands() += commands;
  // The old flag is kept, so a change not yet taken survives a call that alters nothing.
  commandSetChanged = commandSetChanged || !(before == GlobalCommands());
}

void View::DisableCommands(const CommandSet& commands) {
  CommandSet before = GlobalCommands();
  GlobalCommands() -= commands;
  commandSetChanged = commandSetChanged || !(before == GlobalCommands());
}

const CommandSet& View::Commands() { return GlobalCommands(); }

// Reading lowers the flag, so a second caller would miss the change.
bool View::TakeCommandSetChanged() {
  bool changed = commandSetChanged;
  commandSetChanged = false;
  return changed;
}

Point View::ShadowSize() { return shadowSize; }
void View::SetShadowSize(Point size) { shadowSize = size; }

View* View::Next() const { return owner_ ? owner_->After(this) : nullptr; }

void View::MakeFirst() {
  if (owner_) owner_->BringToFront(this);
}

// A view whose topmost owner is not an application falls back on the current one. Callers test the
// result for null.
Application* View::App() const {
  const View* v = this;
  while (v->owner_) v = v->owner_;
  if (auto* app = dynamic_cast<const Application*>(v)) return const_cast<Application*>(app);
  return Application::Current();
}

// Calls the handler directly, without the event queue. ClearEvent leaves the handling view in
// infoPtr, so that field is taken as the answer only when the event was cleared; otherwise it may
// still be the sender's argument.
View* Message(View* receiver, std::uint16_t what, std::uint16_t command, void* infoPtr, long infoInt) {
  if (!receiver) return nullptr;
  Event ev;
  ev.what = what;
  ev.message = {command, infoPtr, infoInt};
  receiver->HandleEvent(ev);
  return ev.what == evNothing ? static_cast<View*>(ev.message.infoPtr) : nullptr;
}
