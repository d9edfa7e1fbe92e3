#pragma once
// Shows one help topic and lets the reader move through its
// cross-references: Tab and Shift+Tab select the next and previous one,
// Enter or a click follows it, Backspace or Alt+F1 goes back to the topic
// before; the arrows, PgUp/PgDn and Ctrl+Home/Ctrl+End scroll.

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/help/help_topics.h"
#include "platform/views/view.h"

class HelpViewer : public View {
 public:
  // `topics` must outlive the viewer.
  HelpViewer(const Rect& bounds, const HelpTopics& topics, std::size_t topic);

  std::size_t CurrentTopic() const { return topic_; }
  // The selected cross-reference of the topic, or -1 when it has none.
  int SelectedRef() const { return selected_; }
  std::size_t TopLine() const { return top_; }
  // Shows `topic`, remembering the current one for Back.
  void SwitchTo(std::size_t topic);
  void Back();

  // Called after the topic or the scrolling changed (scroll bars follow).
  std::function<void()> onChange;
  void ScrollTo(std::size_t line, std::size_t column);
  // Longest line of the topic, in characters.
  std::size_t Width() const;

  void Draw(DrawContext& dc) override;
  void HandleEvent(Event& ev) override;
  Palette GetPalette() const override;

 private:
  void SelectRef(int index);
  void Follow();
  void Changed();

  const HelpTopics& topics_;
  std::size_t topic_;
  std::vector<std::size_t> history_;
  int selected_ = -1;
  std::size_t top_ = 0;
  std::size_t left_ = 0;
};
