/*
 * Commands are judged only while busy_ is set; a held-back close sets close_pending_, which Run
 * returns once the work ends.
 */
#include "ui/compute_guard.h"

#include "platform/commands.h"

ComputeGuard::Verdict ComputeGuard::Request(std::uint16_t command) {
  if (!busy_) return Verdict::Proceed;
  switch (command) {
    case cmClose:
      close_pending_ = true;
      return Verdict::Defer;
    case cmClearForm:
    case cmCompute:
      return Verdict::Refuse;
    default:
      return Verdict::Proceed;
  }
}
