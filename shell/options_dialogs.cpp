/*
 * Builds two modal dialogs over the caller's own variables. Each is filled from those variables,
 * run with ExecView on the desktop, and read back only if the result is not cmCancel, so
 * cancelling leaves the caller's values untouched. The dialog owns its controls; the raw pointers
 * kept from Insert are good only until the function returns.
 */
#include "shell/options_dialogs.h"

#include <memory>

#include "platform/views/button.h"
#include "platform/views/cluster.h"
#include "platform/views/dialog.h"
#include "platform/views/input_line.h"
#include "platform/views/label.h"
#include "ui/help_contexts.h"
#include "ui/language_strings.h"
#include "ui/report_texts.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kAlphaRiskKey = 392;              // "Alpha risk"
constexpr int kPrinterSetUpKey = 563;           // "Printer set-up"
constexpr int kFileKey = 1207;                  // "~F~ile"
constexpr int kFileNamePrintoutsAreKey = 1208;  // "File ~n~ame (printouts are appended to it)"

// Limit given to both the initialisation string and the file name.
constexpr int kInitLength = 255;
// Labels of the printer set-up: the port, the initialisation string.
constexpr int kPortLabelKey = 1764, kInitLabelKey = 1765;

// The rectangle gives only the size; ofCentered decides the position.
std::unique_ptr<Dialog> CentredDialog(int width, int height, const std::string& title, std::uint16_t help) {
  auto dialog = std::make_unique<Dialog>(Rect(0, 0, width, height), title);
  dialog->options |= ofCentered;
  dialog->helpCtx = help;
  return dialog;
}

// The file name's line: a name typed into it chooses the file port, so that
// it is never typed in vain.
class FileNameLine : public InputLine {
 public:
  FileNameLine(const Rect& bounds, RadioButtons& ports) : InputLine(bounds, kInitLength), ports_(ports) {}

  // Comparing the text before and after the base class has handled the event means that cursor
  // keys leave the port alone. Typing "a" into an empty line selects index 3, the file; deleting
  // the last character changes no port.
  void HandleEvent(Event& ev) override {
    std::string before = Text();
    InputLine::HandleEvent(ev);
    if (Text() != before && !Text().empty()) {
      std::uint16_t file = kPrinterFileChoice;
      ports_.SetData(&file);
      ports_.DrawView();
    }
  }

 private:
  // Belongs to the dialog that also holds this line, and must be valid whenever an event arrives.
  RadioButtons& ports_;
};

}  // namespace

bool RunSettingsDialog(Group& desktop, std::uint16_t& alpha_index) {
  auto dialog = CentredDialog(40, 9, GetStr(kAlphaRiskKey), hcSettings);
  // The position of a string is the index handed back: 0 is 10 %, 1 is 5 %, 4 is 0.01 %.
  // Reordering them would change what alpha_index means to the caller.
  auto* risks = dialog->Insert(std::make_unique<RadioButtons>(
      Rect(10, 2, 22, 7), std::vector<std::string>{"1~0~%   ", " ~5~%   ", " ~1~%   ", " 0~.~1% ", " 0.01~%~"}));
  dialog->Insert(std::make_unique<Button>(Rect(25, 3, 35, 5), "~O~K", cmOK, bfDefault));
  dialog->Insert(std::make_unique<Button>(Rect(25, 5, 35, 7), GetStr(kCancelKey), cmCancel));
  dialog->SelectFirst();
  risks->SetData(&alpha_index);
  if (desktop.ExecView(dialog.get()) == cmCancel) return false;
  risks->GetData(&alpha_index);
  return true;
}

bool RunPrinterDialog(Group& desktop, std::uint16_t& port_index, std::string& file, std::string& init) {
  auto dialog = CentredDialog(52, 14, GetStr(kPrinterSetUpKey), hcPrinterSetup);
  // Inserted in the order of the rows, which Tab follows.
  auto* line = dialog->Insert(std::make_unique<InputLine>(Rect(2, 3, 50, 4), kInitLength));
  dialog->Insert(std::make_unique<Label>(Rect(2, 2, 50, 3), GetStr(kInitLabelKey), line));
  // The file entry must stay fourth, because its index has to equal kPrinterFileChoice (3).
  auto* ports = dialog->Insert(std::make_unique<RadioButtons>(
      Rect(3, 6, 24, 10), std::vector<std::string>{"LPT~1~", "LPT~2~", "LPT~3~", GetStr(kFileKey)}));
  dialog->Insert(std::make_unique<Label>(Rect(2, 5, 24, 6), GetStr(kPortLabelKey), ports));
  // Takes the radio buttons by reference, so they have to be created first.
  auto* path = dialog->Insert(std::make_unique<FileNameLine>(Rect(2, 11, 50, 12), *ports));
  dialog->Insert(std::make_unique<Label>(Rect(2, 10, 50, 11), GetStr(kFileNamePrintoutsAreKey), path));
  dialog->Insert(std::make_unique<Button>(Rect(28, 6, 38, 8), "~O~K", cmOK, bfDefault));
  dialog->Insert(std::make_unique<Button>(Rect(39, 6, 50, 8), GetStr(kCancelKey), cmCancel));
  // Moves the focus to the port, although the initialisation string comes first in the Tab order.
  ports->Select();
  ports->SetData(&port_index);
  line->SetText(init);
  path->SetText(file);
  if (desktop.ExecView(dialog.get()) == cmCancel) return false;
  ports->GetData(&port_index);
  init = line->Text();
  file = path->Text();
  return true;
}
