#pragma once
// A small pool of threads for items of work that are independent of each other (the contents
// comparison of file pairs). Items are handed over in batches; a batch's items run in any order
// on the pool's threads, and its owner waits for it on its own thread. The pool's threads touch
// nothing but what the items give them: no message service, no comparison tree.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

namespace duovex {

class TWorkBatch {
 public:
  using TItem = std::function<void(size_t index)>;
  TWorkBatch(size_t count, TItem item)
      : Count(count), Item(std::move(item)), ItemDone(new std::atomic<bool>[count]) {
    for (size_t i = 0; i < count; ++i) ItemDone[i].store(false, std::memory_order_relaxed);
  }

  size_t Size() const { return Count; }
  // Whether every item has run or been skipped.
  bool Finished() const { return Settled.load(std::memory_order_acquire) == Count; }
  // Waits until the batch is finished or the timeout has passed; answers Finished().
  bool WaitFor(std::chrono::milliseconds timeout);
  // Whether item index has run or been skipped.
  bool ItemFinished(size_t index) const { return ItemDone[index].load(std::memory_order_acquire); }
  // Waits until item index is finished or the timeout has passed; answers ItemFinished(index).
  bool WaitForItem(size_t index, std::chrono::milliseconds timeout);
  // Items not yet started are skipped; those running finish.
  void Cancel() { Cancelled.store(true, std::memory_order_relaxed); }
  // Whether Cancel was called: the item functions may look at it between steps of a long item.
  const std::atomic<bool>& CancelFlag() const { return Cancelled; }
  // Whether every item ran (none was skipped by Cancel); meaningful once Finished().
  bool Complete() const { return Skipped.load(std::memory_order_acquire) == 0; }
  // Whether an item ran out of memory (threw std::bad_alloc). Such an item is not done: its owner
  // ends as it ends when its own thread runs out of memory, never with the item left out.
  bool OutOfMemory() const { return MemoryFailed.load(std::memory_order_acquire); }
  // Runs (or, cancelled, skips) the next item no thread has taken, on the calling thread; false
  // when none was left. An owner that would wait for the batch does its share so instead of
  // sleeping while the pool's threads are woken and switched to.
  bool RunNext();

 private:
  friend class TWorkPool;

  const size_t Count;
  TItem Item;
  std::atomic<size_t> Next{0};
  std::atomic<size_t> Settled{0};
  std::atomic<size_t> Skipped{0};
  std::atomic<bool> Cancelled{false};
  std::atomic<bool> MemoryFailed{false};
  std::unique_ptr<std::atomic<bool>[]> ItemDone;
  std::atomic<int> Waiters{0};  // threads in WaitFor or WaitForItem: only they need a notify
  std::mutex Lock;
  std::condition_variable Done;
};

class TWorkPool {
 public:
  TWorkPool() = default;
  ~TWorkPool();
  TWorkPool(const TWorkPool&) = delete;
  TWorkPool& operator=(const TWorkPool&) = delete;

  // Queues count items, item(0) to item(count - 1), and answers at once; the threads start on
  // the first batch. Batches are taken up in the order given.
  std::shared_ptr<TWorkBatch> Start(size_t count, TWorkBatch::TItem item);
  // Cancels every batch queued or running and waits until none is.
  void CancelAll();
  // The number of threads: the processors this process may run on, at most MaxThreads.
  size_t ThreadCount() const;
  static constexpr size_t MaxThreads = 8;

 private:
  void Work();

  std::mutex Lock;
  std::condition_variable Wake;
  std::condition_variable Idle;
  std::deque<std::shared_ptr<TWorkBatch>> Queue;
  size_t Running = 0;   // batches a thread has taken off the queue and works on
  size_t Sleeping = 0;  // threads waiting for a batch
  bool Stopping = false;
  std::vector<std::thread> Threads;
};

// The process's pool; defined in platform/PlatformState.cpp.
extern TWorkPool WorkPool;

}  // namespace duovex
