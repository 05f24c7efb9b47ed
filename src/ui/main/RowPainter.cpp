#include "ui/main/RowPainter.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "core/CommonServices.h"
#include "core/Globals.h"
#include "folders/CompareRow.h"
#include "folders/Entry.h"
#include "folders/EntryComparison.h"
#include "folders/FileTimes.h"
#include "folders/TreeCompare.h"
#include "platform/TextCase.h"
#include "platform/qt/QtText.h"

namespace duovex {

namespace {

constexpr int TreeCell = 16;
constexpr int MaxTreeDepth = 32;

// Every other pixel of a vertical or horizontal line.
void DottedVertical(QPainter& painter, int x, int top, int bottom) {
  for (int y = top; y < bottom; y += 2) painter.drawPoint(x, y);
}

void DottedHorizontal(QPainter& painter, int left, int right, int y) {
  for (int x = left; x < right; x += 2) painter.drawPoint(x, y);
}

void DrawTreeLines(QPainter& painter, const std::string& lines, int depth, int x, int top,
                   int bottom) {
  int middle = (top + bottom) / 2;
  for (int i = 0; i < depth && i < static_cast<int>(lines.size()); ++i) {
    char c = lines[static_cast<size_t>(i)];
    if (c == ' ') continue;
    int cell = x + i * TreeCell;
    DottedVertical(painter, cell + 8, top, c == '\\' ? middle + 1 : bottom);
    if (c != '|') DottedHorizontal(painter, cell + 8, cell + 18, middle);
  }
}

struct HalfGeometry {
  int Left, Right, Top, Bottom;
};

void DrawHalf(QPainter& painter, const HalfGeometry& half, const TEntryCompare& row, int side,
              const QColor& background, const QColor& stateColor, const QColor& textColor,
              const TRowStyle& style) {
  int depth = std::min(RowDepth(row), MaxTreeDepth);
  const std::string& lines = side == 1 ? row.LeftLines : row.RightLines;
  painter.setPen(style.PenColor);
  DrawTreeLines(painter, lines, depth, half.Left, half.Top, half.Bottom);
  const TEntry* entry = row.EntryOn(static_cast<TSide>(side));
  if (!entry) return;

  int x = half.Left + depth * TreeCell;
  int middle = (half.Top + half.Bottom) / 2;
  bool folderRow = row.IsFolderRow();
  if (style.ColorSpots && !folderRow) {
    painter.setPen(style.PenColor);
    painter.setBrush(stateColor);
    painter.drawRect(QRect(QPoint(x + 2, middle - 3), QPoint(x + 8, middle + 4)));
    painter.setBrush(Qt::NoBrush);
  }
  if (folderRow) {
    const auto& folder = static_cast<const TFolderCompare&>(row);
    const QPixmap& picture = folder.Expanded ? style.OpenFolder : style.ClosedFolder;
    int height = picture.height();
    painter.drawPixmap(x, half.Top + (half.Bottom - half.Top - height) / 2, picture);
    x += picture.width() + 2;
  } else if (style.ColorSpots) {
    x += 12;
  }

  int dateWidth = DateColumnWidth(style.Font);
  int nameRight = half.Right - dateWidth - 8;
  QRect nameRect(QPoint(x, half.Top), QPoint(nameRight - 1, half.Bottom - 1));
  painter.setFont(style.Font);
  painter.setPen(textColor);
  painter.save();
  painter.setClipRect(nameRect, Qt::IntersectClip);
  QString name = FileNameToQString(DisplayName(*entry, style.ShowArchive));
  painter.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);
  if (!folderRow) {
    // The size is written over the end of a long name, on the half's background.
    QString size = QString::number(entry->Size);
    int width = QFontMetrics(style.Font).horizontalAdvance(size) + 4;
    QRect sizeRect(nameRect.right() - width + 1, nameRect.top(), width, nameRect.height());
    painter.fillRect(sizeRect, background);
    painter.drawText(nameRect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, size);
  }
  painter.restore();
  if (folderRow) return;
  QRect dateRect(nameRight + 8, half.Top, dateWidth, half.Bottom - half.Top);
  painter.drawText(dateRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   ToQString(FileTimeText(entry->Time)));
}

}  // namespace

QColor HalfColor(const TEntryCompare& row, int side, const TRowStyle& style) {
  const TEntry* own = row.EntryOn(static_cast<TSide>(side));
  const TEntry* other = row.EntryOn(OtherSide(static_cast<TSide>(side)));
  if (style.LinkSide == side && own && own == style.LinkEntry) return QColor(0, 255, 0);
  if (row.IsFolderRow()) return style.FontColor;
  if (own && ComparisonTree.OlderThanCutoff(*own)) return style.OlderThanColor;
  if (!other) return style.SingleSideColor;
  if (row.Status == psMatch) return style.FontColor;
  TimeOrder order = TimeRelation(row);
  if (order != TimeOrder::Equal) {
    bool ownNewer = (order == TimeOrder::LeftNewer) == (side == 1);
    return ownNewer ? style.NewerColor : style.OlderColor;
  }
  if (row.Status == psMismatch) return style.NewerColor;
  return style.FontColor;
}

std::string DisplayName(const TEntry& entry, bool showArchive) {
  std::string letters;
  if (showArchive && (entry.Attributes & atArchive)) letters += 'a';
  if (entry.Attributes & atSystem) letters += 's';
  if (entry.Attributes & atHidden) letters += 'h';
  if (entry.Attributes & atReadOnly) letters += 'r';
  std::string name = AsciiLower(entry.Name);
  if (!letters.empty()) name += "  (" + letters + ")";
  return name;
}

int DateColumnWidth(const QFont& font) {
  return QFontMetrics(font).horizontalAdvance(QString::fromLatin1(FileTimeTemplate())) + 2;
}

void DrawCompareRow(QPainter& painter, const QRect& rect, const TEntryCompare& row, bool selected,
                    const TRowStyle& style) {
  int right = rect.x() + rect.width();
  int middle = right / 2;
  int top = rect.top();
  int bottom = rect.top() + rect.height();
  QColor background = selected ? style.Highlight : style.Background;
  painter.fillRect(QRect(QPoint(rect.left(), top), QPoint(middle - 1, bottom - 1)), background);
  painter.fillRect(QRect(QPoint(middle + 1, top), QPoint(right - 1, bottom - 1)), background);

  QColor leftColor = HalfColor(row, 1, style);
  QColor rightColor = HalfColor(row, 2, style);
  bool highlightText = style.ColorSpots && selected;
  painter.setPen(style.DividerColor);
  painter.drawLine(middle, top, middle, bottom - 1);

  DrawHalf(painter, {2, middle - 1, top, bottom}, row, 1, background, leftColor,
           highlightText ? style.HighlightText : leftColor, style);
  DrawHalf(painter, {middle + 2, right, top, bottom}, row, 2, background, rightColor,
           highlightText ? style.HighlightText : rightColor, style);
}

QPixmap WithTransparentCorner(const QPixmap& picture) {
  if (picture.isNull()) return picture;
  QImage image = picture.toImage();
  QColor key = image.pixelColor(0, image.height() - 1);
  QPixmap result = picture;
  result.setMask(QBitmap::fromImage(image.createMaskFromColor(key.rgb(), Qt::MaskInColor)));
  return result;
}

}  // namespace duovex
