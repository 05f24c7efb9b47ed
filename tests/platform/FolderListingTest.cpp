// Listing folders deeper than the system's path limit, and why a listing failed.
#include "platform/FolderListing.h"

#include <gtest/gtest.h>

#include <cerrno>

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

}  // namespace
}  // namespace duovex
