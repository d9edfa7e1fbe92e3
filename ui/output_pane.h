#pragma once
// The output pane of an analysis window: a scrolling view of the window's
// report text (OutputBuffer), written through the ReportSink interface.
// While a report is written the pane shows the end of the text, as a
// terminal does; ShowFrom then puts a finished report's first line at the
// top. With the focus (shown by the cursor in its top-left corner), the
// pane takes the scrolling keys (arrows, PgUp/PgDn, Ctrl-PgUp/PgDn; Home or
// Ctrl-Home the first line, End or Ctrl-End the last) and swallows plain
// characters, so a letter typed there never reaches the window's buttons
// (their Alt and letter still do).

#include "platform/views/scroller.h"
#include "ui/output_buffer.h"

class OutputPane : public Scroller, public ReportSink {
 public:
  // `text` belongs to the window and outlives the pane.
  OutputPane(const Rect& bounds, ScrollBar* hScrollBar, ScrollBar* vScrollBar, OutputBuffer& text);

  void EndReport() override;
  // Call after changing the text other than through Write (BeginOutput,
  // Reset): updates the scroll limits and shows the end.
  void Refresh();
  // Scrolls so that text line `line` is the top row (as far as the text
  // reaches).
  void ShowFrom(std::size_t line);

  void HandleEvent(Event& ev) override;

  void Draw(DrawContext& dc) override;

 protected:
  void Emit(std::string_view text) override;

 private:
  OutputBuffer& text_;
};
