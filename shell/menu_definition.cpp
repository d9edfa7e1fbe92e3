#include "shell/menu_definition.h"

#include "cohort/standard_texts.h"
#include "platform/commands.h"
#include "ui/analysis_commands.h"
#include "platform/terminal/key_codes.h"
#include "ui/conversions.h"
#include "ui/help_contexts.h"
#include "ui/language_strings.h"
#include "ui/settings.h"

namespace {

MenuItem Item(int key, std::uint16_t command, std::uint16_t context, const char* key_text = "",
              std::uint16_t hot_key = kbNoKey) {
  return MenuItem::Item(GetStr(key), command, hot_key, context, key_text);
}

MenuItem Sub(int key, std::uint16_t context, std::vector<MenuItem> items) {
  return MenuItem::Sub(GetStr(key), std::move(items), context);
}

MenuItem Line() { return MenuItem::Separator(); }

MenuItem LanguageItem(int key, bool present, const std::string& mark, std::uint16_t command,
                      std::uint16_t context) {
  MenuItem item = MenuItem::Item(present ? GetStr(key) : std::string(), command, kbNoKey, context, mark);
  item.inForce = mark.find_first_not_of(' ') != std::string::npos;
  return item;
}

}  // namespace

std::vector<MenuItem> MenuTree(const LanguagePresence& present, const Settings& s) {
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
                      Item(2238, cmFleissKappa, 163),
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
                      Line(),
                      Item(kSmrMenuItem, cmSmr, hcSmr),
                      Item(kIndirectMenuItem, cmIndirectStandard, hcIndirectStandard),
                      Item(kDirectMenuItem, cmDirectStandard, hcDirectStandard),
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
                      Item(1029, cmSampleSizeMeans, 1000),
                      Item(2208, cmSampleSizeMatched, 160),
                      Item(2218, cmSampleSizeMargin, 161),
                      Item(2266, cmSampleSizeCluster, 162),
                      Item(2267, cmSampleSizeClusterMeans, 164),
                  }),
              Sub(239, 88,
                  {
                      Item(237, cmPowerCohort, 89),
                      Item(238, cmPowerCaseControl, 91),
                      Item(1029, cmPowerMeans, 1000),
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

std::vector<StatusDef> StatusLineDefinitions() {
  auto hint = [](int key) { return StatusItem{GetStr(key), kbNoKey, 0}; };
  return {
      {hcDragging, hcDragging, {hint(619), hint(620), hint(621), hint(622)}},
      {3, 4,
       {
           {GetStr(182), kbF3, cmResize},
           {GetStr(183), kbF4, cmZoom},
           {GetStr(184), kbF5, cmPrintResults},
           {GetStr(613), kbNoKey, cmClose},
       }},
      {0, 0xFFFF,
       {
           {"~F1~-" + StripTilde(GetStr(105)), kbF1, cmHelp},
           {GetStr(182), kbF3, cmResize},
           {GetStr(183), kbF4, cmZoom},
           {GetStr(184), kbF5, cmPrintResults},
           {GetStr(185), kbF6, cmNext},
           {GetStr(188), kbF9, cmSettings},
           {"~F10~-" + StripTilde(GetStr(108)), kbF10, cmSaveAndExit},
           {"", kbF2, cmOpenFile},
           {"", kbF8, cmMenu},
           {"", kbAltX, cmSaveAndExit},
       }},
  };
}

std::vector<std::uint16_t> MenuCommands(const std::vector<MenuItem>& tree) {
  std::vector<std::uint16_t> commands;
  for (const MenuItem& item : tree) {
    if (item.isSubMenu) {
      std::vector<std::uint16_t> inner = MenuCommands(item.subMenu);
      commands.insert(commands.end(), inner.begin(), inner.end());
    } else if (item.command != 0) {
      commands.push_back(item.command);
    }
  }
  return commands;
}
