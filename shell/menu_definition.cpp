/*
 * Builds the program's menu tree and status line as plain data, and derives command lists from
 * them. Small helpers turn language keys, commands and help contexts into items; MenuTree nests
 * them, taking analysis labels from the analyses' descriptors and the marks from the settings and
 * palette passed in. Texts are fetched during the call, so a change of language, mark or palette
 * shows only in a tree built afterwards. DisabledLanguageCommands goes with a tree built from the
 * same LanguagePresence, and MenuCommands flattens a tree.
 */
#include "shell/menu_definition.h"

#include "analyses/analysis_list.h"
#include "linelist/outbreak_texts.h"
#include "platform/commands.h"
#include "platform/terminal/key_codes.h"
#include "ui/analysis_commands.h"
#include "ui/conversions.h"
#include "ui/help_contexts.h"
#include "ui/language_strings.h"
#include "ui/settings.h"

namespace {

// The language texts used here (lang/KEST*.RES).
constexpr int kHelpKey = 105;        // "~H~elp"
constexpr int kExitKey = 108;        // "E~x~it"
// These texts already name their key between tildes, so the status line uses them as they are;
// kHelpKey and kExitKey are the menu's words and get their key name added in
// StatusLineDefinitions.
constexpr int kF3MoveKey = 182;      // "~F3~-Move"
constexpr int kF4ZoomKey = 183;      // "~F4~-Zoom"
constexpr int kF5PrintKey = 184;     // "~F5~-Print"
constexpr int kF6NextKey = 185;      // "~F6~-Next"
constexpr int kF9SettingsKey = 188;  // "~F9~-Settings"
constexpr int kEscCloseKey = 613;    // "~Esc~-Close"

// key_text is only what the item shows at its right, while hot_key is the key bound to it, and the
// two are given separately. An item may thus show a key that it does not bind, as cmSettings does
// with "F9". The parameters stand in another order than those of MenuItem::Item, where the hot key
// comes before the context.
MenuItem Item(int key, std::uint16_t command, std::uint16_t context, const char* key_text = "",
              std::uint16_t hot_key = kbNoKey) {
  return MenuItem::Item(GetStr(key), command, hot_key, context, key_text);
}

// Here the context belongs to the submenu's own title; the items inside bring theirs.
MenuItem Sub(int key, std::uint16_t context, std::vector<MenuItem> items) {
  return MenuItem::Sub(GetStr(key), std::move(items), context);
}

MenuItem Line() { return MenuItem::Separator(); }

// An analysis's item: its label and help context are its descriptor's, so
// the tree below says only where it stands. A command that no descriptor
// of the list names gives an unlabelled item, greyed as every command that
// nothing serves (tests/shell/menu_definition_test.cpp fails on it).
MenuItem Analysis(std::uint16_t command) {
  const AnalysisDescriptor* analysis = FindByCommand(command);
  // This has to come before the label is fetched, since the descriptor is null here. The command
  // is kept in the item, so MenuCommands still lists it.
  if (analysis == nullptr) return MenuItem::Item(std::string(), command, kbNoKey, 0, "");
  return MenuItem::Item(GetStr(analysis->menu_text_key), command, kbNoKey, analysis->MenuHelpContext(), "");
}

// An item of a choice of one (the language, the palette): "√" as its key
// text beside the one in force, which its submenu opens on.
MenuItem MarkedItem(int key, bool present, const std::string& mark, std::uint16_t command, std::uint16_t context) {
  // A language that is not present keeps its item, without a label, so the places of the other
  // items in the submenu do not depend on which languages are found.
  MenuItem item = MenuItem::Item(present ? GetStr(key) : std::string(), command, kbNoKey, context, mark);
  // Any character but a space counts as a mark: "√" gives true, while " " and an empty text both
  // find nothing and give false. The language marks come from the settings, where loading a
  // language sets one to "√" and the others to a space.
  item.inForce = mark.find_first_not_of(' ') != std::string::npos;
  return item;
}

}  // namespace

std::vector<MenuItem> MenuTree(const LanguagePresence& present, const Settings& s, PaletteKind palette) {
  // The palette marks are worked out from the palette passed in, not read from the settings as the
  // language marks are. At most one of the three items can match, and all share the help context
  // of their submenu.
  auto paletteItem = [palette](int key, std::uint16_t command, PaletteKind kind) {
    return MarkedItem(key, true, palette == kind ? "√" : " ", command, 94);
  };
  // Built without the Sub helper, because its title is a fixed sign and not a language text with a
  // key.
  MenuItem system = MenuItem::Sub("~≡~",
                        {
                            Item(100, cmAbout, 6),
                            Item(105, cmHelp, 4, "F1", kbF1),
                            Item(101, cmResize, 8, "F3", kbF3),
                            Line(),
                            Item(103, cmCalculator, 9, "F7", kbF7),
                            Item(572, cmDosShell, 5),
                            Item(104, cmOpenFile, 10, "F2", kbF2),
                            Item(1860, cmOpenLineList, hcLineList),
                            Item(107, cmCloseAll, 11),
                            Line(),
                            Item(108, cmSaveAndExit, 12, "F10", kbF10),
                        },
                        0);

  // The order here is the order of the tree's top level, with the system menu first. Analysis
  // entries need only their command; for Item and Sub entries the label key and help context are
  // given on the spot and have to be kept in step with the language texts and the help.
  return {
      system,
      Sub(583, 13,
          {
              Sub(111, 14,
                  {
                      Analysis(cmSurveyProportion),
                      Analysis(cmSurveyProportionScore),
                      Analysis(cmClusterSurvey),
                  }),
              Analysis(cmSurveyMean),
              Analysis(cmMedianRank),
          }),
      Sub(584, 52,
          {
              Sub(111, 53,
                  {
                      Analysis(cmSeveralPercentages),
                      Analysis(cmChiSquareRxC),
                      Analysis(cmTrend),
                      Analysis(cmRidit),
                      Analysis(cmSeveralRates),
                      Analysis(cmKappa),
                      Analysis(cmFleissKappa),
                      Analysis(cmCaptureRecapture),
                  }),
              Analysis(cmMeans),
              Analysis(cmTwoVariances),
          }),
      Sub(120, 23,
          {
              Sub(121, 24,
                  {
                      Analysis(cmCohort2x2),
                      Analysis(cmPersonTime),
                      Analysis(cmStratifiedCohort),
                      Analysis(cmStratifiedPersonTime),
                      Line(),
                      Analysis(cmSmr),
                      Analysis(cmIndirectStandard),
                      Analysis(cmDirectStandard),
                  }),
              Sub(130, 31,
                  {
                      Analysis(cmCaseControl2x2),
                      Analysis(cmMatched1to1),
                      Analysis(cmMatched1to2),
                      Analysis(cmStratifiedOddsRatio),
                  }),
              Sub(231, 73,
                  {
                      Analysis(cmVaccineScreening),
                      Analysis(cmCohortVaccine),
                      Analysis(cmCaseControlVaccine),
                      Analysis(cmMatched1to1Vaccine),
                      Analysis(cmMatched1to2Vaccine),
                  }),
              Analysis(cmScreeningTest),
              // Last, so that the items above keep their places.
              Analysis(cmCrossSectional),
              // A submenu of its own, for the tables of an outbreak's line list.
              Sub(kOutbreakMenu, hcOutbreakMenu,
                  {
                      Item(kAttackRateMenu, cmAttackRateTable, hcAttackRateTable),
                      Item(2501, cmEpidemicCurve, hcEpidemicCurve),
                  }),
          }),
      Sub(582, 70,
          {
              Sub(235, 79,
                  {
                      Analysis(cmSurveySampleSize),
                      Analysis(cmSampleSizePercentages),
                      Analysis(cmSampleSizeCohort),
                      Analysis(cmSampleSizeCaseControl),
                      Analysis(cmSampleSizeMeans),
                      Analysis(cmSampleSizeMatched),
                      Analysis(cmSampleSizeMargin),
                      Analysis(cmSampleSizeCluster),
                      Analysis(cmSampleSizeClusterMeans),
                  }),
              Sub(239, 88,
                  {
                      Analysis(cmPowerCohort),
                      Analysis(cmPowerCaseControl),
                      Analysis(cmPowerMeans),
                  }),
              Analysis(cmRandomTable),
              Analysis(cmRandomSample),
          }),
      Sub(149, 39,
          {
              Analysis(cmChiSquareProbability),
              Analysis(cmStudentTProbability),
              Line(),
              Analysis(cmBinomial),
              Analysis(cmPoisson),
              Analysis(cmNormal),
              Line(),
              Analysis(cmFisherExact),
              Analysis(cmPermutations),
          }),
      Sub(160, 93,
          {
              Sub(599, 94,
                  {
                      paletteItem(600, cmMonochromePalette, PaletteKind::Monochrome),
                      paletteItem(601, cmBlackWhitePalette, PaletteKind::BlackWhite),
                      paletteItem(602, cmColourPalette, PaletteKind::Colour),
                      Line(),
                      Item(161, cmToggleLines, 94),
                  }),
              // F9 reaches it through the status line, not as the item's own key.
              Item(162, cmSettings, 95, "F9"),
              Sub(163, 96,
                  {
                      MarkedItem(170, present.french, s.FrenchMark, cmFrench, 97),
                      MarkedItem(171, present.english, s.EnglishMark, cmEnglish, 98),
                      MarkedItem(172, present.spanish, s.SpanishMark, cmSpanish, 99),
                  }),
              Item(562, cmPrinterSetup, 93),
          }),
  };
}

// The commands of the languages not present, in the order French, English, Spanish. With only
// English present the result is cmFrench and cmSpanish; with all three it is empty. These are the
// same items that MenuTree leaves without a label.
std::vector<std::uint16_t> DisabledLanguageCommands(const LanguagePresence& present) {
  std::vector<std::uint16_t> disabled;
  if (!present.french) disabled.push_back(cmFrench);
  if (!present.english) disabled.push_back(cmEnglish);
  if (!present.spanish) disabled.push_back(cmSpanish);
  return disabled;
}

std::vector<StatusDef> StatusLineDefinitions() {
  // A hint is text alone: it has no key and its command is 0.
  auto hint = [](int key) { return StatusItem{GetStr(key), kbNoKey, 0}; };
  // Each set starts with the first and last help context it covers. The ranges overlap, as 0 to
  // 0xFFFF takes in 3, 4 and hcDragging too, so the narrow sets stand before the general one.
  // StripTilde removes the menu's own highlight: "~H~elp" becomes "Help" and the entry
  // "~F1~-Help", with only the key's name between tildes. Entries with an empty text bind a key
  // without showing anything: F2, F8 and Alt-X.
  return {
      {hcDragging, hcDragging, {hint(619), hint(620), hint(621), hint(622)}},
      {3,
       4,
       {
           {GetStr(kF3MoveKey), kbF3, cmResize},
           {GetStr(kF4ZoomKey), kbF4, cmZoom},
           {GetStr(kF5PrintKey), kbF5, cmPrintResults},
           {GetStr(kEscCloseKey), kbNoKey, cmClose},
       }},
      {0,
       0xFFFF,
       {
           {"~F1~-" + StripTilde(GetStr(kHelpKey)), kbF1, cmHelp},
           {GetStr(kF3MoveKey), kbF3, cmResize},
           {GetStr(kF4ZoomKey), kbF4, cmZoom},
           {GetStr(kF5PrintKey), kbF5, cmPrintResults},
           {GetStr(kF6NextKey), kbF6, cmNext},
           {GetStr(kF9SettingsKey), kbF9, cmSettings},
           {"~F10~-" + StripTilde(GetStr(kExitKey)), kbF10, cmSaveAndExit},
           {"", kbF2, cmOpenFile},
           {"", kbF8, cmMenu},
           {"", kbAltX, cmSaveAndExit},
       }},
  };
}

// Walks the tree depth first, so the commands come out in the order the menus show them, submenus
// opened in place. A command that stands in two places would be listed twice.
std::vector<std::uint16_t> MenuCommands(const std::vector<MenuItem>& tree) {
  std::vector<std::uint16_t> commands;
  for (const MenuItem& item : tree) {
    if (item.isSubMenu) {
      std::vector<std::uint16_t> inner = MenuCommands(item.subMenu);
      // A submenu gives only what is inside it; a command on its own title would not be collected.
      // An empty submenu adds nothing, which also ends the recursion.
      commands.insert(commands.end(), inner.begin(), inner.end());
    } else if (item.command != 0) {
      // Entries whose command is 0 are passed over, so each number returned is a real command.
      commands.push_back(item.command);
    }
  }
  return commands;
}
