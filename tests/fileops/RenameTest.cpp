// Renaming one side's entry in place.
#include <fstream>

#include "FileOpsTestSupport.h"
#include "fileops/RenameEntry.h"
#include "folders/EntryPaths.h"

namespace duovex::test {
namespace {

using V = std::vector<std::string>;

TEST_F(FileOpsTest, RenamingPairsTheEntryAfreshAndLeavesItWritable) {
  // The trailing true makes the left file read-only, so the ReadOnly check at the end shows that
  // the rename itself clears the attribute.
  Left.Add({"old.txt", "same", LocalTime(2020, 1, 1, 0, 0, 0), true});
  Right.Add({"new.txt", "same", LocalTime(2020, 1, 1, 0, 0, 0)});
  Start();
  // Different names do not pair, so the two files start as two rows; the rename has to bring them
  // together in one.
  ASSERT_EQ(Shown(), (V{"new.txt", "old.txt"}));
  Script.AnswerWithText(mrOk, "new.txt");
  EXPECT_TRUE(RenameRowEntry(*RowNamed("old.txt"), sdLeft));
  EXPECT_EQ(Script.Asked[0].Dialog, "TRenameDlg");
  EXPECT_EQ(Script.Asked[0].Input, "old.txt");
  EXPECT_EQ(Shown(), V{"new.txt"});
  // The row is looked up again by its new name, so nothing here relies on the row object from
  // before the rename.
  TEntryCompare* row = RowNamed("new.txt");
  EXPECT_TRUE(row->Left && row->Right);
  EXPECT_EQ(row->Status, psMatch);
  EXPECT_FALSE(ReadOnly(Left.Path("new.txt")));
  ExpectListConsistent();
}

TEST_F(FileOpsTest, RenamingOntoAnExistingNameNeverReplacesIt) {
  // A read-only file whose rename failed is read-only still.
  Left.Add({"a", "keep a", 0, true});
  Left.Add({"b", "keep b"});
  Left.Add({"dir/", ""});
  Start();
  struct Case {
    const char* row;
    const char* newName;
  } cases[] = {{"a", "b"}, {"a", "dir"}, {"dir", "a"}};
  // The cases cover a file onto a file, a file onto a folder and a folder onto a file.
  for (const Case& c : cases) {
    // Clearing the record keeps the indices local to each case: Asked[0] is the rename dialog,
    // Asked[1] the error after it.
    Script.Asked.clear();
    Script.AnswerWithText(mrOk, c.newName);
    EXPECT_FALSE(RenameRowEntry(*RowNamed(c.row), sdLeft)) << c.row;
    EXPECT_EQ(Texts(), (V{"TRenameDlg", "Could not rename " + Left.Path(c.row)})) << c.row;
    EXPECT_EQ(Script.Asked[1].Kind, mkError);
  }
  EXPECT_EQ(Left.Read("a"), "keep a");
  EXPECT_TRUE(ReadOnly(Left.Path("a")));
  EXPECT_EQ(Left.Read("b"), "keep b");
  EXPECT_TRUE(RowNamed("a") && RowNamed("b") && RowNamed("dir"));
}

TEST_F(FileOpsTest, RenameKeepsOnlyTheNamePartAndCancelChangesNothing) {
  TempTree elsewhere;
  Left.Add({"a", "x"});
  Start();
  Script.Answer(mrCancel);
  EXPECT_FALSE(RenameRowEntry(*RowNamed("a"), sdLeft));
  EXPECT_FALSE(RenameRowEntry(*RowNamed("a"), sdRight));  // no entry on that side: nothing asked
  EXPECT_EQ(Script.Asked.size(), 1u);
  // The typed answer is a full path in another tree. Only its last part, "moved", counts, so the
  // file stays in the left folder under that name.
  Script.AnswerWithText(mrOk, elsewhere.Path("moved"));
  EXPECT_TRUE(RenameRowEntry(*RowNamed("a"), sdLeft));
  EXPECT_TRUE(Left.Exists("moved"));
  EXPECT_FALSE(elsewhere.Exists("moved"));
}

}  // namespace
}  // namespace duovex::test
