#include "folders/TreeCompare.h"

namespace duovex {

int SortOrder = soName;
TTreeCompare ComparisonTree;

TTreeCompare::TTreeCompare()
    : LeftFolder(std::make_unique<TFolder>(nullptr, "")),
      RightFolder(std::make_unique<TFolder>(nullptr, "")) {
  Root = std::make_unique<TFolderCompare>(nullptr, LeftFolder.get(), RightFolder.get(), 0);
}

TTreeCompare::~TTreeCompare() {
  Root.reset();
  LeftFolder.reset();
  RightFolder.reset();
}

void TTreeCompare::SetBaseFolders(const std::string& left, const std::string& right) {
  Root->Children.clear();
  Root->Expanded = false;
  Root->DisplayIndex = -1;
  LeftFolder->Name = left;
  RightFolder->Name = right;
}

const std::string& TTreeCompare::LeftBaseFolder() const {
  return LeftFolder->Name;
}
const std::string& TTreeCompare::RightBaseFolder() const {
  return RightFolder->Name;
}
TFolder& TTreeCompare::LeftBase() const {
  return *LeftFolder;
}
TFolder& TTreeCompare::RightBase() const {
  return *RightFolder;
}

}  // namespace duovex
