#include "ui/report_sink.h"

void ReportSink::Write(std::string_view text) {
  std::string out;
  out.reserve(blanks_.size() + text.size());
  // Line by line: the blanks before a line end go; those at the end of the
  // text are held until what follows them shows whether the line goes on.
  std::size_t at = 0;
  while (at < text.size()) {
    // The next line end, '\n' or '\r' (each looked for with memchr).
    std::size_t end = std::min(text.find('\n', at), text.size());
    end = std::min(text.substr(0, end).find('\r', at), end);
    const std::string_view line = text.substr(at, end - at);
    const std::size_t last = line.find_last_not_of(' ');
    if (last != std::string_view::npos) {
      out += blanks_;
      blanks_.clear();
      out.append(line.substr(0, last + 1));
    }
    if (end == text.size()) {
      blanks_.append(line.size() - (last == std::string_view::npos ? 0 : last + 1), ' ');
      break;
    }
    blanks_.clear();
    out += text[end];
    at = end + 1;
  }
  if (!out.empty()) Emit(out);
}
