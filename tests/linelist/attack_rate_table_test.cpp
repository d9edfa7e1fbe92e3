// kestravo outbreak: the attack-rate table of a line list. Its counts are
// checked against pandas, its rows against the two-by-two analyses run by
// hand on those counts, its whole report against golden files, and its
// rules (which value is exposed, Fisher's test, missing cells, the order)
// on a small list made here.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "linelist/attack_rate_table.h"
#include "tests/support/kestravo_run.h"
#include "tests/support/temp_dir.h"

namespace {

std::string Source() {
  const char* source = std::getenv("KESTRAVO_SOURCE_DIR");
  return source ? std::string(source) : std::string(".");
}
std::string Data(const std::string& name) { return Source() + "/tests/linelist/data/" + name; }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> Split(const std::string& line, char by) {
  std::vector<std::string> out;
  std::string cell;
  std::istringstream in(line);
  while (std::getline(in, cell, by)) out.push_back(cell);
  if (!line.empty() && line.back() == by) out.push_back("");
  return out;
}

// The rows of `kestravo outbreak ... --csv`, each by its column names.
std::vector<std::map<std::string, std::string>> CsvRows(const std::string& csv) {
  std::istringstream in(csv);
  std::string line;
  std::getline(in, line);
  const std::vector<std::string> names = Split(line, ',');
  std::vector<std::map<std::string, std::string>> rows;
  while (std::getline(in, line)) {
    const std::vector<std::string> cells = Split(line, ',');
    std::map<std::string, std::string> row;
    for (std::size_t i = 0; i < names.size() && i < cells.size(); ++i) row[names[i]] = cells[i];
    rows.push_back(row);
  }
  return rows;
}

// The numbers object of `kestravo run NAME ... --json`, as their texts.
std::map<std::string, std::string> JsonNumbers(const std::string& json) {
  std::map<std::string, std::string> out;
  const auto from = json.find("\"numbers\": {");
  const auto to = json.find('}', from);
  static const std::regex member(R"re("(\w+)": ([-0-9.e+]+|null))re");
  const std::string numbers = json.substr(from, to - from);
  for (std::sregex_iterator it(numbers.begin(), numbers.end(), member), end; it != end; ++it)
    out[(*it)[1].str()] = (*it)[2].str();
  return out;
}

// The counts of each item among the 297 guests whose illness is known, from
//   d = pandas.read_csv("outbreak.csv"); d = d[d.ill.notna()]
//   pandas.crosstab(d[item], d.ill); d[item].isna().sum()
// (pandas 2, /usr/bin/python3): exposed ill, exposed well, unexposed ill,
// unexposed well, missing.
struct ItemCounts {
  const char* item;
  const char* exposed;
  int a, b, c, d, missing;
};
constexpr ItemCounts kPandasCounts[] = {
    {"rapid", "yes", 70, 26, 12, 189, 0},   {"salad", "yes", 61, 89, 19, 122, 6},
    {"chicken", "yes", 69, 135, 13, 80, 0}, {"dessert", "yes", 52, 133, 30, 82, 0},
    {"sex", "M", 40, 110, 42, 105, 0},
};

TEST(AttackRateTable, CountsAreThoseOfPandasInEveryFormat) {
  // The data sets hold the foods as labelled codes, shown by their labels.
  for (const char* ending : {"csv", "tsv", "dta", "sav", "xlsx"}) {
    const Result r = Kestravo({"outbreak", Data(std::string("outbreak.") + ending), "--outcome", "ill", "--exposures",
                               "rapid,salad,chicken,dessert,sex", "--csv"});
    ASSERT_EQ(r.code, 0) << ending << ": " << r.err;
    const auto rows = CsvRows(r.out);
    ASSERT_EQ(rows.size(), std::size(kPandasCounts)) << ending << "\n" << r.out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const ItemCounts& want = kPandasCounts[i];  // in the order of their risk ratios
      const auto& row = rows[i];
      EXPECT_EQ(row.at("item"), want.item) << ending;
      EXPECT_EQ(row.at("exposed"), want.exposed) << ending << " " << want.item;
      EXPECT_EQ(row.at("exposed_ill"), std::to_string(want.a)) << ending << " " << want.item;
      EXPECT_EQ(row.at("exposed_total"), std::to_string(want.a + want.b)) << ending << " " << want.item;
      EXPECT_EQ(row.at("unexposed_ill"), std::to_string(want.c)) << ending << " " << want.item;
      EXPECT_EQ(row.at("unexposed_total"), std::to_string(want.c + want.d)) << ending << " " << want.item;
      EXPECT_EQ(row.at("missing"), std::to_string(want.missing)) << ending << " " << want.item;
      // Every guest whose illness is known is in the row or among its missing.
      EXPECT_EQ(std::stoi(row.at("exposed_total")) + std::stoi(row.at("unexposed_total")) + want.missing, 297)
          << ending << " " << want.item;
    }
  }
}

// Each row holds what the two-by-two analysis reports on its counts, typed
// by hand: the same doubles, so the same texts.
TEST(AttackRateTable, EveryRowIsTheTwoByTwoAnalysisOfItsCounts) {
  struct Design {
    const char* design;
    const char* analysis;
    const char* ratio;
    const char* lower;  // the analysis's name of the limits shown
    const char* percent_exposed;
    const char* percent_unexposed;
  };
  const Design designs[] = {
      {"cohort", "cohort", "risk_ratio", "risk_ratio", "attack_rate_exposed", "attack_rate_unexposed"},
      {"case-control", "case-control", "odds_ratio", "exact", "exposure_cases", "exposure_controls"},
  };
  for (const Design& d : designs) {
    const Result table = Kestravo({"outbreak", Data("outbreak.csv"), "--outcome", "ill", "--design", d.design,
                                   "--exposures", "salad,chicken,dessert,rapid", "--csv"});
    ASSERT_EQ(table.code, 0) << table.err;
    const std::string ratio = d.ratio, limits = d.lower;
    for (const auto& row : CsvRows(table.out)) {
      const ItemCounts* counts = nullptr;
      for (const ItemCounts& c : kPandasCounts)
        if (row.at("item") == c.item) counts = &c;
      ASSERT_NE(counts, nullptr);
      const Result hand = Kestravo({"run", d.analysis, std::to_string(counts->a), std::to_string(counts->b),
                                    std::to_string(counts->c), std::to_string(counts->d), "--json"});
      ASSERT_EQ(hand.code, 0) << hand.err;
      auto numbers = JsonNumbers(hand.out);
      const std::string at = std::string(d.design) + " " + counts->item;
      EXPECT_EQ(row.at(ratio), numbers.at(ratio)) << at;
      EXPECT_EQ(row.at(ratio + "_lower"), numbers.at(limits + "_lower")) << at;
      EXPECT_EQ(row.at(ratio + "_upper"), numbers.at(limits + "_upper")) << at;
      EXPECT_EQ(row.at("attributable_fraction"), numbers.at("attributable_fraction")) << at;
      EXPECT_EQ(row.at("test"), "chi_square") << at;  // no expected count below 5 here
      EXPECT_EQ(row.at("p"), numbers.at("chi_square_p")) << at;
      const double scale = std::stod(numbers.at("scale"));
      EXPECT_DOUBLE_EQ(std::stod(row.at(d.percent_exposed)), std::stod(numbers.at(d.percent_exposed)) * 100 / scale)
          << at;
      EXPECT_DOUBLE_EQ(std::stod(row.at(d.percent_unexposed)),
                       std::stod(numbers.at(d.percent_unexposed)) * 100 / scale)
          << at;
    }
  }
}

// The Mantel-Haenszel ratio of a row is the stratified analysis's on the
// row's strata, counted by
//   s = d[d.agegroup.notna()]; pandas.crosstab([s.agegroup, s.salad], s.ill)
// (the two rows missing the age group are left out of the whole table).
TEST(AttackRateTable, StratifiedRatioIsTheStratifiedAnalysisOfTheStrata) {
  const Result table = Kestravo({"outbreak", Data("outbreak.csv"), "--outcome", "ill", "--exposures", "salad",
                                 "--by", "agegroup", "--csv"});
  ASSERT_EQ(table.code, 0) << table.err;
  const auto rows = CsvRows(table.out);
  ASSERT_EQ(rows.size(), 1u);
  const Result hand = Kestravo({"run", "cohort-strata", "14,21,3,23", "26,26,7,37", "12,29,6,46", "8,12,3,16", "--json"});
  ASSERT_EQ(hand.code, 0) << hand.err;
  const auto numbers = JsonNumbers(hand.out);
  for (const char* name : {"mh_risk_ratio", "mh_risk_ratio_lower", "mh_risk_ratio_upper"})
    EXPECT_EQ(rows[0].at(name), numbers.at(name)) << name;
  // The crude counts are those of the 289 rows with an age group.
  EXPECT_EQ(rows[0].at("exposed_ill"), "60");
  EXPECT_EQ(rows[0].at("exposed_total"), "148");
  EXPECT_EQ(rows[0].at("unexposed_ill"), "19");
  EXPECT_EQ(rows[0].at("unexposed_total"), "141");
}

// The whole report, golden: written by
//   kestravo outbreak tests/linelist/data/outbreak.csv --outcome ill [ARGS]
// and read before it was committed.
TEST(AttackRateTable, ReportsAreTheGoldenOnes) {
  struct Golden {
    std::vector<std::string> args;
    const char* file;
  };
  const Golden goldens[] = {
      {{}, "attack_rates.eng.txt"},
      {{"--design", "case-control", "--by", "sex", "--lang", "fra"}, "attack_rates_case_control.fra.txt"},
      {{"--exposures", "salad,chicken=no,portions=0", "--by", "agegroup", "--lang", "spa", "--conf", "90"},
       "attack_rates_strata.spa.txt"},
      {{"--by", "agegroup", "--json"}, "attack_rates_strata.json"},
  };
  for (const Golden& g : goldens) {
    std::vector<std::string> args = {"outbreak", Data("outbreak.csv"), "--outcome", "ill"};
    args.insert(args.end(), g.args.begin(), g.args.end());
    const Result r = Kestravo(args);
    ASSERT_EQ(r.code, 0) << g.file << ": " << r.err;
    EXPECT_EQ(r.out, ReadFile(Data(g.file))) << g.file;
  }
}

TEST(AttackRateTable, ExposedValueIsTheOneThatSaysYesElseTheLater) {
  struct Case {
    const char *first, *second, *first_shown, *second_shown;
    std::size_t yes;
  };
  const Case cases[] = {
      {"yes", "no", "yes", "no", 0},  {"No", "YES", "No", "YES", 1}, {"0", "1", "0", "1", 1},
      {"oui", "non", "oui", "non", 0}, {"no", "sí", "no", "sí", 1},   {"FALSE", "true", "FALSE", "true", 1},
      {"M", "F", "M", "F", 0},        {"9", "10", "9", "10", 1},     // numbers in their order, not their bytes
      {"1", "2", "yes", "no", 0},     // a data set's labels say which code is yes
      {"2", "1", "b", "a", 0},        // codes whose labels say nothing: the larger code
  };
  for (const Case& c : cases)
    EXPECT_EQ(YesOfTwo(c.first, c.second, c.first_shown, c.second_shown), c.yes) << c.first << " / " << c.second;
}

// Twelve guests. fish: 3 of 4 eaters ill, 2 of 8 others: Fisher's test
// (expected counts below 5). cake: nobody who skipped it fell ill, so no
// risk ratio: last. soup: one cell "NA" and one "?", a missing code only
// with --missing ?; without it soup has three values and is no item.
// Fisher's two-sided p from scipy.stats.fisher_exact: [[3,1],[2,6]]
// 0.2222222222222222, [[2,1],[1,6]] 0.18333333333333332, [[5,3],[0,4]]
// 0.08080808080808079.
constexpr char kGuests[] =
    "ill,fish,cake,soup\n"
    "1,yes,1,yes\n1,yes,1,yes\n1,yes,1,no\n1,no,1,NA\n1,no,1,?\n0,yes,1,no\n"
    "0,no,1,yes\n0,no,1,no\n0,no,0,no\n0,no,0,no\n0,no,0,no\n0,no,0,no\n";

TEST(AttackRateTable, SmallTablesMissingCellsAndUndefinedRatios) {
  TempDir dir;
  const std::string file = dir.Write("guests.csv", kGuests);
  Result r = Kestravo({"outbreak", file, "--outcome", "ill", "--missing", "?", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  const auto rows = CsvRows(r.out);
  ASSERT_EQ(rows.size(), 3u) << r.out;
  const struct {
    const char *item, *exposed, *ill, *total, *unexposed_ill, *unexposed_total, *missing, *test;
    double p;
    bool ratio;
  } want[] = {
      {"soup", "yes", "2", "3", "1", "7", "2", "fisher_exact", 0.18333333333333332, true},
      {"fish", "yes", "3", "4", "2", "8", "0", "fisher_exact", 0.2222222222222222, true},
      {"cake", "1", "5", "8", "0", "4", "0", "fisher_exact", 0.08080808080808079, false},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    EXPECT_EQ(row.at("item"), want[i].item);
    EXPECT_EQ(row.at("exposed"), want[i].exposed) << want[i].item;
    EXPECT_EQ(row.at("exposed_ill"), want[i].ill) << want[i].item;
    EXPECT_EQ(row.at("exposed_total"), want[i].total) << want[i].item;
    EXPECT_EQ(row.at("unexposed_ill"), want[i].unexposed_ill) << want[i].item;
    EXPECT_EQ(row.at("unexposed_total"), want[i].unexposed_total) << want[i].item;
    EXPECT_EQ(row.at("missing"), want[i].missing) << want[i].item;
    EXPECT_EQ(row.at("test"), want[i].test) << want[i].item;
    EXPECT_NEAR(std::stod(row.at("p")), want[i].p, 1e-12) << want[i].item;
    EXPECT_EQ(!row.at("risk_ratio").empty(), want[i].ratio) << want[i].item;
  }
  // Without the missing code soup's "?" is a third value.
  r = Kestravo({"outbreak", file, "--outcome", "ill", "--csv"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(CsvRows(r.out).size(), 2u) << r.out;
  // The text says which test each row took, and an undefined ratio as such.
  r = Kestravo({"outbreak", file, "--outcome", "ill", "--exposures", "cake"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out,
            "Attack-rate table\n"
            "\n"
            "Outcome: ill = 1\n"
            "Line list guests.csv: 12 rows read, 12 used, 0 left out\n"
            "\n"
            "                Exposed           Unexposed\n"
            "Item = exposed  Ill  Total  AR %  Ill  Total  AR %      RR  95% CI  AF %         p  Test    Missing\n"
            "cake = 1          5      8  62.5    0      4   0.0  undef.  undef.     -  0.080808  Fisher        0\n"
            "\n"
            "Sorted by the risk ratio, highest first; undefined ratios last.\n"
            "p: X², the uncorrected chi-square, or Fisher's exact test, two-sided,\n"
            "   where a count expected under independence is below 5.\n"
            "Missing: rows without a value for the item, left out of its row only.\n"
            "AF: attributable fraction among the exposed, where the ratio is above 1.\n"
            "\n"
            "Methods\n"
            "\n"
            "  Fisher exact test: two-sided sums the tables no\n"
            "    more probable (Fisher 1935)\n");
}

TEST(AttackRateTable, RefusesWhatItCannotTabulate) {
  TempDir dir;
  const std::string guests = dir.Write("guests.csv", kGuests);
  std::filesystem::create_directory(dir / "folder.csv");
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string message;
  };
  const std::string csv = Data("outbreak.csv");
  const Case cases[] = {
      {{csv, "--outcome", "nurse1"},
       2,
       csv + ": nurse1 has more than two values (\"not a case\", \"probable\", \"confirmed\", ...); name the one "
             "that counts: --outcome nurse1=VALUE"},
      {{csv, "--outcome", "ill=2"}, 2, csv + ": no row has ill = \"2\"; its values are \"0\", \"1\""},
      {{csv, "--outcome", "sick"}, 2, ""},
      {{csv, "--outcome", "ill", "--exposures", "agegroup"},
       2,
       csv + ": agegroup has more than two values (\"40-64\", \"15-39\", \"0-14\", \"65+\", ...); name the one "
             "that counts: --exposures agegroup=VALUE"},
      {{csv, "--outcome", "ill", "--exposures", "salad=maybe"}, 2, csv + ": no row has salad = \"maybe\"; its values are \"yes\", \"no\""},
      {{csv, "--outcome", "ill", "--by", "village"}, 2, ""},
      {{csv, "--outcome", "ill", "--exposures", "ill"}, 2, ""},
      {{csv, "--outcome", "ill", "--design", "cross-sectional"}, 2, ""},
      {{csv}, 2, "outbreak needs the outcome column: --outcome COL[=VALUE]"},
      {{guests, "--outcome", "ill", "--exposures", "soup"}, 2, ""},
      {{Source() + "/tests/linelist/data/absent.csv", "--outcome", "ill"}, 1, ""},
      {{dir / "folder.csv", "--outcome", "ill"}, 1, ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"outbreak"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Result r = Kestravo(args);
    EXPECT_EQ(r.code, c.code) << c.args[0] << " " << (c.args.size() > 2 ? c.args[2] : "") << ": " << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
    if (!c.message.empty()) EXPECT_EQ(r.err, "kestravo: " + c.message + "\n");
    else EXPECT_TRUE(r.err.starts_with("kestravo: ")) << r.err;
  }
}

TEST(AttackRateTable, HelpInEveryLanguage) {
  for (const char* lang : {"eng", "fra", "spa"}) {
    const Result r = Kestravo({"help", "outbreak", "--lang", lang});
    ASSERT_EQ(r.code, 0) << lang << ": " << r.err;
    EXPECT_NE(r.out.find("kestravo outbreak"), std::string::npos) << lang << "\n" << r.out;
  }
}

}  // namespace
