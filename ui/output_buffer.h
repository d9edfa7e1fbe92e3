#pragma once
// The text of an analysis window's output pane: every report written since
// the last Reset, with the end mark of the current report. The pane shows it,
// printing and copying to the notepad take it up to the end mark.
//
// Line ends are kept as "\n" (a "\r" written is dropped). An end mark is a
// space of the text whose position is remembered: the pane shows it as the
// blank it is, printing and copying stop at the first one, and BeginOutput
// forgets the first one, so a new report follows the old one and both stay
// visible and printable.
//
// The store keeps at least Capacity bytes; past that the oldest whole lines
// are dropped, never the current report's beginning unless it alone passes
// the capacity.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/report_sink.h"

class OutputBuffer : public ReportSink {
 public:
  static constexpr std::size_t Capacity = 4u << 20;  // 4 MiB

  OutputBuffer() { Reset(); }

  // Empties the store and writes one end mark (a new pane).
  void Reset();
  // Forgets the first end mark, which stays as a space; printing then goes
  // on to the next one.
  void BeginOutput();
  // Writes an end mark after the text written so far.
  void EndReport() override;
  // Gives the report that starts at byte `offset` of Text() the header that
  // printing and copying put before it (ui/report_header.h); the pane does
  // not show it.
  void AddHeader(std::size_t offset, std::string header);

  // The text as the pane shows it (UTF-8, "\n" line ends, marks as spaces).
  const std::string& Text() const { return text_; }
  // Byte offset of the first end mark, or Text().size() when there is none.
  std::size_t FirstMark() const;
  // The text before the first end mark.
  std::string_view Report() const { return std::string_view(text_).substr(0, FirstMark()); }
  // The text before the first end mark with each report's header before
  // it, reports after the first separated by a blank line.
  std::string HeadedReport() const;
  // For the printer: HeadedReport with each "\n" as "\r\n", then a closing
  // "\r\n".
  std::string PrintText() const;
  // For the notepad: the same with "\r\n\r\n" at its end.
  std::string NotepadText() const;

  // Lines of the pane: those ended by "\n" plus the unended last one.
  std::size_t LineCount() const { return line_starts_.size(); }
  // Line i (0 <= i < LineCount()) without its "\n".
  std::string_view Line(std::size_t i) const;
  // Characters in the widest line written since the last Reset.
  std::size_t Widest() const { return widest_; }

 protected:
  void Emit(std::string_view text) override;

 private:
  void Append(std::string_view text);
  void Trim();

  std::string text_;
  std::vector<std::size_t> marks_;        // byte offsets of the end marks, rising
  std::vector<std::pair<std::size_t, std::string>> headers_;  // report offsets, rising, and headers
  std::vector<std::size_t> line_starts_;  // byte offset of each line
  std::size_t widest_ = 0;
  std::size_t current_width_ = 0;  // characters in the last line
};
