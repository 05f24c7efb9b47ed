#pragma once
// Attaches a display list to a comparison tree for the life of a scope. On leaving it, also after
// a failed check returns early, the tree's rows are freed and the list is detached, so the tree
// keeps no pointer to a list that is gone.
#include "folders/DisplayList.h"
#include "folders/TreeCompare.h"

namespace duovex::test {

class TAttachedList {
 public:
  TAttachedList(TTreeCompare& tree, TDisplayList& list) : Tree(tree), List(list) {
    Tree.AttachList(&List);
  }
  ~TAttachedList() {
    if (Tree.List != &List) return;
    Tree.SetBaseFolders("", "");
    Tree.AttachList(nullptr);
  }
  TAttachedList(const TAttachedList&) = delete;
  TAttachedList& operator=(const TAttachedList&) = delete;

 private:
  TTreeCompare& Tree;
  TDisplayList& List;
};

}  // namespace duovex::test
