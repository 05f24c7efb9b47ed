#include "folders/FoldersState.h"

#include <memory>

#include "folders/TreeCompare.h"

namespace duovex {

int SortOrder = soName;
TTreeCompare ComparisonTree;

void ResetFoldersState() {
  SortOrder = soName;
  // The rows leave a display list still attached, which then holds none of them; the tree is
  // neither copied nor assigned, so a new one takes the place of the old.
  ComparisonTree.SetBaseFolders("", "");
  std::destroy_at(&ComparisonTree);
  std::construct_at(&ComparisonTree);
}

}  // namespace duovex
