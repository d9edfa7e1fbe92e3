/*
 * Shows a box on the desktop for as long as the object lives: the constructor inserts and draws
 * it, the destructor removes it.
 */
#include "ui/computing_box.h"

#include <memory>

#include "platform/views/application.h"
#include "platform/views/desktop.h"
#include "platform/views/dialog.h"
#include "platform/views/framework_text.h"
#include "platform/views/static_text.h"
#include "ui/language_strings.h"

namespace {

constexpr int kComputingKey = 467;

}  // namespace

ComputingBox::ComputingBox() {
  Application* app = Application::Current();
  Desktop* desktop = app ? app->GetDesktop() : nullptr;
  if (!desktop) return;
  auto box = std::make_unique<Dialog>(Rect(0, 0, 30, 5), GetFrameworkText(FrameworkText::kInformation));
  box->options = static_cast<std::uint16_t>((box->options | ofCentered) & ~ofSelectable);
  box->flags = 0;  // no close icon, not moved
  box->Insert(std::make_unique<StaticText>(Rect(7, 2, 23, 3), GetStr(kComputingKey)));
  // The desktop owns the box from here; box_ only points to it and stays null without a desktop.
  box_ = desktop->Insert(std::move(box));
  app->Redraw();
}

ComputingBox::~ComputingBox() {
  if (!box_) return;
  // Removal goes through the owner, which holds the box.
  if (Group* owner = box_->Owner()) owner->Destroy(box_);
  if (Application* app = Application::Current()) app->RequestRedraw();
}
