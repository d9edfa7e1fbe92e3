#pragma once
// The window every analysis runs in: the module's entry fields at the top,
// the output pane with its report text below them, and a column of buttons
// on the right (compute, clear, notepad, print, close, and chart when asked
// for). Printing, copying to the notepad, clearing, closing, the chart
// screen and the rules that keep a running computation's window whole all
// live here; a module supplies its layout, its computation and its chart.
//
// An analysis with a descriptor (ui/analysis_descriptor.h) needs none of
// what follows: its window is built from its form (ui/form_window.h). A
// window with a layout of its own derives from this frame, as a module in
// full:
//
//   struct DoseRecord {             // the values the fields edit
//     std::int32_t count = 0;
//     long double rate = 0;
//   };
//
//   class TDoseWindow : public TAnalysisWindow {
//    public:
//     TDoseWindow() : TAnalysisWindow(Rect(0, 0, 60, 18), GetStr(kDoseTitle)) {
//       AddField(std::make_unique<TIntField>(Rect(20, 2, 29, 3), "#######", 1, 9999999),
//                Rect(2, 2, 19, 3), GetStr(kDoseCount))->Bind(&data_.count);
//       AddField(std::make_unique<TRealField>(Rect(20, 4, 27, 5), "##.##", 0.01L, 99.9L),
//                Rect(2, 4, 19, 5), GetStr(kDoseRate))->Bind(&data_.rate);
//       InitFrame(Rect(2, 6, Size().x - 1, Size().y), /*withGraph=*/true);
//     }
//
//    protected:
//     // The fields' values are in data_ already; write the report.
//     ComputeOutcome Compute() override {
//       return DoseReport(data_.count, data_.rate, OutText(), UI(), GraphText);
//     }
//     void DrawChart(Canvas& canvas) override { DoseChart(GraphText, canvas); }
//     void ClearForm() override { data_ = {}; }
//
//    private:
//     DoseRecord data_;
//   };
//
//   // The entry operation, on its menu command:
//   OpenAnalysisWindow(std::make_unique<TDoseWindow>(), hcDose);
//
// DoseReport is the computation the command-line runner calls too: it
// writes its lines to a ReportSink, fills the GraphText slots and asks the
// user through Interaction. The frame runs it as the compute button asks
// (by a click, its hot key, Enter on it or the menu): every field is asked
// for validity (a value out of range shows its message and keeps the
// focus, and nothing is computed), BeginOutput, GetData (fields into their
// bound variables), Compute, the end mark, then the pane shows the new
// report from its first line and gets the focus when a report was
// written. A computation that stops on a data error may select the
// offending field with ViewAt(x, y)->Select().
//
// Buttons: compute, clear (pane emptied, record cleared, fields shown
// again, first field focused), notepad (the report up to its end mark
// appended at the notepad's cursor), print (F5 too; the report up to its
// end mark), close (Esc too: the entry is given up, so a range check never
// blocks it; a report neither printed nor copied is only thrown away, by
// clear or close, once the user agrees), chart (DrawChart on the chart
// screen, once a report was written: before that a message says there is
// nothing to draw yet; it may be called again on a resize or a save, so it
// only draws, from GraphText, which clearing leaves as the last computation
// set it).
//
// While Compute runs, the progress gauge and ruler hand pending events to
// the rest of the program; a close of this window is then held back and
// carried out when Compute returns, and clear and compute are refused.

#include <cstdint>
#include <memory>
#include <string>

#include "ui/analysis_descriptor.h"
#include "ui/compute_guard.h"
#include "ui/data_dialog.h"
#include "ui/form_views.h"
#include "ui/graph_text.h"
#include "ui/text_report.h"
#include "ui/output_buffer.h"
#include "ui/run_command.h"

class Button;
class Canvas;
class Interaction;
class OutputPane;
class ReportSink;
class ScrollBar;

class TAnalysisWindow : public TDataDialog {
 public:
  // Initialises the dialog (centred, validating). The module then inserts
  // its fields and calls InitFrame.
  TAnalysisWindow(const Rect& bounds, const std::string& title);

  // Adds the buttons and the output pane. `outBounds` is the output area,
  // button column included; the pane takes it less 15 columns on the right
  // and 2 rows at the bottom, its scroll bars just right of and below it.
  // The first field is focused.
  void InitFrame(const Rect& outBounds, bool withGraph);

  // Inserts `field` with a label linked to it; returns the field.
  template <class F>
  F* AddField(std::unique_ptr<F> field, const Rect& labelBounds, const std::string& label) {
    F* f = Insert(std::move(field));
    f->SetName(label);
    AddLabel(labelBounds, label, f);
    return f;
  }

  // What a module supplies; a window built from a descriptor (see
  // UseDescriptor) has them from the descriptor.
  // Writes the report of the record (already read from the fields): the
  // descriptor's computation of the form's values.
  virtual ComputeOutcome Compute();
  // Draws the chart of the last computation from GraphText: the
  // descriptor's chart.
  virtual void DrawChart(Canvas& canvas);
  // Clears the module's record: the form to its initial values.
  virtual void ClearForm();
  // Shows DrawChart on the chart screen; false when it could not be shown.
  virtual bool Graph();

  // Report output.
  // Ends the previous report's hold on printing: text written from now on
  // belongs to the new report.
  void BeginOutput();
  // Empties the pane.
  void ResetOutput();
  ReportSink& OutText();
  const OutputBuffer& Output() const { return output_; }
  Interaction& UI() const;

  // The descriptor the window was built from, or nullptr.
  const AnalysisDescriptor* Descriptor() const { return descriptor_; }
  // The form's views: the values the descriptor's computation receives.
  FormViews& Form() { return form_; }

  // Moves every bound field's value into its variable, and back.
  void GetData();
  void SetData();
  using TDataDialog::GetData;
  using TDataDialog::SetData;

  // The first selectable subview whose bounds hold (x, y), or nullptr.
  View* ViewAt(int x, int y) const;
  void PrintResults();
  void CopyToNotepad();
  bool Busy() const { return guard_.Busy(); }
  // True while a report was neither printed nor copied to the notepad (nor
  // given up when asked).
  bool HasUnkeptReport() const { return unsaved_report_; }

  void HandleEvent(Event& ev) override;
  bool Valid(std::uint16_t command) override;
  // No narrower than built, and tall enough for the fields and three rows of
  // the pane.
  void SizeLimits(Point& min, Point& max) const override;
  Point MinimumSize() const { return minSize_; }

  ::GraphText GraphText;

 protected:
  // The compute command: the computation run under the busy guard.
  virtual void RunCompute();
  // The clear command: pane emptied, ClearForm, SetData, first field.
  virtual void ClearAll();
  // Asks every field for validity (the first that refuses its value shows
  // its message and takes the focus); false when one refused.
  bool FieldsValid();
  // Closing (Esc, the close button, the menu, the frame icon): the entry is
  // given up whatever the fields hold; only a report neither printed nor
  // copied is asked about.
  void CloseWindow();
  // True when nothing unsaved would be lost: no report since the last
  // print, copy to the notepad or clearing, or the user agreed to discard
  // it.
  bool MayDiscardReport();

  OutputPane* Pane() const { return pane_; }
  // The header of the report being computed (ui/report_header.h): the
  // window's title, the level in force and, for a descriptor's window, the
  // command line of the form's values and the answers given.
  std::string Header() const;
  // Makes the window the descriptor's: its computation, its chart and its
  // form's values. `descriptor` outlives the window (the list's entries do).
  void UseDescriptor(const AnalysisDescriptor& descriptor) { descriptor_ = &descriptor; }

 private:
  void AddLabel(const Rect& bounds, const std::string& text, View* link);
  Button* AddButton(int row, int labelKey, std::uint16_t command, std::uint8_t flags = 0);
  void FocusFirstField();

  OutputBuffer output_;
  OutputPane* pane_ = nullptr;
  ComputeGuard guard_;
  Point minSize_{0, 0};
  bool unsaved_report_ = false;  // a report neither printed nor copied yet
  bool computed_ = false;        // a report was written, so the chart has slots to draw
  const AnalysisDescriptor* descriptor_ = nullptr;
  FormViews form_;
  // The last computation's values and recorded numbers, for the report
  // style of its chart.
  AnalysisValues last_values_;
  TextReport last_numbers_;
  QuestionAnswers answers_;  // the questions of the last computation
};

// The entry operation of a module: asks the window to clear its record and
// show it in its fields, sets its help context, inserts it into the desktop
// (centred) and focuses its first field. Returns the window, now owned by
// the desktop, or nullptr when there is no desktop.
TAnalysisWindow* OpenAnalysisWindow(std::unique_ptr<TAnalysisWindow> window, std::uint16_t helpContext);
