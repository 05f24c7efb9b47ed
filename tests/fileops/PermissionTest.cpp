// Refused permissions, for real: each batch runs as an unprivileged user on folders root made.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "AsNobody.h"
#include "core/Globals.h"
#include "fileops/CopyFiles.h"
#include "fileops/DeleteFiles.h"
#include "fileops/RenameEntry.h"
#include "folders/RowLook.h"
#include "folders/TreeCompare.h"
#include "platform/Platform.h"
#include "platform/ScriptedMessages.h"
#include "support/TempTree.h"

namespace duovex::test {
namespace {

using V = std::vector<std::string>;

// Arguments: left folder, right folder, operation, then answers ("6", or "6:1" with a text).
// Answers the texts shown (a dialog by its class name), one a line.
std::string RunBatch(const std::vector<std::string>& a) {
  CurrentSession = TSession();
  CurrentSession.FolderRules.Flags = fcTimestamp | fcSize;
  TDisplayList list;
  ComparisonTree.AttachList(&list);
  ComparisonTree.SetBaseFolders(a.at(0), a.at(1));
  list.Clear();
  ComparisonTree.ExpandRow(*ComparisonTree.Root);
  TScriptedMessages script;
  Platform().Messages = &script;
  for (std::size_t i = 3; i < a.size(); ++i) {
    std::size_t colon = a[i].find(':');
    if (colon == std::string::npos)
      script.Answer(std::stoi(a[i]));
    else
      script.AnswerWithText(std::stoi(a[i].substr(0, colon)), a[i].substr(colon + 1));
  }
  list.SelectAll(true);
  TCopyOptions options;
  options.ConfirmCopy = false;
  options.MakeBackups = a.at(2) == "copy-backup";
  if (a[2].rfind("copy", 0) == 0) CopySelection(list, sdLeft, options);
  if (a[2] == "delete") DeleteSelection(list);
  if (a[2] == "rename") RenameRowEntry(*list.Row(0), sdLeft);
  std::string out;
  if (a[2] == "look") {
    // The date column of each folder half: a folder that could not be read says so.
    ComparisonTree.ExpandBelow(nullptr);
    for (int i = 0; i < list.Count(); ++i)
      if (TEntryCompare* row = list.Row(i); row->IsFolderRow() && row->Left)
        out += row->Left->Name + ":" + HalfTexts(*row, *row->Left, false).Date + "\n";
  }
  for (const TMessage& m : script.Asked) out += (m.Dialog.empty() ? m.Text : m.Dialog) + "\n";
  ComparisonTree.SetBaseFolders("", "");
  ComparisonTree.AttachList(nullptr);
  ResetPlatform();
  return out;
}

const NobodyStepRegistration BatchStep("Batch", RunBatch);

TEST(Permissions, RefusalsReportTheirFileAndLeaveEveryFileAsItWas) {
  REQUIRE_NOBODY();
  const std::time_t older = LocalTime(2020, 1, 1, 0, 0, 0), newer = LocalTime(2021, 1, 1, 0, 0, 0);
  struct Case {
    const char* what;
    mode_t rightMode;  // of the right folder
    bool readOnlyTarget;
    std::string operation;
    V answers;
    std::function<V(const TempTree&)> expected;
  } cases[] = {
      {"target folder read-only",
       0555,
       false,
       "copy",
       {},
       [](const TempTree& t) {
         return V{"Could not open destination file " + t.Path("right/a.txt") +
                  "\rError Code = 13 (Permission denied)"};
       }},
      {"target folder read-only, with backups",
       0555,
       false,
       "copy-backup",
       {},
       [](const TempTree& t) {
         return V{"Cannot create backup file - " + t.Path("right/a.~txt")};
       }},
      {"read-only target of another owner",
       0777,
       true,
       "copy",
       {"6"},
       [](const TempTree& t) {
         return V{"Target file is ReadOnly\r" + t.Path("right/a.txt") + "\r\rCopy anyway?",
                  "Could not set file attributes of " + t.Path("right/a.txt") +
                      "\rError Code = 1 (Operation not permitted)"};
       }},
      {"delete in a read-only folder",
       0555,
       false,
       "delete",
       {"6:2"},
       [](const TempTree& t) {
         return V{"TDeleteConfirm", "Could not delete " + t.Path("right/a.txt")};
       }},
  };
  for (const Case& c : cases) {
    TempTree tree({{"left/a.txt", "new", newer}, {"right/a.txt", "old", older, c.readOnlyTarget}});
    OpenForNobody(tree.Root());
    chmod(tree.Path("right").c_str(), c.rightMode);
    V args = {tree.Path("left"), tree.Path("right"), c.operation};
    args.insert(args.end(), c.answers.begin(), c.answers.end());
    std::optional<std::string> out = RunAsNobody("Batch", args);
    ASSERT_TRUE(out) << c.what;
    std::string expected;
    for (const std::string& line : c.expected(tree)) expected += line + "\n";
    EXPECT_EQ(*out, expected) << c.what;
    chmod(tree.Path("right").c_str(), 0755);
    EXPECT_EQ(tree.Read("right/a.txt"), "old") << c.what;
    EXPECT_EQ(tree.Read("left/a.txt"), "new") << c.what;
    EXPECT_FALSE(tree.Exists("right/a.~txt")) << c.what;
  }
}

TEST(Permissions, ARefusedRenameKeepsTheName) {
  REQUIRE_NOBODY();
  TempTree tree({{"left/a.txt", "x"}, {"right/", ""}});
  OpenForNobody(tree.Root());
  chmod(tree.Path("left").c_str(), 0555);
  std::optional<std::string> out =
      RunAsNobody("Batch", {tree.Path("left"), tree.Path("right"), "rename", "1:b.txt"});
  ASSERT_TRUE(out);
  EXPECT_EQ(*out, "TRenameDlg\nCould not rename " + tree.Path("left/a.txt") + "\n");
  EXPECT_TRUE(tree.Exists("left/a.txt"));
  EXPECT_FALSE(tree.Exists("left/b.txt"));
}

// The folder's own missing write bit blocks removing what it holds; once the user agreed to the
// delete, the owner's write bit is given first. A folder of another owner stays, bits and all.
TEST(Permissions, AConfirmedDeleteOfAReadOnlyFolderRemovesIt) {
  REQUIRE_NOBODY();
  for (bool own : {true, false}) {
    TempTree tree({{"left/rodir/b.txt", "x"}, {"right/", ""}});
    OpenForNobody(tree.Root());
    chmod(tree.Path("left").c_str(), 0777);
    if (own) {
      ASSERT_EQ(chown(tree.Path("left/rodir").c_str(), 65534, 65534), 0);
      ASSERT_EQ(chown(tree.Path("left/rodir/b.txt").c_str(), 65534, 65534), 0);
    }
    chmod(tree.Path("left/rodir").c_str(), 0555);
    std::optional<std::string> out =
        RunAsNobody("Batch", {tree.Path("left"), tree.Path("right"), "delete", "6:1", "6", "6"});
    ASSERT_TRUE(out) << own;
    std::string asked = "TDeleteConfirm\nTDeleteWarning\nTDeleteWarning\n";
    if (own) {
      EXPECT_EQ(*out, asked);
      EXPECT_FALSE(tree.Exists("left/rodir"));
    } else {
      EXPECT_EQ(*out, asked + "Could not delete " + tree.Path("left/rodir/b.txt") + "\n");
      struct stat st;
      ASSERT_EQ(stat(tree.Path("left/rodir").c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 0777, 0555u);
      EXPECT_TRUE(tree.Exists("left/rodir/b.txt"));
      chmod(tree.Path("left/rodir").c_str(), 0755);
    }
  }
}

// A file the user can't read stops no folder copy: the rest is copied, and the file is named.
TEST(Permissions, AnUnreadableFileInACopiedFolderIsNamedAndTheRestCopied) {
  REQUIRE_NOBODY();
  TempTree tree(
      {{"left/dir/a", "a"}, {"left/dir/secret", "s"}, {"left/dir/z", "z"}, {"copy/", ""}});
  OpenForNobody(tree.Root());
  chmod(tree.Path("copy").c_str(), 0777);
  chmod(tree.Path("left/dir/secret").c_str(), 0600);
  std::optional<std::string> out =
      RunAsNobody("Batch", {tree.Path("left"), tree.Path("copy"), "copy"});
  EXPECT_EQ(out.value_or("step failed"),
            "1 file not copied:\r" + tree.Path("left/dir/secret") + " (Permission denied)\n");
  EXPECT_EQ(tree.Read("copy/dir/a"), "a");
  EXPECT_EQ(tree.Read("copy/dir/z"), "z");
  EXPECT_FALSE(tree.Exists("copy/dir/secret"));
}

// The report program as the other user: its exit status, then what it wrote on standard error.
const NobodyStepRegistration ReportStep("Report", [](const std::vector<std::string>& a) {
  std::string command = "DUOVEX_HOME='" + a.at(2) + "' '" DUOVEX_EXE "' --report '" + a.at(0) +
                        "' '" + a.at(1) + "' 2>&1 >/dev/null";
  FILE* p = popen(command.c_str(), "r");
  std::string err;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, p)) err.append(buffer, n);
  return std::to_string(WEXITSTATUS(pclose(p))) + "\n" + err;
});

// diff -rq as the other user: its exit status ("none" without diff).
const NobodyStepRegistration DiffStep("Diff", [](const std::vector<std::string>& a) {
  if (std::system("diff --version >/dev/null 2>&1") != 0) return std::string("none");
  std::string command = "diff -rq '" + a.at(0) + "' '" + a.at(1) + "' >/dev/null 2>&1";
  return std::to_string(WEXITSTATUS(std::system(command.c_str())));
});

// A folder the user can't list is no empty folder: its row says so, a copy of it says so, and
// the report says so on standard error and exits 2, as diff -r does.
TEST(Permissions, AnUnreadableFolderIsToldNotTakenForEmpty) {
  REQUIRE_NOBODY();
  TempTree tree({{"left/dir/f", "x"},
                 {"left/ok/g", "g"},
                 {"right/dir/", ""},
                 {"right/ok/g", "g"},
                 {"home/", ""},
                 {"copy/", ""}});
  OpenForNobody(tree.Root());
  chmod(tree.Path("home").c_str(), 0777);
  chmod(tree.Path("copy").c_str(), 0777);
  chmod(tree.Path("left/dir").c_str(), 0);
  std::string dir = tree.Path("left/dir");
  std::optional<std::string> out =
      RunAsNobody("Batch", {tree.Path("left"), tree.Path("right"), "look"});
  EXPECT_EQ(out.value_or("step failed"), "dir:<not readable>\nok:\n");
  out = RunAsNobody("Batch", {tree.Path("left"), tree.Path("copy"), "copy"});
  EXPECT_EQ(out.value_or("step failed"),
            "Cannot read folder " + dir + " (Permission denied)\rIts contents were not copied.\n");
  EXPECT_EQ(tree.Read("copy/ok/g"), "g");  // the batch went on
  out = RunAsNobody("Report", {tree.Path("left"), tree.Path("right"), tree.Path("home")});
  EXPECT_EQ(out.value_or("step failed"), "2\nCannot read folder: " + dir + ": Permission denied\n");
  out = RunAsNobody("Diff", {tree.Path("left"), tree.Path("right")});
  if (out != "none") {
    EXPECT_EQ(out.value_or("step failed"), "2");
  }
  out = RunAsNobody("Report", {dir, tree.Path("right/dir"), tree.Path("home")});  // as a base
  EXPECT_EQ(out.value_or("step failed"), "2\nCannot read folder: " + dir + ": Permission denied\n");
  chmod(dir.c_str(), 0755);
}

}  // namespace
}  // namespace duovex::test
