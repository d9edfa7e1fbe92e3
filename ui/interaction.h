#pragma once
// What a computation may ask of the person using it: message boxes and
// yes/no questions, the progress gauge, the cancellable progress ruler. The
// window implements it with dialogs; the command-line runner answers every
// question with its default and writes messages to standard error.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/commands.h"
#include "platform/message_box_option.h"

// Screen bounds of a message box, in desktop columns and rows: (ax, ay) is the
// top-left corner, (bx, by) the corner past the bottom-right one.
struct BoxBounds {
  int ax = 0, ay = 0, bx = 0, by = 0;
};

// The cancellable ruler of long enumerations: Step moves its marker to a
// column (from 1) and handles one pending event; it returns false once the
// user has pressed cancel.
class ProgressRuler {
 public:
  virtual ~ProgressRuler() = default;
  virtual bool Step(int marker) = 0;
};

class Interaction {
 public:
  virtual ~Interaction() = default;
  // Shows `msg` (a leading '\x03' centres a line) in a box of the given
  // kind and buttons, centred 50 x 9 or in `bounds`; returns the command of
  // the button chosen: cmYes, cmNo, cmOK or cmCancel (cmCancel when the box is closed otherwise).
  virtual std::uint16_t MessageBox(const std::string& msg, std::uint16_t options,
                                   const BoxBounds* bounds = nullptr) = 0;
  // The progress gauge: `done` of `total`; done >= total closes it.
  virtual void ShowProgress(std::int32_t done, std::int32_t total) = 0;
  // Opens the progress ruler with the given title; it closes when destroyed.
  virtual std::unique_ptr<ProgressRuler> OpenRuler(const std::string& title) = 0;
  // A yes/no question of the analysis's descriptor (QuestionSpec): `question`
  // is its option name, `text` what the user reads. The window asks it in a
  // confirmation box; the runner answers from `--question yes|no`, else
  // `byDefault`.
  virtual bool Ask(std::string_view question, const std::string& text, bool byDefault) {
    (void)question;
    (void)byDefault;
    return MessageBox(text, mfConfirmation | mfYesButton | mfNoButton) == cmYes;
  }
};

// Runs `routine`, given the progress callback of a numerical routine (the
// fraction done, 0 to 1; false stops it), on a ruler titled `title`, whose
// marker moves across its 49 columns; the ruler closes when it returns.
template <class Routine>
auto OnRuler(Interaction& ui, const std::string& title, Routine&& routine) {
  const std::unique_ptr<ProgressRuler> ruler = ui.OpenRuler(title);
  const std::function<bool(long double)> progress = [&ruler](long double done) {
    return ruler->Step(std::clamp(1 + static_cast<int>(done * 48), 1, 49));
  };
  return routine(progress);
}
