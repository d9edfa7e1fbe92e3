#pragma once
// The runner's side of a computation's questions: every message goes to the
// error stream, every question takes its default answer (the first button
// offered, the one a window focuses) and nothing is ever cancelled.

#include <iosfwd>

#include "ui/interaction.h"

class ConsoleInteraction : public Interaction {
 public:
  explicit ConsoleInteraction(std::ostream& err) : err_(err) {}

  std::uint16_t MessageBox(const std::string& msg, std::uint16_t options, const BoxBounds* bounds) override;
  void ShowProgress(std::int32_t, std::int32_t) override {}
  std::unique_ptr<ProgressRuler> OpenRuler(const std::string& title) override;

 private:
  std::ostream& err_;
};
