// Values typed into the analysis windows of the program, in English, French
// and Spanish, on the in-memory screen: a decimal comma is the point, every
// way of computing refuses a value out of its range with the range message
// in the user's language, and Esc closes a window whatever its fields hold.
#include <gtest/gtest.h>

#include "language_program.h"
#include "platform/commands.h"
#include "platform/terminal/key_codes.h"
#include "platform/views/desktop.h"
#include "ui/analysis_commands.h"
#include "ui/analysis_window.h"
#include "ui/settings.h"
#include "support/temp_dir.h"

namespace {

// The program in one language, and its analysis window in front.
class Program : public LanguageProgram {
 public:
  explicit Program(const char* file) : LanguageProgram(file) {}

  void Run() { app().Run(); }
  TAnalysisWindow* Window() { return dynamic_cast<TAnalysisWindow*>(app().GetDesktop()->Current()); }
  int Windows() { return app().GetDesktop()->WindowCount(); }
  // Types text, and Tab for each "\t".
  void Type(const std::string& text) {
    for (char c : text) c == '\t' ? term().PushKey(kbTab) : term().PushText(std::string(1, c));
  }
};

}  // namespace

// Typed with a decimal comma or point, a value keeps its decimals in every
// language: the field shows it with the language's decimal mark, as the
// report does (25000, 5, 30 and a design effect of 1.5 need about 478
// subjects, not 4779).
TEST(WindowEntry, ADecimalCommaIsThePoint) {
  struct Case {
    const char* file;
    std::uint16_t command;
    const char* typed;
    int row;  // the window's row of the field typed last, whole
    const char* shown;
    std::vector<std::string> report;  // lines the report holds, whole
  };
  const Case cases[] = {
      {"KESTENG.RES", cmSurveySampleSize, "25000\t5\t30\t1,5", 6,
       "║  Design effect            1.5        ( ) 0.1%       Clear    ▄║",
       {"Design effect                      :       1.5", "Sample size                        :       478"}},
      {"KESTFRA.RES", cmSurveySampleSize, "25000\t5\t30\t1,5", 6,
       "║  Effet de plan            1,5        ( ) 0,1%      Effacer   ▄║",
       {"Effet de plan                      :       1,5", "Taille d'échantillon               :       478"}},
      {"KESTFRA.RES", cmSurveySampleSize, "25000\t5\t30\t1.5", 6,
       "║  Effet de plan            1,5        ( ) 0,1%      Effacer   ▄║",
       {"Effet de plan                      :       1,5", "Taille d'échantillon               :       478"}},
      {"KESTSPA.RES", cmSurveySampleSize, "25000\t5\t30\t1,5", 6,
       "║  Efecto de diseño         1,5        ( ) 0,1%      Borrar    ▄║",
       {"Efecto de diseño                   :       1,5", "Tamaño de muestra                  :       478"}},
      {"KESTFRA.RES", cmBinomial, "\t\t10,5", 4, "║       Pourcentage attendu         10,5                        ║", {}},
  };
  for (const Case& c : cases) {
    Program p(c.file);
    p.term().PushEvent(Event::Command(c.command));
    p.Type(c.typed);
    std::string row;
    p.term().PushCall([&] {
      const Point at = p.Window()->MakeGlobal({0, c.row});
      row = p.term().TextAt(at.x, at.y, p.Window()->Size().x);
    });
    if (!c.report.empty()) p.term().PushEvent(Event::Command(cmCompute));
    p.term().PushIdle();
    p.Run();
    EXPECT_EQ(row, c.shown) << c.file << " " << c.typed;
    if (c.report.empty()) continue;
    const std::string report(p.Window()->Output().Report());
    for (const std::string& line : c.report)
      EXPECT_NE(report.find("\n" + line + "\n"), std::string::npos) << c.file << "\n" << report;
  }
}

// A value out of its range still in the field being typed in: the compute
// button's hot key, its click and the compute command all show the range
// message in the user's language over the field's name, and no report.
TEST(WindowEntry, ComputingRefusesAValueOutOfItsRange) {
  struct Case {
    const char* file;
    std::uint16_t command;
    const char* typed;
    const char* how;
    const char* name;  // the message box's rows, whole
    const char* range;
  };
  const Case cases[] = {
      {"KESTENG.RES", cmBinomial, "\t\t100", "hot key", "║               Expected percentage              ║",
       "║              Range: 0.00 to 99.99              ║"},
      {"KESTFRA.RES", cmBinomial, "\t\t100", "hot key", "║               Pourcentage attendu              ║",
       "║        Valeurs admises : de 0,00 à 99,99       ║"},
      {"KESTSPA.RES", cmBinomial, "\t\t100", "hot key", "║               Porcentaje esperado              ║",
       "║           Intervalo: de 0,00 a 99,99           ║"},
      {"KESTENG.RES", cmBinomial, "\t\t100", "command", "║               Expected percentage              ║",
       "║              Range: 0.00 to 99.99              ║"},
      {"KESTENG.RES", cmBinomial, "\t\t100", "click", "║               Expected percentage              ║",
       "║              Range: 0.00 to 99.99              ║"},
      {"KESTENG.RES", cmMatched1to2, "99999999", "hot key", "║             Cell in row 1, column 1            ║",
       "║               Range: 0 to 9999999              ║"},
  };
  for (const Case& c : cases) {
    Program p(c.file);
    p.term().PushEvent(Event::Command(c.command));
    p.Type(c.typed);
    const std::string how = c.how;
    std::string rows[2];
    p.term().PushCall([&] {
      TAnalysisWindow* w = p.Window();
      if (how == "hot key") p.term().PushKey(AltKey('c'));
      if (how == "command") p.term().PushEvent(Event::Command(cmCompute));
      if (how == "click") p.term().PushClick(w->MakeGlobal({w->Size().x - 8, w->Size().y - 13}));
      p.term().PushCall([&] {
        rows[0] = p.term().TextAt(15, 10, 50);
        rows[1] = p.term().TextAt(15, 11, 50);
      });
      p.term().PushKey(kbEnter);  // OK on the message
      p.term().PushIdle();
    });
    p.Run();
    SCOPED_TRACE(std::string(c.file) + " " + c.how);
    EXPECT_EQ(rows[0], c.name);
    EXPECT_EQ(rows[1], c.range);
    EXPECT_EQ(p.Window()->Output().Report(), "");
  }
}

// Esc gives the entry up: a value out of its range in the field does not
// keep the window open, and no range message comes up.
TEST(WindowEntry, EscClosesAWindowWithABadValue) {
  for (const char* file : {"KESTENG.RES", "KESTFRA.RES", "KESTSPA.RES"}) {
    Program p(file);
    p.term().PushEvent(Event::Command(cmVaccineScreening));
    p.Type("\t995");
    int open = 0;
    p.term().PushCall([&] { open = p.Windows(); });
    p.term().PushKey(kbEsc);
    std::string screen;
    p.term().PushCall([&] { screen = p.term().Text(); });
    p.term().PushIdle();
    p.Run();
    EXPECT_EQ(p.Windows(), open - 1) << file;
    EXPECT_EQ(screen.find("995"), std::string::npos) << file << "\n" << screen;
  }
}

// The printout is the report as the window shows it: in French its numbers
// have the decimal comma and its limits the " ; " between them.
TEST(WindowEntry, ThePrintoutHasTheMarkOfTheScreen) {
  struct Case {
    const char* file;
    std::vector<std::string> lines;  // whole lines of the printout
  };
  const Case cases[] = {
      {"KESTENG.RES", {"Design effect                      :       1.5"}},
      {"KESTFRA.RES", {"Effet de plan                      :       1,5"}},
      {"KESTSPA.RES", {"Efecto de diseño                   :       1,5"}},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const Settings saved = CurrentSettings();
    Program p(c.file);
    CurrentSettings().PrinterPort = dir / "printout.txt";
    p.term().PushEvent(Event::Command(cmSurveySampleSize));
    p.Type("25000\t5\t30\t1,5");
    p.term().PushEvent(Event::Command(cmCompute));
    p.term().PushEvent(Event::Command(cmPrintResults));
    p.term().PushKey(kbEnter);  // the box that says where the printout went
    p.term().PushIdle();
    p.Run();
    const std::string printed = ReadWholeFile(dir / "printout.txt");
    for (const std::string& line : c.lines)
      EXPECT_NE(printed.find("\r\n" + line + "\r\n"), std::string::npos) << c.file << "\n" << printed;
    CurrentSettings() = saved;
  }
}
