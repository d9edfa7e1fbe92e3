#pragma once
// Message-box option word: the kind in bits 0-1, the buttons requested in
// bits 8-11. Shared by the framework's message boxes and by the interface
// computations use to ask questions.

#include <cstdint>

enum MessageBoxOption : std::uint16_t {
  mfWarning = 0x0000,
  mfError = 0x0001,
  mfInformation = 0x0002,
  mfConfirmation = 0x0003,
  mfYesButton = 0x0100,
  mfNoButton = 0x0200,
  mfOKButton = 0x0400,
  mfCancelButton = 0x0800,
  mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton,
  mfOKCancel = mfOKButton | mfCancelButton,
};
