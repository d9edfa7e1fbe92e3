/*
 * Runs the attack-rate command: it asks for columns of the line list in use, turns the answers
 * into a request, picks the analyses that fit the design, and opens a report window that computes
 * at once. The command ends early when no line list is open, the dialog is cancelled or the crude
 * analysis is not found.
 */
#include "shell/outbreak_commands.h"

#include <algorithm>
#include <memory>

#include "analyses/analysis_list.h"
#include "linelist/cell_text.h"
#include "linelist/outbreak_texts.h"
#include "platform/commands.h"
#include "platform/message_box_option.h"
#include "platform/views/message_box.h"
#include "shell/attack_rate_dialog.h"
#include "shell/attack_rate_window.h"
#include "shell/line_list_commands.h"
#include "ui/command_table.h"
#include "ui/help_contexts.h"
#include "ui/language_strings.h"

namespace {

constexpr int kNoLineList = 1863;

// The column the outcome list starts on: the first whose name says ill or
// case, else the first yes/no column, else the first.
int OutcomeGuess(const LineListProfile& profile) {
  static const char* const kNames[] = {"ill", "sick", "case", "malade", "cas", "enfermo", "caso", "outcome"};
  const auto& columns = profile.columns;
  // The order of the columns decides, not that of the names: with columns "case" and "ill", the
  // result is 0. The whole name must match, so "Ill" counts but "illness" does not.
  for (std::size_t i = 0; i < columns.size(); ++i) {
    std::string name = columns[i].name;
    // The unsigned char parameter keeps bytes above 127 from reaching tolower as negative values,
    // which is undefined.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* n : kNames)
      if (name == n) return static_cast<int>(i);
  }
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (columns[i].kind == ColumnKind::YesNo) return static_cast<int>(i);
  return 0;
}

void OpenAttackRateTable() {
  const OpenedLineList* list = CurrentLineList();
  if (!list) {
    MessageBox(GetStr(kNoLineList), mfInformation | mfOKButton);
    return;
  }
  std::vector<std::string> columns;
  for (const ColumnSummary& c : list->profile.columns) columns.push_back(c.name);
  const auto chosen = AskAttackRateTable(GetStr(kAttackRateTitle), columns, OutcomeGuess(list->profile));
  if (!chosen) return;
  AttackRateRequest request;
  request.file = list->file;
  request.outcome = chosen->outcome;
  // Stratifying by the outcome itself is treated as no stratification: an empty name.
  request.by = chosen->by == chosen->outcome.column ? std::string() : chosen->by;
  // The stratifying column is dropped from the exposures, so it never plays both parts.
  for (const ValueChoice& e : chosen->exposures)
    if (e.column != request.by) request.exposures.push_back(e);
  request.design = chosen->design;
  const bool cohort = request.design == OutbreakDesign::Cohort;
  AttackRateAnalyses analyses;
  analyses.crude = FindAnalysis(cohort ? "cohort" : "case-control");
  // Null when there are no strata; unlike the crude analysis, a missing one does not stop the
  // command.
  analyses.stratified = request.by.empty() ? nullptr : FindAnalysis(cohort ? "cohort-strata" : "case-control-strata");
  if (!analyses.crude) return;
  // The window is moved into the call, so the returned pointer is the only handle left here, and
  // it is tested for null before use.
  auto* window = static_cast<TAttackRateWindow*>(
      OpenAnalysisWindow(std::make_unique<TAttackRateWindow>(std::move(request), analyses), hcAttackRateTable));
  // A line list refused (an outcome of three values, too many strata) leaves
  // no empty window behind: the message said why.
  if (window && !window->ComputeNow()) window->Close();
}

}  // namespace

void AddOutbreakCommands(CommandTable& table) { table.Add(cmAttackRateTable, [] { OpenAttackRateTable(); }); }
