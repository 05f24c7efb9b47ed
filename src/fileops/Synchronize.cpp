#include "fileops/Synchronize.h"

#include <string>

#include "fileops/CopyFiles.h"
#include "folders/CompareRow.h"
#include "folders/DisplayList.h"
#include "folders/Entry.h"
#include "folders/EntryComparison.h"
#include "folders/TreeCompare.h"

namespace duovex {

namespace {

bool SourceIsAhead(const TEntryCompare& row, TSide from) {
  const TEntry* source = row.EntryOn(from);
  const TEntry* other = row.EntryOn(OtherSide(from));
  return source && (!other || ComparePairTimes(*source, *other) > 0);
}

// Walks the rows below folder: shown rows to copy are selected, hidden ones counted.
void SelectBelow(TDisplayList& list, const TFolderCompare& folder, TSide from,
                 TSyncSelection& found) {
  for (const auto& child : folder.Children) {
    TEntryCompare& row = *child;
    if (row.IsFolderRow()) {
      auto& sub = static_cast<TFolderCompare&>(row);
      const TSyncSelection before = found;
      SelectBelow(list, sub, from, found);
      // A folder missing on the other side is made when something is copied into it, or when
      // nothing in it was left out (an empty folder); never only to hold nothing.
      const bool copiedInto = found.Files > before.Files;
      const bool leftOut =
          found.OlderThanCutoff + found.Hidden > before.OlderThanCutoff + before.Hidden;
      if (row.DisplayIndex >= 0 && row.EntryOn(from) && !row.EntryOn(OtherSide(from)) &&
          sub.Expanded && (copiedInto || !leftOut)) {
        list.SetSelected(row.DisplayIndex, true);
        ++found.Folders;
      }
      continue;
    }
    if (!SourceIsAhead(row, from)) continue;
    if (row.DisplayIndex >= 0) {
      list.SetSelected(row.DisplayIndex, true);
      ++found.Files;
    } else if (ComparisonTree.OlderThanCutoff(*row.EntryOn(from))) {
      ++found.OlderThanCutoff;
    } else {
      ++found.Hidden;
    }
  }
}

std::string Files(int n) {
  return std::to_string(n) + (n == 1 ? " newer file" : " newer files");
}

}  // namespace

bool SelectForSync(TDisplayList& list, TSide from, TSyncSelection& found) {
  found = TSyncSelection();
  // Closed folders are listed first, so that the whole session takes part; folders reached
  // through a link are not entered.
  if (!ComparisonTree.ExpandBelow(nullptr)) return false;
  list.BeginUpdate();
  list.SelectAll(false);
  SelectBelow(list, *ComparisonTree.Root, from, found);
  list.EndUpdate();
  list.Changed();
  return true;
}

std::string LeftOutText(const TSyncSelection& found) {
  const int leftOut = found.OlderThanCutoff + found.Hidden;
  if (leftOut == 0) return "";
  std::string text = Files(leftOut) + (leftOut == 1 ? " was" : " were") + " not copied: ";
  if (found.OlderThanCutoff > 0)
    text += std::to_string(found.OlderThanCutoff) + " older than the cutoff";
  if (found.OlderThanCutoff > 0 && found.Hidden > 0) text += ", ";
  if (found.Hidden > 0) text += std::to_string(found.Hidden) + " not shown by the display filter";
  return text;
}

bool SynchronizeSides(TDisplayList& list, TSide from, const TCopyOptions& options) {
  TSyncSelection found;
  if (!SelectForSync(list, from, found)) return false;
  const std::string leftOut = LeftOutText(found);
  if (found.Files + found.Folders == 0) {
    options.Prompt().Tell(leftOut.empty() ? "No files to sync" : "No files to sync\r\r" + leftOut,
                          mkWarning);
    return false;
  }
  TCopyOptions confirmed = options;
  confirmed.ConfirmCopy = true;
  confirmed.MakeOpenFolders = true;
  if (!CopySelection(list, from, confirmed)) return false;
  if (!leftOut.empty()) options.Prompt().Tell(leftOut, mkInformation);
  return true;
}

}  // namespace duovex
