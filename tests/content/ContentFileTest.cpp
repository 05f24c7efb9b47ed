#include "content/ContentFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "support/TempTree.h"

namespace duovex {
namespace {

// A file read to its size is checked again before it may count as identical: every change that
// can happen meanwhile is seen, and a file left alone is not taken for changed; opened by path,
// as listed, or as listed with the listing's time (then never looked at before it is read).
TEST(ContentFile, ChangedSinceOpenSeesEveryChange) {
  test::TempTree tree;
  const std::string path = tree.Path("f");
  const struct {
    const char* What;
    std::function<void()> Change;
    bool Changed;
  } cases[] = {
      {"left alone", [] {}, false},
      {"grown by a byte", [&] { tree.Write("f", "12345"); }, true},
      {"shrunk", [&] { ASSERT_EQ(::truncate(path.c_str(), 2), 0); }, true},
      {"rewritten at its size",
       [&] {
         const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
         ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
       },
       true},
  };
  for (const auto& c : cases) {
    for (int how : {0, 1, 2}) {  // by path, listed, listed with its time
      tree.Write("f", "1234");
      struct stat listing;
      ASSERT_EQ(::stat(path.c_str(), &listing), 0);
      TContentFile file;
      const int folder = ::open(tree.Root().c_str(), O_RDONLY | O_DIRECTORY);
      ASSERT_TRUE(how == 0 ? file.Open(path)
                           : file.OpenAt(folder, "f", true, how == 2 ? &listing.st_mtim : nullptr));
      ::close(folder);
      char buffer[8];
      ASSERT_EQ(file.Read(buffer, sizeof buffer), 4);
      c.Change();
      EXPECT_EQ(file.ChangedSinceOpen(4), c.Changed) << c.What << " opened " << how;
    }
  }
}

}  // namespace
}  // namespace duovex
