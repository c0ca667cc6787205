// ForTasks: the one owner of the worker threads of the gridding and the cell
// index. Tasks are handed out one at a time to whichever threads run, so the
// work gets done however many threads could be started; ForChunks cuts one
// range of work into contiguous chunks on top of it.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace gridding {

// Tasks 0..count-1, each handed out once.
class TaskQueue {
 public:
  explicit TaskQueue(int64_t count) : count_(count) {}
  TaskQueue(const TaskQueue&) = delete;
  TaskQueue& operator=(const TaskQueue&) = delete;

  // The next task not yet handed out; false when none is left or when a
  // worker has failed (the others then stop at their next task).
  bool Next(int64_t& task) {
    if (failed_.load(std::memory_order_relaxed)) return false;
    task = next_.fetch_add(1, std::memory_order_relaxed);
    return task < count_;
  }
  void Fail() { failed_.store(true, std::memory_order_relaxed); }

 private:
  std::atomic<int64_t> next_{0};
  const int64_t count_;
  std::atomic<bool> failed_{false};
};

// Starts one helper thread running `body` (the way tests make a start fail).
struct StartThread {
  template <class Body>
  std::thread operator()(Body& body) const {
    return std::thread([&body] { body(); });
  }
};

// Runs worker(queue) on the calling thread and on up to threads - 1 helper
// threads at once (no more helpers than tasks), every worker taking its
// tasks from one TaskQueue of `count` tasks. A helper that cannot be started
// (no memory, no threads left) ends the starting and the work goes on with
// the threads already running, the calling thread at least, so every task is
// still done. Returns once every helper is joined, on every path; the first
// exception a worker throws is thrown again here, after the join.
template <class Worker, class Start = StartThread>
void ForTasks(int32_t threads, int64_t count, Worker worker, Start start = {}) {
  TaskQueue queue(count);
  std::mutex failure;
  std::exception_ptr first;
  auto body = [&] {
    try {
      worker(queue);
    } catch (...) {
      queue.Fail();
      const std::lock_guard<std::mutex> lock(failure);
      if (!first) first = std::current_exception();
    }
  };
  const int64_t wanted = std::clamp<int64_t>(threads, 1, std::max<int64_t>(count, 1));
  std::vector<std::thread> helpers;
  {
    // Joins the helpers however this scope ends.
    struct Joiner {
      std::vector<std::thread>& helpers;
      ~Joiner() {
        for (std::thread& h : helpers) h.join();
      }
    } joiner{helpers};
    try {
      helpers.reserve(static_cast<size_t>(wanted - 1));
      for (int64_t t = 1; t < wanted; ++t) helpers.push_back(start(body));
    } catch (const std::exception&) {
      // std::system_error or std::bad_alloc: go on with the helpers started.
    }
    body();
  }
  if (first) std::rethrow_exception(first);
}

// Calls f(t, begin, end) for chunks t = 0..chunks-1, chunks =
// clamp(threads, 1, count), that together cover [0, count) in order; the
// chunks run on up to `threads` threads (ForTasks), the result depending on
// `threads` only through the cut.
template <class F, class Start = StartThread>
void ForChunks(int32_t threads, int64_t count, F f, Start start = {}) {
  const int64_t n = std::clamp<int64_t>(threads, 1, std::max<int64_t>(count, 1));
  auto bound = [&](int64_t t) { return count * t / n; };
  ForTasks(
      static_cast<int32_t>(n), n,
      [&](TaskQueue& queue) {
        for (int64_t t; queue.Next(t);) f(t, bound(t), bound(t + 1));
      },
      start);
}

}  // namespace gridding
