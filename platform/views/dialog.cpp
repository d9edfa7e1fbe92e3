/*
 * Adds dialog keys, modal ending and a choice of three palettes to Window. Esc comes back through
 * the event queue as cmCancel, while Enter is broadcast at once to the children.
 */
#include "platform/views/dialog.h"

#include <array>

#include "platform/terminal/key_codes.h"

namespace {

// Maps the 32 dialog entries to consecutive numbers: First = 64 gives 64 to 95.
template <std::uint8_t First>
constexpr std::array<std::uint8_t, 32> DialogEntries() {
  std::array<std::uint8_t, 32> a{};
  for (std::uint8_t i = 0; i < 32; ++i) a[i] = static_cast<std::uint8_t>(First + i);
  return a;
}

constexpr auto kGray = DialogEntries<32>();
constexpr auto kBlue = DialogEntries<64>();
constexpr auto kCyan = DialogEntries<96>();

}  // namespace

Dialog::Dialog(const Rect& bounds, std::string dialogTitle) : Window(bounds, std::move(dialogTitle), wnNoNumber) {
  flags = wfMove | wfClose;
  palette = dpGrayDialog;
  growMode = gfKeepInside;
}

void Dialog::HandleEvent(Event& ev) {
  // The window and its controls go first, so a control that clears Enter or Esc keeps it from the
  // dialog.
  Window::HandleEvent(ev);
  if (ev.what == evKeyDown) {
    if (ev.key.code == kbEsc) {
      ClearEvent(ev);
      PutEvent(Event::Command(cmCancel));
    } else if (ev.key.code == kbEnter) {
      ClearEvent(ev);
      Message(this, evBroadcast, cmDefault);
    }
  } else if (ev.what == evCommand) {
    switch (ev.message.command) {
      case cmOK:
      case cmCancel:
      case cmYes:
      case cmNo:
        // When not modal, the command is left uncleared for others to handle.
        if (GetState(sfModal)) {
          EndModal(ev.message.command);
          ClearEvent(ev);
        }
        break;
      default:
        break;
    }
  }
}

bool Dialog::Valid(std::uint16_t command) { return command == cmCancel || Window::Valid(command); }

Palette Dialog::GetPalette() const {
  switch (palette) {
    case dpBlueDialog: return kBlue;
    case dpCyanDialog: return kCyan;
    default: return kGray;
  }
}
