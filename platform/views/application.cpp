/*
 * Runs the event loop at the root of the view tree and draws the tree to the terminal. FetchEvent
 * takes queued events before terminal input, repaints when dirty_ is set and sleeps when there is
 * nothing to do; GetEvent and HandleOneEvent build on it. Drawing goes to a back buffer of the
 * layout size, which Redraw presents with the cursor. Layout must run after each change of
 * terminal size, since it decides between the views and the too-small notice. Views handed to
 * DeleteLater live until an event is next asked for with no DestructionGuard alive.
 */
#include "platform/views/application.h"

#include <algorithm>

#include "platform/terminal/key_codes.h"
#include "platform/utf8.h"
#include "platform/views/desktop.h"
#include "platform/views/framework_text.h"
#include "platform/views/menu_bar.h"
#include "platform/views/status_line.h"

namespace {

// The application constructed last; each one remembers its predecessor in previous_, so nested
// ones form a stack.
Application* current = nullptr;
int destructionGuards = 0;

const std::vector<std::uint8_t> kColourPalette = {
    0x71, 0x70, 0x78, 0x7E, 0x30, 0x38, 0x3E, 0x17, 0x1F, 0x1A, 0x31, 0x31, 0x1E, 0x71, 0x00, 0x37,
    0x3F, 0x3A, 0x13, 0x13, 0x3E, 0x31, 0x00, 0x70, 0x7F, 0x7A, 0x13, 0x13, 0x70, 0x7F, 0x00, 0x70,
    0x7F, 0x7A, 0x13, 0x13, 0x70, 0x70, 0x7F, 0x7E, 0x30, 0x3B, 0x3F, 0x78, 0x3E, 0x70, 0x30, 0x3F,
    0x3E, 0x1F, 0x3F, 0x1A, 0x30, 0x73, 0x31, 0x31, 0x30, 0x3F, 0x3E, 0x31, 0x13, 0x00, 0x00, 0x17,
    0x1F, 0x1A, 0x71, 0x71, 0x1E, 0x17, 0x1F, 0x1E, 0x20, 0x2B, 0x2F, 0x78, 0x2E, 0x10, 0x30, 0x3F,
    0x3E, 0x70, 0x2F, 0x7A, 0x20, 0x12, 0x31, 0x31, 0x30, 0x2F, 0x3E, 0x31, 0x13, 0x38, 0x00, 0x37,
    0x3F, 0x3A, 0x13, 0x13, 0x3E, 0x30, 0x3F, 0x3E, 0x20, 0x2B, 0x2F, 0x78, 0x2E, 0x30, 0x70, 0x7F,
    0x7E, 0x1F, 0x2F, 0x1A, 0x20, 0x32, 0x31, 0x71, 0x70, 0x2F, 0x7E, 0x71, 0x13, 0x38, 0x00, 0x37,
    0x3F, 0x3A, 0x13, 0x13, 0x30, 0x3E, 0x1E,};

// The search resumes at the inserted number, which ends the loop because digits cannot contain a
// key such as "%w".
std::string Substitute(std::string s, const std::string& key, int value) {
  for (std::size_t at = s.find(key); at != std::string::npos; at = s.find(key, at))
    s.replace(at, key.size(), std::to_string(value));
  return s;
}

}  // namespace

Application::Application(Terminal& terminal)
    : Group(Rect({0, 0}, terminal.Size())), terminal_(&terminal), palette_(kColourPalette) {
  previous_ = current;
  current = this;
  state_ |= sfActive | sfSelected | sfFocused;
  Layout(terminal.Size());
}

// Pending views are deleted here even while a DestructionGuard exists. `current` is put back only
// if this application is still the innermost.
Application::~Application() {
  DeletePending();
  if (current == this) current = previous_;
}

Application* Application::Current() { return current; }

const std::vector<std::uint8_t>& Application::DefaultPalette() { return kColourPalette; }

// Calling it again does nothing, so Run may follow an explicit Init. The desktop goes in before
// the bars, and is picked up as the last child right after its insertion.
void Application::Init() {
  if (initialised_) return;
  initialised_ = true;
  Rect r = GetExtent();
  Insert(InitDesktop(Rect(0, 1, r.b.x, r.b.y - 1)));
  desktop_ = dynamic_cast<Desktop*>(Children().empty() ? nullptr : Children().back());
  RebuildBars();
  if (desktop_) desktop_->Select();
}

std::unique_ptr<Desktop> Application::InitDesktop(const Rect& r) { return std::make_unique<Desktop>(r); }

std::unique_ptr<MenuBar> Application::InitMenuBar(const Rect& r) {
  return std::make_unique<MenuBar>(r, std::vector<MenuItem>{});
}

std::unique_ptr<StatusLine> Application::InitStatusLine(const Rect& r) {
  return std::make_unique<StatusLine>(
      r, std::vector<StatusDef>{{0, 0xFFFF, {{"~Alt-X~ Exit", kbAltX, cmQuit}, {"", kbF10, cmMenu}}}});
}

void Application::RebuildBars() {
  // The new bars take the old ones' places in the drawing order, so views
  // the application put over them (an indicator on the bottom row) stay on
  // top.
  Rect r = GetExtent();
  // The fresh bar goes in first because the old one marks its place; destroying the old one
  // earlier would lose that anchor.
  auto replace = [this](View* old, View* fresh) {
    InsertBefore(fresh, old ? After(old) : nullptr);
    if (old) Destroy(old);
  };
  MenuBar* menu = InitMenuBar(Rect(0, 0, r.b.x, 1)).release();
  replace(menuBar_, menu);
  menuBar_ = menu;
  StatusLine* status = InitStatusLine(Rect(0, r.b.y - 1, r.b.x, r.b.y)).release();
  replace(statusLine_, status);
  statusLine_ = status;
  DrawView();
}

std::uint16_t Application::Run() {
  Init();
  std::uint16_t result = RunModal(this);
  Redraw();
  return result;
}

// With a minimum of 80 x 24, a 60 x 30 terminal counts as too small and the views are laid out at
// 80 x 30: each axis is raised on its own. The buffer and the terminal's copy are dropped even if
// the logical size is unchanged, so the next frame is sent whole.
void Application::Layout(Point screen) {
  tooSmall_ = screen.x < minimumSize_.x || screen.y < minimumSize_.y;
  // A too-small terminal keeps the layout of the least size, so that windows
  // are where they were when it grows again.
  Point logical{std::max(screen.x, minimumSize_.x), std::max(screen.y, minimumSize_.y)};
  if (!(logical == size_)) ChangeBounds(Rect({0, 0}, logical));
  backBuffer_ = CellGrid(logical.x, logical.y);
  terminal_->Invalidate();
  dirty_ = true;
}

void Application::SetMinimumScreenSize(Point size) {
  minimumSize_ = size;
  Layout(terminal_->Size());
}

void Application::PutEvent(const Event& ev) { queue_.push_back(ev); }

// For a view that may still be running one of its own methods; the pointer must stay valid, and
// must be queued once only, as each entry is deleted.
void Application::DeleteLater(View* p) { pendingDelete_.push_back(p); }

void Application::DeletePending() {
  while (!pendingDelete_.empty()) {
    std::vector<View*> doomed;
    // The list is emptied before deleting, so a destructor may call DeleteLater without disturbing
    // the iteration; the outer loop picks up what it added.
    doomed.swap(pendingDelete_);
    for (View* p : doomed) delete p;
  }
}

// A count rather than a flag, so guards can nest: deletion in GetEvent and HandleOneEvent resumes
// when the last one goes.
Application::DestructionGuard::DestructionGuard() { ++destructionGuards; }
Application::DestructionGuard::~DestructionGuard() { --destructionGuards; }

// Returns false when input has closed, or, without `wait`, also when nothing is there. Timeouts
// and resizes are dealt with inside and never reach the caller as events.
bool Application::FetchEvent(Event& ev, bool wait) {
  for (;;) {
    if (!queue_.empty()) {
      ev = queue_.front();
      queue_.erase(queue_.begin());
      return true;
    }
    if (dirty_) Redraw();
    PollResult r = terminal_->Poll(ev, 0);
    if (r == PollResult::kTimeout && wait) {
      Idle();
      // Idle may have queued an event; the blocking Poll below knows nothing of queue_ and would
      // sleep on it.
      if (!queue_.empty()) continue;
      if (dirty_) Redraw();
      // Nothing to do until the user acts: sleep until input, a resize or a
      // signal. Only a held button wakes on a timer, to repeat.
      const bool held = (mouseButtons_ & mbLeftButton) != 0;
      r = terminal_->Poll(ev, held ? mouseRepeatMs : kWaitForever);
      if (r == PollResult::kTimeout && held) {
        // The repeat is made up from the position and buttons GetEvent last recorded, since the
        // terminal sends nothing while the mouse is held still.
        ev = Event::Mouse(evMouseAuto, lastMouse_, mouseButtons_);
        return true;
      }
    }
    switch (r) {
      case PollResult::kEvent:
        inputClosed_ = false;
        return true;
      case PollResult::kResized:
        // Layout sets dirty_, so the next round repaints at the new size before it polls again.
        Layout(terminal_->Size());
        continue;
      case PollResult::kClosed:
        inputClosed_ = true;
        return false;
      case PollResult::kTimeout:
        if (!wait) return false;
        continue;
    }
  }
}

// Leaves `ev` cleared when input has closed or the event was dropped; inputClosed_ tells the first
// case apart.
void Application::GetEvent(Event& ev) {
  if (destructionGuards == 0) DeletePending();
  if (TakeCommandSetChanged()) {  // buttons and bars grey or ungrey at once
    Event changed = Event::Broadcast(cmCommandSetChanged);
    Group::HandleEvent(changed);
  }
  ev.Clear();
  if (!FetchEvent(ev, true)) {
    ev.Clear();
    return;
  }
  // Recorded before the too-small check can drop the event, so a button released on a too-small
  // screen does not go on repeating.
  if (ev.what & evMouse) {
    lastMouse_ = ev.mouse.where;
    mouseButtons_ = ev.mouse.buttons;
  }
  if (tooSmall_ && (ev.what & (evMouse | evKeyboard))) {  // nothing can be seen: drop it
    const bool kept = ev.what == evKeyDown &&
                      std::find(tooSmallKeys_.begin(), tooSmallKeys_.end(), ev.key.code) != tooSmallKeys_.end();
    if (!kept) {
      ev.Clear();
      return;
    }
  }
  dirty_ = true;
  // The status line sees keys ahead of the focused view and can turn them into commands, such as
  // Alt-X into cmQuit.
  if (statusLine_ && ((ev.what & evKeyDown) ||
                      (ev.what == evMouseDown && statusLine_->GetBounds().Contains(ev.mouse.where))))
    statusLine_->HandleEvent(ev);
}

void Application::Idle() {
  if (TakeCommandSetChanged()) {
    Event ev = Event::Broadcast(cmCommandSetChanged);
    HandleEvent(ev);
    dirty_ = true;
  }
}

// Alt-3 becomes a broadcast with infoInt 3. A view that clears the broadcast has taken it, and the
// key is used up; otherwise the key goes on to the views like any other.
void Application::HandleEvent(Event& ev) {
  if (ev.what == evKeyDown && (ev.key.code & kbModifierMask) == kbAlt) {
    int c = ev.key.code & 0xFF;
    if (c >= '1' && c <= '9' && (ev.key.code & 0xF00) == 0 && desktop_) {
      Event b = Event::Broadcast(cmSelectWindowNum);
      b.message.infoInt = c - '0';
      desktop_->HandleEvent(b);
      if (b.what == evNothing) {
        ClearEvent(ev);
        return;
      }
    }
  }
  Group::HandleEvent(ev);
  // Tested after the group, so a view can consume cmQuit first and keep the program running.
  if (ev.what == evCommand && ev.message.command == cmQuit) {
    EndModal(cmQuit);
    ClearEvent(ev);
  }
}

// Handles at most one event without waiting, then redraws. A quit command yields true but is not
// dispatched; it is tested again after the status line, which may have just produced it from a
// key.
bool Application::HandleOneEvent() {
  Event ev;
  if (destructionGuards == 0) DeletePending();
  if (!FetchEvent(ev, false)) return false;
  if (ev.what == evCommand && ev.message.command == cmQuit) return true;
  if (statusLine_ && ((ev.what & evKeyDown) ||
                      (ev.what == evMouseDown && statusLine_->GetBounds().Contains(ev.mouse.where))))
    statusLine_->HandleEvent(ev);
  if (ev.what == evCommand && ev.message.command == cmQuit) return true;
  dirty_ = true;
  HandleEvent(ev);
  Redraw();
  return true;
}

std::uint16_t Application::GetHelpCtx() const {
  if (menuBar_ && menuBar_->IsActive()) return menuBar_->GetHelpCtx();
  return Group::GetHelpCtx();
}

Palette Application::GetPalette() const { return Palette(palette_.data(), palette_.size()); }

void Application::SetPalette(const std::vector<std::uint8_t>& bytes) {
  palette_ = bytes;
  // Pads a short palette so that lookups up to kAppPaletteSize stay in range; a longer one is kept
  // whole.
  if (palette_.size() < kAppPaletteSize) palette_.resize(kAppPaletteSize, 0x07);
  dirty_ = true;
}

// Follows the current view down to the innermost one, then converts its cursor owner by owner: (2,
// 1) in a view at (10, 5) is (12, 6) in its owner. The result (-1, -1) goes with a hidden shape.
Point Application::CursorOnScreen(CursorShape& shape) const {
  shape = CursorShape::kHidden;
  const View* v = this;
  while (auto* g = dynamic_cast<const Group*>(v)) {
    if (!g->Current()) break;
    v = g->Current();
  }
  if (v == this || !v->GetState(sfCursorVis) || !v->GetState(sfFocused)) return {-1, -1};
  Point c = v->CursorPos();
  if (!v->GetExtent().Contains(c)) return {-1, -1};
  // Hidden when an owner clips it away or a view in front covers it.
  for (const View* p = v; p->Owner(); p = p->Owner()) {
    Point inOwner = p->Origin() + c;
    if (!p->Owner()->GetExtent().Contains(inOwner)) return {-1, -1};
    const auto& kids = p->Owner()->Children();
    auto it = std::find(kids.begin(), kids.end(), p);
    // Later children lie in front, so only the siblings after `p` can cover the cursor.
    for (++it; it != kids.end(); ++it)
      if ((*it)->GetState(sfVisible) && (*it)->GetBounds().Contains(inOwner)) return {-1, -1};
    c = inOwner;
  }
  shape = v->GetState(sfCursorIns) ? CursorShape::kBlock : CursorShape::kUnderline;
  return c;
}

void Application::PaintTooSmall() {
  Point s = terminal_->Size();
  CellGrid grid(s.x, s.y, ScreenCell{U' ', 0x07});
  std::string text = GetFrameworkText(FrameworkText::kScreenTooSmall);
  text = Substitute(Substitute(text, "%w", minimumSize_.x), "%h", minimumSize_.y);
  std::u32string t = Utf8Decode(text);
  // Break into lines that fit.
  std::vector<std::u32string> lines;
  // At least 1, so that each pass below removes a character and the loop ends even at width 0.
  int width = std::max(1, s.x);
  while (!t.empty()) {
    std::size_t cut = std::min<std::size_t>(t.size(), static_cast<std::size_t>(width));
    if (cut < t.size()) {
      // The search includes position `cut` itself, so a word that just fits stays: at width 10,
      // "Screen too small" breaks at index 10 into "Screen too" and "small". A word longer than
      // the line is cut at the width.
      std::size_t space = t.rfind(U' ', cut);
      if (space != std::u32string::npos && space > 0) cut = space;
    }
    lines.push_back(t.substr(0, cut));
    t.erase(0, cut);
    while (!t.empty() && t[0] == U' ') t.erase(0, 1);
  }
  int y0 = std::max(0, (s.y - static_cast<int>(lines.size())) / 2);
  for (std::size_t i = 0; i < lines.size() && y0 + static_cast<int>(i) < s.y; ++i) {
    int x0 = std::max(0, (s.x - static_cast<int>(lines[i].size())) / 2);
    for (std::size_t j = 0; j < lines[i].size() && x0 + static_cast<int>(j) < s.x; ++j)
      grid.at(x0 + static_cast<int>(j), y0 + static_cast<int>(i)) = {lines[i][j], 0x07};
  }
  terminal_->Present(grid, {-1, -1}, CursorShape::kHidden);
}

void Application::Redraw() {
  // Cleared before drawing, so a request made while views draw leads to another frame instead of
  // being lost.
  dirty_ = false;
  if (tooSmall_) {
    PaintTooSmall();
    return;
  }
  Point s = terminal_->Size();
  if (backBuffer_.width != size_.x || backBuffer_.height != size_.y) backBuffer_ = CellGrid(size_.x, size_.y);
  DrawContext dc(backBuffer_, {0, 0}, Rect({0, 0}, size_));
  Draw(dc);
  CursorShape shape;
  Point cursor = CursorOnScreen(shape);
  if (s == size_) {
    terminal_->Present(backBuffer_, cursor, shape);
  } else {  // the terminal is larger than the layout for a moment
    CellGrid grid(s.x, s.y);
    for (int y = 0; y < std::min(s.y, size_.y); ++y)
      for (int x = 0; x < std::min(s.x, size_.x); ++x) grid.at(x, y) = backBuffer_.at(x, y);
    terminal_->Present(grid, cursor, shape);
  }
}

void Application::Suspend() { terminal_->Suspend(); }

void Application::Resume() {
  // The terminal comes back first, because it reads its size anew; the window may have been
  // resized in the meantime.
  terminal_->Resume();
  Layout(terminal_->Size());
  Redraw();
}

void Application::Bell() { terminal_->Bell(); }

// Shows a picture in place of the views until `accept` takes a key; an empty `accept` takes any.
// It polls the terminal directly, so events in queue_ stay there, and mouse events are discarded.
// `render` is called again after a resize or a refused key. If input closes, the result is kbEsc.
KeyEvent Application::ShowFullScreen(const std::function<CellGrid(Point size)>& render,
                                     const std::function<bool(const KeyEvent&)>& accept) {
  KeyEvent result{kbEsc, 0};
  for (;;) {
    Point s = terminal_->Size();
    CellGrid drawn = render(s);
    CellGrid grid(s.x, s.y, ScreenCell{U' ', 0x07});
    for (int y = 0; y < std::min(s.y, drawn.height); ++y)
      for (int x = 0; x < std::min(s.x, drawn.width); ++x) grid.at(x, y) = drawn.at(x, y);
    terminal_->Present(grid, {-1, -1}, CursorShape::kHidden);
    Event ev;
    PollResult r;
    do {
      r = terminal_->Poll(ev, kWaitForever);
    } while (r == PollResult::kTimeout || (r == PollResult::kEvent && ev.what != evKeyDown));
    if (r == PollResult::kResized) {
      Layout(terminal_->Size());
      continue;
    }
    if (r == PollResult::kClosed) {
      inputClosed_ = true;
      break;
    }
    if (!accept || accept(ev.key)) {
      result = ev.key;
      break;
    }
  }
  // The screen still holds the picture, so the next FetchEvent that reaches the terminal has to
  // draw the views over it.
  terminal_->Invalidate();
  dirty_ = true;
  return result;
}

KeyEvent Application::ShowFullScreen(const CellGrid& grid, const std::function<bool(const KeyEvent&)>& accept) {
  // Capturing by reference is enough, as the call returns before `grid` can go. The size is
  // ignored: the same grid is clipped or padded with blanks after a resize.
  return ShowFullScreen([&grid](Point) { return grid; }, accept);
}
