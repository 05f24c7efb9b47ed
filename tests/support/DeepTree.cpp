/*
 * Builds and removes a chain of folders too deep to be named by one path. The constructor goes
 * down through folder descriptors, holding one level open at a time, and counts the levels in
 * Depth. The destructor uses that count to open each level afresh from the root.
 */
#include "support/DeepTree.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace duovex::test {

DeepTree::DeepTree(const std::string& root, const std::string& leafContent)
    : Path(root), Root(root) {
  int fd = open(root.c_str(), O_RDONLY | O_DIRECTORY);
  // Each turn adds 201 characters, so a root of 20 gets 21 levels and ends at 4241.
  while (Path.size() <= 4200 && fd >= 0) {
    mkdirat(fd, Part.c_str(), 0755);
    int next = openat(fd, Part.c_str(), O_RDONLY | O_DIRECTORY);
    close(fd);
    fd = next;
    Path += "/" + Part;
    ++Depth;
  }
  if (fd >= 0) {
    int file = openat(fd, Leaf, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file >= 0) {
      [[maybe_unused]] ssize_t written = write(file, leafContent.data(), leafContent.size());
      close(file);
    }
    close(fd);
  }
}

DeepTree::~DeepTree() {
  // From the bottom up, each folder removed from the one above it.
  for (int level = Depth; level >= 0; --level) {
    int fd = OpenLevel(level);
    if (fd < 0) continue;
    unlinkat(fd, level == Depth ? Leaf : Part.c_str(), level == Depth ? 0 : AT_REMOVEDIR);
    close(fd);
  }
}

int DeepTree::OpenLevel(int level) const {
  int fd = open(Root.c_str(), O_RDONLY | O_DIRECTORY);
  for (int i = 0; i < level && fd >= 0; ++i) {
    int next = openat(fd, Part.c_str(), O_RDONLY | O_DIRECTORY);
    close(fd);
    fd = next;
  }
  return fd;
}

}  // namespace duovex::test
