#include "ui/window_interaction.h"

#include "platform/views/application.h"
#include "platform/views/message_box.h"
#include "ui/progress_gauge.h"

namespace {

// Keeps the screen alive while a long enumeration runs, with no ruler to
// show: one pending event per step, never cancelled.
class EventPumpRuler : public ProgressRuler {
 public:
  bool Step(int marker) override {
    (void)marker;
    if (Application* app = Application::Current()) app->HandleOneEvent();
    return true;
  }
};

}  // namespace

std::uint16_t WindowInteraction::MessageBox(const std::string& msg, std::uint16_t options, const BoxBounds* bounds) {
  if (bounds) return MessageBoxRect(Rect(bounds->ax, bounds->ay, bounds->bx, bounds->by), msg, options);
  return ::MessageBox(msg, options);
}

void WindowInteraction::ShowProgress(std::int32_t done, std::int32_t total) { ::ShowProgress(done, total); }

std::unique_ptr<ProgressRuler> WindowInteraction::OpenRuler(const std::string& title) {
  if (ruler_factory_) return ruler_factory_(title);
  return std::make_unique<EventPumpRuler>();
}

WindowInteraction& ScreenInteraction() {
  static WindowInteraction ui;
  return ui;
}
