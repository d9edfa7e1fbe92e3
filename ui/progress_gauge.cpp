/*
 * Keeps one progress box on the desktop while a computation reports its share done. ShowProgress
 * is the driver: it lets the application handle an event, raises the box when needed, updates its
 * two texts and takes it down at the end. The pointers to the box and its texts sit in one static
 * record, which is filled and cleared as a whole.
 */
#include "ui/progress_gauge.h"

#include "platform/views/application.h"
#include "platform/views/desktop.h"
#include "platform/views/dialog.h"
#include "platform/views/static_text.h"
#include "ui/progress_text.h"

namespace {

struct Gauge {
  Dialog* box = nullptr;
  StaticText* bar = nullptr;
  StaticText* text = nullptr;
};

Gauge& TheGauge() {
  static Gauge gauge;
  return gauge;
}

void Raise(Gauge& g, Desktop& desktop) {
  auto box = std::make_unique<Dialog>(Rect(0, 0, 60, 4), "");
  box->options = static_cast<std::uint16_t>((box->options | ofCentered) & ~ofSelectable);
  box->flags = 0;  // no close icon, not moved
  auto bar = std::make_unique<StaticText>(Rect(0, 1, kGaugeCells, 2), GaugeBar(0));
  bar->options |= ofCenterX;
  auto text = std::make_unique<StaticText>(Rect(0, 2, 15, 3), "");
  text->options |= ofCenterX;
  // The box owns both texts and the desktop owns the box, so these pointers hold only while the
  // box lives.
  g.bar = box->Insert(std::move(bar));
  g.text = box->Insert(std::move(text));
  g.box = desktop.Insert(std::move(box));
}

}  // namespace

Dialog* ProgressGauge() { return TheGauge().box; }

void DismissProgress() {
  Gauge& g = TheGauge();
  if (!g.box) return;
  if (Group* owner = g.box->Owner()) owner->Destroy(g.box);
  // Cleared together, since the texts went with the box; the next ShowProgress then sees no gauge.
  g = Gauge{};
  if (Application* app = Application::Current()) app->RequestRedraw();
}

std::uint16_t ShowProgress(std::int32_t done, std::int32_t total) {
  Gauge& g = TheGauge();
  if (done >= total && !g.box) return cmOK;
  Application* app = Application::Current();
  if (!app || !app->GetDesktop()) return cmOK;
  app->HandleOneEvent();
  // Tested after the event was handled, because handling it may have taken the gauge down.
  if (!g.box) Raise(g, *app->GetDesktop());
  // The test of total also guards the division in GaugeCompletedText.
  if (done <= total && total > 0) {
    std::string text = GaugeCompletedText(done, total);
    std::string bar = GaugeBar(GaugeCompletedCells(done, total));
    // Repainting costs a screen update: only when something changed.
    if (text != g.text->GetText() || bar != g.bar->GetText()) {
      g.text->SetText(text);
      g.bar->SetText(bar);
      app->Redraw();
    }
  }
  if (done >= total) DismissProgress();
  return cmOK;
}
