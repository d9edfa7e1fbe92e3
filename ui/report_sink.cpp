#include "ui/report_sink.h"

void ReportSink::Write(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == ' ') {
      blanks_ += c;
      continue;
    }
    if (c != '\n' && c != '\r') out += blanks_;
    blanks_.clear();
    out += c;
  }
  if (!out.empty()) Emit(out);
}
