#include "ui/main/RowCells.h"

#include "folders/CompareRow.h"
#include "folders/EntryComparison.h"
#include "folders/RowLook.h"
#include "platform/qt/QtText.h"

namespace duovex {

QStringList RowCellColumns() {
  return {"Left name", "Left size", "Left date", "State", "Right name", "Right size", "Right date"};
}

QString RowStateText(const TEntryCompare& row, const TFolderLink& link, const TTreeCompare& tree) {
  const THalfLook left = HalfLook(row, sdLeft, link, tree);
  const THalfLook right = HalfLook(row, sdRight, link, tree);
  QStringList words;
  if (left == hlLinked) words << "left linked";
  if (right == hlLinked) words << "right linked";
  if (!row.Right) {
    words << (row.IsFolderRow() ? "left folder only" : "left only");
  } else if (!row.Left) {
    words << (row.IsFolderRow() ? "right folder only" : "right only");
  } else if (row.IsFolderRow()) {
    words << "folders";
  } else if (row.ContentsFailed) {
    words << "unreadable";
  } else if (left == hlNewer && right == hlOlder) {
    words << "left newer";
  } else if (left == hlOlder && right == hlNewer) {
    words << "right newer";
  } else if (row.Status == psMatch) {
    words << "same";
  } else {
    words << "differs";
  }
  if (left == hlOlderThan || right == hlOlderThan) words << "older than cutoff";
  return words.join(", ");
}

QStringList RowCellTexts(const TEntryCompare& row, const TFolderLink& link,
                         const TTreeCompare& tree, bool showArchive) {
  QStringList cells;
  auto half = [&](TSide side) {
    const TEntry* entry = row.EntryOn(side);
    if (!entry) {
      cells << QString() << QString() << QString();
      return;
    }
    const THalfTexts texts = HalfTexts(row, *entry, showArchive);
    cells << FileNameToQString(texts.Name) << ToQString(texts.Size) << ToQString(texts.Date);
  };
  half(sdLeft);
  cells << RowStateText(row, link, tree);
  half(sdRight);
  return cells;
}

}  // namespace duovex
