#pragma once
// The table from command numbers to the operations that serve them. The
// application fills it at start-up: its own commands first, then each
// analysis module adds the rows of its commands. A command with no row does
// nothing.

#include <cstdint>
#include <functional>
#include <map>

class CommandTable {
 public:
  using Operation = std::function<void()>;

  // Sets the operation of `command`, replacing any earlier one.
  void Add(std::uint16_t command, Operation operation) { rows_[command] = std::move(operation); }
  bool Has(std::uint16_t command) const { return rows_.count(command) != 0; }
  // Runs the operation of `command`; false when it has none.
  bool Run(std::uint16_t command) const {
    auto it = rows_.find(command);
    if (it == rows_.end() || !it->second) return false;
    it->second();
    return true;
  }

 private:
  std::map<std::uint16_t, Operation> rows_;
};
