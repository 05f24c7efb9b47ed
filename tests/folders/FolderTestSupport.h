#pragma once
// A comparison over two real temporary folders with the process-wide tree and session reset,
// and checks of the display list's invariant.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Globals.h"
#include "folders/EntryComparison.h"
#include "folders/TreeCompare.h"
#include "platform/CancelRequested.h"
#include "platform/Error.h"
#include "platform/Platform.h"
#include "support/TempTree.h"

namespace duovex::test {

class FolderTest : public ::testing::Test {
 protected:
  FolderTest() {
    CurrentSession = TSession();
    CurrentSession.FolderRules.Flags = TFolderCompareRules::DefaultFlags;
    TTreeCompare& t = ComparisonTree;
    t.ShowHidden = false;
    t.ShowFolders = true;
    t.SetDisplayMode(DisplayMode::AnyFiles);
    t.CutoffDisabled = false;
    t.Cutoff = DefaultCutoff;
    t.FileMasks.Clear();
    t.FileMasks.Add("*.*");
    SortOrder = soName;
    CancelRequested = false;
    t.AttachList(&List);
  }
  ~FolderTest() override {
    ComparisonTree.SetBaseFolders("", "");
    ComparisonTree.AttachList(nullptr);
    ResetPlatform();
  }

  // Starts a comparison of the two folders as the window does.
  void Start() {
    ComparisonTree.SetBaseFolders(Left.Root(), Right.Root());
    List.Clear();
    ComparisonTree.ExpandRow(*ComparisonTree.Root);
  }
  void SetRules(uint32_t flags) { CurrentSession.FolderRules.Flags = flags; }

  // "name" for each shown row (left name, else right), indented two blanks per depth.
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (const TDisplayItem& item : List.Items) {
      const TEntryCompare& row = *item.Row;
      std::string name = row.Left ? row.Left->Name : row.Right->Name;
      out.push_back(std::string(2 * RowDepth(row), ' ') + name);
    }
    return out;
  }
  // The shown row whose left or right entry has this name.
  TEntryCompare* RowNamed(const std::string& name) const {
    for (const TDisplayItem& item : List.Items)
      if ((item.Row->Left && item.Row->Left->Name == name) ||
          (item.Row->Right && item.Row->Right->Name == name))
        return item.Row;
    return nullptr;
  }
  TFolderCompare& FolderRow(const std::string& name) const {
    return static_cast<TFolderCompare&>(*RowNamed(name));
  }

  // Every shown row's index is its position, in tree order; every other row has -1.
  void ExpectListConsistent() const {
    std::vector<const TEntryCompare*> expected;
    auto walk = [&](auto& self, const TFolderCompare& folder) -> void {
      for (const auto& child : folder.Children) {
        if (child->DisplayIndex >= 0) {
          expected.push_back(child.get());
        } else {
          EXPECT_EQ(child->DisplayIndex, -1);
        }
        if (child->IsFolderRow()) {
          const auto& f = static_cast<const TFolderCompare&>(*child);
          if (!f.Expanded) {
            EXPECT_TRUE(f.Children.empty());
          }
          self(self, f);
        }
      }
    };
    walk(walk, *ComparisonTree.Root);
    ASSERT_EQ(expected.size(), List.Items.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(List.Items[i].Row, expected[i]) << "item " << i;
      EXPECT_EQ(List.Items[i].Row->DisplayIndex, static_cast<int>(i));
    }
  }

  TempTree Left;
  TempTree Right;
  TDisplayList List;
};

}  // namespace duovex::test
