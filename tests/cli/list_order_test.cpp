// `kestravo list` follows the program's menus: the analyses of the one list
// come in the order the menu bar offers them, under the headings of the
// menus they sit in.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>

#include "analyses/analysis_list.h"
#include "cli/runner.h"
#include "shell/menu_definition.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/settings.h"

namespace {

std::string SourceDir() {
  const char* source = std::getenv("KESTRAVO_SOURCE_DIR");
  return source ? source : ".";
}

struct Placed {
  std::uint16_t command;
  std::string heading;
  bool operator==(const Placed&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Placed& p) { return out << p.command << " " << p.heading; }

// The analysis commands of the menu bar in order, each with the heading
// "Menu" or "Menu / Submenu" it is found under.
void Collect(const std::vector<MenuItem>& items, const std::string& heading, const std::set<std::uint16_t>& analyses,
             std::vector<Placed>& placed, int depth) {
  for (const MenuItem& item : items) {
    if (item.isSubMenu)
      Collect(item.subMenu, heading + (depth == 0 ? "" : " / ") + StripTilde(item.name), analyses, placed, depth + 1);
    else if (analyses.count(item.command))
      placed.push_back({item.command, heading});
  }
}

}  // namespace

TEST(ListOrder, FollowsTheMenusUnderTheirNames) {
  StringList english;
  std::string error;
  ASSERT_TRUE(english.Load(SourceDir() + "/lang/KESTENG.RES", &error)) << error;
  SetCurrentStrings(std::move(english));

  std::set<std::uint16_t> commands;
  for (const AnalysisDescriptor& d : AllAnalyses()) commands.insert(d.command);
  std::vector<Placed> menus;
  Collect(MenuTree({true, true, true}, Settings{}), "", commands, menus, 0);

  std::vector<Placed> list;
  std::size_t next = 0;
  for (const AnalysisMenu& menu : AnalysisMenus()) {
    std::string heading = StripTilde(GetStr(menu.menu_key));
    if (menu.submenu_key) heading += " / " + StripTilde(GetStr(menu.submenu_key));
    for (std::size_t i = 0; i < menu.count && next < AllAnalyses().size(); ++i)
      list.push_back({AllAnalyses()[next++].command, heading});
  }
  EXPECT_EQ(next, AllAnalyses().size());
  EXPECT_EQ(list, menus);

  // The text list shows the headings above the analyses.
  std::ostringstream out, err;
  ASSERT_EQ(RunCommandLine({"list"}, out, err, SearchPath({SourceDir() + "/lang"})), 0) << err.str();
  EXPECT_TRUE(out.str().starts_with("# Surveys / Proportions\nproportion  ")) << out.str().substr(0, 200);
  EXPECT_NE(out.str().find("\n# Epidemiology / Cohort study\ncohort  "), std::string::npos);
}

// The list's names and builders are written side by side: a name that is not
// its descriptor's own, or a builder in the wrong line, finds nothing or
// another analysis.
TEST(AnalysisList, FindsEachAnalysisByItsNameAtItsPlaceInTheList) {
  for (const AnalysisDescriptor& d : AllAnalyses()) EXPECT_EQ(FindAnalysis(d.name), &d) << d.name;
  EXPECT_EQ(FindAnalysis("no-such-analysis"), nullptr);
  EXPECT_EQ(FindAnalysis(""), nullptr);
}

// A run looks its analysis up before anything builds the whole list; the
// descriptor it gets is the one the list holds once built. The check runs in
// a fresh process, where no test has built the list yet.
TEST(AnalysisList, AnAnalysisFoundFirstIsTheOneTheListHoldsLater) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const AnalysisDescriptor* kappa = FindAnalysis("kappa");
        const AnalysisDescriptor* cohort = FindAnalysis("cohort");
        bool same = kappa && cohort && kappa->name == "kappa" && cohort->name == "cohort";
        for (const AnalysisDescriptor& d : AllAnalyses())
          if (d.name == "kappa" || d.name == "cohort") same = same && (&d == kappa || &d == cohort);
        std::exit(same ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}
