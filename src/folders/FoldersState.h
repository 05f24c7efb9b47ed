#pragma once
// The folders layer's process state: the sort order and the comparison tree
// (folders/TreeCompare.h), defined in folders/FoldersState.cpp.
namespace duovex {

// Name order, and a fresh comparison tree with no display list. A list still attached must be
// alive: the tree's rows are taken out of it first.
void ResetFoldersState();

}  // namespace duovex
