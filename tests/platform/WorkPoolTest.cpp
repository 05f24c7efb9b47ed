// The work pool: every item of a batch runs once, batches in order, and a cancel stops the
// items not yet started.
#include "platform/WorkPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <stdexcept>
#include <thread>
#include <vector>

namespace duovex {
namespace {

using namespace std::chrono_literals;

TEST(WorkPool, EveryItemRunsOnceOffTheCallingThread) {
  TWorkPool pool;
  EXPECT_GE(pool.ThreadCount(), 1u);
  EXPECT_LE(pool.ThreadCount(), TWorkPool::MaxThreads);
  const size_t count = 5000;
  std::vector<std::atomic<int>> runs(count);
  std::atomic<int> onCaller{0};
  const std::thread::id caller = std::this_thread::get_id();
  auto first = pool.Start(count, [&](size_t i) {
    runs[i].fetch_add(1);
    if (std::this_thread::get_id() == caller) onCaller.fetch_add(1);
  });
  auto empty = pool.Start(0, [](size_t) { FAIL(); });
  EXPECT_TRUE(empty->Finished());
  while (!first->WaitForItem(count - 1, 1s)) {
  }
  while (!first->WaitFor(1s)) {
  }
  EXPECT_TRUE(first->Complete());
  for (size_t i = 0; i < count; ++i) ASSERT_EQ(runs[i].load(), 1) << i;
  EXPECT_EQ(onCaller.load(), 0);
}

// The owner runs a share of its batch itself while the pool's threads take the rest: each item
// still runs once, the owner's share counts toward the batch's end, and a waiter then finds it
// finished.
TEST(WorkPool, AnOwnerRunningItemsItselfSharesThemWithThePool) {
  TWorkPool pool;
  for (int round = 0; round < 200; ++round) {
    const size_t count = 1 + static_cast<size_t>(round % 70);
    std::vector<std::atomic<int>> runs(count);
    auto batch = pool.Start(count, [&](size_t i) { runs[i].fetch_add(1); });
    while (batch->RunNext()) {
    }
    ASSERT_TRUE(batch->WaitFor(10s)) << round;
    EXPECT_TRUE(batch->Complete());
    for (size_t i = 0; i < count; ++i) ASSERT_EQ(runs[i].load(), 1) << round << " " << i;
    EXPECT_FALSE(batch->RunNext());
  }
}

// Many small batches one after another, each waited for: a thread is woken only while it sleeps
// and a waiter only while it waits, and none of them is missed (a miss would time out).
TEST(WorkPool, SmallBatchesInARowAreNeverLeftWaiting) {
  TWorkPool pool;
  std::atomic<int> runs{0};
  int expected = 0;
  for (int round = 0; round < 2000; ++round) {
    expected += 1 + round % 3;
    auto batch = pool.Start(1 + round % 3, [&](size_t) { runs.fetch_add(1); });
    ASSERT_TRUE(batch->WaitForItem(0, 10s)) << round;
    ASSERT_TRUE(batch->WaitFor(10s)) << round;
  }
  EXPECT_EQ(runs.load(), expected);
}

// Items that wait for a gate: the cancel comes while the first ones hold the threads, and the
// others never start. Nothing here depends on how long anything takes.
TEST(WorkPool, CancelSkipsTheItemsNotStartedAndTheBatchFinishes) {
  TWorkPool pool;
  std::atomic<bool> gate{false};
  std::atomic<size_t> started{0};
  const size_t count = 1000;
  auto batch = pool.Start(count, [&](size_t) {
    started.fetch_add(1);
    while (!gate.load()) std::this_thread::yield();
  });
  auto later = pool.Start(count, [&](size_t) { started.fetch_add(1); });
  while (started.load() < pool.ThreadCount()) std::this_thread::yield();
  batch->Cancel();
  later->Cancel();
  gate = true;
  while (!batch->WaitFor(1s) || !later->WaitFor(1s)) {
  }
  EXPECT_FALSE(batch->Complete());
  EXPECT_FALSE(later->Complete());
  EXPECT_EQ(started.load(), pool.ThreadCount());  // only those running when it came
  EXPECT_TRUE(batch->ItemFinished(count - 1));
}

// An item that runs out of memory is told apart from one that failed otherwise: the batch says so,
// and the other items still run.
TEST(WorkPool, AnItemOutOfMemoryIsNoSkippedItem) {
  TWorkPool pool;
  std::atomic<int> ran{0};
  auto failing = pool.Start(100, [&](size_t i) {
    if (i == 40) throw std::bad_alloc();
    ran.fetch_add(1);
  });
  auto other = pool.Start(10, [](size_t i) {
    if (i == 3) throw std::runtime_error("not memory");
  });
  while (!failing->WaitFor(1s) || !other->WaitFor(1s)) {
  }
  EXPECT_TRUE(failing->OutOfMemory());
  EXPECT_FALSE(failing->Complete());
  EXPECT_EQ(ran.load(), 99);
  EXPECT_FALSE(other->OutOfMemory());
  EXPECT_FALSE(other->Complete());
}

TEST(WorkPool, CancelAllWaitsUntilNothingRuns) {
  TWorkPool pool;
  std::atomic<bool> gate{false};
  std::atomic<size_t> started{0}, finished{0};
  auto batch = pool.Start(100, [&](size_t) {
    started.fetch_add(1);
    while (!gate.load()) std::this_thread::yield();
    finished.fetch_add(1);
  });
  while (started.load() == 0) std::this_thread::yield();
  std::thread opener([&] {
    std::this_thread::sleep_for(10ms);
    gate = true;
  });
  pool.CancelAll();
  EXPECT_TRUE(batch->Finished());
  EXPECT_EQ(finished.load(), started.load());
  opener.join();
}

}  // namespace
}  // namespace duovex
