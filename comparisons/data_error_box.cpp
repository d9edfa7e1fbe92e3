/*
 * Shows GetStr(350) with the caller's text joined straight on, so that text must bring its own
 * leading line break.
 */
#include "comparisons/data_error_box.h"

#include "platform/message_box_option.h"
#include "ui/interaction.h"
#include "ui/language_strings.h"

void ShowDataError(Interaction& ui, const std::string& lines) {
  static constexpr BoxBounds kBox{10, 5, 70, 20};
  ui.MessageBox(GetStr(350) + lines, mfError | mfOKButton, &kBox);
}
