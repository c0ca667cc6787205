// ForTasks and ForChunks when helper threads cannot start or a worker fails.
#include "gridding/parallel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace {

using gridding::ForChunks;
using gridding::ForTasks;
using gridding::StartThread;
using gridding::TaskQueue;

// Starts `allowed` helpers, then fails as the system does when it has no
// thread (or no memory for one) left.
struct FailingStart {
  int allowed;
  std::atomic<int>* started;
  template <class Body>
  std::thread operator()(Body& body) const {
    if (started->load() >= allowed) throw std::system_error(EAGAIN, std::generic_category());
    ++*started;
    return StartThread()(body);
  }
};

TEST(ForTasks, EveryTaskRunsOnceWhateverNumberOfHelpersStarts) {
  for (const int allowed : {0, 1, 3, 100}) {
    std::atomic<int> started{0};
    std::vector<std::atomic<int>> done(1000);
    std::atomic<int> workers{0};
    ForTasks(
        16, 1000,
        [&](TaskQueue& q) {
          ++workers;
          for (int64_t t; q.Next(t);) ++done[static_cast<size_t>(t)];
        },
        FailingStart{allowed, &started});
    EXPECT_EQ(started.load(), std::min(allowed, 15)) << allowed;
    EXPECT_EQ(workers.load(), started.load() + 1) << allowed;  // the calling thread too
    for (size_t t = 0; t < done.size(); ++t) ASSERT_EQ(done[t].load(), 1) << allowed << " " << t;
  }
}

TEST(ForTasks, WorkerExceptionReachesTheCallerAfterEveryHelperEnded) {
  for (const int allowed : {0, 7}) {
    std::atomic<int> started{0}, ended{0};
    bool caught = false;
    try {
      ForTasks(
          8, 10000,
          [&](TaskQueue& q) {
            struct Count {
              std::atomic<int>& ended;
              ~Count() { ++ended; }
            } count{ended};
            for (int64_t t; q.Next(t);)
              if (t == 77) throw std::length_error("task 77");
          },
          FailingStart{allowed, &started});
    } catch (const std::length_error& e) {
      caught = true;
      EXPECT_STREQ(e.what(), "task 77");
    }
    EXPECT_TRUE(caught) << allowed;
    // Every worker, the calling thread's too, had ended when the call returned.
    EXPECT_EQ(ended.load(), started.load() + 1) << allowed;
  }
}

TEST(ForChunks, ChunksCoverTheRangeInOrderWithoutHelpers) {
  std::atomic<int> started{0};
  std::vector<std::array<int64_t, 2>> chunks(5, {-1, -1});
  ForChunks(
      5, 23,
      [&](int64_t t, int64_t b, int64_t e) {
        chunks[static_cast<size_t>(t)] = {b, e};
      },
      FailingStart{0, &started});
  const std::vector<std::array<int64_t, 2>> expected = {
      {0, 4}, {4, 9}, {9, 13}, {13, 18}, {18, 23}};
  EXPECT_EQ(chunks, expected);
}

}  // namespace
