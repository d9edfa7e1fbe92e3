#include "ui/report_sink.h"

void ReportSink::Write(std::string_view text) {
  std::string out;
  out.reserve(blanks_.size() + text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    // A run without blanks: the blanks held before it are kept unless it
    // starts a new line.
    std::size_t blank = text.find(' ', at);
    if (blank == std::string_view::npos) blank = text.size();
    if (blank > at) {
      if (text[at] != '\n' && text[at] != '\r') out += blanks_;
      blanks_.clear();
      out.append(text.substr(at, blank - at));
    }
    // Then the blanks, held until what follows them is known.
    std::size_t after = text.find_first_not_of(' ', blank);
    if (after == std::string_view::npos) after = text.size();
    blanks_.append(after - blank, ' ');
    at = after;
  }
  if (!out.empty()) Emit(out);
}
