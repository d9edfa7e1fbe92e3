// Parsing help files made to be slow: one line of unmatched braces, many
// topics, many cross-references. Each should grow in proportion to the size.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/help/help_topics.h"

namespace {

// Each pass parses into a new HelpTopics, so no topics carry over from the pass before, while the
// caller builds `text` once, ahead of the timed loop. `state.range(0)` is the N of the complexity
// fit, so a benchmark calling this must be registered with a size argument.
void Parse(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    HelpTopics topics;
    std::vector<std::string> problems;
    benchmark::DoNotOptimize(topics.Parse(text, &problems));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
  state.SetComplexityN(state.range(0));
}

void UnmatchedBraces(benchmark::State& state) {
  Parse(state, ".topic index 0\n" + std::string(static_cast<std::size_t>(state.range(0)), '{') + "\n");
}
BENCHMARK(UnmatchedBraces)->RangeMultiplier(10)->Range(1000, 2000000)->Complexity();

void ManyTopics(benchmark::State& state) {
  std::string text;
  // Topic 3 becomes `.topic t3 3` with links to t0 and 3, so links grow in step with topics.
  for (std::int64_t i = 0; i < state.range(0); ++i)
    text += ".topic t" + std::to_string(i) + " " + std::to_string(i) + "\nText with {a link:t0} and {another:" +
            std::to_string(i) + "}.\n";
  Parse(state, text);
}
BENCHMARK(ManyTopics)->RangeMultiplier(10)->Range(100, 100000)->Complexity();

void ManyBrokenReferences(benchmark::State& state) {
  std::string line;
  // The only topic is `index`, so `nowhere` is never defined; 100 references make one line of 1100
  // characters.
  for (std::int64_t i = 0; i < state.range(0); ++i) line += "{x:nowhere}";
  Parse(state, ".topic index 0\n" + line + "\n");
}
BENCHMARK(ManyBrokenReferences)->RangeMultiplier(10)->Range(100, 100000)->Complexity();

}  // namespace
