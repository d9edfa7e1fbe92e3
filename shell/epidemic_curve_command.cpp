/*
 * Runs the epidemic curve command from the open line list to the chart screen. The handler fills
 * four choice lists from the session's profile, turns the four positions that come back into a
 * request, has the curve counted and hands drawing closures to the chart hook. Only positions
 * return from the dialog, so each list must keep the same order as the table it is looked up in.
 * The session itself is only read.
 */
#include "shell/epidemic_curve_command.h"

#include "cli/epicurve_command.h"
#include "platform/commands.h"
#include "platform/message_box_option.h"
#include "platform/views/message_box.h"
#include "shell/line_list_commands.h"
#include "shell/line_list_dialog.h"
#include "ui/chart_hook.h"
#include "ui/command_table.h"
#include "ui/language_strings.h"

namespace {

constexpr int kTitleOfFile = 2516, kNoLineList = 2525, kOnsetLabel = 2526, kIntervalLabel = 2527, kByLabel = 2528,
              kOrderLabel = 2529, kNone = 2530, kAutomatic = 2531, kIntervalNames = 2511, kFromValues = 2532;
// The columns offered to stack by: those of at most this many values.
constexpr std::int64_t kMostSeries = 12;

// Indexed by the position chosen in the interval list: 0 is the automatic entry, 1 to 5 are the
// texts kIntervalNames to kIntervalNames + 4. Reordering one side alone would count by another
// interval than the one shown.
constexpr CurveInterval kIntervals[] = {CurveInterval::Auto, CurveInterval::Hour,  CurveInterval::SixHours,
                                        CurveInterval::TwelveHours, CurveInterval::Day, CurveInterval::Week};
// Paired in the same way with the four texts that start at kFromValues.
constexpr DateOrder kOrders[] = {DateOrder::FromValues, DateOrder::DayMonthYear, DateOrder::MonthDayYear,
                                 DateOrder::YearMonthDay};

std::string FileName(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A column of text most of whose values (as far as they were kept) are
// dates: a line list's onsets have their typing errors.
bool IsDateColumn(const ColumnSummary& c) {
  if (c.kind != ColumnKind::Text || c.values.empty()) return false;
  std::size_t dates = 0;
  for (const std::string& v : c.values) dates += ReadDateFields(v).has_value();
  // More than half, without a division: 3 dates among 5 values pass (6 > 5), 2 among 4 do not (4 >
  // 4).
  return 2 * dates > c.values.size();
}

void ShowEpidemicCurve() {
  const OpenedLineList* list = CurrentLineList();
  if (!list) {
    MessageBox(GetStr(kNoLineList), mfInformation | mfOKButton);
    return;
  }
  RoleList onset{GetStr(kOnsetLabel), {}}, interval{GetStr(kIntervalLabel), {GetStr(kAutomatic)}},
      by{GetStr(kByLabel), {GetStr(kNone)}}, order{GetStr(kOrderLabel), {}};
  // Runs parallel to by.items: entry 0 stands beside the kNone text, and a column is added to both
  // or to neither.
  std::vector<std::string> by_columns = {""};
  for (const ColumnSummary& c : list->profile.columns) {
    // The list opens on the first column whose values read as dates.
    if (onset.focused == 0 && IsDateColumn(c)) onset.focused = static_cast<int>(onset.items.size());
    onset.items.push_back(c.name);
    if (!c.more && c.distinct <= kMostSeries) {
      by.items.push_back(c.name);
      by_columns.push_back(c.name);
    }
  }
  for (int k = 0; k < 5; ++k) interval.items.push_back(GetStr(kIntervalNames + k));
  for (int k = 0; k < 4; ++k) order.items.push_back(GetStr(kFromValues + k));
  const std::string file = FileName(list->file.path);
  const auto chosen = AskLineListColumns(FormatStr(GetStr(kTitleOfFile), file), {onset, interval, by, order});
  if (!chosen || chosen->size() != 4) return;
  auto pick = [&](std::size_t list_index, std::size_t count) {
    const int k = (*chosen)[list_index];
    return k >= 0 && static_cast<std::size_t>(k) < count ? static_cast<std::size_t>(k) : 0;
  };
  // pick gives 0 even when the count is 0, so a profile without columns has to stop here, before
  // its first column is read.
  if (list->profile.columns.empty()) return;
  EpidemicCurveRequest request;
  request.file = list->file;
  request.onset = list->profile.columns[pick(0, list->profile.columns.size())].name;
  request.interval = kIntervals[pick(1, std::size(kIntervals))];
  request.by = by_columns[pick(2, by_columns.size())];
  request.order = kOrders[pick(3, std::size(kOrders))];
  const EpidemicCurve curve = CountEpidemicCurve(request);
  if (!curve.status.ok() || curve.refusal != CurveRefusal::None) {
    MessageBox(curve.status.ok() ? CurveRefusalText(curve, file) : curve.status.message, mfError | mfOKButton);
    return;
  }
  const EpidemicCurvePlot plot = CurvePlotOf(curve, request, file);
  // The closures hold their own copies of plot, a local that is gone once this function returns.
  if (const ChartHook& hook = GetChartHook())
    hook(plot.title, [plot](Canvas& canvas) { plot.DrawScreen(canvas); },
         [plot](Canvas& canvas) { plot.DrawReport(canvas); });
}

}  // namespace

void AddEpidemicCurveCommand(CommandTable& table) { table.Add(cmEpidemicCurve, [] { ShowEpidemicCurve(); }); }
