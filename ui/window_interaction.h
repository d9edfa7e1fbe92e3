#pragma once
// Interaction on the screen: message boxes of the view framework, the
// progress gauge, and the progress ruler through a factory the application
// sets (the ruler view lives in a layer above this one). One instance
// serves every window.

#include <functional>
#include <memory>
#include <string>

#include "ui/interaction.h"

class WindowInteraction : public Interaction {
 public:
  using RulerFactory = std::function<std::unique_ptr<ProgressRuler>(const std::string& title)>;

  std::uint16_t MessageBox(const std::string& msg, std::uint16_t options, const BoxBounds* bounds) override;
  void ShowProgress(std::int32_t done, std::int32_t total) override;
  // A ruler from the factory; without one, a ruler that only keeps the
  // screen alive (one pending event per step) and is never cancelled.
  std::unique_ptr<ProgressRuler> OpenRuler(const std::string& title) override;

  void SetRulerFactory(RulerFactory factory) { ruler_factory_ = std::move(factory); }

 private:
  RulerFactory ruler_factory_;
};

// The instance the analysis windows use.
WindowInteraction& ScreenInteraction();
