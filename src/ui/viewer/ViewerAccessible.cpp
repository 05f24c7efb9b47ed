#include "ui/viewer/ViewerAccessible.h"

#include "text/DecodedLine.h"
#include "ui/viewer/ViewerForm.h"

namespace duovex {

namespace {

QString KindText(int kind) {
  switch (kind) {
    case skMinor:
      return "minor difference";
    case skDifferent:
      return "differs";
    case skLeftOnly:
      return "left only";
    case skRightOnly:
      return "right only";
    default:
      return "same";
  }
}

QString LineText(std::string_view text) {
  const std::u32string chars = DecodeLine(text).Chars;
  return QString::fromUcs4(chars.data(), static_cast<qsizetype>(chars.size()));
}

}  // namespace

QStringList ViewerCellColumns() {
  return {"Left line", "Left text", "State", "Right line", "Right text"};
}

QStringList ViewerItemCells(TViewerForm& form, int item) {
  if (item < 0 || item >= form.Display.ItemCount()) return {};
  const int row = form.Display.ItemRow(item);
  TTextComparison& comparison = form.Document.LineSource();
  const TSyncRow sync = comparison.Rows.Get(row);
  QStringList cells;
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
