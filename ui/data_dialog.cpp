/*
 * Dialog handles each event first; a cmFieldError broadcast still standing afterwards is cleared,
 * then answered with an error box showing FieldErrorText().
 */
#include "ui/data_dialog.h"

#include "platform/utf8.h"
#include "platform/views/message_box.h"
#include "ui/mask_field.h"

TDataDialog::TDataDialog(const Rect& bounds, const std::string& windowTitle) : Dialog(bounds, Utf8Prefix(windowTitle, 80)) {
  eventMask |= evBroadcast;
}

void TDataDialog::HandleEvent(Event& ev) {
  Dialog::HandleEvent(ev);
  if (ev.what == evBroadcast && ev.message.command == cmFieldError) {
    ClearEvent(ev);
    MessageBox(FieldErrorText(), mfError | mfOKButton);
  }
}
