/*
 * Saves the text of modified notepads to a file of its own and offers it again at a later start.
 * UnsavedNotepadText joins the texts, KeepText writes them to the first place that accepts them,
 * and KeepOutcomeText tells the user where they went. Later OfferKeptNotepads searches the same
 * places and asks about each file found. Writing and searching must agree on the directories and
 * name prefixes, which is why both take a list of places such as KeptTextPlaces gives.
 */
#include "accessories/kept_notepads.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "accessories/note_window.h"
#include "accessories/notepad.h"
#include "platform/editor/text_file.h"
#include "platform/os/new_private_file.h"
#include "platform/os/user_directories.h"
#include "platform/views/button.h"
#include "platform/views/desktop.h"
#include "platform/views/dialog.h"
#include "platform/views/message_box.h"
#include "platform/views/static_text.h"
#include "ui/language_strings.h"

namespace {

// Text keys of the kept text's messages and of the box offering it.
constexpr int kUntitledNotepadKey = 1205;
constexpr int kOfferKey = 2600;
constexpr int kOfferQuestionKey = 2601;
constexpr int kOpenButtonKey = 2602;
constexpr int kLaterButtonKey = 2603;
constexpr int kDiscardButtonKey = 2604;
constexpr int kOfferTitleKey = 2605;
constexpr int kDiscardQuestionKey = 2606;
constexpr int kKeptInKey = 2607;
constexpr int kNotKeptInKey = 2608;
constexpr int kLostKey = 2609;
constexpr int kUnreadableKey = 2610;

// An empty name stays empty, since a slash alone would mean the root directory.
std::string WithSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

// The length is tested first: for a shorter string s.size() - n would wrap round and compare would
// throw.
bool EndsWith(const std::string& s, const char* tail) {
  const std::size_t n = std::strlen(tail);
  return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// The box for one kept file: cmYes open, cmNo discard, cmCancel later.
std::uint16_t AskAboutKeptFile(Desktop& desktop, const std::string& path, std::size_t index, std::size_t count) {
  const int w = 72, h = 14;
  std::string title = GetStr(kOfferTitleKey);
  if (count > 1) title += " " + std::to_string(index + 1) + "/" + std::to_string(count);
  Dialog dialog(Rect(0, 0, w, h), title);
  dialog.options |= ofCentered;
  dialog.Insert(std::make_unique<StaticText>(
      Rect(3, 2, w - 2, h - 4), FormatStr(GetStr(kOfferKey), path) + "\n\n" + GetStr(kOfferQuestionKey)));
  struct Choice {
    int key;
    std::uint16_t command;
  };
  // Later carries cmCancel, so cancelling the box keeps the file.
  const Choice choices[] = {{kOpenButtonKey, cmYes}, {kLaterButtonKey, cmCancel}, {kDiscardButtonKey, cmNo}};
  const int width = 14, gap = 3;
  // Three buttons of 14 and two gaps of 3 take 48 of the 72 columns, so the first starts at (72 -
  // 48) / 2 = 12 and the others at 29 and 46.
  int x = (w - 3 * width - 2 * gap) / 2;
  Button* first = nullptr;
  for (const Choice& c : choices) {
    Button* b = dialog.Insert(std::make_unique<Button>(Rect(x, h - 3, x + width, h - 1), GetStr(c.key), c.command,
                                                       first ? bfNormal : bfDefault));
    if (first == nullptr) first = b;
    x += width + gap;
  }
  first->Focus();
  return desktop.ExecView(&dialog);
}

// The file is removed last, once its text is in a notepad; if it cannot be read or no notepad
// opens, it stays for another try.
void OpenKeptFile(Desktop& desktop, const std::string& path) {
  TextFile kept;
  if (LoadTextFile(path, &kept) != FileStatus::Ok) {
    MessageBox(FormatStr(GetStr(kUnreadableKey), path), mfError | mfOKButton);
    return;
  }
  TNoteWindow* note = OpenNewNotepad(desktop, true);
  if (note == nullptr) return;
  note->Editor()->Editor().InsertText(kept.text);
  note->Select();
  std::remove(path.c_str());
}

}  // namespace

// The places in order of preference. KeptTextFiles joins directory and file name without a
// separator, so each directory has to end in a slash. Relative values of HOME and TMPDIR are
// ignored, as they would depend on the current directory.
std::vector<KeptTextPlace> KeptTextPlaces() {
  std::vector<KeptTextPlace> places;
  if (std::string state = StateDirectory(); !state.empty()) places.push_back({state, "notepad", true});
  if (const char* home = std::getenv("HOME"); home && home[0] == '/')
    places.push_back({WithSlash(home), "kestravo-notepad"});
  const char* tmp = std::getenv("TMPDIR");
  // Added whatever the environment holds, so the list is never empty.
  places.push_back({WithSlash(tmp && tmp[0] == '/' ? tmp : "/tmp"), "kestravo-notepad"});
  return places;
}

// Year first and fixed widths make names sort by time; the process number keeps apart two programs
// that save within the same second.
std::string KeptTextStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char when[32];
  std::strftime(when, sizeof when, "%Y%m%d-%H%M%S", &local);
  return std::string(when) + "-" + std::to_string(getpid());
}

// Stops at the first success, but failures met on the way stay in the outcome. If every place
// fails, the path stays empty, which KeepOutcomeText reports as lost.
KeepOutcome KeepText(const std::string& text, const std::vector<KeptTextPlace>& places, const std::string& stamp) {
  KeepOutcome outcome;
  if (text.empty()) return outcome;
  outcome.nothingToKeep = false;
  const std::string bytes = ToDiskLineEnds(text);
  for (const KeptTextPlace& place : places) {
    std::string why;
    if (place.makeDirectory && !MakeDirectories(place.directory, &why)) {
      outcome.failures.push_back({place.directory, why});
      continue;
    }
    NewPrivateFileResult written = WriteNewPrivateFile(place.directory, place.prefix + "-" + stamp, bytes);
    if (written.errorNumber == 0) {
      outcome.path = written.path;
      return outcome;
    }
    outcome.failures.push_back({place.directory, std::strerror(written.errorNumber)});
  }
  return outcome;
}

// All modified notepads go into one string, each under a line with its file name, so a kept file
// may hold several texts and opens as a single notepad. With nothing modified the result is empty,
// and KeepText then writes no file.
std::string UnsavedNotepadText(Desktop& desktop) {
  std::string text;
  for (View* view : desktop.Children()) {
    auto* note = dynamic_cast<TNoteWindow*>(view);
    if (note == nullptr || note->Editor()->IsClipboard() || !note->Editor()->Editor().Modified()) continue;
    const std::string& file = note->Editor()->Document().FileName();
    text += "── " + (file.empty() ? GetStr(kUntitledNotepadKey) : file) + " ──\n" +
            note->Editor()->Editor().GetText() + "\n";
  }
  return text;
}

std::string KeepOutcomeText(const KeepOutcome& outcome) {
  if (outcome.nothingToKeep) return {};
  std::string out;
  for (const KeepOutcome::Failure& f : outcome.failures)
    out += FormatStr(GetStr(kNotKeptInKey), f.directory) + " " + f.reason + "\n";
  out += (outcome.path.empty() ? GetStr(kLostKey) : FormatStr(GetStr(kKeptInKey), outcome.path)) + "\n";
  return out;
}

// A directory that cannot be opened is passed over, as a place may never have been made.
std::vector<std::string> KeptTextFiles(const std::vector<KeptTextPlace>& places) {
  std::vector<std::string> found;
  for (const KeptTextPlace& place : places) {
    DIR* dir = opendir(place.directory.c_str());
    if (dir == nullptr) continue;
    std::vector<std::string> here;
    while (const dirent* entry = readdir(dir)) {
      // Copied, because the next readdir may overwrite the entry.
      const std::string name = entry->d_name;
      if (name.compare(0, place.prefix.size(), place.prefix) != 0 || !EndsWith(name, ".txt")) continue;
      const std::string path = place.directory + name;
      // lstat describes a link itself, not its target, so a link fails the test for a regular
      // file. The owner is compared because a shared directory such as /tmp can hold other users'
      // files under the same prefix.
      struct stat st {};
      // A link planted under a kept file's name is never read or removed.
      if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != getuid()) continue;
      here.push_back(path);
    }
    closedir(dir);
    // readdir gives no useful order; sorting offers the files of one place by the time in their
    // names, while the places keep their own order.
    std::sort(here.begin(), here.end());
    found.insert(found.end(), here.begin(), here.end());
  }
  return found;
}

// The list is made once, so the "2/3" in the titles stays right while files are opened or
// discarded. Discarding needs a second Yes; any other answer leaves the file.
void OfferKeptNotepads(Desktop& desktop, const std::vector<KeptTextPlace>& places) {
  const std::vector<std::string> files = KeptTextFiles(places);
  for (std::size_t i = 0; i < files.size(); ++i) {
    switch (AskAboutKeptFile(desktop, files[i], i, files.size())) {
      case cmYes: OpenKeptFile(desktop, files[i]); break;
      case cmNo:
        if (MessageBox(FormatStr(GetStr(kDiscardQuestionKey), files[i]), mfConfirmation | mfYesButton | mfNoButton) ==
            cmYes)
          std::remove(files[i].c_str());
        break;
      default: break;  // later: the file stays for the next start
    }
  }
}
