#include "platform/views/message_box.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/views/application.h"
#include "platform/views/button.h"
#include "platform/views/desktop.h"
#include "platform/views/dialog.h"
#include "platform/views/framework_text.h"
#include "platform/views/static_text.h"

namespace {

constexpr int kButtonWidth = 13;
constexpr int kButtonGap = 2;

FrameworkText TitleFor(std::uint16_t options) {
  // The two lowest bits hold the kind of box; the button flags are tested separately.
  switch (options & 0x3) {
    case mfError: return FrameworkText::kError;
    case mfInformation: return FrameworkText::kInformation;
    case mfConfirmation: return FrameworkText::kConfirmation;
    default: return FrameworkText::kWarning;
  }
}

// The text stands from column 3 to two columns before the right edge, and
// from row 2 to the row above the buttons.
constexpr int kTextMarginX = 5;
constexpr int kTextMarginY = 5;

int TextRows(std::string_view msg, int width) {
  return static_cast<int>(StaticText::Wrap(std::string(msg), width - kTextMarginX, nullptr).size());
}

// `bounds` grown until `msg` fits, keeping their centre as far as the
// desktop allows: taller first, then as wide as the desktop and as tall as
// that needs, never past the desktop. A text cut short could turn a failure
// into what reads as a success ("... saved as ..." with its start lost).
Rect FittedBounds(const Rect& bounds, std::string_view msg, Point desktop) {
  int w = bounds.Width(), h = bounds.Height();
  if (TextRows(msg, w) + kTextMarginY > h) {
    if (TextRows(msg, w) + kTextMarginY > desktop.y) w = std::max(w, desktop.x);
    h = std::max(h, std::min(desktop.y, TextRows(msg, w) + kTextMarginY));
  }
  if (w == bounds.Width() && h == bounds.Height()) return bounds;
  const int cx = (bounds.a.x + bounds.b.x) / 2, cy = (bounds.a.y + bounds.b.y) / 2;
  const int x = std::clamp(cx - w / 2, 0, std::max(0, desktop.x - w));
  const int y = std::clamp(cy - h / 2, 0, std::max(0, desktop.y - h));
  return Rect(x, y, x + w, y + h);
}

}  // namespace

std::uint16_t MessageBoxRect(const Rect& requested, std::string_view msg, std::uint16_t options) {
  Application* app = Application::Current();
  if (!app || !app->GetDesktop()) return cmCancel;
  const Rect bounds = FittedBounds(requested, msg, app->GetDesktop()->Size());
  auto dialog = std::make_unique<Dialog>(bounds, GetFrameworkText(TitleFor(options)));
  int w = bounds.Width(), h = bounds.Height();
  dialog->Insert(std::make_unique<StaticText>(Rect(3, 2, w - 2, h - 3), std::string(msg)));

  struct Choice {
    std::uint16_t flag;
    FrameworkText label;
    std::uint16_t command;
  };
  static const Choice kChoices[] = {{mfYesButton, FrameworkText::kYes, cmYes},
                                    {mfNoButton, FrameworkText::kNo, cmNo},
                                    {mfOKButton, FrameworkText::kOK, cmOK},
                                    {mfCancelButton, FrameworkText::kCancel, cmCancel}};
  std::vector<const Choice*> chosen;
  for (const Choice& c : kChoices)
    if (options & c.flag) chosen.push_back(&c);
  int n = static_cast<int>(chosen.size());
  // In a box too narrow for the usual buttons (three in 40 columns) they
  // close up and narrow so that none covers the frame.
  int width = kButtonWidth, gap = kButtonGap;
  if (n > 0 && n * width + (n - 1) * gap > w - 2) {
    gap = 1;
    width = std::max(1, (w - 2 - (n - 1) * gap) / n);
  }
  int total = n * width + std::max(0, n - 1) * gap;
  int x = (w - total) / 2;
  Button* first = nullptr;
  for (const Choice* c : chosen) {
    auto* b = dialog->Insert(std::make_unique<Button>(Rect(x, h - 3, x + width, h - 1),
                                                      GetFrameworkText(c->label), c->command,
                                                      first ? bfNormal : bfDefault));
    if (!first) first = b;
    x += width + gap;
  }
  if (first) first->Focus();
  return app->GetDesktop()->ExecView(dialog.get());
}

std::uint16_t MessageBox(std::string_view msg, std::uint16_t options) {
  Application* app = Application::Current();
  if (!app || !app->GetDesktop()) return cmCancel;
  Point d = app->GetDesktop()->Size();
  Rect r(0, 0, 50, 9);
  // On a desktop of 80 by 23 the box goes to column 15, row 7.
  r.Move((d.x - 50) / 2, (d.y - 9) / 2);
  return MessageBoxRect(r, msg, options);
}
