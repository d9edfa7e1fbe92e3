#include "cli/line_pipeline.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

void LinePipeline::Run(BatchInput& in) {
  if (jobs_ == 1)
    RunOnOneThread(in);
  else
    RunOnThreads(in);
}

void LinePipeline::RunOnOneThread(BatchInput& in) {
  in.before_wait = flush_;
  BatchInput::Line line;
  while (in.Next(line))
    if (!write_(compute_(line))) break;
  in.before_wait = nullptr;
}

void LinePipeline::RunOnThreads(BatchInput& in) {
  // A ring of lines: line k in slot k % size. The reader fills a slot only
  // once the line it held is written, so at most `size` lines are held.
  struct Slot {
    BatchInput::Line line;
    LineOutput output;
    std::atomic<bool> done{false};
  };
  const std::size_t size = kPerJob * jobs_;
  std::vector<Slot> ring(size);
  std::mutex mutex;                      // guards taken and ended, and the waits
  std::condition_variable work, progress;
  std::size_t taken = 0;                 // lines given to a thread
  bool ended = false;                    // no more lines will be read
  std::atomic<std::size_t> read{0};      // lines in the ring
  std::atomic<std::size_t> written{0};   // lines written
  std::atomic<bool> failed{false};
  std::mutex writer;                     // held by the one thread writing

  // Writes the results ready in order; any thread, after its line is done.
  auto write_ready = [&] {
    while (writer.try_lock()) {
      std::size_t w = written.load(std::memory_order_relaxed);
      while (w < read.load(std::memory_order_acquire) && ring[w % size].done.load(std::memory_order_acquire)) {
        Slot& slot = ring[w % size];
        if (!failed.load(std::memory_order_relaxed) && !write_(slot.output)) failed.store(true);
        slot.output = LineOutput();
        written.store(++w, std::memory_order_release);
      }
      writer.unlock();
      {
        std::lock_guard lock(mutex);  // so that the reader's wait sees it
      }
      progress.notify_all();
      // A result that came while this thread wrote is written by it now.
      w = written.load(std::memory_order_acquire);
      if (!(w < read.load(std::memory_order_acquire) && ring[w % size].done.load(std::memory_order_acquire))) break;
    }
  };
  auto compute = [&] {
    while (true) {
      std::size_t k;
      {
        std::unique_lock lock(mutex);
        work.wait(lock, [&] { return taken < read.load(std::memory_order_acquire) || ended; });
        if (taken >= read.load(std::memory_order_acquire)) return;
        k = taken++;
      }
      Slot& slot = ring[k % size];
      slot.output = compute_(slot.line);
      slot.done.store(true, std::memory_order_release);
      write_ready();
    }
  };
  // Every line read is written: the waits before a blocking read and at
  // the end.
  auto all_written = [&] {
    std::unique_lock lock(mutex);
    progress.wait(lock, [&] { return written.load() == read.load(); });
  };

  std::vector<std::thread> threads;
  for (unsigned i = 0; i < jobs_; ++i) threads.emplace_back(compute);
  in.before_wait = [&] {
    all_written();
    // No thread writes now: every result read is out.
    std::lock_guard lock(writer);
    flush_();
  };
  for (std::size_t k = 0; !failed.load(); ++k) {
    {
      std::unique_lock lock(mutex);
      progress.wait(lock, [&] { return k - written.load() < size || failed.load(); });
    }
    Slot& slot = ring[k % size];
    if (failed.load() || !in.Next(slot.line)) break;
    slot.done.store(false, std::memory_order_relaxed);
    {
      std::lock_guard lock(mutex);
      read.store(k + 1, std::memory_order_release);
    }
    work.notify_one();
  }
  in.before_wait = nullptr;
  {
    std::lock_guard lock(mutex);
    ended = true;
  }
  work.notify_all();
  for (auto& t : threads) t.join();
  // Every thread has finished its line and the writing it found ready.
  write_ready();
}
