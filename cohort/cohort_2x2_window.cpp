/*
 * Opens a window for either cohort descriptor; each is a static built on the first call, so it
 * outlives the function that hands it over.
 */
#include "cohort/cohort_2x2_window.h"

#include "cohort/cohort_descriptor.h"
#include "ui/form_window.h"

TCohort2x2Window* OpenCohort2x2Window() {
  static const AnalysisDescriptor cohort = CohortDescriptor();
  return static_cast<TCohort2x2Window*>(OpenDescriptorWindow(cohort));
}

TCohort2x2Window* OpenCohortVaccineWindow() {
  static const AnalysisDescriptor vaccine = CohortVaccineDescriptor();
  return static_cast<TCohort2x2Window*>(OpenDescriptorWindow(vaccine));
}
