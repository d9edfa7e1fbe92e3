#pragma once
// The window of a descriptor laid out as NotepadForm: a dialog of labelled
// fields (and check boxes) with no output pane and three buttons in a row
// under them, compute, clear and close. Each computation's text goes
// straight into the notepad, at its cursor, and the dialog stays open for
// the next one. Down and Up move between the fields as Tab and Shift-Tab
// do; clear and close put the form's defaults back.

#include "ui/analysis_descriptor.h"
#include "ui/data_dialog.h"
#include "ui/form_views.h"

class TNotepadForm : public TDataDialog {
 public:
  explicit TNotepadForm(const AnalysisDescriptor& descriptor);

  const AnalysisDescriptor* Descriptor() const { return &descriptor_; }
  void HandleEvent(Event& ev) override;

 private:
  void Compute();
  void Restore();

  const AnalysisDescriptor& descriptor_;
  FormViews form_;
  View* first_ = nullptr;
};

// Opens the dialog of `descriptor` on the desktop, centred, with its help
// context; nullptr without a desktop.
TNotepadForm* OpenNotepadForm(const AnalysisDescriptor& descriptor);
