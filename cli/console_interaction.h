#pragma once
// The runner's side of a computation's questions: every message goes to the
// error stream, every question takes its default answer (the first button
// offered, the one a window focuses) and nothing is ever cancelled.

#include <iosfwd>

#include "ui/quiet_interaction.h"

class ConsoleInteraction : public QuietInteraction {
 public:
  explicit ConsoleInteraction(std::ostream& err) : err_(err) {}

  std::uint16_t MessageBox(const std::string& msg, std::uint16_t options, const BoxBounds* bounds) override;

 private:
  std::ostream& err_;
};
