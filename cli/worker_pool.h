#pragma once
// A fixed set of threads that share out the indexes of one task at a time
// (`kestravo run --jobs N`): the calling thread works too, so a pool of one
// runs everything on it.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class WorkerPool {
 public:
  // `threads` from 1; the pool starts threads - 1 of its own.
  explicit WorkerPool(unsigned threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Calls task(i) once for every i in [0, count) and returns when all are
  // done. `task` must be safe to call from several threads at once.
  void ForEach(std::size_t count, const std::function<void(std::size_t)>& task);

 private:
  void Work();
  void Share();

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable start_, done_;
  const std::function<void(std::size_t)>* task_ = nullptr;
  std::size_t count_ = 0;
  std::atomic<std::size_t> next_{0};
  unsigned long long generation_ = 0;
  std::size_t finished_ = 0;  // threads done with the task of this generation
  bool stopping_ = false;
};
