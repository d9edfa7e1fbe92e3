#pragma once
// The base of everything on the screen. A view has bounds in its owner's
// coordinates, state and option flags, a help context, and virtual hooks for
// drawing (Draw through its palette), events (HandleEvent), validation
// (Valid), modal execution (Execute/EndModal) and data transfer
// (DataSize/GetData/SetData). Views are owned by the Group they are inserted
// in and are deleted with it.
//
// Colours: GetColor(i) looks entry i (from 1) up in the view's palette; each
// entry is an index into the owner's palette, and so on up to the
// application, whose palette holds attribute bytes. A view with an empty
// palette passes indices through unchanged.

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/commands.h"
#include "platform/terminal/event.h"
#include "platform/views/command_set.h"
#include "platform/views/draw_context.h"
#include "platform/views/rect.h"

class Group;
class Application;

// State flags (View::GetState / SetState).
inline constexpr std::uint16_t sfVisible = 0x0001;
inline constexpr std::uint16_t sfCursorVis = 0x0002;
inline constexpr std::uint16_t sfCursorIns = 0x0004;  // block cursor (overwrite mode)
inline constexpr std::uint16_t sfShadow = 0x0008;
inline constexpr std::uint16_t sfActive = 0x0010;     // inside the active window
inline constexpr std::uint16_t sfSelected = 0x0020;   // the owner's current view
inline constexpr std::uint16_t sfFocused = 0x0040;    // selected, and so are all its owners
inline constexpr std::uint16_t sfDragging = 0x0080;   // being moved or resized
inline constexpr std::uint16_t sfDisabled = 0x0100;   // neither selectable nor clickable
inline constexpr std::uint16_t sfModal = 0x0200;      // running in ExecView

// Options (View::options).
inline constexpr std::uint16_t ofSelectable = 0x0001;
inline constexpr std::uint16_t ofTopSelect = 0x0002;   // comes to the front when selected
inline constexpr std::uint16_t ofFirstClick = 0x0004;  // the click that selects it is handled too
inline constexpr std::uint16_t ofPreProcess = 0x0010;  // sees focused events before the current view
inline constexpr std::uint16_t ofPostProcess = 0x0020; // ... and after it
inline constexpr std::uint16_t ofCenterX = 0x0100;     // centred in the owner when inserted
inline constexpr std::uint16_t ofCenterY = 0x0200;
inline constexpr std::uint16_t ofCentered = 0x0300;
inline constexpr std::uint16_t ofValidate = 0x0400;    // Valid(cmReleasedFocus) before it loses the focus

// Grow modes (View::growMode): which sides follow the owner's bottom-right
// corner when the owner changes size.
inline constexpr std::uint8_t gfGrowLoX = 0x01;
inline constexpr std::uint8_t gfGrowLoY = 0x02;
inline constexpr std::uint8_t gfGrowHiX = 0x04;
inline constexpr std::uint8_t gfGrowHiY = 0x08;
inline constexpr std::uint8_t gfGrowAll = 0x0F;
inline constexpr std::uint8_t gfKeepInside = 0x10;  // moved (and shrunk) to stay inside the owner

// Drag modes (View::DragView).
inline constexpr std::uint8_t dmDragMove = 0x01;
inline constexpr std::uint8_t dmDragGrow = 0x02;

// Help contexts used by the framework itself.
inline constexpr std::uint16_t hcNoContext = 0;
inline constexpr std::uint16_t hcDragging = 1;

using Palette = std::span<const std::uint8_t>;

class View {
 public:
  explicit View(const Rect& bounds);
  virtual ~View();
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  // Geometry, in the owner's coordinates.
  Point Origin() const { return origin_; }
  Point Size() const { return size_; }
  Rect GetBounds() const { return Rect(origin_, origin_ + size_); }
  Rect GetExtent() const { return Rect({0, 0}, size_); }
  // Moves and resizes, keeping the size within SizeLimits.
  void Locate(Rect bounds);
  void MoveTo(int x, int y);
  virtual void ChangeBounds(const Rect& bounds);
  virtual void SizeLimits(Point& min, Point& max) const;
  // The new bounds of this view when its owner's size changes by `delta`.
  virtual Rect CalcBounds(Point delta) const;
  Point MakeGlobal(Point local) const;
  Point MakeLocal(Point global) const;
  bool MouseInView(Point global) const;

  // Drawing.
  virtual void Draw(DrawContext& dc);
  // Asks for the screen to be repainted (it is, before the next input).
  void DrawView();
  virtual Palette GetPalette() const { return {}; }
  std::uint8_t GetColor(std::uint8_t index) const;

  // Events.
  virtual void HandleEvent(Event& ev);
  virtual void GetEvent(Event& ev);
  virtual void PutEvent(const Event& ev);
  void ClearEvent(Event& ev);
  // Waits for the next mouse event of `mask` (evMouseMove, evMouseAuto);
  // false once the button is released (or input ends).
  bool MouseEvent(Event& ev, std::uint16_t mask);

  // State and options.
  bool GetState(std::uint16_t flags) const { return (state_ & flags) == flags; }
  std::uint16_t State() const { return state_; }
  virtual void SetState(std::uint16_t flag, bool enable);
  void Show() { SetState(sfVisible, true); }
  void Hide() { SetState(sfVisible, false); }
  // Makes this view its owner's current view (no validation).
  bool Select();
  // Moves the focus here, through every owner, asking the view that loses
  // it for Valid(cmReleasedFocus) when it has ofValidate; false if refused.
  bool Focus();
  bool Selectable() const;

  virtual std::uint16_t GetHelpCtx() const;
  // Asked before the focus leaves (cmReleasedFocus), before a window
  // closes (cmClose) and before a modal view ends (its ending command).
  virtual bool Valid(std::uint16_t command);

  // Modal execution: Execute runs until EndModal; the base view returns
  // cmCancel at once.
  virtual std::uint16_t Execute();
  virtual void EndModal(std::uint16_t command);

  // Transfer records: a group's record is its children's records one after
  // the other, in insertion order, with no padding (controls copy bytes, so
  // record members need no alignment).
  virtual std::size_t DataSize() const { return 0; }
  virtual void GetData(void* rec) { (void)rec; }
  virtual void SetData(const void* rec) { (void)rec; }

  // The cursor, in view coordinates; shown only when sfCursorVis is set and
  // the view has the focus.
  Point CursorPos() const { return cursor_; }
  void SetCursor(int x, int y);
  void ShowCursor() { SetState(sfCursorVis, true); }

  // Moves or resizes the view: by mouse (ev is the mouse-down event) or,
  // when ev is not a mouse event, by the keyboard (arrows move, Shift- or
  // Ctrl-arrows resize, Enter keeps, Esc puts the view back). The view
  // stays inside `limits` (owner coordinates).
  void DragView(Event& ev, std::uint8_t mode, const Rect& limits, Point minSize, Point maxSize);

  // The global command set: a disabled command greys out and cannot be
  // reached in menus, the status line and buttons.
  static bool CommandEnabled(std::uint16_t command);
  static void EnableCommand(std::uint16_t command);
  static void DisableCommand(std::uint16_t command);
  static void EnableCommands(const CommandSet& commands);
  static void DisableCommands(const CommandSet& commands);
  static const CommandSet& Commands();
  // True once since the command set last changed.
  static bool TakeCommandSetChanged();

  // Shadow size of windows: (2, 1) normally, (1, 1) on tall screens.
  static Point ShadowSize();
  static void SetShadowSize(Point size);

  Group* Owner() const { return owner_; }
  // The next view in the owner's tab order, or nullptr.
  View* Next() const;
  // Brings this view to the front of its owner.
  void MakeFirst();
  // The application this view is part of (or the current one).
  Application* App() const;

  std::uint16_t options = 0;
  std::uint16_t eventMask = evMouseDown | evKeyDown | evCommand;
  std::uint8_t growMode = 0;
  std::uint8_t dragMode = dmDragMove;
  std::uint16_t helpCtx = hcNoContext;

 protected:
  Point origin_;
  Point size_;
  Point cursor_;
  std::uint16_t state_ = sfVisible;

 private:
  friend class Group;
  Group* owner_ = nullptr;
};

// Sends an event straight to `receiver`'s HandleEvent. Returns the view
// that handled (cleared) it, or nullptr: a broadcast answered this way finds
// a view ("is there a notepad?").
View* Message(View* receiver, std::uint16_t what, std::uint16_t command, void* infoPtr = nullptr,
              long infoInt = 0);
