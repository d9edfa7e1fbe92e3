/*
 * Builds the menu tree and the status line definitions and checks them against the analysis list,
 * the language texts and the help contexts. Labels come from the strings in force, which are
 * shared by the whole program, so they must be set before MenuTree or StatusLineDefinitions is
 * called. The MenuDefinition tests use a few texts written out here, to control exact labels; the
 * MenuAnalyses tests load real language files and clear them at the end. Find and GatherItems walk
 * the nested boxes and return pointers into the tree, which must therefore outlive them.
 */
#include "shell/menu_definition.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>

#include "analyses/analysis_list.h"
#include "platform/commands.h"
#include "platform/terminal/key_codes.h"
#include "tests/support/language_file.h"
#include "ui/analysis_commands.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/settings.h"

namespace {

class MenuDefinition : public ::testing::Test {
 protected:
  // One text per line, its number and a tab before it. Just the texts whose wording the tests
  // compare are needed; the command searches do not look at labels. The assertion is fatal, so a
  // test body does not run on texts that failed to parse.
  void SetUp() override {
    StringList texts;
    ASSERT_TRUE(texts.Parse("105\t~H~elp\n170\t~F~rançais\n171\t~E~nglish\n172\t~E~spañol\n163\t~L~anguage\n"
                            "182\t~F3~-Move\n108\tE~x~it\n212\tC~l~ose\n619\tMove\n613\tClose\n",
                            nullptr));
    SetCurrentStrings(std::move(texts));
  }

  // Searches depth first and stops at the first match, so it cannot reveal a command placed twice.
  // An item that opens a box is not matched by its own command, but its contents are searched.
  // Returns null when nothing matches.
  static const MenuItem* Find(const std::vector<MenuItem>& items, std::uint16_t command) {
    for (const MenuItem& m : items) {
      if (!m.isSubMenu && m.command == command) return &m;
      if (const MenuItem* inner = Find(m.subMenu, command)) return inner;
    }
    return nullptr;
  }
};

}  // namespace

TEST_F(MenuDefinition, LanguageItemsShowPresentFilesAndTheirMarks) {
  Settings s;
  s.FrenchMark = " ";
  s.EnglishMark = "√";
  // The middle flag is English. The French and Spanish items must stay in the tree, disabled and
  // without a label, although the texts loaded above contain both names.
  LanguagePresence only_english{false, true, false};
  auto tree = MenuTree(only_english, s);
  ASSERT_EQ(tree.size(), 7u);
  // Reached by position: the third entry of the seventh menu. Moving either one means changing
  // these indexes.
  const MenuItem& languages = tree[6].subMenu[2];
  ASSERT_EQ(languages.name, "~L~anguage");
  ASSERT_EQ(languages.subMenu.size(), 3u);

  struct Case {
    std::uint16_t command;
    const char* label;
    const char* mark;
  };
  static const Case cases[] = {{cmFrench, "", " "}, {cmEnglish, "~E~nglish", "√"}, {cmSpanish, "", " "}};
  for (const auto& c : cases) {
    const MenuItem* item = Find(tree, c.command);
    ASSERT_NE(item, nullptr) << c.command;
    EXPECT_EQ(item->name, c.label) << c.command;
    EXPECT_EQ(item->keyText, c.mark) << c.command;
    EXPECT_FALSE(item->IsSeparator()) << "an unlabelled language item is still an item";
  }
  // The vectors are compared in order, so French has to come before Spanish.
  EXPECT_EQ(DisabledLanguageCommands(only_english), (std::vector<std::uint16_t>{cmFrench, cmSpanish}));
  EXPECT_TRUE(DisabledLanguageCommands({true, true, true}).empty());
}

// A command typed into this list must lead to an item somewhere in the tree. The expectations are
// not fatal, so one run reports every missing command.
TEST_F(MenuDefinition, EveryAnalysisAndShellCommandIsReachable) {
  auto tree = MenuTree({true, true, true}, Settings{});
  EXPECT_EQ(tree[0].name, "~≡~");
  for (std::uint16_t command : std::initializer_list<std::uint16_t>{
           cmAbout, cmHelp, cmResize, cmCalculator, cmDosShell, cmOpenFile, cmCloseAll, cmSaveAndExit,
        cmSurveyProportion, cmSurveyProportionScore, cmClusterSurvey, cmSurveyMean, cmMedianRank,
        cmSeveralPercentages, cmChiSquareRxC, cmTrend, cmRidit, cmSeveralRates, cmKappa, cmCaptureRecapture,
        cmMeans, cmTwoVariances, cmCohort2x2, cmPersonTime, cmStratifiedCohort, cmStratifiedPersonTime,
        cmCaseControl2x2, cmMatched1to1, cmMatched1to2, cmStratifiedOddsRatio, cmVaccineScreening,
        cmCohortVaccine, cmCaseControlVaccine, cmMatched1to1Vaccine, cmMatched1to2Vaccine, cmScreeningTest,
        cmSurveySampleSize, cmSampleSizePercentages, cmSampleSizeCohort, cmSampleSizeCaseControl,
        cmPowerCohort, cmPowerCaseControl, cmRandomTable, cmRandomSample, cmChiSquareProbability,
        cmStudentTProbability, cmBinomial, cmPoisson, cmNormal, cmFisherExact, cmPermutations,
        cmMonochromePalette, cmBlackWhitePalette, cmColourPalette, cmToggleLines, cmSettings, cmFrench,
        cmEnglish, cmSpanish, cmPrinterSetup})
    EXPECT_NE(Find(tree, command), nullptr) << command;
}

namespace {

// A multimap keeps each item of a repeated command, which lets the caller count them. Entries with
// command 0 are left out, and a box is represented by its contents.
void GatherItems(const std::vector<MenuItem>& items, std::multimap<std::uint16_t, const MenuItem*>& out) {
  for (const MenuItem& m : items) {
    if (m.isSubMenu)
      GatherItems(m.subMenu, out);
    else if (m.command != 0)
      out.emplace(m.command, &m);
  }
}

}  // namespace

// The menu tree places each analysis by its command; its label and help
// context come from the one list. An analysis added to the list without its
// command in the tree, an item written out by hand with its own text and
// context, or a command placed twice, fails here.
TEST(MenuAnalyses, EveryAnalysisOfTheListHasOneItemWithItsDescriptorsTextAndHelp) {
  // The real texts must be in force before the tree is built, because the labels are compared with
  // GetStr below.
  ASSERT_NO_FATAL_FAILURE(UseLanguage("KESTENG.RES"));
  const std::vector<MenuItem> tree = MenuTree({true, true, true}, Settings{});
  std::multimap<std::uint16_t, const MenuItem*> items;
  GatherItems(tree, items);
  for (const AnalysisDescriptor& analysis : AllAnalyses()) {
    const std::string what = "analysis " + analysis.name;
    ASSERT_NE(analysis.command, 0) << what << " has no menu command (ui/analysis_commands.h)";
    // Compares addresses, not contents: when two analyses share a command, the lookup can return
    // just one of them and the other fails here.
    EXPECT_EQ(FindByCommand(analysis.command), &analysis)
        << what << " shares its command " << analysis.command << " with another analysis";
    EXPECT_NE(analysis.menu_text_key, 0) << what << " has no menu_text_key";
    EXPECT_FALSE(GetStr(analysis.menu_text_key).empty())
        << what << ": menu_text_key " << analysis.menu_text_key << " is not in KESTENG.RES";
    const auto [first, last] = items.equal_range(analysis.command);
    const auto count = std::distance(first, last);
    EXPECT_EQ(count, 1) << what << " (command " << analysis.command << ") is in the menu tree " << count
                        << " times: shell/menu_definition.cpp places it once, as Analysis(its command)";
    // Goes through the whole range, so a command placed twice has both its items checked against
    // the descriptor.
    for (auto it = first; it != last; ++it) {
      EXPECT_EQ(it->second->name, GetStr(analysis.menu_text_key))
          << what << ": the item's label is not its descriptor's";
      EXPECT_EQ(it->second->helpCtx, analysis.MenuHelpContext()) << what << ": the item's help context";
    }
  }
  // Every other item is a command of the shell or an accessory, with a label
  // of its own.
  for (const auto& [command, item] : items)
    EXPECT_FALSE(item->name.empty()) << "menu item of command " << command
                                     << " has no label (an analysis command that no descriptor names?)";
  SetCurrentStrings(StringList());
}

// Every box of the menu tree as the program builds it, in each language:
// in an open box a letter chooses its item, so no two items share a hot
// key, and each is a letter or digit that every keyboard types. Read from the
// tree, an item placed by another branch is checked without a list to
// extend.
TEST(MenuAnalyses, EachBoxOfTheTreeHasDistinctHotKeysInEveryLanguage) {
  // The items stay in the tree and a box just points at them, so the tree has to live as long as
  // the list of boxes. The path, such as a menu name followed by " > " and a submenu name, serves
  // the failure messages.
  struct Box {
    std::string path;
    const std::vector<MenuItem>* items;
  };
  for (const char* file : {"KESTENG.RES", "KESTFRA.RES", "KESTSPA.RES"}) {
    ASSERT_NO_FATAL_FAILURE(UseLanguage(file));
    const std::vector<MenuItem> tree = MenuTree({true, true, true}, Settings{});
    std::vector<Box> boxes;
    for (const MenuItem& menu : tree) boxes.push_back({StripTilde(menu.name), &menu.subMenu});
    // The list grows while it is being walked, which is how nested boxes get their turn. An index
    // is needed because push_back may move the elements and invalidate iterators; the item
    // reference below stays valid since it points into the tree.
    for (std::size_t b = 0; b < boxes.size(); ++b) {
      // Starts empty for each box: the same letter may be used again in another box.
      std::map<char, std::string> taken;
      for (const MenuItem& item : *boxes[b].items) {
        if (item.IsSeparator()) continue;
        if (item.isSubMenu) boxes.push_back({boxes[b].path + " > " + StripTilde(item.name), &item.subMenu});
        const std::size_t tilde = item.name.find('~');
        // The character after the first "~", in lower case because "E" and "e" choose the same
        // item: "~E~nglish" gives 'e' and "E~x~it" gives 'x'. The casts to unsigned char matter
        // for accented text, whose bytes may be negative as char, which tolower and isalnum do not
        // accept.
        const char hot = tilde + 1 < item.name.size()
                             ? static_cast<char>(std::tolower(static_cast<unsigned char>(item.name[tilde + 1])))
                             : 0;
        const std::string where = std::string(file) + ", " + boxes[b].path + ": \"" + item.name + "\"";
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(hot)))
            << where << " has no ASCII letter or digit as hot key";
        // Already reported just above; recording it would make a second such item look like a
        // repeated key.
        if (hot == 0) continue;
        // emplace leaves the earlier entry in place when the key is taken, so the message can name
        // the item that had it first.
        const auto [it, fresh] = taken.emplace(hot, item.name);
        EXPECT_TRUE(fresh) << where << " repeats the hot key '" << hot << "' of \"" << it->second << "\"";
      }
    }
  }
  SetCurrentStrings(StringList());
}

// The help context selects one of three sets of items: hints for context 1, window commands for 3
// and 4, and the general set for the other contexts tried, including 95. In the first set "Move"
// has command 0, so it is text and not something to choose.
TEST_F(MenuDefinition, StatusLineDependsOnTheHelpContext) {
  StatusLine line(Rect(0, 24, 80, 25), StatusLineDefinitions());
  struct Case {
    std::uint16_t context;
    std::size_t items;
    const char* first_text;
    std::uint16_t first_command;
  };
  static const Case cases[] = {
      {1, 4, "Move", 0},            // moving a window: hints only
      {3, 4, "~F3~-Move", cmResize},
      {4, 4, "~F3~-Move", cmResize},
      {0, 10, "~F1~-Help", cmHelp},  // "~" of the help label dropped
      {2, 10, "~F1~-Help", cmHelp},
      {5, 10, "~F1~-Help", cmHelp},
      {95, 10, "~F1~-Help", cmHelp},
  };
  for (const auto& c : cases) {
    const StatusDef* def = line.DefFor(c.context);
    ASSERT_NE(def, nullptr) << c.context;
    ASSERT_EQ(def->items.size(), c.items) << c.context;
    EXPECT_EQ(def->items[0].text, c.first_text) << c.context;
    EXPECT_EQ(def->items[0].command, c.first_command) << c.context;
  }
  // Exit appears under two keys, F10 as the seventh item and Alt-X as the tenth; the positions are
  // part of what is checked.
  const auto& general = line.DefFor(0)->items;
  EXPECT_EQ(general[6].text, "~F10~-Exit");
  EXPECT_EQ(general[9].keyCode, kbAltX);
  EXPECT_EQ(general[9].command, cmSaveAndExit);
  EXPECT_EQ(line.DefFor(3)->items[3].keyCode, kbNoKey) << "close has no key of its own";
}
