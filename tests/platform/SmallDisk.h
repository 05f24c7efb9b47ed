#pragma once
// A 64 KB tmpfs mounted in a temporary folder for disk-full cases; needs root.
#include <sys/mount.h>
#include <unistd.h>

#include <string>

#include "support/TempTree.h"

namespace duovex::test {

class SmallDisk {
 public:
  SmallDisk() {
    if (geteuid() != 0) return;
    Tree.Add({"disk/", ""});
    Mounted = mount("tmpfs", Tree.Path("disk").c_str(), "tmpfs", 0, "size=64k") == 0;
  }
  ~SmallDisk() {
    if (Mounted) umount2(Tree.Path("disk").c_str(), MNT_DETACH);
  }
  bool Mounted = false;
  std::string Path(const std::string& relative) const { return Tree.Path("disk/" + relative); }

 private:
  TempTree Tree;
};

#define REQUIRE_SMALL_DISK(disk) \
  if (!(disk).Mounted)           \
  GTEST_SKIP() << "disk-full case needs root to mount a 64 KB tmpfs; not run here"

}  // namespace duovex::test
