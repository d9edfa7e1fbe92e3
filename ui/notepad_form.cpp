/*
 * Builds a dialog from a descriptor and turns its fields into a report for the notepad. The
 * buttons made by the constructor send commands, which HandleEvent turns into Compute, Restore or
 * a close. Compute checks the fields, calculates, puts a header before the result and sends both
 * on, opening a notepad if none answers. The dialog holds a reference to its descriptor, which
 * must outlive it.
 */
#include "ui/notepad_form.h"

#include "platform/terminal/key_codes.h"
#include "platform/views/application.h"
#include "platform/views/button.h"
#include "platform/views/desktop.h"
#include "ui/answer_log.h"
#include "ui/compute_report.h"
#include "ui/language_strings.h"
#include "ui/notepad_link.h"
#include "ui/numeric_field.h"
#include "ui/report_header.h"
#include "ui/run_command.h"
#include "ui/settings.h"
#include "ui/text_report.h"
#include "ui/window_interaction.h"

namespace {

constexpr int kButtonWidth = 14;
constexpr int kButtonColumns[] = {2, 18, 34};

Desktop* CurrentDesktop() {
  Application* app = Application::Current();
  return app ? app->GetDesktop() : nullptr;
}

// The notepad, opened when there is none; nullptr when it cannot be.
ReportReceiver* FindNotepad() {
  Desktop* desktop = CurrentDesktop();
  if (!desktop) return nullptr;
  View* notepad = Message(desktop, evBroadcast, cmFindNotepad);
  if (!notepad && NotepadOpener()) {
    NotepadOpener()();
    // The opener returns nothing, so the new window is found by asking again.
    notepad = Message(desktop, evBroadcast, cmFindNotepad);
  }
  // The cast gives nullptr both when nobody answered and when the answering view is no
  // ReportReceiver.
  return dynamic_cast<ReportReceiver*>(notepad);
}

// The text with CR LF line ends, as the notepad keeps it.
std::string WithCrLf(const std::string& text) {
  std::string out;
  for (char ch : text) {
    // Expects bare LF line ends: a CR already present would be doubled.
    if (ch == '\n') out += '\r';
    out += ch;
  }
  return out;
}

}  // namespace

TNotepadForm::TNotepadForm(const AnalysisDescriptor& descriptor)
    : TDataDialog(Rect(0, 0, descriptor.form.width, descriptor.form.height),
                  descriptor.title ? descriptor.title() : std::string()),
      descriptor_(descriptor) {
  options |= ofCentered | ofValidate;
  const FormSpec& form = descriptor.form;
  for (const FieldSpec& f : form.fields) {
    TNumericField* field = FormViews::InsertField(*this, f, f.x, f.y);
    // The first field gets the focus after opening, clearing and a failed run; it stays null in a
    // form without fields.
    if (!first_) first_ = field;
    form_.AddField(field, f.initial);
  }
  form_.InsertExtras(*this, form, 0);
  // Buttons are two rows high: in a dialog of height 12 they fill rows 8 and 9, with row 10 free
  // above the frame.
  const int row = Size().y - 4;
  const std::uint16_t commands[] = {cmToNotepad, cmClearForm, cmCancel};
  // Labels, commands and kButtonColumns are matched by index, so a change to one array needs the
  // same change in the others.
  const int labels[] = {210, 211, 212};
  for (int i = 0; i < 3; ++i)
    Insert(std::make_unique<Button>(Rect(kButtonColumns[i], row, kButtonColumns[i] + kButtonWidth, row + 2),
                                    GetStr(labels[i]), commands[i], i == 0 ? bfDefault : bfNormal));
  form_.Clear();
  if (first_) first_->Select();
}

void TNotepadForm::Restore() {
  form_.Clear();
  DrawView();
  if (first_) first_->Select();
}

void TNotepadForm::Compute() {
  if (!Valid(cmToNotepad)) return;
  TextReport text;
  GraphText graph;
  AnswerLog log(ScreenInteraction());
  const AnalysisValues values = form_.Values();
  const ComputeOutcome outcome = ComputeReport(descriptor_, values, text, log, graph);
  // Without a report nothing goes to the notepad; the values stay in the fields for another try.
  if (outcome != ComputeOutcome::Reported) {
    if (first_) first_->Select();
    return;
  }
  const Settings& settings = CurrentSettings();
  // Built after ComputeReport, because the command in the header needs the answers logged during
  // the run.
  const std::string header =
      ReportHeader(descriptor_.title ? descriptor_.title() : title, settings.ConfidenceText,
                   ReproducingCommand(descriptor_, ChosenValues(descriptor_, values, text), log.Answers(),
                                      LanguageOfResource(settings.ResourceFile), settings.ConfidenceText),
                   ReportClock());
  if (ReportReceiver* notepad = FindNotepad()) notepad->ReceiveReport(WithCrLf(header + text.Text() + "\n"));
}

void TNotepadForm::HandleEvent(Event& ev) {
  // The event is rewritten, not cleared, so that TDataDialog::HandleEvent below moves the focus.
  if (ev.what == evKeyDown && (ev.key.code == kbDown || ev.key.code == kbUp))
    ev.key.code = ev.key.code == kbDown ? kbTab : kbShiftTab;
  if (ev.what == evCommand) {
    switch (ev.message.command) {
      case cmToNotepad: ClearEvent(ev); Compute(); return;
      case cmClearForm: ClearEvent(ev); Restore(); return;
      case cmCancel:
        ClearEvent(ev);
        // The fields are reset before Close, after which the dialog is not touched again.
        form_.Clear();
        Close();
        return;
      default: break;
    }
  }
  TDataDialog::HandleEvent(ev);
}

TNotepadForm* OpenNotepadForm(const AnalysisDescriptor& descriptor) {
  Desktop* desktop = CurrentDesktop();
  if (!desktop) return nullptr;
  auto dialog = std::make_unique<TNotepadForm>(descriptor);
  dialog->helpCtx = descriptor.help_context;
  // The desktop takes ownership; the returned pointer only refers to the dialog.
  return desktop->Insert(std::move(dialog));
}
