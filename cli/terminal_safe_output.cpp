#include "cli/terminal_safe_output.h"

#include <unistd.h>

#include <cerrno>

#include "cli/terminal_safe_text.h"

namespace {

constexpr std::size_t kPiece = 64 * 1024;

}  // namespace

bool TerminalSafeOutput::WritePending(std::size_t n) {
  const std::string text = TerminalSafeText(std::string_view(pending_).substr(0, n));
  pending_.erase(0, n);
  std::size_t done = 0;
  while (!failed_ && done < text.size()) {
    const ssize_t w = write(fd_, text.data() + done, text.size() - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) failed_ = true;
    else done += static_cast<std::size_t>(w);
  }
  return !failed_;
}

std::streamsize TerminalSafeOutput::xsputn(const char* s, std::streamsize n) {
  if (failed_) return 0;
  const auto size = static_cast<std::size_t>(n);
  if (n > 0) wrote_ = true;
  if (kept_.size() < keep_) kept_.append(s, std::min(size, keep_ - kept_.size()));
  pending_.append(s, size);
  if (pending_.size() >= kPiece) {
    std::size_t cut = pending_.rfind('\n');
    // A piece without a line end is cut after its last ASCII byte.
    if (cut == std::string::npos)
      for (cut = pending_.size(); cut > 0 && static_cast<unsigned char>(pending_[cut - 1]) >= 0x80;) --cut;
    else
      ++cut;
    if (cut > 0 && !WritePending(cut)) return 0;
  }
  return n;
}

TerminalSafeOutput::int_type TerminalSafeOutput::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return sync() == 0 ? traits_type::not_eof(c) : c;
  const char ch = traits_type::to_char_type(c);
  return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
}

int TerminalSafeOutput::sync() {
  if (failed_) return -1;
  return pending_.empty() || WritePending(pending_.size()) ? 0 : -1;
}
