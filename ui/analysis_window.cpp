#include "ui/analysis_window.h"

#include <optional>

#include "platform/terminal/key_codes.h"
#include "platform/views/application.h"
#include "platform/views/button.h"
#include "platform/views/desktop.h"
#include "platform/views/label.h"
#include "platform/views/scroll_bar.h"

#include "ui/answer_log.h"
#include "ui/chart_hook.h"
#include "ui/chart_input.h"
#include "ui/compute_report.h"
#include "ui/computing_box.h"
#include "ui/language_strings.h"
#include "ui/line_list_hook.h"
#include "ui/notepad_link.h"
#include "ui/numeric_field.h"
#include "ui/output_pane.h"
#include "ui/printer.h"
#include "ui/progress_gauge.h"
#include "ui/report_header.h"
#include "ui/run_command.h"
#include "ui/settings.h"
#include "ui/window_interaction.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kNoGraphicsDriverCouldKey = 352;  // "No graphics driver could be loaded: charts are not available"

constexpr int kButtonWidth = 14;

// "The report was neither printed nor copied to the notepad. Discard it?"
constexpr int kDiscardReportKey = 1300;
// "Nothing to draw yet: compute the analysis first."
constexpr int kNothingToChartKey = 1600;

// Rows of the buttons' tops, counted up from the window's bottom edge.
constexpr int kComputeRow = 13, kClearRow = 11, kNotepadRow = 9, kPrintRow = 7, kCloseRow = 5, kGraphRow = 3;
// The From line list button, above the others where the window has room.
constexpr int kLineListRow = 15;
constexpr int kLineListKey = 1870;  // "From ~l~ine list"


// The pane's sink that also keeps the numbers the report records (the
// methods it names are handed on to the pane after the computation).
class NumberKeeper : public ReportSink {
 public:
  NumberKeeper(ReportSink& pane, TextReport& numbers) : pane_(pane), numbers_(numbers) {}
  void Number(std::string_view name, long double value) override {
    pane_.Number(name, value);
    numbers_.Number(name, value);
  }
  void EndReport() override { pane_.EndReport(); }

 protected:
  void Emit(std::string_view text) override { pane_.Write(text); }

 private:
  ReportSink& pane_;
  TextReport& numbers_;
};

// A function-local static is built on first use, so the hook can be set from another file's static
// initialiser whatever the initialisation order.
ChartHook& TheChartHook() {
  static ChartHook hook;
  return hook;
}

// Stays empty until set; CopyToNotepad tests it before calling, since calling an empty
// std::function throws.
std::function<void()>& TheNotepadOpener() {
  static std::function<void()> opener;
  return opener;
}

}  // namespace

void SetChartHook(ChartHook hook) { TheChartHook() = std::move(hook); }
const ChartHook& GetChartHook() { return TheChartHook(); }
void SetNotepadOpener(std::function<void()> opener) { TheNotepadOpener() = std::move(opener); }
const std::function<void()>& NotepadOpener() { return TheNotepadOpener(); }

TAnalysisWindow::TAnalysisWindow(const Rect& bounds, const std::string& windowTitle) : TDataDialog(bounds, windowTitle) {
  options |= ofCentered | ofValidate;
  // The report pane grows with the window: an analysis window can be zoomed
  // and resized to read a long report whole.
  flags |= wfGrow | wfZoom;
  selectedCommands.Add(cmPrintResults);
}

void TAnalysisWindow::AddLabel(const Rect& bounds, const std::string& text, View* link) {
  Insert(std::make_unique<Label>(bounds, text, link));
}

Button* TAnalysisWindow::AddButton(int row, int labelKey, std::uint16_t command, std::uint8_t buttonFlags) {
  Point b = Size();
  // In a 60 x 18 window the compute button (row 13) gets Rect(45, 5, 59, 7): 14 columns, two rows,
  // one column free at the right edge.
  Rect r(b.x - kButtonWidth - 1, b.y - row, b.x - 1, b.y - row + 2);
  Button* button = Insert(std::make_unique<Button>(r, GetStr(labelKey), command, buttonFlags));
  button->growMode = gfGrowLoX | gfGrowHiX;  // the column stays at the right edge
  return button;
}

void TAnalysisWindow::InitFrame(const Rect& outBounds, bool withGraph) {
  AddButton(kComputeRow, 210, cmCompute);
  Rect pane(outBounds.a.x, outBounds.a.y, outBounds.b.x - 15, outBounds.b.y - 2);
  auto* vbar = Insert(std::make_unique<ScrollBar>(Rect(pane.b.x, pane.a.y, pane.b.x + 1, pane.b.y)));
  auto* hbar = Insert(std::make_unique<ScrollBar>(Rect(pane.a.x, pane.b.y, pane.b.x, pane.b.y + 1)));
  vbar->growMode = gfGrowLoX | gfGrowHiX | gfGrowHiY;
  hbar->growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
  // The window may shrink until the pane keeps three rows, and no narrower
  // than it was built.
  minSize_ = {Size().x, Size().y - std::max(0, pane.Height() - 3)};
  pane_ = Insert(std::make_unique<OutputPane>(pane, hbar, vbar, output_));
  // Tab order: fields, compute, the pane, then the other buttons.
  MoveBefore(pane_, vbar);
  AddButton(kClearRow, 211, cmClearForm);
  AddButton(kNotepadRow, 214, cmToNotepad);
  AddButton(kPrintRow, 215, cmPrintResults);
  AddButton(kCloseRow, 212, cmClose);
  if (withGraph) AddButton(kGraphRow, 216, cmGraph);
  const LineListHook& lines = GetLineListHook();
  if (descriptor_ && lines.fills && lines.fill && lines.fills(*descriptor_) && Size().y - kLineListRow >= 1)
    AddButton(kLineListRow, kLineListKey, cmFromLineList);
  FocusFirstField();
}

void TAnalysisWindow::FocusFirstField() {
  for (View* p : Children()) {
    if (p->Selectable()) {
      p->Select();
      return;
    }
  }
}

ComputeOutcome TAnalysisWindow::Compute() {
  if (!descriptor_ || !descriptor_->compute) return ComputeOutcome::Reported;
  last_values_ = form_.Values();
  last_numbers_ = TextReport();
  NumberKeeper sink(OutText(), last_numbers_);
  AnswerLog log(UI());
  std::optional<ComputingBox> busy;
  if (descriptor_->computing_box) busy.emplace();
  const ComputeOutcome outcome = descriptor_->compute(last_values_, sink, log, GraphText);
  busy.reset();
  for (const ReportMethod* method : sink.Methods()) OutText().Method(*method);
  answers_ = log.Answers();
  return outcome;
}

std::string TAnalysisWindow::Header() const {
  const Settings& settings = CurrentSettings();
  std::string command;
  if (descriptor_)
    command = ReproducingCommand(*descriptor_, form_.Values(), answers_, LanguageOfResource(settings.ResourceFile),
                                 settings.ConfidenceText);
  return ReportHeader(descriptor_ && descriptor_->title ? descriptor_->title() : title, settings.ConfidenceText,
                      command, ReportClock());
}

void TAnalysisWindow::DrawChart(Canvas& canvas) {
  if (descriptor_ && descriptor_->chart) descriptor_->chart(GraphText, canvas);
}

void TAnalysisWindow::ClearForm() { form_.Clear(); }

Interaction& TAnalysisWindow::UI() const { return ScreenInteraction(); }

// Before InitFrame there is no pane, and text goes straight to the buffer.
ReportSink& TAnalysisWindow::OutText() {
  if (pane_) return *pane_;
  return output_;
}

void TAnalysisWindow::BeginOutput() {
  output_.BeginOutput();
  if (pane_) pane_->Refresh();
}

void TAnalysisWindow::ResetOutput() {
  output_.Reset();
  if (pane_) pane_->Refresh();
}

// The cast picks out the numeric fields among the direct children; labels, buttons and the pane
// are passed over.
void TAnalysisWindow::GetData() {
  for (View* p : Children())
    if (auto* f = dynamic_cast<TNumericField*>(p)) f->StoreBound();
}

void TAnalysisWindow::SetData() {
  for (View* p : Children())
    if (auto* f = dynamic_cast<TNumericField*>(p)) f->LoadBound();
}

// Takes the coordinates the fields' own bounds are given in. Labels and other views that cannot be
// selected are skipped even when they cover the point.
View* TAnalysisWindow::ViewAt(int x, int y) const {
  return FirstThat([x, y](View* p) { return p->Selectable() && p->GetBounds().Contains({x, y}); });
}

bool TAnalysisWindow::FieldsValid() {
  // The first field that refuses its value shows its range message and takes
  // the focus; TDataDialog::Valid asks them in tab order.
  return TDataDialog::Valid(cmCompute);
}

void TAnalysisWindow::RunCompute() {
  if (guard_.Request(cmCompute) == ComputeGuard::Verdict::Refuse) return;
  // The button's hot key and the menu compute without the focus leaving the
  // field being typed in: every field is asked first, so that no value out
  // of its range reaches a report.
  if (!FieldsValid()) return;
  bool close_now = guard_.Run([this] {
    BeginOutput();
    // The new report starts on the line of the previous end mark.
    const std::size_t first_line = output_.LineCount() - 1;
    const std::size_t start = output_.Text().size();
    GetData();
    OutText().ForgetMethods();
    answers_.clear();
    ComputeOutcome outcome = Compute();
    DismissProgress();  // one a cancelled or failed computation left up
    if (outcome == ComputeOutcome::Reported) {
      WriteMethodsBlock(OutText());
      output_.AddHeader(start, Header());
    }
    OutText().EndReport();
    if (outcome == ComputeOutcome::Reported) unsaved_report_ = computed_ = true;
    if (pane_) pane_->ShowFrom(first_line);
    if (outcome == ComputeOutcome::Reported && pane_)
      pane_->Select();
    else if (outcome != ComputeOutcome::Reported && descriptor_)
      FocusFirstField();  // back to the data that were refused
  });
  if (close_now) CloseWindow();
}

// Consent clears the flag, so the same report is not asked about twice.
bool TAnalysisWindow::MayDiscardReport() {
  if (!unsaved_report_) return true;
  if (UI().MessageBox(GetStr(kDiscardReportKey), mfConfirmation | mfYesButton | mfNoButton) != cmYes) return false;
  unsaved_report_ = false;
  return true;
}

// The question comes before anything is emptied, so a "no" leaves report and fields untouched.
// ClearForm resets only the variables; SetData then brings the fields into line.
void TAnalysisWindow::ClearAll() {
  if (guard_.Request(cmClearForm) == ComputeGuard::Verdict::Refuse) return;
  if (!MayDiscardReport()) return;
  ResetOutput();
  ClearForm();
  SetData();
  FocusFirstField();
  DrawView();
}

bool TAnalysisWindow::Graph() {
  const ChartHook& show = GetChartHook();
  if (!show) {
    UI().MessageBox("\x03" + GetStr(kNoGraphicsDriverCouldKey), mfError | mfOKButton);
    return false;
  }
  // A descriptor without a chart shows the chart screen's placeholder.
  if (descriptor_ && !descriptor_->chart) return show(title, ChartDrawing(), ChartDrawing());
  // Before the first report the chart slots hold nothing: rather than an
  // empty chart screen waiting for Enter, the user is told at once.
  if (!computed_) {
    UI().MessageBox(GetStr(kNothingToChartKey), mfInformation | mfOKButton);
    return false;
  }
  ChartDrawing report;
  if (descriptor_ && descriptor_->report_chart)
    report = [this](Canvas& canvas) {
      descriptor_->report_chart({last_values_, last_numbers_, GraphText, *descriptor_}, canvas);
    };
  return show(title, [this](Canvas& canvas) { DrawChart(canvas); }, report);
}

// A print that does not succeed leaves the report marked as unsaved.
void TAnalysisWindow::PrintResults() {
  if (PrintText(output_.PrintText(), UI())) unsaved_report_ = false;
}

void TAnalysisWindow::CopyToNotepad() {
  Application* app = App();
  Desktop* desktop = app ? app->GetDesktop() : nullptr;
  if (!desktop) return;
  View* notepad = Message(desktop, evBroadcast, cmFindNotepad);
  // The opener returns nothing, so the broadcast is repeated to find the notepad it opened.
  if (!notepad && NotepadOpener()) {
    NotepadOpener()();
    notepad = Message(desktop, evBroadcast, cmFindNotepad);
  }
  // The cast gives null for a null view as well, so an unanswered broadcast ends here with the
  // report still unsaved.
  if (auto* receiver = dynamic_cast<ReportReceiver*>(notepad)) {
    receiver->ReceiveReport(output_.NotepadText());
    unsaved_report_ = false;
  }
}

void TAnalysisWindow::CloseWindow() {
  if (guard_.Request(cmClose) == ComputeGuard::Verdict::Defer) return;
  if (!MayDiscardReport()) return;
  Close();
}

bool TAnalysisWindow::Valid(std::uint16_t command) {
  if (command != cmClose && command != cmQuit) return TDataDialog::Valid(command);
  if (guard_.Busy()) {
    guard_.Request(cmClose);  // closed once the computation returns
    return false;
  }
  // Closing gives up the entry: a value out of its range never keeps the
  // window (or the program) from closing.
  return true;
}

void TAnalysisWindow::HandleEvent(Event& ev) {
  if (ev.what == evKeyDown && ev.key.code == kbEsc) {
    ClearEvent(ev);
    CloseWindow();
    return;
  }
  if (ev.what == evCommand) {
    // A command of this window's own buttons, or one addressed to it.
    const auto* from = static_cast<const View*>(ev.message.infoPtr);
    bool for_me = from == nullptr || from == this || Contains(from);
    switch (ev.message.command) {
      case cmClose:
        if (!for_me) break;
        ClearEvent(ev);
        CloseWindow();
        return;
      case cmCompute: ClearEvent(ev); RunCompute(); return;
      case cmClearForm: ClearEvent(ev); ClearAll(); return;
      case cmPrintResults: ClearEvent(ev); PrintResults(); return;
      case cmToNotepad: ClearEvent(ev); CopyToNotepad(); return;
      case cmGraph: ClearEvent(ev); Graph(); return;
      case cmFromLineList:
        ClearEvent(ev);
        if (!guard_.Busy() && GetLineListHook().fill) GetLineListHook().fill(*this);
        return;
      default: break;
    }
  }
  TDataDialog::HandleEvent(ev);
}

// Before InitFrame minSize_ is {0, 0} and the base limits stand. A 60 x 18 window with a ten-row
// pane gets a floor of 60 x 11.
void TAnalysisWindow::SizeLimits(Point& min, Point& max) const {
  TDataDialog::SizeLimits(min, max);
  min = {std::max(min.x, minSize_.x), std::max(min.y, minSize_.y)};
}

TAnalysisWindow* OpenAnalysisWindow(std::unique_ptr<TAnalysisWindow> window, std::uint16_t helpContext) {
  Application* app = Application::Current();
  Desktop* desktop = app ? app->GetDesktop() : nullptr;
  // On this path the unique_ptr destroys the window, so the caller must not keep a pointer to it.
  if (!desktop || !window) return nullptr;
  window->helpCtx = helpContext;
  // On a desktop shorter than the window (a 24-row terminal), the pane gives
  // up the rows that do not fit.
  const Point room = desktop->Size();
  if (window->Size().y > room.y) {
    Rect r = window->GetBounds();
    // With a minimum of 11 rows, a 15-row desktop gives a window of 15 rows, but a 9-row desktop
    // still gives 11.
    r.b.y = r.a.y + std::max(room.y, window->MinimumSize().y);
    window->ChangeBounds(r);
  }
  window->ClearForm();
  window->SetData();
  TAnalysisWindow* w = desktop->Insert(std::move(window));
  // Reads the values back as the fields now hold them, so variables and display start out equal.
  w->GetData();
  return w;
}
