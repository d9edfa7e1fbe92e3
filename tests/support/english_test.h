#pragma once
// A test whose output holds the program's English texts: KESTENG.RES in
// force for each test, and the texts and settings put back as they were
// after it.

#include <gtest/gtest.h>

#include "tests/support/language_file.h"
#include "ui/language_strings.h"
#include "ui/settings.h"

class EnglishTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = CurrentSettings();
    UseLanguage("KESTENG.RES");
  }
  void TearDown() override {
    CurrentSettings() = saved_;
    SetCurrentStrings(StringList());
  }

 private:
  Settings saved_;
};
