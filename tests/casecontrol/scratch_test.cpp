/*
 * Runs one case-control or stratified report on values from the environment and prints its text,
 * recorded numbers and non-empty graph texts to standard output. W picks the report (cc, ccv or
 * st), V holds the counts and L the language file; nothing is asserted, so the output is for
 * reading.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include "casecontrol/case_control_report.h"
#include "casecontrol/stratified_odds_report.h"
#include "tests/support/language_file.h"
#include "tests/support/scripted_interaction.h"
#include "ui/text_report.h"
#include "ui/two_by_two_table.h"
TEST(Scratch, Print) {
  UseLanguage(std::getenv("L") ? std::getenv("L") : "KESTENG.RES");
  const char* which = std::getenv("W");
  std::vector<long double> v;
  // One character of any kind parts two numbers, and an empty place reads as 0: "1,,2" gives 1, 0,
  // 2.
  for (const char* p = std::getenv("V"); p && *p;) { char* e; v.push_back(std::strtold(p, &e)); p = *e ? e + 1 : e; }
  TextReport r; GraphText g; ScriptedInteraction ui; ui.answer = cmYes;
  if (std::string(which) == "cc" || std::string(which) == "ccv") {
    Write2x2Table((int)v[0], (int)v[1], (int)v[2], (int)v[3], r);
    CaseControlReport((int)v[0], (int)v[1], (int)v[2], (int)v[3], std::string(which) == "cc" ? Reading::Ordinary : Reading::Vaccine, r, ui, g);
  } else if (std::string(which) == "st") {
    AnalysisValues av; for (size_t i = 0; i + 3 < v.size(); i += 4) av.rows.push_back({v[i], v[i+1], v[i+2], v[i+3]});
    StratifiedOddsReport(av, r, ui, g);
  }
  std::fputs(r.Text().c_str(), stdout);
  for (auto& [n, x] : r.Numbers()) std::printf("%s = %.10Lg\n", n.c_str(), x);
  for (int i = 1; i <= 70; ++i) if (!g[i].empty()) std::printf("[%d]=%s ", i, g[i].c_str());
  std::printf("\n");
}
