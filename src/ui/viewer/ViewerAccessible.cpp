/*
 * Puts one list item into words: the item is mapped to its comparison row, and the row's sync
 * entry tells which sides have a line and how they compare. The cells follow the order of
 * ViewerCellColumns, so the two functions must change together.
 */
#include "ui/viewer/ViewerAccessible.h"

#include "platform/qt/Tr.h"
#include "text/DecodedLine.h"
#include "ui/viewer/ViewerForm.h"

namespace duovex {

namespace {

// Kinds without a case of their own read as "same".
QString KindText(int kind) {
  switch (kind) {
    case skMinor:
      return TTr::tr("minor difference");
    case skDifferent:
      return TTr::tr("differs");
    case skLeftOnly:
      return TTr::tr("left only");
    case skRightOnly:
      return TTr::tr("right only");
    default:
      return TTr::tr("same");
  }
}

QString LineText(std::string_view text) {
  const std::u32string chars = DecodeLine(text).Chars;
  return QString::fromUcs4(chars.data(), static_cast<qsizetype>(chars.size()));
}

}  // namespace

QStringList ViewerCellColumns() {
  return {TTr::tr("Left line"), TTr::tr("Left text"), TTr::tr("State"), TTr::tr("Right line"),
          TTr::tr("Right text")};
}

QStringList ViewerItemCells(TViewerForm& form, int item) {
  // An item outside the list gives no cells at all, not five empty ones.
  if (item < 0 || item >= form.Display.ItemCount()) return {};
  const int row = form.Display.ItemRow(item);
  TTextComparison& comparison = form.Document.LineSource();
  const TSyncRow sync = comparison.Rows.Get(row);
  QStringList cells;
  // A negative index means the side has no line. Two empty cells take its place, which keeps the
  // state at index 2.
  if (sync.Left >= 0)
    cells << QString::number(comparison.LeftLineNumber(row)) << LineText(comparison.LeftText(row));
  else
    cells << QString() << QString();
  cells << KindText(sync.Kind);
  if (sync.Right >= 0)
    cells << QString::number(comparison.RightLineNumber(row))
          << LineText(comparison.RightText(row));
  else
    cells << QString() << QString();
  return cells;
}

}  // namespace duovex
