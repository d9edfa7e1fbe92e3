#include "accessories/help_command.h"

#include <algorithm>

#include "platform/help/help_window.h"
#include "platform/views/application.h"
#include "platform/views/desktop.h"
#include "platform/views/message_box.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/printer.h"
#include "ui/settings.h"

namespace {

bool helpInUse = false;

// Resets the flag however the help window ends.
struct HelpInUseGuard {
  HelpInUseGuard() { helpInUse = true; }
  ~HelpInUseGuard() { helpInUse = false; }
};

}  // namespace

bool HelpInUse() { return helpInUse; }

void PrintHelpTopic(const HelpTopic& topic) {
  const Settings& settings = CurrentSettings();
  if (PrinterStatus(settings.PrinterPort) != psReady) return;
  // One job: the initialisation string with its escapes, then the topic,
  // whose own backslashes are escaped so that they print as they are.
  std::string text;
  for (char c : HelpPrintText(topic)) text += c == '\\' ? std::string("\\092") : std::string(1, c);
  std::string error;
  SendPrinterString(settings.PrinterInit + text, &error);
}

void ShowHelp(Application& app, std::uint16_t helpCtx) {
  if (helpInUse || app.GetDesktop() == nullptr) return;
  HelpInUseGuard guard;
  HelpTopics topics;
  std::vector<std::string> problems;
  if (!topics.Load(CurrentSettings().HelpFile, &problems)) {
    MessageBox(GetStr(351), mfError | mfOKButton);
    return;
  }
  Point desk = app.GetDesktop()->Size();
  Rect bounds(0, 0, std::min(desk.x - 2, 78), std::min(desk.y - 2, 20));
  HelpWindow window(bounds, StripTilde(GetStr(105)), topics, topics.TopicForContext(helpCtx),
                    PrintHelpTopic);
  app.GetDesktop()->ExecView(&window);
}
