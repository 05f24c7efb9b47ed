// Listing folders deeper than the system's path limit, and why a listing failed.
#include "platform/FolderListing.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <thread>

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

// Both parts run once each, whichever thread takes the task, and the task's exception reaches
// the caller. When own throws, the task has either finished or never started by the time the
// error passes on (it may use the caller's frame).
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

}  // namespace
}  // namespace duovex
