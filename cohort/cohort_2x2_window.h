#pragma once
// The cohort two-by-two window, in its two readings: exposure and illness
// (command 1003) or vaccination and illness (command 1054): the two-by-two
// window of CohortDescriptor and CohortVaccineDescriptor
// (cohort_descriptor.h).

#include "ui/two_by_two_window.h"

using TCohort2x2Window = T2x2Window;

// The windows the two menu commands open; each returns the window opened
// on the desktop (nullptr without one).
TCohort2x2Window* OpenCohort2x2Window();
TCohort2x2Window* OpenCohortVaccineWindow();
