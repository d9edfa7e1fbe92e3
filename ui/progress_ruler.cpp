/*
 * Puts a ruler dialog on the desktop and lets a computation drive it through Step. Each Step moves
 * the marker, redraws and handles one event from inside the computation; a cancel command arriving
 * this way sets stopped_, and Step's false result tells the computation to stop. The desktop owns
 * the dialog, while DesktopRuler holds plain pointers and asks the desktop to destroy it at the
 * end.
 */
#include "ui/progress_ruler.h"

#include "platform/views/application.h"
#include "platform/views/button.h"
#include "platform/views/desktop.h"
#include "ui/language_strings.h"
#include "ui/report_texts.h"

namespace {

constexpr int kScaleColumn = 4;

// The ruler on the desktop for the length of one computation.
class DesktopRuler : public ProgressRuler {
 public:
  DesktopRuler(Application* app, TProgressRuler* dialog) : app_(app), dialog_(dialog) {}
  ~DesktopRuler() override {
    if (dialog_) app_->GetDesktop()->Destroy(dialog_);
  }
  // A copy would hold the same dialog pointer, and the second destructor would destroy it again.
  DesktopRuler(const DesktopRuler&) = delete;
  DesktopRuler& operator=(const DesktopRuler&) = delete;

  bool Step(int marker) override {
    // Without a dialog app_ may be null as well, so this test has to come before any use of it.
    if (!dialog_) return true;
    dialog_->MoveMarker(marker);
    app_->RequestRedraw();
    app_->Redraw();
    app_->HandleOneEvent();
    return !dialog_->Stopped();
  }

 private:
  Application* app_;
  TProgressRuler* dialog_;
};

}  // namespace

TProgressRuler::TProgressRuler(const Rect& bounds, std::string heading) : Dialog(bounds, std::move(heading)) {
  flags = wfMove;  // no close icon: cancel is the way out
  Insert(std::make_unique<Button>(Rect(57, 2, 67, 4), GetStr(kCancelKey), cmCancel, bfNormal));
}

void TProgressRuler::MoveMarker(int column) {
  lines_.MoveMarker(column);
  DrawView();
}

void TProgressRuler::Draw(DrawContext& dc) {
  Dialog::Draw(dc);
  const std::uint8_t colour = GetColor(6);
  for (int row = 0; row < 3; ++row) dc.Text(kScaleColumn, row + 1, lines_.Lines()[static_cast<std::size_t>(row)], colour);
}

void TProgressRuler::HandleEvent(Event& ev) {
  // Read before the base class gets the event, which may be changed or cleared there.
  const bool cancel = ev.what == evCommand && ev.message.command == cmCancel;
  Dialog::HandleEvent(ev);
  if (cancel) {
    stopped_ = true;
    ClearEvent(ev);
  }
}

std::unique_ptr<ProgressRuler> OpenProgressRuler(const std::string& title) {
  Application* app = Application::Current();
  if (!app || !app->GetDesktop()) return std::make_unique<DesktopRuler>(app, nullptr);
  auto dialog = std::make_unique<TProgressRuler>(Rect(5, 14, 75, 19), title);
  // Ownership moves into the desktop here, so the ruler has to keep the plain pointer that Insert
  // returns.
  TProgressRuler* raw = app->GetDesktop()->Insert(std::move(dialog));
  app->Redraw();
  return std::make_unique<DesktopRuler>(app, raw);
}
