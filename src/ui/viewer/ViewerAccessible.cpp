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

QString SideText(const char* side, int number, const char* text) {
  if (number <= 0 || !text) return QString("%1: no line").arg(side);
  const std::u32string chars = DecodeLine(text).Chars;
  return QString("%1 %2: %3")
      .arg(side)
      .arg(number)
      .arg(QString::fromUcs4(chars.data(), static_cast<qsizetype>(chars.size())));
}

}  // namespace

QString ViewerItemText(TViewerForm& form, int item) {
  if (item < 0 || item >= form.Display.ItemCount()) return {};
  const int row = form.Display.ItemRow(item);
  TTextComparison& comparison = form.Document.LineSource();
  const TSyncRow sync = comparison.Rows.Get(row);
  return SideText("left", sync.Left >= 0 ? comparison.LeftLineNumber(row) : 0,
                  sync.Left >= 0 ? comparison.LeftText(row) : nullptr) +
         "; " +
         SideText("right", sync.Right >= 0 ? comparison.RightLineNumber(row) : 0,
                  sync.Right >= 0 ? comparison.RightText(row) : nullptr) +
         "; " + KindText(sync.Kind);
}

}  // namespace duovex
