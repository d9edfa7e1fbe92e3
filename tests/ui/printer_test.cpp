/*
 * Checks how text reaches a printer port: escapes are decoded to bytes, readiness is tested, and
 * the text goes to a file or to the lp program, depending on the port name. The tests need no real
 * printer: they steer the code through PATH, the current settings and temporary folders, then read
 * the output files and the recorded message boxes.
 */
#include "ui/printer.h"

#include <gtest/gtest.h>

#include "tests/support/beep_counter.h"
#include "support/scripted_interaction.h"
#include "support/temp_dir.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/settings.h"

namespace {

// The settings are one shared object that the tests change in place, so they are copied first and
// put back afterwards; otherwise a port or init string would leak into the next test.
class Printer : public ::testing::Test {
 protected:
  void SetUp() override {
    StringList texts;
    ASSERT_TRUE(texts.Parse("751\tNo print spooler: install lp.\n577\tThe printer on %s is not ready.\n578\tbusy %s\n579\tI/O %s\n580\tpaper %s\n", nullptr));
    SetCurrentStrings(std::move(texts));
    saved_ = CurrentSettings();
  }
  void TearDown() override { CurrentSettings() = saved_; }
  Settings saved_;
};

}  // namespace

TEST(PrinterEscapes, BackslashAndThreeCharactersBecomeOneByte) {
  BeepCounter beeps;
  struct Case {
    const char* in;
    std::string out;
    int beeps;
  };
  // Codes are cut to one byte, so 300 leaves 300 - 256 = 44. The literal "\x1b" is kept apart from
  // "E" because E would be read as another hex digit.
  const Case cases[] = {
      {"\\027E", "\x1b" "E", 0},
      {"a\\065b\\066", "aAbB", 0},
      {"no escapes", "no escapes", 0},
      {"\\012\\013", "\f\r", 0},               // decimal codes
      {"\\27E", std::string(1, '\0'), 1},  // "27E" is taken whole and does not convert
      {"x\\12", "x\x0c", 0},               // cut short at the end: what there is
      {"\\", std::string(1, '\0'), 0},     // nothing after it: empty reads as 0
      {"\\ 6 5", "\x06" "5", 0},           // three characters taken, spaces removed
      {"\\300", std::string(1, static_cast<char>(300 & 0xFF)), 0},
  };
  for (const auto& c : cases) {
    beeps.count = 0;
    EXPECT_EQ(DecodePrinterEscapes(c.in), c.out) << c.in;
    EXPECT_EQ(beeps.count, c.beeps) << c.in;
  }
}

// With no spooler the message names the missing program, not the port.
TEST_F(Printer, WithoutASpoolerThePrinterIsNotReadyAndNothingIsSent) {
  ScopedEnv path("PATH", "");
  CurrentSettings().PrinterPort = "LPT2";
  EXPECT_EQ(PrinterStatus("LPT2"), 0);
  ScriptedInteraction ui;
  EXPECT_FALSE(PrintText("report\n", ui));
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].msg, "No print spooler: install lp.");
  EXPECT_EQ(ui.boxes[0].options, mfError | mfOKButton);
  std::string error;
  EXPECT_FALSE(SendPrinterString("x", &error));
}

TEST_F(Printer, StatusCodesChooseTheirMessage) {
  TempDir tmp;
  ScopedEnv path("PATH", "");
  CurrentSettings().PrinterPort = tmp / "missing-dir/out.txt";
  ScriptedInteraction ui;
  EXPECT_FALSE(CheckPrinter(ui));
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].msg, "\x03The printer on " + tmp / "missing-dir/out.txt" + " is not ready.");
  EXPECT_EQ(PrinterStatus("PRN"), 0) << "an unknown port name is never ready";
}

// The second printout is appended to the first, each with its own init string. A bare LF gains a
// CR, while an existing CR LF stays as it is.
TEST_F(Printer, AFilePortGetsTheInitStringThenTheTextWithCrLf) {
  TempDir tmp;
  CurrentSettings().PrinterPort = tmp / "printout.txt";
  CurrentSettings().PrinterInit = "\\027E";
  ScriptedInteraction ui;
  ASSERT_TRUE(PrintText("Risk ratio 1.50\nEnd\r\n", ui));
  ASSERT_TRUE(PrintText("Second\n", ui));
  // Each printout says where it went.
  ASSERT_EQ(ui.boxes.size(), 2u);
  for (const auto& box : ui.boxes) EXPECT_EQ(box.options, mfInformation | mfOKButton);
  EXPECT_EQ(ReadWholeFile(tmp / "printout.txt"), "\x1b" "ERisk ratio 1.50\r\nEnd\r\n\x1b" "ESecond\r\n");
}

TEST_F(Printer, TheSpoolerGetsOneJobPerPrintout) {
  TempDir bin;
  std::string jobs = bin / "jobs";
  // Takes the place of lp and marks the end of each job. The full path of cat is needed because
  // PATH holds just this folder.
  bin.Write("lp", "#!/bin/sh\n{ /bin/cat; echo '<end>'; } >> '" + jobs + "'\n", true);
  ScopedEnv path("PATH", bin.path().c_str());
  CurrentSettings().PrinterPort = "LPT1";
  CurrentSettings().PrinterInit = "\\027@";
  EXPECT_EQ(PrinterStatus("LPT1"), psReady);
  ScriptedInteraction ui;
  ASSERT_TRUE(PrintText("a\nb\n", ui));
  std::string error;
  ASSERT_TRUE(SendPrinterString("\\010", &error)) << error;
  // SendPrinterString adds no init string and no CR: its decimal code 010 arrives as the single
  // byte 10, in a job of its own.
  EXPECT_EQ(ReadWholeFile(jobs), "\x1b@a\r\nb\r\n<end>\n\n<end>\n");
}
