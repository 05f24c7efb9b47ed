// Listing folders deeper than the system's path limit, why a listing failed, and work run on the
// listing's helper thread.
#include "platform/FolderListing.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/DeepTree.h"
#include "support/TempTree.h"

namespace duovex {
namespace {

TEST(ListFolder, APathLongerThanTheLimitListsAndAFailureTellsWhy) {
  test::TempTree tree;
  {
    test::DeepTree deep(tree.Root());
    ASSERT_GT(deep.Path.size(), 4096u);
    std::vector<TListedItem> items;
    ASSERT_TRUE(ListFolder(deep.Path, items));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Name, "leaf");
    items.clear();
    EXPECT_FALSE(ListFolder(deep.Path + "/missing", items));
    EXPECT_EQ(errno, ENOENT);
  }
  std::vector<TListedItem> items;
  ASSERT_TRUE(ListFolder(tree.Root(), items));
  EXPECT_TRUE(items.empty());  // the deep tree is gone again
}

// A folder large enough that its status calls are shared with the helper thread: every entry
// once, each with its own size.
TEST(ListFolder, ALargeFolderListsEveryEntryWithItsSize) {
  test::TempTree tree;
  for (int i = 0; i < 1500; ++i) tree.Add({"f" + std::to_string(i), std::string(i % 97, 'x')});
  std::vector<TListedItem> items;
  ASSERT_TRUE(ListFolder(tree.Root(), items));
  ASSERT_EQ(items.size(), 1500u);
  std::vector<bool> seen(1500, false);
  for (const TListedItem& item : items) {
    const int i = std::stoi(item.Name.substr(1));
    EXPECT_FALSE(seen[static_cast<size_t>(i)]) << item.Name;
    seen[static_cast<size_t>(i)] = true;
    EXPECT_EQ(item.Size, i % 97) << item.Name;
  }
}

// Both parts run once each, whichever thread takes the task, and the task's exception reaches
// the caller. When own throws, the task has either finished or never started by the time the
// error passes on (it may use the caller's frame).
// A listing keeps its folder open for the files' opening: the descriptor reads that folder, a
// folder listed again keeps its new one, and past the limit listings still list but keep none,
// until descriptors are given back.
TEST(ListFolder, KeepsTheFolderOpenWithinALimit) {
  test::TempTree tree;
  tree.Add({"f", "x"});
  std::vector<TListedItem> items;
  TKeptFolder kept;
  for (int round = 0; round < 300; ++round) {  // every descriptor taken is counted back
    items.clear();
    ASSERT_TRUE(ListFolder(tree.Root(), items, &kept)) << round;
    ASSERT_TRUE(ListFolder(tree.Root(), items, &kept)) << round;  // the first one closed
    const int fd = kept.Take();
    ASSERT_GE(fd, 0) << round;
    struct stat st;
    EXPECT_EQ(fstatat(fd, "f", &st, 0), 0);
    close(fd);
    EXPECT_EQ(kept.Take(), -1);
  }
  std::vector<std::unique_ptr<TKeptFolder>> many(1000);
  size_t keptCount = 0;
  for (auto& one : many) {
    one = std::make_unique<TKeptFolder>();
    items.clear();
    ASSERT_TRUE(ListFolder(tree.Root(), items, one.get()));
    ASSERT_EQ(items.size(), 1u);
    const int fd = one->Take();
    if (fd < 0) continue;
    ++keptCount;
    EXPECT_TRUE(one->Keep(fd));  // given back
  }
  EXPECT_GT(keptCount, 0u);
  EXPECT_LT(keptCount, many.size());
  many.clear();  // each closes what it kept
  ASSERT_TRUE(ListFolder(tree.Root(), items, &kept));
  const int fd = kept.Take();
  EXPECT_GE(fd, 0);
  close(fd);
}

TEST(RunBeside, RunsBothPartsAndPassesTheirErrorsOn) {
  for (int round = 0; round < 200; ++round) {
    std::atomic<int> task{0}, own{0};
    RunBeside([&] { ++task; }, [&] { ++own; });
    ASSERT_EQ(task.load(), 1);
    ASSERT_EQ(own.load(), 1);
  }
  EXPECT_THROW(RunBeside([] { throw std::runtime_error("task"); }, [] {}), std::runtime_error);
  for (int round = 0; round < 20; ++round) {
    std::atomic<int> taskState{0};  // 1 running, 2 done
    try {
      RunBeside(
          [&] {
            taskState = 1;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            taskState = 2;
          },
          [] {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            throw std::logic_error("own");
          });
      ADD_FAILURE() << "own's error was lost";
    } catch (const std::logic_error&) {
      const int atCatch = taskState.load();
      EXPECT_NE(atCatch, 1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      EXPECT_EQ(taskState.load(), atCatch);
    }
  }
}

// A job counting its runs; Block makes it wait on the helper until released.
class TCountedJob : public TListingJob {
 public:
  std::atomic<int> Runs{0};
  std::atomic<bool> Started{false};
  std::atomic<bool> Hold{false};
  bool Throw = false;

 private:
  void Work() override {
    Started = true;
    while (Hold) std::this_thread::yield();
    ++Runs;
    if (Throw) throw std::runtime_error("job");
  }
};

// Every queued job runs once, on the helper or in its owner's Finish; a job withdrawn untaken
// never runs, one the helper has taken is waited for; what a job throws on the helper reaches
// Finish.
TEST(ListAhead, EachJobRunsOnceAndWithdrawWaitsForATakenOne) {
  std::vector<std::shared_ptr<TCountedJob>> jobs;
  std::vector<std::shared_ptr<TListingJob>> queued;
  for (int i = 0; i < 500; ++i) {
    jobs.push_back(std::make_shared<TCountedJob>());
    queued.push_back(jobs.back());
  }
  ListAhead(queued);
  int withdrawn = 0;
  for (size_t i = 0; i < jobs.size(); ++i) {
    if (i % 3 == 0) {
      if (jobs[i]->Withdraw()) ++withdrawn;
      EXPECT_EQ(jobs[i]->Runs.load(), jobs[i]->Started ? 1 : 0);
    } else {
      jobs[i]->Finish();
      EXPECT_EQ(jobs[i]->Runs.load(), 1);
    }
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  int runs = 0;
  for (const auto& job : jobs) runs += job->Runs;
  EXPECT_EQ(runs, 500 - withdrawn);

  auto held = std::make_shared<TCountedJob>();
  held->Hold = true;
  ListAhead({held});
  while (!held->Started) std::this_thread::yield();  // the helper has taken it
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    held->Hold = false;
  });
  EXPECT_FALSE(held->Withdraw());
  EXPECT_EQ(held->Runs.load(), 1);
  release.join();

  auto failing = std::make_shared<TCountedJob>();
  failing->Throw = true;
  failing->Hold = true;
  ListAhead({failing});
  while (!failing->Started) std::this_thread::yield();
  failing->Hold = false;
  EXPECT_THROW(failing->Finish(), std::runtime_error);
}

}  // namespace
}  // namespace duovex
