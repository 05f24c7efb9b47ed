#include <gtest/gtest.h>

#include "platform/BackupName.h"

namespace duovex {
namespace {

// One backup name per file: names that only differ after the second character of their
// extension (a.js and a.json) keep backups of their own.
TEST(BackupFileName, ATildeAfterTheLastDotOrAtTheEnd) {
  struct Case {
    const char* Name;
    const char* File;
    const char* Backup;
  } cases[] = {
      {"three letters", "/d/NOTES.TXT", "/d/NOTES.~TXT"},
      {"two letters", "/d/a.js", "/d/a.~js"},
      {"four letters", "/d/a.json", "/d/a.~json"},
      {"none", "/d/README", "/d/README~"},
      {"one letter", "/d/a.c", "/d/a.~c"},
      {"last dot counts", "/d/a.tar.gz", "/d/a.tar.~gz"},
      {"dot in folder", "/d.x/file", "/d.x/file~"},
      {"a bare dot", "/d/file.", "/d/file.~"},
      {"a dot file", "/d/.cfg", "/d/.~cfg"},
      {"a backup's own name", "/d/x.~~~", "/d/x.~~~~"},
  };
  for (const Case& c : cases) EXPECT_EQ(BackupFileName(c.File), c.Backup) << c.Name;
}

}  // namespace
}  // namespace duovex
