#pragma once
// What the analyses read besides their inputs and their interaction: the
// settings in force (the confidence level above all), the texts of the
// language and its decimal mark. The program has one set, which every
// thread reads; a ServicesScope gives the thread that makes it a set of its
// own until the scope ends (a test, a batch line in another language),
// leaving the program's as they are.

#include <atomic>

#include "ui/language_strings.h"
#include "ui/settings.h"

struct Services {
  Settings settings;
  StringList strings;
  std::atomic<char> decimal_mark{'.'};
};

// The program's services.
Services& ProgramServices();
// The services of this thread: its innermost scope's, else the program's.
Services& CurrentServices();

class ServicesScope {
 public:
  explicit ServicesScope(Services& services);
  ~ServicesScope();
  ServicesScope(const ServicesScope&) = delete;
  ServicesScope& operator=(const ServicesScope&) = delete;

 private:
  Services* outer_;
};
