#include "ui/output_buffer.h"

#include <algorithm>

namespace {

// Trimming starts only this far past the capacity, so that a full store is
// not cut again on every line.
constexpr std::size_t kSlack = OutputBuffer::Capacity / 4;

// `text` with "\n" replaced by `line_end`.
std::string WithLineEnds(std::string_view text, std::string_view line_end) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n')
      out += line_end;
    else
      out += c;
  }
  return out;
}

}  // namespace

void OutputBuffer::Reset() {
  text_.clear();
  widest_ = current_width_ = 0;
  marks_.clear();
  headers_.clear();
  line_starts_.assign(1, 0);
  EndReport();
}

void OutputBuffer::BeginOutput() {
  if (!marks_.empty()) marks_.erase(marks_.begin());
}

void OutputBuffer::Append(std::string_view text) {
  for (char c : text) {
    if (c == '\r') continue;
    text_ += c;
    if (c == '\n') {
      line_starts_.push_back(text_.size());
      current_width_ = 0;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      widest_ = std::max(widest_, ++current_width_);
    }
  }
}

void OutputBuffer::Emit(std::string_view text) {
  Append(text);
  if (text_.size() > Capacity + kSlack) Trim();
}

void OutputBuffer::EndReport() {
  marks_.push_back(text_.size());
  Append(" ");
}

std::size_t OutputBuffer::FirstMark() const { return marks_.empty() ? text_.size() : marks_.front(); }

void OutputBuffer::AddHeader(std::size_t offset, std::string header) {
  headers_.emplace_back(offset, std::move(header));
}

std::string OutputBuffer::HeadedReport() const {
  const std::string_view report = Report();
  std::string out;
  std::size_t from = 0;
  for (const auto& [offset, header] : headers_) {
    if (offset > report.size()) break;
    out += report.substr(from, offset - from);
    // The previous report ends at its last line; the end mark's space and
    // blank lines after it give way to one blank line.
    const std::size_t last = out.find_last_not_of(" \n");
    out.erase(last == std::string::npos ? 0 : last + 1);
    if (!out.empty()) out += "\n\n";
    out += header;
    from = offset;
  }
  out += report.substr(from);
  return out;
}

std::string OutputBuffer::PrintText() const { return WithLineEnds(HeadedReport(), "\r\n") + "\r\n"; }

std::string OutputBuffer::NotepadText() const { return WithLineEnds(HeadedReport(), "\r\n") + "\r\n\r\n"; }

std::string_view OutputBuffer::Line(std::size_t i) const {
  std::size_t from = line_starts_[i];
  std::size_t to = i + 1 < line_starts_.size() ? line_starts_[i + 1] - 1 : text_.size();
  return std::string_view(text_).substr(from, to - from);
}

// Drops the oldest whole lines, keeping the line in which the last
// Capacity bytes begin, so at least Capacity bytes remain.
void OutputBuffer::Trim() {
  auto keep_from = std::upper_bound(line_starts_.begin(), line_starts_.end(), text_.size() - Capacity);
  --keep_from;  // line_starts_[0] is 0, never past the bound
  if (*keep_from == 0) return;
  std::size_t cut = *keep_from;
  text_.erase(0, cut);
  line_starts_.erase(line_starts_.begin(), keep_from);
  for (auto& start : line_starts_) start -= cut;
  std::erase_if(marks_, [cut](std::size_t m) { return m < cut; });
  for (auto& m : marks_) m -= cut;
  std::erase_if(headers_, [cut](const auto& h) { return h.first < cut; });
  for (auto& h : headers_) h.first -= cut;
}
