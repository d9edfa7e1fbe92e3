#include "shell/menu_definition.h"

#include "platform/commands.h"
#include "ui/conversions.h"
#include "ui/language_strings.h"
#include "ui/settings.h"

namespace {

using Kind = MenuNode::Kind;

MenuNode Item(int key, std::uint16_t command, std::uint16_t context, const char* key_text = "",
              HotKey hot = HotKey::None) {
  return {Kind::Item, key, GetStr(key), key_text, hot, command, context, {}};
}

MenuNode Sub(int key, std::uint16_t context, std::vector<MenuNode> items) {
  return {Kind::Submenu, key, GetStr(key), "", HotKey::None, 0, context, std::move(items)};
}

MenuNode Line() { return {Kind::Separator, 0, "", "", HotKey::None, 0, 0, {}}; }

MenuNode LanguageItem(int key, bool present, const std::string& mark, std::uint16_t command,
                      std::uint16_t context) {
  MenuNode node = Item(key, command, context);
  if (!present) node.label.clear();
  node.key_text = mark;
  return node;
}

}  // namespace

std::vector<MenuNode> MenuTree(const LanguagePresence& present, const Settings& s) {
  MenuNode system = Sub(0, 0,
                        {
                            Item(100, cmAbout, 6),
                            Item(105, cmHelp, 4, "F1", HotKey::F1),
                            Item(101, cmResize, 8, "F3", HotKey::F3),
                            Line(),
                            Item(103, cmCalculator, 9, "F7", HotKey::F7),
                            Item(572, cmDosShell, 5),
                            Item(104, cmOpenFile, 10, "F2", HotKey::F2),
                            Item(107, cmCloseAll, 11),
                            Line(),
                            Item(108, cmSaveAndExit, 12, "F10", HotKey::F10),
                        });
  system.label = "~≡~";

  return {
      system,
      Sub(583, 13,
          {
              Sub(111, 14,
                  {
                      Item(496, cmSurveyProportion, 15),
                      Item(497, cmSurveyProportionScore, 17),
                      Item(546, cmClusterSurvey, 19),
                  }),
              Item(112, cmSurveyMean, 21),
              Item(113, cmMedianRank, 22),
          }),
      Sub(584, 52,
          {
              Sub(111, 53,
                  {
                      Item(141, cmSeveralPercentages, 58),
                      Item(152, cmChiSquareRxC, 54),
                      Item(153, cmTrend, 56),
                      Item(549, cmRidit, 64),
                      Item(154, cmSeveralRates, 62),
                      Item(575, cmKappa, 68),
                      Item(576, cmCaptureRecapture, 66),
                  }),
              Item(142, cmMeans, 59),
              Item(574, cmTwoVariances, 61),
          }),
      Sub(120, 23,
          {
              Sub(121, 24,
                  {
                      Item(122, cmCohort2x2, 25),
                      Item(123, cmPersonTime, 27),
                      Item(125, cmStratifiedCohort, 29),
                      Item(124, cmStratifiedPersonTime, 30),
                  }),
              Sub(130, 31,
                  {
                      Item(131, cmCaseControl2x2, 32),
                      Item(132, cmMatched1to1, 34),
                      Item(133, cmMatched1to2, 36),
                      Item(134, cmStratifiedOddsRatio, 38),
                  }),
              Sub(231, 73,
                  {
                      Item(232, cmVaccineScreening, 74),
                      Item(237, cmCohortVaccine, 75),
                      Item(238, cmCaseControlVaccine, 76),
                      Item(241, cmMatched1to1Vaccine, 77),
                      Item(242, cmMatched1to2Vaccine, 77),
                  }),
              Item(234, cmScreeningTest, 78),
          }),
      Sub(582, 70,
          {
              Sub(235, 79,
                  {
                      Item(236, cmSurveySampleSize, 80),
                      Item(635, cmSampleSizePercentages, 82),
                      Item(237, cmSampleSizeCohort, 84),
                      Item(238, cmSampleSizeCaseControl, 86),
                  }),
              Sub(239, 88,
                  {
                      Item(237, cmPowerCohort, 89),
                      Item(238, cmPowerCaseControl, 91),
                  }),
              Item(586, cmRandomTable, 71),
              Item(587, cmRandomSample, 72),
          }),
      Sub(149, 39,
          {
              Item(150, cmChiSquareProbability, 40),
              Item(151, cmStudentTProbability, 41),
              Line(),
              Item(156, cmBinomial, 44),
              Item(157, cmPoisson, 46),
              Item(158, cmNormal, 48),
              Line(),
              Item(155, cmFisherExact, 42),
              Item(159, cmPermutations, 50),
          }),
      Sub(160, 93,
          {
              Sub(599, 94,
                  {
                      Item(600, cmMonochromePalette, 94),
                      Item(601, cmBlackWhitePalette, 94),
                      Item(602, cmColourPalette, 94),
                      Line(),
                      Item(161, cmToggleLines, 94),
                  }),
              // F9 reaches it through the status line, not as the item's own key.
              Item(162, cmSettings, 95, "F9"),
              Sub(163, 96,
                  {
                      LanguageItem(170, present.french, s.FrenchMark, cmFrench, 97),
                      LanguageItem(171, present.english, s.EnglishMark, cmEnglish, 98),
                      LanguageItem(172, present.spanish, s.SpanishMark, cmSpanish, 99),
                  }),
              Item(562, cmPrinterSetup, 93),
          }),
  };
}

std::vector<std::uint16_t> DisabledLanguageCommands(const LanguagePresence& present) {
  std::vector<std::uint16_t> disabled;
  if (!present.french) disabled.push_back(cmFrench);
  if (!present.english) disabled.push_back(cmEnglish);
  if (!present.spanish) disabled.push_back(cmSpanish);
  return disabled;
}

std::vector<StatusDefinition> StatusLineDefinitions() {
  auto text = [](int key) { return StatusItem{GetStr(key), HotKey::None, 0}; };
  return {
      {1, 1, {text(619), text(620), text(621), text(622)}},
      {3, 4,
       {
           {GetStr(182), HotKey::F3, cmResize},
           {GetStr(183), HotKey::F4, cmZoom},
           {GetStr(184), HotKey::F5, cmPrintResults},
           {GetStr(613), HotKey::None, cmClose},
       }},
      {0, 0xFFFF,
       {
           {"~F1~-" + StripTilde(GetStr(105)), HotKey::F1, cmHelp},
           {GetStr(182), HotKey::F3, cmResize},
           {GetStr(183), HotKey::F4, cmZoom},
           {GetStr(184), HotKey::F5, cmPrintResults},
           {GetStr(185), HotKey::F6, cmNext},
           {GetStr(188), HotKey::F9, cmSettings},
           {"~F10~-" + StripTilde(GetStr(212)), HotKey::F10, cmSaveAndExit},
           {"", HotKey::F2, cmOpenFile},
           {"", HotKey::F8, cmMenu},
           {"", HotKey::AltX, cmSaveAndExit},
       }},
  };
}

const std::vector<StatusItem>& StatusItemsFor(const std::vector<StatusDefinition>& lines, std::uint16_t help_context) {
  static const std::vector<StatusItem> none;
  for (const StatusDefinition& line : lines)
    if (help_context >= line.min_context && help_context <= line.max_context) return line.items;
  return none;
}
