/*
 * Routes events, focus, state, layout and record data between a view and its children. One vector,
 * children_, fixes drawing order, tab order and the layout of data records, and current_ marks the
 * child that gets focused events. ExecView puts a view in front, makes it current and runs its
 * Execute loop through RunModal, until EndModal stores a command that Valid accepts. Handlers may
 * add or remove children while an event is under way, so passes that reach several children walk a
 * copy and Deliver checks membership again.
 */
#include "platform/views/group.h"

#include <algorithm>
#include <cstring>

#include "platform/views/application.h"

namespace {

// Innermost modal view first.
std::vector<Group*>& ModalStack() {
  static std::vector<Group*> stack;
  return stack;
}

constexpr std::uint8_t kShadowAttr = 0x08;

}  // namespace

Group::Group(const Rect& bounds) : View(bounds) { eventMask = evAll; }

Group::~Group() {
  std::vector<View*> kids;
  // The list is emptied and each owner_ cleared before the delete, so a child's destructor finds
  // no owner to call back into. Front children go first.
  kids.swap(children_);
  current_ = nullptr;
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    (*it)->owner_ = nullptr;
    delete *it;
  }
}

void Group::Insert(View* p) { InsertBefore(p, nullptr); }

void Group::InsertBefore(View* p, View* target) {
  if (!p) return;
  if (p->owner_) p->owner_->Remove(p);
  if (p->options & ofCenterX) p->origin_.x = (size_.x - p->size_.x) / 2;
  if (p->options & ofCenterY) p->origin_.y = (size_.y - p->size_.y) / 2;
  // While a modal view is current it stays in front and keeps the focus:
  // what is inserted meanwhile (a progress gauge, a window opened by a
  // command) goes behind it.
  bool modalInFront = current_ && current_->GetState(sfModal);
  // An explicit target is honoured as given; only a null one is redirected to the modal child.
  if (modalInFront && !target) target = current_;
  // find yields end() for a null or foreign target, which puts p in front.
  auto at = std::find(children_.begin(), children_.end(), target);
  children_.insert(at, p);
  p->owner_ = this;
  if (GetState(sfActive)) p->SetState(sfActive, true);
  if (p->Selectable() && !modalInFront) p->Select();
  DrawView();
}

void Group::Remove(View* p) {
  auto it = std::find(children_.begin(), children_.end(), p);
  if (it == children_.end()) return;
  if (current_ == p) {
    if (p->GetState(sfFocused)) p->SetState(sfFocused, false);
    p->SetState(sfSelected, false);
    current_ = nullptr;
  }
  // Searched again because the virtual SetState calls may have changed children_ and left `it`
  // stale.
  children_.erase(std::find(children_.begin(), children_.end(), p));
  p->owner_ = nullptr;
  if (!current_) ResetCurrent();
  DrawView();
}

void Group::Destroy(View* p) {
  if (!p) return;
  if (p->owner_ == this) Remove(p);
  if (Application* app = App()) app->DeleteLater(p);
  else delete p;
}

View* Group::After(const View* p) const {
  auto it = std::find(children_.begin(), children_.end(), p);
  if (it == children_.end() || ++it == children_.end()) return nullptr;
  return *it;
}

void Group::BringToFront(View* p) {
  auto it = std::find(children_.begin(), children_.end(), p);
  if (it == children_.end() || it + 1 == children_.end()) return;
  children_.erase(it);
  children_.push_back(p);
  DrawView();
}

void Group::MoveBefore(View* p, View* target) {
  auto it = std::find(children_.begin(), children_.end(), p);
  if (it == children_.end() || p == target) return;
  children_.erase(it);
  // Looked up after the erase, which shifts positions; a null or unknown target means the front.
  children_.insert(std::find(children_.begin(), children_.end(), target), p);
  DrawView();
}

bool Group::HasDescendant(const void* p) const {
  for (View* child : children_) {
    if (child == p) return true;
    if (auto* g = dynamic_cast<Group*>(child); g && g->HasDescendant(p)) return true;
  }
  return false;
}

bool Group::Contains(const View* p) const {
  return std::find(children_.begin(), children_.end(), p) != children_.end();
}

// The old view loses focus and then selection before the new one gains selection and then focus,
// so the two are not focused at once. Focus is passed on only if this group has it or has no
// owner.
void Group::SetCurrent(View* p) {
  if (current_ == p) return;
  if (View* old = current_) {
    if (old->GetState(sfFocused)) old->SetState(sfFocused, false);
    old->SetState(sfSelected, false);
  }
  current_ = p;
  if (p) {
    p->SetState(sfSelected, true);
    if (GetState(sfFocused) || !Owner()) p->SetState(sfFocused, true);
  }
  DrawView();
}

void Group::ResetCurrent() {
  if (current_ && current_->Selectable()) return;
  View* next = nullptr;
  for (auto it = children_.rbegin(); it != children_.rend(); ++it)
    if ((*it)->Selectable()) {
      next = *it;
      break;
    }
  SetCurrent(next);
}

bool Group::FocusNext(bool forwards) {
  if (children_.empty()) return false;
  int n = static_cast<int>(children_.size());
  int start = 0;
  if (current_) start = static_cast<int>(std::find(children_.begin(), children_.end(), current_) - children_.begin());
  else start = forwards ? n - 1 : 0;
  for (int step = 1; step <= n; ++step) {
    // Adding n keeps the index non-negative: with n = 3 and start = 0, one step back gives -1 % 3
    // = -1, then 2. Without a current view the start is chosen so that the first step lands on
    // child 0 forwards, or on the last one backwards.
    int i = ((forwards ? start + step : start - step) % n + n) % n;
    View* p = children_[static_cast<std::size_t>(i)];
    if (p == current_) return true;
    if (p->Selectable()) return p->Focus();
  }
  return false;
}

bool Group::SelectFirst() {
  for (View* p : children_)
    if (p->Selectable()) return p->Focus();
  return false;
}

void Group::Draw(DrawContext& dc) {
  for (View* p : children_) {
    if (!p->GetState(sfVisible)) continue;
    DrawContext sub = dc.Sub(p->origin_, p->size_);
    if (!sub.Clip().Empty()) p->Draw(sub);
    // Drawn right after its own view, so the shadow falls on views behind it and later ones cover
    // it.
    if (p->GetState(sfShadow)) DrawShadow(dc, p);
  }
}

void Group::DrawShadow(DrawContext& dc, const View* p) {
  Point s = ShadowSize();
  Rect r = p->GetBounds();
  // For bounds (2,1)-(12,6) and a shadow of 2 by 1, this recolours columns 12-13 of rows 2-6, and
  // the next call columns 4-13 of row 6.
  dc.Recolour(r.b.x, r.a.y + 1, s.x, r.Height(), kShadowAttr);
  dc.Recolour(r.a.x + s.x, r.b.y, r.Width(), s.y, kShadowAttr);
}

void Group::Deliver(View* p, Event& ev) {
  if (!p || ev.what == evNothing || !Contains(p)) return;
  // Disabled views can still receive broadcasts.
  if (p->GetState(sfDisabled) && (ev.what & (evMouse | evKeyboard | evCommand))) return;
  if (!(p->eventMask & ev.what)) return;
  p->HandleEvent(ev);
}

void Group::HandleEvent(Event& ev) {
  View::HandleEvent(ev);
  if (ev.what == evNothing) return;
  if (ev.what & (evKeyboard | evCommand)) {
    std::vector<View*> kids = children_;
    phase_ = Phase::kPreProcess;
    for (View* p : kids)
      if (p->options & ofPreProcess) Deliver(p, ev);
    phase_ = Phase::kFocused;
    Deliver(current_, ev);
    phase_ = Phase::kPostProcess;
    for (View* p : kids)
      if (p->options & ofPostProcess) Deliver(p, ev);
    phase_ = Phase::kFocused;
  } else if (ev.what & evMouse) {
    Point local = MakeLocal(ev.mouse.where);
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
      View* p = *it;
      // The front-most hit ends the search even if it ignores the event; nothing behind is tried.
      if (p->GetState(sfVisible) && p->GetBounds().Contains(local)) {
        Deliver(p, ev);
        break;
      }
    }
  } else if (ev.what & evBroadcast) {
    std::vector<View*> kids = children_;
    for (View* p : kids) Deliver(p, ev);
  }
}

bool Group::Valid(std::uint16_t command) {
  if (command == cmReleasedFocus) {
    if (current_ && (current_->options & ofValidate)) return current_->Valid(command);
    return true;
  }
  std::vector<View*> kids = children_;
  for (View* p : kids)
    if (Contains(p) && !p->Valid(command)) return false;
  return true;
}

void Group::ChangeBounds(const Rect& bounds) {
  Point delta = bounds.Size() - size_;
  origin_ = bounds.a;
  // Children are placed relative to the group, so a pure move needs no new layout.
  if (delta == Point{0, 0}) {
    DrawView();
    return;
  }
  size_ = bounds.Size();
  for (View* p : children_) {
    Rect r = p->CalcBounds(delta);
    // CalcBounds of gfKeepInside measures against the new size already.
    if (!(r == p->GetBounds())) p->Locate(r);
  }
  DrawView();
}

void Group::SetState(std::uint16_t flag, bool enable) {
  View::SetState(flag, enable);
  // Every child hears of activation and dragging, which is how a Frame learns of a drag; focus
  // goes to the current child alone.
  if (flag & (sfActive | sfDragging)) {
    for (View* p : children_) p->SetState(flag & (sfActive | sfDragging), enable);
  }
  if ((flag & sfFocused) && current_) current_->SetState(sfFocused, enable);
}

std::uint16_t Group::GetHelpCtx() const {
  std::uint16_t h = current_ ? current_->GetHelpCtx() : hcNoContext;
  return h == hcNoContext ? View::GetHelpCtx() : h;
}

std::size_t Group::DataSize() const {
  std::size_t n = 0;
  for (View* p : children_) n += p->DataSize();
  return n;
}

// Fields lie end to end in child order: sizes 0, 21 and 4 give offsets 0, 0 and 21. rec must hold
// DataSize() bytes, and reordering children changes the layout.
void Group::GetData(void* rec) {
  auto* bytes = static_cast<unsigned char*>(rec);
  for (View* p : children_) {
    p->GetData(bytes);
    bytes += p->DataSize();
  }
}

void Group::SetData(const void* rec) {
  auto* bytes = static_cast<const unsigned char*>(rec);
  for (View* p : children_) {
    p->SetData(bytes);
    bytes += p->DataSize();
  }
}

std::uint16_t Group::ExecView(View* p) {
  if (!p) return cmCancel;
  if (p->owner_ && p->owner_ != this) return p->owner_->ExecView(p);
  Group* savedOwner = p->owner_;
  View* savedCurrent = current_;
  bool inserted = false;
  if (!savedOwner) {
    Insert(p);
    inserted = true;
  }
  auto* g = dynamic_cast<Group*>(p);
  if (!g) {
    if (inserted) Remove(p);
    return cmCancel;
  }
  BringToFront(p);
  SetCurrent(p);
  std::uint16_t result = RunModal(g);
  if (inserted && Contains(p)) Remove(p);
  // The earlier current view may be gone by now, hence the membership test.
  if (savedCurrent && Contains(savedCurrent)) SetCurrent(savedCurrent);
  else ResetCurrent();
  return result;
}

// A command that Valid refuses resets endState_ and resumes the loop. Zero means still running, so
// it cannot serve as an ending command.
std::uint16_t Group::Execute() {
  Application* app = App();
  for (;;) {
    endState_ = 0;
    while (endState_ == 0) {
      Event ev;
      GetEvent(ev);
      if (app && app->InputClosed()) return cmCancel;
      HandleEvent(ev);
    }
    if (Valid(endState_)) return endState_;
  }
}

void Group::EndModal(std::uint16_t command) {
  if (GetState(sfModal)) endState_ = command;
  else View::EndModal(command);
}

std::uint16_t Group::RunModal(Group* g) {
  // Set before Execute, because EndModal stores its command only in a group marked modal.
  g->SetState(sfModal, true);
  ModalStack().push_back(g);
  std::uint16_t result = g->Execute();
  ModalStack().pop_back();
  g->SetState(sfModal, false);
  return result;
}

Group* Group::TopModal() { return ModalStack().empty() ? nullptr : ModalStack().back(); }

View* Group::FirstThat(const std::function<bool(View*)>& pred) const {
  for (View* p : children_)
    if (pred(p)) return p;
  return nullptr;
}
