#pragma once
// An Interaction that answers every box with OK and never cancels a ruler,
// for computations run by a fuzzer.

#include <memory>
#include <string>

#include "ui/interaction.h"

class QuietInteraction : public Interaction {
 public:
  std::uint16_t MessageBox(const std::string&, std::uint16_t, const BoxBounds*) override { return cmOK; }
  void ShowProgress(std::int32_t, std::int32_t) override {}
  std::unique_ptr<ProgressRuler> OpenRuler(const std::string&) override { return std::make_unique<Ruler>(); }

 private:
  struct Ruler : ProgressRuler {
    bool Step(int) override { return true; }
  };
};
