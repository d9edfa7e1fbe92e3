/*
 * Answers each request of a computation at once without showing anything, so code written for a
 * user runs unattended and its ruler steps go on to the end.
 */
#include "ui/quiet_interaction.h"

namespace {

class UncancelledRuler : public ProgressRuler {
 public:
  bool Step(int) override { return true; }
};

}  // namespace

std::uint16_t QuietInteraction::MessageBox(const std::string&, std::uint16_t, const BoxBounds*) { return cmOK; }

void QuietInteraction::ShowProgress(std::int32_t, std::int32_t) {}

std::unique_ptr<ProgressRuler> QuietInteraction::OpenRuler(const std::string&) {
  return std::make_unique<UncancelledRuler>();
}
