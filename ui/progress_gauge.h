#pragma once
// The progress gauge of long computations: a 60 x 4 box centred on the
// desktop, without a close icon and never taking the focus, holding a
// 50-cell bar and a "Completed: NN%" line. At most one exists.
//
// ShowProgress(done, total), called from inside a computation's loop:
//   - done >= total with no gauge up: returns at once;
//   - otherwise handles one pending event of the application (a quit is
//     dropped), so menus and windows stay alive; raises the gauge if it is
//     not up; when done <= total shows the share done; when done >= total
//     takes the gauge down.
// Returns cmOK.

#include <cstdint>

class Dialog;

std::uint16_t ShowProgress(std::int32_t done, std::int32_t total);
// The gauge's box while one is up (for tests), or nullptr.
Dialog* ProgressGauge();
// Takes down a gauge that its computation left up (one that stopped before
// reporting done >= total).
void DismissProgress();
