/*
 * Builds both cohort analyses with one function and adds them to a registry. They differ in their
 * names, command and row word, and in the mode that the title, compute and chart functions carry
 * with them.
 */
#include "cohort/cohort_analyses.h"

#include "cohort/cohort_chart.h"
#include "cohort/cohort_report.h"
#include "platform/commands.h"
#include "ui/two_by_two_table.h"

namespace {

// The largest count a two-by-two window's cell takes (six digits).
constexpr long double kMaxCount = 999999;

Analysis CohortAnalysis(const char* name, const char* summary, std::uint16_t command, char mode, const char* row) {
  Analysis analysis;
  analysis.name = name;
  analysis.summary = summary;
  analysis.command = command;
  // The mode is captured by value, because these functions are called after CohortAnalysis has
  // returned.
  analysis.title = [mode] { return CohortTitle(mode); };
  // A std::string lets + join the labels: exposed gives "exposed ill" and "unexposed ill".
  const std::string r = row;
  analysis.inputs = {{"a", r + " ill", 0, kMaxCount, true},
                     {"b", r + " not ill", 0, kMaxCount, true},
                     {"c", "un" + r + " ill", 0, kMaxCount, true},
                     {"d", "un" + r + " not ill", 0, kMaxCount, true}};
  analysis.compute = [mode](const std::vector<long double>& v, ReportSink& report, Interaction& ui, GraphText& graph) {
    // Counts up to 999999 fit 32 bits; at() throws if fewer than four values are passed.
    auto count = [&](std::size_t i) { return static_cast<std::int32_t>(v.at(i)); };
    // Written first, so the table stands above the results in the report.
    Write2x2Table(count(0), count(1), count(2), count(3), report);
    return CohortReport(count(0), count(1), count(2), count(3), mode, report, ui, graph);
  };
  analysis.chart = [mode](const GraphText& graph, Canvas& canvas) { DrawCohortChart(graph, mode, canvas); };
  return analysis;
}

}  // namespace

void AddCohortAnalyses(AnalysisRegistry& registry) {
  registry.Add(CohortAnalysis("cohort", "cohort two-by-two table: attack rates, risk ratio, differences, fractions",
                              cmCohort2x2, kOrdinaryMode, "exposed"));
  registry.Add(CohortAnalysis("cohort-vaccine", "cohort two-by-two table read as vaccine efficacy", cmCohortVaccine,
                              kVaccineMode, "vaccinated"));
}
