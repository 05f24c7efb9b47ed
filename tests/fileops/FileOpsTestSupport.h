#pragma once
// File operations over a real comparison of two temporary folders, answered by a script.
#include <sys/stat.h>

#include <string>
#include <vector>

#include "fileops/BatchState.h"
#include "folders/FolderTestSupport.h"
#include "platform/ScriptedMessages.h"
#include "support/RecordingProgress.h"

namespace duovex::test {

class FileOpsTest : public FolderTest {
 protected:
  FileOpsTest() {
    Platform().Messages = &Script;
    Platform().Progress = &Progress;
    Options.ConfirmCopy = false;
    SetRules(fcTimestamp | fcSize);
  }

  // Selects the shown rows with these names (left name, else right).
  void Select(const std::vector<std::string>& names) {
    List.SelectAll(false);
    for (const std::string& name : names) {
      TEntryCompare* row = RowNamed(name);
      ASSERT_TRUE(row) << name;
      List.SetSelected(row->DisplayIndex, true);
    }
  }
  void Expand(const std::string& name) { ComparisonTree.ExpandRow(FolderRow(name)); }

  // Texts of the messages shown, in order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const TMessage& m : Script.Asked) texts.push_back(m.Dialog.empty() ? m.Text : m.Dialog);
    return texts;
  }
  static bool ReadOnly(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && !(st.st_mode & S_IWUSR);
  }

  TScriptedMessages Script;
  RecordingProgress Progress;
  TCopyOptions Options;
};

}  // namespace duovex::test
