/*
 * Opens the exact-test window from a single descriptor, built on the first call and kept until the
 * program ends.
 */
#include "probability/fisher_window.h"

#include "probability/fisher_descriptor.h"
#include "ui/form_window.h"

TFisherWindow* OpenFisherWindow() {
  static const AnalysisDescriptor fisher = FisherDescriptor();
  return static_cast<TFisherWindow*>(OpenDescriptorWindow(fisher));
}
