#pragma once
// The exact-test window: the two-by-two window of FisherDescriptor
// (fisher_descriptor.h), with the progress ruler during the enumeration.

#include "ui/two_by_two_window.h"

using TFisherWindow = T2x2Window;

// Opens the window on the desktop (help context 42); nullptr without one.
TFisherWindow* OpenFisherWindow();
