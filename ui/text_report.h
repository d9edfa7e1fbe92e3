#pragma once
// A report kept in memory: its text and the numbers it recorded, in the
// order written. The command-line runner prints it; tests compare it.

#include <string>
#include <utility>
#include <vector>

#include "ui/report_sink.h"

class TextReport : public ReportSink {
 public:
  void Number(std::string_view name, long double value) override { numbers_.emplace_back(std::string(name), value); }

  const std::string& Text() const { return text_; }
  const std::vector<std::pair<std::string, long double>>& Numbers() const { return numbers_; }
  // The value recorded under `name` (the last one), or nullptr.
  const long double* Find(std::string_view name) const {
    for (auto it = numbers_.rbegin(); it != numbers_.rend(); ++it)
      if (it->first == name) return &it->second;
    return nullptr;
  }

 protected:
  void Emit(std::string_view text) override { text_ += text; }

 private:
  std::string text_;
  std::vector<std::pair<std::string, long double>> numbers_;
};
