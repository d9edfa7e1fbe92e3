#pragma once
// An Interaction with nobody behind it: every box is answered with OK, the
// progress gauge shows nothing and the ruler is never cancelled. Runs of a
// computation outside any screen (benchmarks, fuzzers) use it as it stands;
// the command-line runner keeps the silent progress and answers boxes itself.

#include <memory>
#include <string>

#include "ui/interaction.h"

class QuietInteraction : public Interaction {
 public:
  std::uint16_t MessageBox(const std::string& msg, std::uint16_t options, const BoxBounds* bounds) override;
  void ShowProgress(std::int32_t done, std::int32_t total) override;
  std::unique_ptr<ProgressRuler> OpenRuler(const std::string& title) override;
};
