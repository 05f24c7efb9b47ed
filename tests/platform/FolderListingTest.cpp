// Listing folders deeper than the system's path limit, and why a listing failed.
#include "platform/FolderListing.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "support/TempTree.h"

namespace duovex {
namespace {

// Folders "d...d" nested below root until the path is longer than PATH_MAX, made and removed
// relative to each other (the whole path can't be named at once).
class DeepTree {
 public:
  explicit DeepTree(const std::string& root) : Path(root) {
    int fd = open(root.c_str(), O_RDONLY | O_DIRECTORY);
    while (Path.size() <= 4200 && fd >= 0) {
      mkdirat(fd, Part.c_str(), 0755);
      int next = openat(fd, Part.c_str(), O_RDONLY | O_DIRECTORY);
      close(fd);
      fd = next;
      Path += "/" + Part;
      ++Depth;
    }
    if (fd >= 0) {
      close(openat(fd, "leaf", O_WRONLY | O_CREAT, 0644));
      close(fd);
    }
  }
  ~DeepTree() {
    // From the bottom up, each folder removed from the one above it.
    for (int level = Depth; level >= 0; --level) {
      int fd = OpenLevel(level);
      if (fd < 0) continue;
      unlinkat(fd, level == Depth ? "leaf" : Part.c_str(), level == Depth ? 0 : AT_REMOVEDIR);
      close(fd);
    }
  }
  std::string Path;

 private:
  int OpenLevel(int level) const {
    int fd = open(Path.substr(0, Path.size() - Depth * (Part.size() + 1)).c_str(), O_RDONLY);
    for (int i = 0; i < level && fd >= 0; ++i) {
      int next = openat(fd, Part.c_str(), O_RDONLY | O_DIRECTORY);
      close(fd);
      fd = next;
    }
    return fd;
  }
  std::string Part = std::string(200, 'd');
  int Depth = 0;
};

TEST(ListFolder, APathLongerThanTheLimitListsAndAFailureTellsWhy) {
  test::TempTree tree;
  {
    DeepTree deep(tree.Root());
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
