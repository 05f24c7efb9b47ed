/*
 * Checks that temporary files land in the folder TMPDIR names, each under its own name, and that
 * /tmp is the fallback.
 */
#include "platform/TempFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "support/TempTree.h"

namespace duovex {
namespace {

TEST(TempFile, CreatedUnderTmpdirWithPrefix) {
  test::TempTree tree;
  std::string old = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
  // The trailing slash must not be doubled in the names checked below.
  setenv("TMPDIR", (tree.Root() + "/").c_str(), 1);
  std::string a, b;
  int fa = CreateTempFile(a), fb = CreateTempFile(b);
  // Restored before the assertions, since a failing ASSERT leaves the test at once.
  if (old.empty())
    unsetenv("TMPDIR");
  else
    setenv("TMPDIR", old.c_str(), 1);
  ASSERT_GE(fa, 0);
  ASSERT_GE(fb, 0);
  close(fa);
  close(fb);
  EXPECT_EQ(a.rfind(tree.Root() + "/CU", 0), 0u) << a;
  EXPECT_NE(a, b);
  EXPECT_EQ(access(a.c_str(), R_OK | W_OK), 0);
  setenv("TMPDIR", "", 1);
  EXPECT_EQ(TempFolder(), "/tmp");
  if (old.empty())
    unsetenv("TMPDIR");
  else
    setenv("TMPDIR", old.c_str(), 1);
}

}  // namespace
}  // namespace duovex
