/*
 * Runs one task's indexes across the worker threads and the caller. ForEach publishes the task
 * under the mutex and raises the generation, which wakes the workers; each thread then draws
 * indexes from a shared counter until they run out.
 */
#include "cli/worker_pool.h"

WorkerPool::WorkerPool(unsigned threads) {
  for (unsigned i = 1; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  start_.notify_all();
  for (auto& t : threads_) t.join();
}

void WorkerPool::Share() {
  // Each failed draw also advances the counter: 3 indexes and 2 threads leave it at 5.
  for (std::size_t i; (i = next_.fetch_add(1)) < count_;) (*task_)(i);
}

void WorkerPool::Work() {
  unsigned long long seen = 0;
  while (true) {
    {
      std::unique_lock lock(mutex_);
      // Comparing generations lets a worker that missed the notification still find the new task.
      start_.wait(lock, [&] { return stopping_ || generation_ != seen; });
      if (stopping_) return;
      seen = generation_;
    }
    Share();
    {
      std::lock_guard lock(mutex_);
      ++finished_;
    }
    done_.notify_one();
  }
}

void WorkerPool::ForEach(std::size_t count, const std::function<void(std::size_t)>& task) {
  if (threads_.empty() || count <= 1) {
    for (std::size_t i = 0; i < count; ++i) task(i);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    task_ = &task;
    count_ = count;
    next_ = 0;
    finished_ = 0;
    ++generation_;
  }
  start_.notify_all();
  Share();
  // Every thread takes part in every task, so none can still be reading
  // this one when the next is set.
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return finished_ == threads_.size(); });
}
