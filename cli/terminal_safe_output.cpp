/*
 * Cleans text and gathers it in pending_, which WritePending empties to the descriptor. xsputn
 * cleans raw bytes while WriteSafe appends its text as it stands; single characters and flushes
 * join the same path through overflow and sync. Both writers share the limited copy in kept_ and
 * the failed_ flag, which is never reset.
 */
#include "cli/terminal_safe_output.h"

#include <unistd.h>

#include <cerrno>

#include "cli/terminal_safe_text.h"

namespace {

constexpr std::size_t kPiece = 64 * 1024;

}  // namespace

TerminalSafeOutput::~TerminalSafeOutput() {
  // A sequence still cut short at the end is invalid: it becomes U+FFFD.
  AppendTerminalSafeText(pending_, cut_);
  cut_.clear();
  sync();
}

// Continues after a partial write and retries when a signal interrupts. A result of 0 sets no
// errno, so ENOSPC stands in. The buffer is emptied even on failure.
bool TerminalSafeOutput::WritePending() {
  std::size_t done = 0;
  while (!failed_ && done < pending_.size()) {
    const ssize_t w = write(fd_, pending_.data() + done, pending_.size() - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      failed_ = true;
      error_ = w < 0 ? errno : ENOSPC;
    } else {
      done += static_cast<std::size_t>(w);
    }
  }
  pending_.clear();
  return !failed_;
}

std::streamsize TerminalSafeOutput::xsputn(const char* s, std::streamsize n) {
  if (failed_) return 0;
  if (n <= 0) return n;
  std::string_view text(s, static_cast<std::size_t>(n));
  wrote_ = true;
  if (kept_.size() < keep_) kept_.append(text.substr(0, keep_ - kept_.size()));
  // A sequence held back goes before the new bytes (rare: a stream's
  // pieces are whole strings).
  std::string joined;
  if (!cut_.empty()) {
    // joined is declared outside this branch because text views it until the end.
    joined = cut_ + std::string(text);
    text = joined;
    cut_.clear();
  }
  // If E2 82 AC arrives split, E2 82 waits in cut_ and joins AC on the next call.
  const std::size_t cut = CutSequenceLength(text);
  AppendTerminalSafeText(pending_, text.substr(0, text.size() - cut));
  cut_.assign(text.substr(text.size() - cut));
  if (pending_.size() >= kPiece && !WritePending()) return 0;
  return n;
}

bool TerminalSafeOutput::WriteSafe(std::string_view text) {
  if (failed_) return false;
  if (text.empty()) return true;
  wrote_ = true;
  if (kept_.size() < keep_) kept_.append(text.substr(0, keep_ - kept_.size()));
  if (!cut_.empty()) {
    // Bytes held back from an earlier write are invalid before whole text.
    AppendTerminalSafeText(pending_, cut_);
    cut_.clear();
  }
  pending_.append(text);
  return pending_.size() < kPiece || WritePending();
}

TerminalSafeOutput::int_type TerminalSafeOutput::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return sync() == 0 ? traits_type::not_eof(c) : c;
  const char ch = traits_type::to_char_type(c);
  return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
}

// A result of -1 makes the stream's flush set badbit.
int TerminalSafeOutput::sync() {
  if (failed_) return -1;
  return pending_.empty() || WritePending() ? 0 : -1;
}
