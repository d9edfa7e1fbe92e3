#pragma once
// A vertical list of items, one per row, with a focused item that Up/Down,
// PgUp/PgDn, Home/End and clicks move; Enter, Space or a double click
// choose it (SelectItem broadcasts cmListItemSelected to the owner).
// ListBox holds its items as texts and transfers the focused index as 16
// bits. Colours: dialog entries 26-29 (normal, focused, selected, divider).

#include <string>
#include <vector>

#include "platform/views/view.h"

class ScrollBar;

class ListViewer : public View {
 public:
  ListViewer(const Rect& bounds, ScrollBar* vScrollBar);

  virtual std::string GetText(int item) const = 0;
  // The item was chosen.
  virtual void SelectItem(int item);

  void SetRange(int count);
  int Range() const { return range_; }
  void FocusItem(int item);
  int Focused() const { return focused_; }
  int TopItem() const { return topItem_; }

  void Draw(DrawContext& dc) override;
  void HandleEvent(Event& ev) override;
  Palette GetPalette() const override;

 private:
  void UpdateBar();

  ScrollBar* vScrollBar_;
  int range_ = 0;
  int focused_ = 0;
  int topItem_ = 0;
};

class ListBox : public ListViewer {
 public:
  ListBox(const Rect& bounds, ScrollBar* vScrollBar);

  void NewList(std::vector<std::string> items);
  const std::vector<std::string>& Items() const { return items_; }
  std::string GetText(int item) const override;

  std::size_t DataSize() const override { return 2; }
  void GetData(void* rec) override;
  void SetData(const void* rec) override;

 private:
  std::vector<std::string> items_;
};
