#pragma once
// A view made of views. Children are kept in insertion order, which is
// the tab order; later children are drawn over earlier ones (the front is
// the last child). Keyboard and command events go to the views with
// ofPreProcess, then to the current view, then to those with ofPostProcess;
// mouse events to the front-most child under the mouse; broadcasts to every
// child. A group owns its children and deletes them with itself.

#include <functional>
#include <memory>
#include <vector>

#include "platform/views/view.h"

class Group : public View {
 public:
  explicit Group(const Rect& bounds);
  ~Group() override;

  // Inserts `p` at the front and takes ownership of it. A selectable view
  // becomes the current view; ofCentered views are centred first.
  void Insert(View* p);
  template <class T>
  T* Insert(std::unique_ptr<T> p) {
    T* raw = p.release();
    Insert(raw);
    return raw;
  }
  // Inserts `p` just behind `target` (before it in the tab order).
  void InsertBefore(View* p, View* target);
  // Takes `p` out without deleting it; the caller owns it again.
  void Remove(View* p);
  // Takes `p` out and deletes it once the current event is done (so a view
  // may destroy itself from its own HandleEvent).
  void Destroy(View* p);

  const std::vector<View*>& Children() const { return children_; }
  View* Current() const { return current_; }
  View* After(const View* p) const;
  void BringToFront(View* p);
  // Moves child `p` just behind `target` (nullptr: to the front) in the
  // drawing and tab order, without changing the focus.
  void MoveBefore(View* p, View* target);
  bool Contains(const View* p) const;
  // True when `p` is a child, a child's child, and so on (it is compared,
  // never followed, so any pointer may be asked about).
  bool HasDescendant(const void* p) const;

  // Makes `p` (a child, or nullptr) the current view.
  void SetCurrent(View* p);
  // Moves the focus to the next (or previous) selectable child, wrapping;
  // false when the current view refused to let it go.
  bool FocusNext(bool forwards);
  // Focuses the first selectable child.
  bool SelectFirst();
  // Called when the current view was hidden or removed.
  void ResetCurrent();

  void Draw(DrawContext& dc) override;
  void HandleEvent(Event& ev) override;
  // cmReleasedFocus asks only the current child; other commands ask every
  // child.
  bool Valid(std::uint16_t command) override;
  void ChangeBounds(const Rect& bounds) override;
  void SetState(std::uint16_t flag, bool enable) override;
  std::uint16_t GetHelpCtx() const override;

  std::size_t DataSize() const override;
  void GetData(void* rec) override;
  void SetData(const void* rec) override;

  // Runs `p` modally inside this group (inserting it for the time being
  // when it has no owner) and returns the command that ended it. The
  // caller keeps ownership of a view that was not inserted before.
  std::uint16_t ExecView(View* p);
  // The modal loop: events are fetched and handled until EndModal sets an
  // ending command that Valid accepts; cmCancel when input ends.
  std::uint16_t Execute() override;
  void EndModal(std::uint16_t command) override;
  // The innermost view running modally.
  static Group* TopModal();

 protected:
  // Runs `g` as the innermost modal view (Application::Run uses it too).
  static std::uint16_t RunModal(Group* g);
 public:

  // Which pass a focused event is in, for views that act differently
  // when they see an event before or after the current view.
  enum class Phase { kFocused, kPreProcess, kPostProcess };
  Phase CurrentPhase() const { return phase_; }

  View* FirstThat(const std::function<bool(View*)>& pred) const;

 protected:
  std::uint16_t endState_ = 0;

 private:
  void Deliver(View* p, Event& ev);
  void DrawShadow(DrawContext& dc, const View* p);

  std::vector<View*> children_;
  View* current_ = nullptr;
  Phase phase_ = Phase::kFocused;
};
