#pragma once
// The runner's side of a computation's questions: every message goes to the
// error stream, a line for each line of its box (a first line that ends in
// a colon, "Invalid data: ", heads each of the others), every box takes its default answer (the first button
// offered, the one a window focuses), a descriptor's question (Ask) takes
// the answer its option gave (--exact no) or its default, and nothing is
// ever cancelled.

#include <functional>
#include <iosfwd>
#include <map>
#include <string>

#include "ui/quiet_interaction.h"

class ConsoleInteraction : public QuietInteraction {
 public:
  using Answers = std::map<std::string, bool, std::less<>>;

  // Each message line is written after `prefix`.
  explicit ConsoleInteraction(std::ostream& err, Answers answers = {}, std::string prefix = "kestravo: ")
      : err_(err), answers_(std::move(answers)), prefix_(std::move(prefix)) {}

  std::uint16_t MessageBox(const std::string& msg, std::uint16_t options, const BoxBounds* bounds) override;
  bool Ask(std::string_view question, const std::string& text, bool byDefault) override;

 private:
  std::ostream& err_;
  Answers answers_;
  std::string prefix_;
};
