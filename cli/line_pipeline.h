#pragma once
// The lines of a batch through a computation on several threads, their
// results written in input order (`kestravo run --input --jobs N`).
//
// The calling thread reads; `jobs` threads compute, each taking the next
// line read; whichever thread finds the next result in order ready writes
// it, one at a time. There is no step at which every thread waits for the
// others: a thread held up by the system delays the writing of its own line
// only, while the others go on, up to kPerJob lines a thread ahead. Before
// a read that would block, every line read is computed, written and
// flushed, so a reader of a pipe gets each result while the next line is
// still to come. With one job everything runs on the calling thread.

#include <functional>
#include <string>

#include "cli/batch_input.h"

struct LineOutput {
  std::string out, err;
  bool refused = false;
};

class LinePipeline {
 public:
  static constexpr std::size_t kPerJob = 128;

  // Safe to call from several threads at once.
  using Compute = std::function<LineOutput(const BatchInput::Line&)>;
  // Called in input order, never two at once; false stops the batch (the
  // output failed).
  using Write = std::function<bool(const LineOutput&)>;

  LinePipeline(unsigned jobs, Compute compute, Write write, std::function<void()> flush)
      : jobs_(jobs < 1 ? 1 : jobs), compute_(std::move(compute)), write_(std::move(write)), flush_(std::move(flush)) {}

  // Every line of `in`, until its end or a failed write.
  void Run(BatchInput& in);

 private:
  void RunOnOneThread(BatchInput& in);
  void RunOnThreads(BatchInput& in);

  unsigned jobs_;
  Compute compute_;
  Write write_;
  std::function<void()> flush_;
};
