#pragma once
// What a screen reader reads of a row of the folder list: per side the name, size and date as
// drawn, and between them the pair's state in words ("left newer", "differs", "left only").
#include <QString>
#include <QStringList>

namespace duovex {

class TEntryCompare;
class TFolderLink;
class TTreeCompare;

// The columns' names, in the order of RowCellTexts.
QStringList RowCellColumns();
// Left name, size, date; the state; right name, size, date. A side without an entry has empty
// texts; a folder row has no size or date.
QStringList RowCellTexts(const TEntryCompare& row, const TFolderLink& link,
                         const TTreeCompare& tree, bool showArchive);
// The state of the pair in words.
QString RowStateText(const TEntryCompare& row, const TFolderLink& link, const TTreeCompare& tree);

}  // namespace duovex
