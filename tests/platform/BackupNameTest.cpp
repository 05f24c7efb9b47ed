#include <gtest/gtest.h>

#include "platform/BackupName.h"

namespace duovex {
namespace {

TEST(BackupFileName, TheExtensionsFirstTwoCharactersAfterATilde) {
  struct Case {
    const char* Name;
    const char* File;
    const char* Backup;
  } cases[] = {
      {"three letters", "/d/NOTES.TXT", "/d/NOTES.~TX"},
      {"none", "/d/README", "/d/README.~"},
      {"one letter", "/d/a.c", "/d/a.~c"},
      {"last dot counts", "/d/a.tar.gz", "/d/a.tar.~gz"},
      {"dot in folder", "/d.x/file", "/d.x/file.~"},
      {"a bare dot", "/d/file.", "/d/file.~"},
      {"a backup's own name", "/d/x.~~~", "/d/x.~~~"},
  };
  for (const Case& c : cases) EXPECT_EQ(BackupFileName(c.File), c.Backup) << c.Name;
}

}  // namespace
}  // namespace duovex
