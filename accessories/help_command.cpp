#include "accessories/help_command.h"

#include <algorithm>

#include "platform/help/help_window.h"
#include "platform/os/file_stamp.h"
#include "platform/views/application.h"
#include "platform/views/desktop.h"
#include "platform/views/message_box.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/printer.h"
#include "ui/settings.h"
#include "ui/window_interaction.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kHelpKey = 105;                  // "~H~elp"
constexpr int kHelpFileCannotOpenedKey = 351;  // "The help file cannot be opened."

bool helpInUse = false;

// The help file is parsed once and kept while it stays the same file: a new
// language, or a file changed on disk, is read again.
const HelpTopics* CurrentHelpTopics() {
  static HelpTopics topics;
  static std::string loadedPath;
  static FileStamp loadedStamp;
  static bool loaded = false;
  const std::string& path = CurrentSettings().HelpFile;
  const FileStamp stamp = StampOf(path);
  if (!loaded || path != loadedPath || !(stamp == loadedStamp)) {
    std::vector<std::string> problems;
    loaded = topics.Load(path, &problems);
    loadedPath = path;
    loadedStamp = stamp;
  }
  return loaded ? &topics : nullptr;
}

// Resets the flag however the help window ends.
struct HelpInUseGuard {
  HelpInUseGuard() { helpInUse = true; }
  ~HelpInUseGuard() { helpInUse = false; }
};

}  // namespace

bool HelpInUse() { return helpInUse; }

void PrintHelpTopic(const HelpTopic& topic, Interaction& ui) { PrintText(HelpPrintText(topic), ui); }

void ShowHelp(Application& app, std::uint16_t helpCtx) {
  if (helpInUse || app.GetDesktop() == nullptr) return;
  HelpInUseGuard guard;
  const HelpTopics* topics = CurrentHelpTopics();
  if (topics == nullptr) {
    MessageBox(GetStr(kHelpFileCannotOpenedKey), mfError | mfOKButton);
    return;
  }
  Point desk = app.GetDesktop()->Size();
  Rect bounds(0, 0, std::min(desk.x - 2, 78), std::min(desk.y - 2, 20));
  HelpWindow window(bounds, StripTilde(GetStr(kHelpKey)), *topics, topics->TopicForContext(helpCtx),
                    [](const HelpTopic& topic) { PrintHelpTopic(topic, ScreenInteraction()); });
  app.GetDesktop()->ExecView(&window);
}
