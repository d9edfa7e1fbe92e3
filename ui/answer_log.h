#pragma once
// An Interaction that passes everything to another and keeps the answers
// given to the computation's questions, so that the command line that
// reproduces a report (ui/run_command.h) can repeat them.

#include "ui/interaction.h"
#include "ui/run_command.h"

class AnswerLog : public Interaction {
 public:
  explicit AnswerLog(Interaction& inner) : inner_(inner) {}

  std::uint16_t MessageBox(const std::string& msg, std::uint16_t options, const BoxBounds* bounds = nullptr) override {
    return inner_.MessageBox(msg, options, bounds);
  }
  void ShowProgress(std::int32_t done, std::int32_t total) override { inner_.ShowProgress(done, total); }
  std::unique_ptr<ProgressRuler> OpenRuler(const std::string& title) override { return inner_.OpenRuler(title); }
  bool Ask(std::string_view question, const std::string& text, bool byDefault) override {
    const bool yes = inner_.Ask(question, text, byDefault);
    answers_[std::string(question)] = yes;
    return yes;
  }

  const QuestionAnswers& Answers() const { return answers_; }

 private:
  Interaction& inner_;
  QuestionAnswers answers_;
};
