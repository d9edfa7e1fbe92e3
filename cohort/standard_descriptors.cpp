/*
 * Builds the descriptors that tie each standardised analysis to its command, form, report function
 * and charts. The SMR form has single fields, while the two standardisations share a form of
 * strata rows and differ in their columns. Field order is part of the contract where a report
 * reads values by index, as SmrReport does, and the slot names must point at the slots the reports
 * fill.
 */
#include "cohort/standard_descriptors.h"

#include <string>

#include "cohort/direct_standard_report.h"
#include "cohort/indirect_standard_report.h"
#include "cohort/smr_lines.h"
#include "cohort/smr_report.h"
#include "cohort/standard_chart.h"
#include "cohort/standard_report_chart.h"
#include "cohort/standard_texts.h"
#include "ui/form_fields.h"
#include "ui/language_strings.h"

namespace {

// The chart slots of the SMR and its limits, as both SMR charts read them.
std::vector<ChartSlot> SmrSlots() {
  // The three groups of slots each begin with the SMR itself, so the value is listed once, from
  // kSmrExact, and the other two give only their limits: kSmrMidP + 1 is slot 5, the mid-p lower
  // limit.
  return {{"smr", kSmrExact},           {"smr_exact_lower", kSmrExact + 1}, {"smr_exact_upper", kSmrExact + 2},
          {"smr_mid_p_lower", kSmrMidP + 1}, {"smr_mid_p_upper", kSmrMidP + 2}, {"smr_byar_lower", kSmrByar + 1},
          {"smr_byar_upper", kSmrByar + 2}, {"observed", kSmrObserved},    {"expected", kSmrExpected}};
}

// The scale of the rates, K: an option of the runner, a field of the window.
FieldSpec ScaleField(int x, int y, int label_x) {
  // The minimum of 1 keeps a scale of zero out of the rates. The ten places of the mask are just
  // enough for the maximum, 1000000000.
  FieldSpec per{.name = "per",
                .description = "rates per K units of person-time",
                .label_key = kRatesPer,
                .mask = "##########",
                .min = 1,
                .max = 1000000000,
                .x = x,
                .y = y,
                .label_x = label_x,
                .initial = 100000};
  per.option = "per";
  return per;
}

}  // namespace

AnalysisDescriptor SmrDescriptor() {
  AnalysisDescriptor d;
  d.name = "smr";
  d.summary = "standardised mortality ratio O/E: exact, mid-p and Byar's limits, exact and Byar's tests";
  d.command = cmSmr;
  d.menu_text_key = kSmrMenuItem;
  d.help_context = hcSmr;
  // A function rather than a string, so the text is looked up when the title is asked for, not
  // when the descriptor is built.
  d.title = [] { return GetStr(kSmrTitle); };
  d.form.layout = FormLayout::Fields;
  // SmrReport takes observed as field 0 and expected as field 1; swapping these entries would turn
  // the ratio upside down. The bounds match the masks: five places for 99999, seven and three
  // decimals for 9999999.999.
  d.form.fields = {
      FieldSpec{.name = "observed",
                .description = "observed count O",
                .label_key = kObservedLabel,
                .mask = "#####",
                .max = 99999,
                .x = 26,
                .y = 2,
                .label_x = 3},
      FieldSpec{.name = "expected",
                .description = "expected count E (above 0)",
                .label_key = kExpectedLabel,
                .mask = "#######.###",
                .max = 9999999.999L,
                .integer = false,
                .x = 26,
                .y = 3,
                .label_x = 3},
  };
  d.form.width = 70;
  d.form.height = 22;
  d.form.output_y = 5;
  d.compute = SmrReport;
  d.chart = DrawSmrChart;
  d.report_chart = SmrReportChart;
  d.chart_slots = SmrSlots();
  return d;
}

namespace {

// 2 to 10 strata asked by the number-of-strata dialog, under column heads
// on row 3; the window 23 high with ten rows, its output from row 15.
FormSpec StrataForm(std::vector<FieldSpec> row_fields, std::vector<int> heads, int width) {
  // Expects at least one row field, since front() on an empty vector is undefined. The label
  // position goes on the first column before the vector is moved into the form; after the move
  // row_fields must not be relied on.
  FormSpec form;
  form.layout = FormLayout::Rows;
  row_fields.front().label_x = 1;
  form.row_fields = std::move(row_fields);
  form.column_head_keys = std::move(heads);
  form.min_rows = 2;
  form.max_rows = 10;
  form.count_title_key = kStrataCountTitle;
  form.count_label_key = kStrataCountLabel;
  form.count_radio_y = 3;
  // Rows count from 0 but are labelled from 1, so row 0 reads "#~1~".
  form.row_label = [](int r) { return "#~" + std::to_string(r + 1) + "~"; };
  form.width = width;
  form.height = 23;
  form.output_y = 15;
  return form;
}

// Row 4 is the first line below the column heads. The six places of the mask hold the maximum of
// 999999, and the count must be an integer.
FieldSpec Cases(const char* name, const char* description, int x) {
  return EntryField(name, description, "######", 0, 999999, true, x, 4);
}

// Takes one decimal, so that person-time may be fractional; the mask's nine places and one decimal
// match the maximum of 999999999.9.
FieldSpec Time(const char* name, const char* description, int x) {
  return EntryField(name, description, "#########.#", 0, 999999999.9L, false, x, 4);
}

}  // namespace

AnalysisDescriptor IndirectStandardDescriptor() {
  AnalysisDescriptor d;
  d.name = "indirect-standard";
  d.summary = "indirect standardisation: expected count from reference rates, SMR with limits, standardised rate";
  d.command = cmIndirectStandard;
  d.menu_text_key = kIndirectMenuItem;
  d.help_context = hcIndirectStandard;
  d.title = [] { return GetStr(kIndirectTitle); };
  // Heads and row fields are separate lists that correspond by position: three columns, three
  // heads. A column added to one needs its partner in the other.
  d.form = StrataForm({Cases("cases", "the stratum's cases", 5), Time("time", "its person-time (or population)", 14),
                       EntryField("rate", "the reference rate of the stratum, per K", "#######.####", 0,
                                  9999999.9999L, false, 28, 4)},
                      {kCasesHead, kTimeHead, kReferenceRateHead}, 78);
  // Optional for the user: 0 stands for no standard rate. It sits on row 2, below the scale on row
  // 1 and above the heads on row 3, and allows the same range as the strata's reference rates.
  FieldSpec standard{.name = "std-rate",
                     .description = "the crude rate of the standard population, per K (0: none)",
                     .label_key = kStandardCrudeRate,
                     .mask = "#######.####",
                     .max = 9999999.9999L,
                     .integer = false,
                     .x = 28,
                     .y = 2,
                     .label_x = 1};
  standard.option = "std-rate";
  // The scale comes first and the standard rate second, which fixes their indexes for code that
  // reads the fields by position.
  d.form.fields = {ScaleField(28, 1, 1), standard};
  d.compute = IndirectStandardReport;
  d.chart = DrawIndirectStandardChart;
  d.report_chart = IndirectStandardReportChart;
  d.chart_slots = SmrSlots();
  return d;
}

AnalysisDescriptor DirectStandardDescriptor() {
  AnalysisDescriptor d;
  d.name = "direct-standard";
  d.summary = "direct standardisation of one or two groups: Fay-Feuer gamma limits, ratio and difference of rates";
  d.command = cmDirectStandard;
  d.menu_text_key = kDirectMenuItem;
  d.help_context = hcDirectStandard;
  d.title = [] { return GetStr(kDirectTitle); };
  // Five columns: a pair of cases and time for each group, then the standard population. The heads
  // repeat for the second pair, so the group captions below are what tells the pairs apart.
  d.form = StrataForm({Cases("g1_cases", "group 1's cases in the stratum", 5),
                       Time("g1_time", "group 1's person-time (or population)", 13),
                       Cases("g2_cases", "group 2's cases (all 0 with g2_time: one group)", 27),
                       Time("g2_time", "group 2's person-time (or population)", 35),
                       Time("standard", "the standard population of the stratum", 49)},
                      {kCasesHead, kTimeHead, kCasesHead, kTimeHead, kStandardHead}, 78);
  d.form.fields = {ScaleField(14, 1, 1)};
  // The captions stand on row 2 at columns 5 and 27, the x of each group's cases column; moving a
  // column means moving its caption too.
  d.form.texts = {{5, 2, [] { return GetStr(kGroupOne); }}, {27, 2, [] { return GetStr(kGroupTwo); }}};
  d.compute = DirectStandardReport;
  d.chart = DrawDirectStandardChart;
  d.report_chart = DirectStandardReportChart;
  d.chart_slots = DirectStandardChartSlots();
  return d;
}
