#pragma once
// The folder window's engine tests share one pair of trees: a folder on both sides, a matching
// file, a pair where the left is newer, one where it is older, a pair of equal times and different
// sizes, and a file on each side alone. Helpers select and focus rows by name.
#include <initializer_list>
#include <string>

#include "folders/FolderTestSupport.h"

namespace duovex::test {

class FolderWindowTest : public FolderTest {
 protected:
  void SetUp() override {
    std::time_t older = LocalTime(2020, 1, 1, 0, 0, 0), newer = LocalTime(2021, 1, 1, 0, 0, 0);
    Left.Add({"sub/"});
    Right.Add({"sub/"});
    Left.Add({"sub/inner.txt", "1", older});
    Right.Add({"sub/inner.txt", "1", older});
    for (TempTree* tree : {&Left, &Right}) tree->Add({"same.txt", "1", older});
    Left.Add({"newer.txt", "1", newer});
    Right.Add({"newer.txt", "1", older});
    Left.Add({"older.txt", "1", older});
    Right.Add({"older.txt", "1", newer});
    Left.Add({"sizes.txt", "1", older});
    Right.Add({"sizes.txt", "22", older});
    Left.Add({"leftonly.txt", "abc", older});
    Right.Add({"rightonly.txt", "abcd", older});
    Start();
  }

  int IndexOf(const std::string& name) const {
    const TEntryCompare* row = RowNamed(name);
    return row ? row->DisplayIndex : -1;
  }
  // Selects exactly the named rows; the focus goes to the first of them (-1 for none).
  void Select(std::initializer_list<const char*> names) {
    List.SelectAll(false);
    List.FocusIndex = -1;
    for (const char* name : names) {
      int index = IndexOf(name);
      ASSERT_GE(index, 0) << name;
      List.SetSelected(index, true);
      if (List.FocusIndex < 0) List.FocusIndex = index;
    }
  }
  std::vector<std::string> SelectedNames() const {
    std::vector<std::string> names;
    for (const TDisplayItem& item : List.Items)
      if (item.Selected)
        names.push_back(item.Row->Left ? item.Row->Left->Name : item.Row->Right->Name);
    return names;
  }
};

}  // namespace duovex::test
