// A thread with services of its own formats, labels and reads the
// confidence level by them while the program's, read by every other
// thread, stay as they are.
#include "ui/services.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/settings.h"

namespace {

constexpr int kRatioKey = 514;

StringList Texts(const char* resource) {
  StringList list;
  // EXPECT_TRUE does not stop the helper, so a failed parse marks the test failed and the list is
  // still returned.
  EXPECT_TRUE(list.Parse(resource, nullptr));
  return list;
}

struct Shown {
  std::string number, label, confidence;
};

Shown WhatTheThreadShows() {
  return {RealToStr(2.5L, 0, 1), GetStr(kRatioKey), ConfidenceLabel(CurrentSettings())};
}

}  // namespace

TEST(Services, AScopeGivesItsThreadItsOwnSettingsTextsAndMark) {
  // Copied before the program's texts are replaced, and put back at the end so that later tests in
  // this process don't read the two-entry list.
  const StringList program_texts = ProgramServices().strings;
  SetCurrentStrings(Texts("514\tRisk ratio\n2695\t.\n"));

  Services french;
  Shown scoped, program_meanwhile, after;
  std::thread worker([&] {
    ServicesScope scope(french);
    SetCurrentStrings(Texts("514\tRisque relatif\n2695\t,\n"));
    // Stored with a point; the label is expected to come out as "99,9%", with the mark from the
    // thread's own texts.
    CurrentSettings().ConfidenceText = "99.9%";
    scoped = WhatTheThreadShows();
    // Started and joined while the scope is still open, so this thread, which opens none, reads
    // the program's services at the very moment the worker's differ.
    std::thread other([&] { program_meanwhile = WhatTheThreadShows(); });
    other.join();
  });
  worker.join();
  after = WhatTheThreadShows();

  EXPECT_EQ(scoped.number, "2,5");
  EXPECT_EQ(scoped.label, "Risque relatif");
  EXPECT_EQ(scoped.confidence, "99,9%");
  for (const Shown& shown : {program_meanwhile, after}) {
    EXPECT_EQ(shown.number, "2.5");
    EXPECT_EQ(shown.label, "Risk ratio");
    EXPECT_EQ(shown.confidence, "95%");
  }
  SetCurrentStrings(program_texts);
}

TEST(Services, ScopesNestAndTheOuterReturns) {
  Services outer, inner;
  outer.settings.ConfidenceText = "90%";
  inner.settings.ConfidenceText = "99%";
  {
    ServicesScope a(outer);
    {
      ServicesScope b(inner);
      EXPECT_EQ(CurrentSettings().ConfidenceText, "99%");
    }
    EXPECT_EQ(CurrentSettings().ConfidenceText, "90%");
  }
  // Compares addresses, not values: with both scopes closed, the thread must be back on the
  // program's own object.
  EXPECT_EQ(&CurrentServices(), &ProgramServices());
}
