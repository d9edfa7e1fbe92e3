#pragma once
// Keeps an analysis window whole while its computation runs. A long
// computation hands pending events to the rest of the program (the progress
// gauge and ruler do), and one of them may ask to close, clear or recompute
// the very window whose computation is running. While busy, a close is held
// back and carried out once the computation has returned; clearing and
// recomputing are refused. Everything else proceeds.

#include <cstdint>

class ComputeGuard {
 public:
  enum class Verdict : std::uint8_t { Proceed, Refuse, Defer };

  bool Busy() const { return busy_; }
  // The verdict on `command` (cmClose, cmClearForm, cmCompute, ...) now; a
  // deferred close is remembered.
  Verdict Request(std::uint16_t command);
  // Runs `work` as the window's computation. Returns true when a close was
  // asked for meanwhile: the caller must close the window now.
  template <class Work>
  bool Run(Work&& work) {
    busy_ = true;
    close_pending_ = false;
    struct Reset {
      bool& flag;
      ~Reset() { flag = false; }
    } reset{busy_};
    work();
    return close_pending_;
  }

 private:
  bool busy_ = false;
  bool close_pending_ = false;
};
