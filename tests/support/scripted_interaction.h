#pragma once
// An Interaction for tests: records every message box and ruler step, answers
// boxes with a chosen command, and can press the ruler's cancel button after
// a given number of steps.

#include <memory>
#include <string>
#include <vector>

#include "ui/interaction.h"

class ScriptedInteraction : public Interaction {
 public:
  struct Box {
    std::string msg;
    std::uint16_t options;
    bool has_bounds;
    BoxBounds bounds;
  };

  std::uint16_t MessageBox(const std::string& msg, std::uint16_t options, const BoxBounds* bounds) override {
    boxes.push_back({msg, options, bounds != nullptr, bounds ? *bounds : BoxBounds{}});
    return answer;
  }
  void ShowProgress(std::int32_t done, std::int32_t total) override { progress.push_back({done, total}); }
  std::unique_ptr<ProgressRuler> OpenRuler(const std::string& title) override {
    ruler_titles.push_back(title);
    return std::make_unique<Ruler>(*this);
  }

  std::uint16_t answer = cmOK;
  int cancel_after_steps = -1;  // -1: never cancel
  std::vector<Box> boxes;
  std::vector<std::pair<std::int32_t, std::int32_t>> progress;
  std::vector<std::string> ruler_titles;
  std::vector<int> markers;

 private:
  class Ruler : public ProgressRuler {
   public:
    explicit Ruler(ScriptedInteraction& owner) : owner_(owner) {}
    bool Step(int marker) override {
      owner_.markers.push_back(marker);
      return owner_.cancel_after_steps < 0 || static_cast<int>(owner_.markers.size()) < owner_.cancel_after_steps;
    }

   private:
    ScriptedInteraction& owner_;
  };
};
