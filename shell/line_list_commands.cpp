/*
 * Keeps one line list for the session and fills analysis windows from it. Opening a file profiles
 * its columns and stores the result; filling a window offers those columns role by role, builds
 * the analysis's input from the choices, checks it against the window's form and only then shows
 * it with a report. Both paths meet in the single session object, which other commands read
 * through CurrentLineList. Filling needs an earlier successful opening and an analysis that has a
 * table design.
 */
#include "shell/line_list_commands.h"

#include <algorithm>

#include "accessories/editor_texts.h"
#include "cli/run_inputs.h"
#include "linelist/built_table.h"
#include "linelist/column_profile.h"
#include "linelist/table_builder.h"
#include "linelist/table_design.h"
#include "platform/commands.h"
#include "platform/editor/file_dialog.h"
#include "platform/message_box_option.h"
#include "platform/views/application.h"
#include "platform/views/desktop.h"
#include "platform/views/message_box.h"
#include "shell/line_list_dialog.h"
#include "ui/analysis_window.h"
#include "ui/command_table.h"
#include "ui/help_contexts.h"
#include "ui/language_strings.h"
#include "ui/line_list_hook.h"

namespace {

constexpr int kOpenLineListTitle = 1861, kLineListRead = 1862, kNoLineList = 1863, kRowsDiffer = 1864,
              kColumnsDiffer = 1866, kColumnsCount = 1865, kFromLineListTitle = 1871, kRowsRead = 1851;
constexpr int kLineListHistory = 102;  // beside the notepad's open (100) and save as (101)
// A column offers its values one by one while it has at most this many.
constexpr std::int64_t kValuesOffered = 12;

using Session = LineListSession;

// The one session object, created on first use. Opening another file assigns over it, so pointers
// to it stay valid while the columns behind them change.
Session& TheSession() {
  static Session session;
  return session;
}

// The label key is 1872 plus the role's place in the table: "outcome" is at 1 and gives 1873,
// "reference" at 15 gives 1887. The table must therefore follow the order of the language texts.
// An unknown role gets 1880, the same label as "value" at 8.
int RoleLabelKey(const std::string& role) {
  static const char* const kRoles[] = {"exposure", "outcome", "by",    "cases",    "time",    "set",
                                       "case",     "group",   "value", "rows",     "columns", "rater1",
                                       "rater2",   "cluster", "test",  "reference"};
  for (int i = 0; i < 16; ++i)
    if (role == kRoles[i]) return 1872 + i;
  return 1880;
}

std::string FileName(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void OpenLineList() {
  Application* app = Application::Current();
  Desktop* desktop = app ? app->GetDesktop() : nullptr;
  if (!desktop) return;
  FileDialogTexts texts = OpenFileDialogTexts();
  texts.title = GetStr(kOpenLineListTitle);
  FileDialog dialog(texts, LineListPatterns(), kLineListHistory);
  dialog.helpCtx = hcLineList;
  if (desktop->ExecView(&dialog) != cmOK) return;
  // Read into a local first, so that a file that fails leaves the line list already open in place.
  Session read;
  read.file.path = dialog.FileName();
  read.profile = ProfileLineList(read.file, {}, {});
  if (!read.profile.status.ok()) {
    MessageBox(read.profile.status.message, mfError | mfOKButton);
    return;
  }
  TheSession() = std::move(read);
  const Session& s = TheSession();
  MessageBox(GetStr(kLineListRead) + "\n" + FileName(s.file.path) + "\n" +
                 FormatStr(GetStr(kRowsRead), std::to_string(s.profile.rows)) + ", " +
                 FormatStr(GetStr(kColumnsCount), std::to_string(s.profile.columns.size())),
             mfInformation | mfOKButton);
}

// The choices of one role: columns alone where they fit it, and for a
// yes/no role each value of a column with few.
void ChoicesFor(const RoleSpec& role, std::vector<std::string>& items,
                std::vector<std::pair<std::string, RoleChoice>>& as) {
  const LineListProfile& p = TheSession().profile;
  auto add = [&](const std::string& item, const std::string& name, RoleChoice c) {
    items.push_back(item);
    as.emplace_back(name, std::move(c));
  };
  const bool few_ok = role.kind == RoleKind::Category;
  for (const ColumnSummary& c : p.columns) {
    // A set role takes any column. A number role takes all but text, yes/no columns included. A
    // category role takes a column of any kind with at most 48 distinct values and `more` unset:
    // 48 fits, 49 does not.
    const bool fits = role.kind == RoleKind::Set || (role.kind == RoleKind::YesNo && c.kind == ColumnKind::YesNo) ||
                      (role.kind == RoleKind::Number && c.kind != ColumnKind::Text) ||
                      (few_ok && !c.more && c.distinct <= 48);
    if (!fits) continue;
    // A yes/no column where a count is asked for is its alternative: one
    // case per row that says yes.
    const std::string name = role.kind == RoleKind::Number && c.kind == ColumnKind::YesNo && !role.alternative.empty()
                                 ? role.alternative
                                 : role.name;
    add(c.name, name, {c.name, "", false});
  }
  // Yes/no roles also get an entry for each kept value of a short column, such as "salad = yes",
  // whatever the column's kind. The chosen value travels in the RoleChoice, as the entry's text is
  // never parsed back.
  if (role.kind != RoleKind::YesNo) return;
  for (const ColumnSummary& c : p.columns)
    if (!c.more && c.distinct <= kValuesOffered)
      for (const std::string& v : c.values) add(c.name + " = " + v, role.name, {c.name, v, true});
}

void FillFromLineList(TAnalysisWindow& window) {
  const AnalysisDescriptor* analysis = window.Descriptor();
  const Session& s = TheSession();
  if (!analysis) return;
  if (s.file.path.empty()) {
    MessageBox(GetStr(kNoLineList), mfInformation | mfOKButton);
    return;
  }
  const auto design = DesignOf(*analysis);
  if (!design) return;
  std::vector<RoleList> lists;
  std::vector<std::vector<std::pair<std::string, RoleChoice>>> meaning;
  for (const RoleSpec& role : design->roles) {
    RoleList list{GetStr(RoleLabelKey(role.name)), {}};
    // meaning[i][k] says what entry k of list i stands for, so ChoicesFor must always add to both
    // vectors together.
    meaning.emplace_back();
    ChoicesFor(role, list.items, meaning.back());
    lists.push_back(list);
  }
  const auto chosen = AskLineListColumns(GetStr(kFromLineListTitle) + " " + FileName(s.file.path), lists);
  if (!chosen) return;
  LineListRequest request;
  request.file = s.file;
  for (std::size_t i = 0; i < chosen->size(); ++i) {
    const auto& options = meaning[i];
    const int k = (*chosen)[i];
    // A role without a usable position is left out of the request.
    if (k < 0 || static_cast<std::size_t>(k) >= options.size()) continue;
    request.roles[options[static_cast<std::size_t>(k)].first] = options[static_cast<std::size_t>(k)].second;
  }
  const BuiltInput built = BuildInput(*analysis, *design, request);
  if (!built.status.ok()) {
    MessageBox(built.status.message, mfError | mfOKButton);
    return;
  }
  std::vector<std::string> words = built.words;
  RunInputs inputs;
  std::string error;
  // The form's own values after the table (a prevalence) stay as shown.
  const AnalysisValues shown = window.Form().Values();
  std::size_t k = 0;
  // k counts the fields without an option. With 4 built words and 5 such fields, the first four
  // are passed over; at the fifth the test sees k as 4, k becomes 5, and shown.fields[4] is
  // appended as the fifth word.
  if (analysis->form.max_rows == 0)
    for (const FieldSpec& f : analysis->form.fields)
      if (f.option.empty() && k++ >= built.words.size() && k - 1 < shown.fields.size())
        words.push_back(std::to_string(static_cast<double>(shown.fields[k - 1])));
  if (!ReadRunInputs(*analysis, words, {}, inputs, error)) {
    MessageBox(error, mfError | mfOKButton);
    return;
  }
  // The window was opened with its number of rows (and of columns) asked
  // first: the line list's table must have that size.
  if (analysis->form.max_rows > 0 && inputs.values.rows.size() != window.Form().Rows()) {
    MessageBox(FormatStr(GetStr(kRowsDiffer), std::to_string(inputs.values.rows.size())), mfInformation | mfOKButton);
    return;
  }
  // The emptiness test must come before front(), which needs a first row.
  if (analysis->form.layout == FormLayout::CountTable && !inputs.values.rows.empty() &&
      inputs.values.rows.front().size() != window.Form().Columns()) {
    MessageBox(FormatStr(GetStr(kColumnsDiffer), std::to_string(inputs.values.rows.front().size())),
               mfInformation | mfOKButton);
    return;
  }
  // The form is first changed here, after the last check, so a refused table leaves the user's
  // cells as they were.
  window.Form().Show(inputs.values);
  window.BeginOutput();
  WriteLineListHead(FileName(s.file.path), built.counts, built.tables, window.OutText());
  window.OutText().EndReport();
}

}  // namespace

// An empty path is the mark of no line list, the same test FillFromLineList makes.
const LineListSession* CurrentLineList() { return TheSession().file.path.empty() ? nullptr : &TheSession(); }

void AddLineListCommands(CommandTable& table) {
  table.Add(cmOpenLineList, [] { OpenLineList(); });
  SetLineListHook({[](const AnalysisDescriptor& analysis) { return DesignOf(analysis).has_value(); },
                   [](TAnalysisWindow& window) { FillFromLineList(window); }});
}
