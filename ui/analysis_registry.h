#pragma once
// The analyses the command-line runner can run. Each analysis module adds
// itself with its name, its inputs and their ranges, its computation and its
// chart; the runner and the module's window call the same computation, so a
// report reads the same in both.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/graph_text.h"

class Canvas;
class Interaction;
class ReportSink;

// One value the analysis needs, with its valid range (both ends included).
struct AnalysisInput {
  std::string name;         // short, as typed on the command line ("a")
  std::string description;  // what it is ("exposed ill")
  long double min = 0;
  long double max = 0;
  bool integer = true;
};

// How a computation ended.
enum class ComputeOutcome {
  Reported,   // the report was written
  DataError,  // the data were refused; the message went through Interaction
  Cancelled,  // the user stopped a long computation
};

struct Analysis {
  std::string name;     // "cohort"
  std::string summary;  // one line for `kestravo list`
  std::uint16_t command = 0;
  // The window's title in the language in force (an exported chart shows it
  // on its bottom bar, as the chart screen's saved files do).
  std::function<std::string()> title;
  std::vector<AnalysisInput> inputs;
  // Writes the report of `values` (one per input, already range-checked),
  // fills `graph` and returns how it ended.
  std::function<ComputeOutcome(const std::vector<long double>& values, ReportSink& report,
                               Interaction& ui, GraphText& graph)>
      compute;
  // Draws the chart of the last computation; empty when the analysis has none.
  std::function<void(const GraphText& graph, Canvas& canvas)> chart;
};

class AnalysisRegistry {
 public:
  // Adds `analysis`; a second one with the same name replaces the first.
  void Add(Analysis analysis);
  // The analysis called `name`, or nullptr.
  const Analysis* Find(const std::string& name) const;
  // Every analysis, in the order added.
  const std::vector<Analysis>& All() const { return analyses_; }

 private:
  std::vector<Analysis> analyses_;
};
