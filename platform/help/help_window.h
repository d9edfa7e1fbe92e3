#pragma once
// The help window: a framed, scrollable HelpViewer in the help viewer's
// colours. F5 (or the print command) hands the shown topic to the print
// function given at construction.

#include <functional>
#include <string>

#include "platform/help/help_viewer.h"
#include "platform/views/window.h"

class ScrollBar;

class HelpWindow : public Window {
 public:
  using PrintTopic = std::function<void(const HelpTopic&)>;
  // `topics` must outlive the window.
  HelpWindow(const Rect& bounds, std::string title, const HelpTopics& topics, std::size_t topic,
             PrintTopic print = {});

  HelpViewer* Viewer() const { return viewer_; }
  void HandleEvent(Event& ev) override;
  Palette GetPalette() const override;

 private:
  void Follow();

  const HelpTopics& topics_;
  HelpViewer* viewer_;
  ScrollBar* vScroll_;
  PrintTopic print_;
};
