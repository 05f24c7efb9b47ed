#pragma once
// The folder comparison: a tree of rows pairing the entries of the two base folders, and the
// display list that shows the rows passing the display filter. There is one per process.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

#include "folders/CompareRow.h"
#include "folders/DisplayList.h"
#include "folders/Entry.h"
#include "platform/DosTime.h"
#include "platform/Prompter.h"
#include "platform/StringList.h"

namespace duovex {

class TRowClassifier;
class TFoldersAhead;

// Which rows the folder window shows: its eight display filters, in menu order.
enum TShowFilter : uint8_t {
  sfAnyFiles,
  sfMismatchedFiles,
  sfMatchingFiles,
  sfDoubleSides,
  sfMismatchedDoubleSides,
  sfSingleSides,
  sfLeftOlder,
  sfLeftNewer,
};
constexpr int ShowFilterCount = 8;

// Sort orders of the rows below a folder row (set by the window's sort commands).
enum TSortOrderKind : int { soName = 0, soType = 1, soDate = 2, soSize = 3 };
extern int SortOrder;

constexpr int32_t DefaultCutoff = static_cast<int32_t>(DosTime1980);

class TTreeCompare {
 public:
  TTreeCompare();
  ~TTreeCompare();
  TTreeCompare(const TTreeCompare&) = delete;
  TTreeCompare& operator=(const TTreeCompare&) = delete;

  // Frees the rows below root and renames the two base folders (entries are listed on the first
  // expansion of root).
  void SetBaseFolders(const std::string& left, const std::string& right);
  const std::string& LeftBaseFolder() const;
  const std::string& RightBaseFolder() const;
  TFolder& LeftBase() const;
  TFolder& RightBase() const;
  void AttachList(TDisplayList* list) { List = list; }

  // Re-lists both folders of the row, rebuilds its child rows and shows those that pass the
  // filter. A fresh comparison: clear the list, then ExpandRow(*Root).
  void ExpandRow(TFolderCompare& row);
  // Hides and frees the row's descendants.
  void CollapseRow(TFolderCompare& row);
  // Expands every folder row below start (null: root) depth first, with progress ("Expanding...")
  // and cancel; folder rows reached through a link are not entered. False when cancelled.
  bool ExpandBelow(TFolderCompare* start);
  void CollapseAll();
  void MarkExpandedForRescan();
  // Re-lists the folders marked for rescan and re-applies the filter to all file rows, with
  // progress ("Refreshing...") and cancel. False when cancelled.
  bool Refresh();
  // Re-reads the row's entries and status; hides it when the filter now rejects it.
  void ReevaluateRow(TEntryCompare& row);
  // The same for entries already read: the status anew, the row repainted or hidden.
  void ReclassifyRow(TEntryCompare& row);
  // Takes the row out of the list and its parent, and frees it.
  void RemoveRow(TEntryCompare& row);
  bool RowPassesFilter(const TEntryCompare& row) const;
  void RebuildTreeLines();
  // Sets the six filter flags of a display filter.
  void SetShowFilter(TShowFilter mode);
  // Works out afresh what every folder row knows of the rows below it (TFolderCompare::Inside),
  // after changes made to rows outside the tree's own operations (a copy of a folder).
  void UpdateFolderStates();
  // Whether the entry's time is at or before the cutoff, while the cutoff is enabled.
  bool OlderThanCutoff(const TEntry& entry) const;

  std::unique_ptr<TFolderCompare> Root;
  TStringList FileMasks;
  bool ShowHidden = false;
  bool ShowFolders = true;
  bool ShowMatches = true;
  bool ShowMismatches = true;
  bool ShowPairs = true;
  bool ShowOrphans = true;
  bool OnlyLeftOlder = false;
  bool OnlyLeftNewer = false;
  bool CutoffDisabled = false;
  int32_t Cutoff = DefaultCutoff;
  TDisplayList* List = nullptr;
  // Told of rows the list refused to take; null: DefaultPrompter().
  TPrompter* Prompter = nullptr;

 private:
  void BuildChildRows(TFolderCompare& row, TRowClassifier& classifier);
  // Classifies the child rows from first on (the others stay as they are).
  void ClassifyChildRows(TFolderCompare& row, size_t first, TRowClassifier& classifier);
  void ShowNewChildren(TFolderCompare& row);
  bool WalkExpand(TFolderCompare& row, TRowClassifier& classifier);
  bool RefreshRow(TFolderCompare& row);
  void SortChildRows(TFolderCompare& row);
  void FreeChildRows(TFolderCompare& row, bool filesOnly);
  int SubtreeEnd(const TEntryCompare& row) const;
  void RemoveShownDescendants(TFolderCompare& row);
  void KeepSelection(int first, int last);
  void RelistSubtree(TFolderCompare& top);
  void ShowProgressItem(const TEntryCompare& row);

  std::unique_ptr<TFolder> LeftFolder;
  std::unique_ptr<TFolder> RightFolder;
  // Selection and focus carried over while a walk rebuilds part of the list.
  std::unordered_set<const TEntryCompare*> KeptSelected;
  TEntryCompare* KeptFocus = nullptr;
  // During a walk, the folders it reaches next, listed ahead.
  TFoldersAhead* Ahead = nullptr;
};

// The process's comparison tree; defined in folders/FoldersState.cpp.
extern TTreeCompare ComparisonTree;

}  // namespace duovex
