#include "folders/RowLook.h"

#include "folders/CompareRow.h"
#include "folders/Entry.h"
#include "folders/EntryComparison.h"
#include "folders/FileTimes.h"
#include "folders/FolderInside.h"
#include "folders/FolderLink.h"
#include "folders/TreeCompare.h"

namespace duovex {

THalfLook HalfLook(const TEntryCompare& row, TSide side, const TFolderLink& link,
                   const TTreeCompare& tree) {
  const TEntry* own = row.EntryOn(side);
  const TEntry* other = row.EntryOn(OtherSide(side));
  if (link.Active() && link.Side == side && own == link.Entry) return hlLinked;
  if (row.IsFolderRow()) return own && DiffersInside(row) ? hlDiffersInside : hlPlain;
  if (own && tree.OlderThanCutoff(*own)) return hlOlderThan;
  if (!other) return hlSingleSide;
  if (row.Status == psMatch) return hlPlain;
  TTimeOrder order = TimeRelation(row);
  if (order != toEqual) {
    bool ownNewer = (order == toLeftNewer) == (side == sdLeft);
    return ownNewer ? hlNewer : hlOlder;
  }
  if (row.Status == psMismatch) return hlNewer;
  return hlPlain;
}

std::string DisplayName(const TEntry& entry, bool showArchive) {
  std::string letters;
  if (showArchive && (entry.Attributes & atArchive)) letters += 'a';
  if (entry.Attributes & atSystem) letters += 's';
  if (entry.Attributes & atHidden) letters += 'h';
  if (entry.Attributes & atReadOnly) letters += 'r';
  // A symbolic link: the row shows its target, and walks do not enter a linked folder.
  if (entry.Link) letters += 'l';
  // The name as it is on disk: on a case-sensitive system "README" and "readme" are two files.
  std::string name = entry.Name;
  if (!letters.empty()) name += "  (" + letters + ")";
  return name;
}

THalfTexts HalfTexts(const TEntryCompare& row, const TEntry& entry, bool showArchive) {
  THalfTexts texts;
  texts.Name = DisplayName(entry, showArchive);
  if (!row.IsFolderRow()) {
    texts.Size = std::to_string(entry.Size);
    texts.Date = FileTimeText(entry.Time);
  } else if (entry.IsFolder() && static_cast<const TFolder&>(entry).ListError != 0) {
    texts.Date = "<not readable>";  // listed as empty because it could not be read
  }
  return texts;
}

std::vector<TLegendItem> LegendItems(const TTreeCompare& tree) {
  // A pair that differs with equal times (in size, say) is red on both sides, as a newer file is.
  std::vector<TLegendItem> items = {
      {"Matching", hlPlain}, {"Newer or differing", hlNewer}, {"Older", hlOlder}};
  if (!tree.CutoffDisabled)
    items.push_back({"Older than " + FileTimeText(tree.Cutoff), hlOlderThan});
  items.push_back({"Orphaned", hlSingleSide});
  items.push_back({"Folders differing", hlDiffersInside});
  return items;
}

}  // namespace duovex
