/*
 * Runs batches of items on threads that are started with the first batch that has items. Start
 * puts a batch at the back of the queue; the threads take items from the front batch through
 * RunNext until none is left to claim, then the batch is popped and the next is up. Each batch has
 * its own lock for its waiters; the pool's lock guards Queue, Running and Stopping and is not held
 * while items run.
 */
#include "platform/WorkPool.h"

#include <sched.h>

namespace duovex {

bool TWorkBatch::RunNext() {
  // The atomic add alone hands each index to one thread: with Count 3, callers get 0, 1 and 2, and
  // later ones 3 or more, which ends them.
  const size_t index = Next.fetch_add(1, std::memory_order_relaxed);
  if (index >= Count) return false;
  bool ran = false;
  if (!Cancelled.load(std::memory_order_relaxed)) {
    try {
      Item(index);
      ran = true;
    } catch (const std::bad_alloc&) {
      MemoryFailed.store(true, std::memory_order_release);
    } catch (...) {  // an item that could not finish counts as skipped
    }
  }
  // Counted before Settled, so that whoever sees the batch finished also sees what was skipped.
  if (!ran) Skipped.fetch_add(1, std::memory_order_relaxed);
  {
    // Under the lock, so that a waiter between its test and its sleep does not miss it.
    const std::lock_guard<std::mutex> hold(Lock);
    ItemDone[index].store(true, std::memory_order_release);
    Settled.fetch_add(1, std::memory_order_acq_rel);
  }
  Done.notify_all();
  return true;
}

bool TWorkBatch::WaitFor(std::chrono::milliseconds timeout) {
  if (Finished()) return true;
  std::unique_lock<std::mutex> hold(Lock);
  return Done.wait_for(hold, timeout, [this] { return Finished(); });
}

bool TWorkBatch::WaitForItem(size_t index, std::chrono::milliseconds timeout) {
  if (ItemFinished(index)) return true;
  std::unique_lock<std::mutex> hold(Lock);
  return Done.wait_for(hold, timeout, [this, index] { return ItemFinished(index); });
}

TWorkPool::~TWorkPool() {
  {
    const std::lock_guard<std::mutex> hold(Lock);
    for (const auto& batch : Queue) batch->Cancel();
    Stopping = true;
  }
  Wake.notify_all();
  for (std::thread& thread : Threads) thread.join();
}

size_t TWorkPool::ThreadCount() const {
  cpu_set_t set;
  size_t count = 0;
  if (sched_getaffinity(0, sizeof set, &set) == 0) count = static_cast<size_t>(CPU_COUNT(&set));
  if (count == 0) count = std::thread::hardware_concurrency();
  if (count == 0) count = 1;
  return count < MaxThreads ? count : MaxThreads;
}

std::shared_ptr<TWorkBatch> TWorkPool::Start(size_t count, TWorkBatch::TItem item) {
  auto batch = std::make_shared<TWorkBatch>(count, std::move(item));
  if (count == 0) return batch;
  {
    const std::lock_guard<std::mutex> hold(Lock);
    if (Threads.empty()) {
      const size_t threads = ThreadCount();
      for (size_t i = 0; i < threads; ++i) Threads.emplace_back([this] { Work(); });
    }
    Queue.push_back(batch);
  }
  Wake.notify_all();
  return batch;
}

void TWorkPool::CancelAll() {
  std::unique_lock<std::mutex> hold(Lock);
  for (const auto& batch : Queue) batch->Cancel();
  // An empty queue is not enough: the last items of a popped batch may still be running.
  Idle.wait(hold, [this] { return Queue.empty() && Running == 0; });
}

void TWorkPool::Work() {
  std::unique_lock<std::mutex> hold(Lock);
  for (;;) {
    Wake.wait(hold, [this] { return Stopping || !Queue.empty(); });
    if (Stopping) return;
    // The batch stays at the front while it has unclaimed items, so that other threads can join in
    // on it.
    std::shared_ptr<TWorkBatch> batch = Queue.front();
    ++Running;
    hold.unlock();
    while (batch->RunNext()) {
    }
    hold.lock();
    // Every item is claimed: the next batch is up (another thread may have seen to it already).
    if (!Queue.empty() && Queue.front() == batch) Queue.pop_front();
    --Running;
    if (Queue.empty() && Running == 0) Idle.notify_all();
  }
}

}  // namespace duovex
