#pragma once
// The output pane of an analysis window: a scrolling view of the window's
// report text (OutputBuffer), written through the ReportSink interface.
// After each write the pane shows the end of the text, as a terminal does.

#include "platform/views/scroller.h"
#include "ui/output_buffer.h"

class OutputPane : public Scroller, public ReportSink {
 public:
  // `text` belongs to the window and outlives the pane.
  OutputPane(const Rect& bounds, ScrollBar* hScrollBar, ScrollBar* vScrollBar, OutputBuffer& text);

  void Write(std::string_view text) override;
  void EndReport() override;
  // Call after changing the text other than through Write (BeginOutput,
  // Reset): updates the scroll limits and shows the end.
  void Refresh();

  void Draw(DrawContext& dc) override;

 private:
  OutputBuffer& text_;
};
