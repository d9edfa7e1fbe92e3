#pragma once
// How an analysis window reaches the notepad, which lives in a layer above
// this one. The notepad window answers the broadcast cmFindNotepad by
// clearing it and implements ReportReceiver; when none answers, the window
// opens one through the opener the application sets, and asks again.

#include <functional>
#include <string_view>

class ReportReceiver {
 public:
  virtual ~ReportReceiver() = default;
  // Brings the notepad forward (showing it when hidden) and inserts `text`
  // at its cursor. Line ends in `text` are CR LF.
  virtual void ReceiveReport(std::string_view text) = 0;
};

// Opens the notepad window (the application sets this; empty: none).
void SetNotepadOpener(std::function<void()> opener);
const std::function<void()>& NotepadOpener();
