/*
 * Puts a row of the folder list into words: seven texts with the pair's state between the two
 * sides. RowCellTexts takes names and sizes from HalfTexts and the state from RowStateText, which
 * uses the same HalfLook that decides the row's colours.
 */
#include "ui/main/RowCells.h"

#include "folders/CompareRow.h"
#include "folders/Entry.h"
#include "folders/EntryComparison.h"
#include "folders/RowLook.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Tr.h"
#include "ui/common/LocalDates.h"

namespace duovex {

QStringList RowCellColumns() {
  return {TTr::tr("Left name"),  TTr::tr("Left size"),  TTr::tr("Left date"), TTr::tr("State"),
          TTr::tr("Right name"), TTr::tr("Right size"), TTr::tr("Right date")};
}

// The order of the tests matters: a missing side is settled first, then folders, then unreadable
// contents, and only then dates. A half has a single look, so a linked or cutoff half cannot also
// count as newer; such a pair reads "left linked, differs", for example.
QString RowStateText(const TEntryCompare& row, const TFolderLink& link, const TTreeCompare& tree) {
  const THalfLook left = HalfLook(row, sdLeft, link, tree);
  const THalfLook right = HalfLook(row, sdRight, link, tree);
  QStringList words;
  if (left == hlLinked) words << TTr::tr("left linked");
  if (right == hlLinked) words << TTr::tr("right linked");
  if (!row.Right) {
    words << (row.IsFolderRow() ? TTr::tr("left folder only") : TTr::tr("left only"));
  } else if (!row.Left) {
    words << (row.IsFolderRow() ? TTr::tr("right folder only") : TTr::tr("right only"));
  } else if (row.IsFolderRow()) {
    words << TTr::tr("folders");
  } else if (row.ContentsFailed) {
    words << TTr::tr("unreadable");
  } else if (left == hlNewer && right == hlOlder) {
    words << TTr::tr("left newer");
  } else if (left == hlOlder && right == hlNewer) {
    words << TTr::tr("right newer");
  } else if (row.Status == psMatch) {
    words << TTr::tr("same");
  } else {
    words << TTr::tr("differs");
  }
  if (left == hlOlderThan || right == hlOlderThan) words << TTr::tr("older than cutoff");
  return words.join(", ");
}

QStringList RowCellTexts(const TEntryCompare& row, const TFolderLink& link,
                         const TTreeCompare& tree, bool showArchive) {
  QStringList cells;
  // Appends three cells even without an entry, so the state stays at index 3 and the total at 7,
  // matching RowCellColumns.
  auto half = [&](TSide side) {
    const TEntry* entry = row.EntryOn(side);
    if (!entry) {
      cells << QString() << QString() << QString();
      return;
    }
    const THalfTexts texts = HalfTexts(row, *entry, showArchive);
    const QString date = row.IsFolderRow() ? ToQString(texts.Date) : WindowTimeText(entry->Time);
    cells << FileNameToQString(texts.Name) << ToQString(texts.Size) << date;
  };
  half(sdLeft);
  cells << RowStateText(row, link, tree);
  half(sdRight);
  return cells;
}

}  // namespace duovex
