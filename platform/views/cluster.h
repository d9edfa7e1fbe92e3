#pragma once
// A column (or several) of choices: the base of RadioButtons and
// CheckBoxes. Items are laid out down the rows, then into the next column.
// Up/Down (and Left/Right across columns) move between items, Space
// presses the item at the cursor, a click presses the item under the
// mouse, and an item's hot key (Alt+letter, or the letter alone while the
// cluster has the focus) presses it. The value is transferred as 16 bits.
// Colours: dialog entries 16-18 and 31.

#include <string>
#include <vector>

#include "platform/views/view.h"

class Cluster : public View {
 public:
  Cluster(const Rect& bounds, std::vector<std::string> items);

  // What the item's box shows: "( )" / "(•)" or "[ ]" / "[X]".
  virtual std::u32string Marker(int item) const = 0;
  virtual void Press(int item) = 0;
  // True when moving the cursor onto `item` also presses it (radio buttons
  // choose as the cursor moves).
  virtual bool MovedTo(int item) { (void)item; return false; }

  // Items that may be chosen (bit i for item i; all by default).
  void SetItemEnabled(int item, bool enabled);
  bool ItemEnabled(int item) const;

  int ItemCount() const { return static_cast<int>(items_.size()); }
  const std::string& ItemText(int item) const { return items_[static_cast<std::size_t>(item)]; }
  int Cursor() const { return sel_; }
  void SetCursorItem(int item);

  std::size_t DataSize() const override { return 2; }
  void GetData(void* rec) override;
  void SetData(const void* rec) override;

  void Draw(DrawContext& dc) override;
  void HandleEvent(Event& ev) override;
  void SetState(std::uint16_t flag, bool enable) override;
  Palette GetPalette() const override;

  std::uint32_t value = 0;

 protected:
  Point ItemOrigin(int item) const;
  int ItemAt(Point local) const;
  int ColumnWidth() const;

 private:
  void MoveCursor(int to);

  std::vector<std::string> items_;
  std::uint32_t enableMask_ = 0xFFFFFFFF;
  int sel_ = 0;
};

class RadioButtons : public Cluster {
 public:
  using Cluster::Cluster;
  std::u32string Marker(int item) const override;
  void Press(int item) override;
  bool MovedTo(int item) override;
  void SetData(const void* rec) override;
};

class CheckBoxes : public Cluster {
 public:
  using Cluster::Cluster;
  std::u32string Marker(int item) const override;
  void Press(int item) override;
  bool Checked(int item) const { return (value >> item) & 1u; }
};
