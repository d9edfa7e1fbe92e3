/*
 * Keeps a background behind a stack of windows and reorders that stack on cmNext and cmPrev.
 * Children run from back to front, so the background has to stay first in the list.
 */
#include "platform/views/desktop.h"

#include "platform/views/background.h"
#include "platform/views/window.h"

Desktop::Desktop(const Rect& bounds) : Group(bounds) {
  growMode = gfGrowHiX | gfGrowHiY;
  options |= ofSelectable;
  background_ = Insert(std::make_unique<Background>(GetExtent()));
}

void Desktop::SetBackground(std::unique_ptr<Background> background) {
  if (!background) return;
  Background* old = background_;
  background_ = background.get();
  background_->Locate(GetExtent());
  // Inserting before the first child puts the new background behind everything; the group takes
  // over the released pointer.
  InsertBefore(background.release(), Children().empty() ? nullptr : Children().front());
  if (old) Destroy(old);
}

Window* Desktop::CurrentWindow() const { return dynamic_cast<Window*>(Current()); }

int Desktop::WindowCount() const {
  int n = 0;
  for (View* p : Children()) n += p != background_;
  return n;
}

void Desktop::HandleEvent(Event& ev) {
  Group::HandleEvent(ev);
  if (ev.what != evCommand) return;
  std::uint16_t c = ev.message.command;
  if (c != cmNext && c != cmPrev) return;
  // Windows in front-to-back order; cmNext sends the front one to the back.
  std::vector<View*> windows;
  for (auto it = Children().rbegin(); it != Children().rend(); ++it)
    if (*it != background_ && (*it)->Selectable()) windows.push_back(*it);
  if (windows.size() > 1) {
    if (c == cmNext) {
      // With A, B, C from front to back, cmNext focuses B and moves A behind C, while cmPrev
      // focuses C. If B refuses the focus, A stays where it is.
      View* front = windows.front();
      // The old front window goes to the very back, just above the background.
      if (windows[1]->Focus()) MoveBefore(front, After(background_));
    } else {
      windows.back()->Focus();
    }
  }
  ClearEvent(ev);
}
