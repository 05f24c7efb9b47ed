/*
 * Paints one row of the folder list as two halves with a divider, and derives the colours it needs
 * from the options and the palette. ApplyRowColours fills a TRowStyle beforehand; DrawCompareRow
 * then picks each half's colour through HalfLook and lets DrawHalf draw tree lines, spot or folder
 * picture, name, size and date. The painter is shared by both halves, so pen, brush and clip
 * changes carry over unless they are undone.
 */
#include "ui/main/RowPainter.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "core/OptionsMain.h"
#include "core/SettingsKeys.h"
#include "folders/CompareRow.h"
#include "folders/Entry.h"
#include "folders/FileTimes.h"
#include "folders/TreeCompare.h"
#include "platform/TextCase.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Tr.h"
#include "ui/common/Contrast.h"
#include "ui/common/LocalDates.h"

namespace duovex {

namespace {

constexpr int TreeCell = 16;
// Caps the indent at 32 * 16 = 512 pixels, so very deep rows still keep some room for the name.
constexpr int MaxTreeDepth = 32;

// Every other pixel of a vertical or horizontal line.
void DottedVertical(QPainter& painter, int x, int top, int bottom) {
  for (int y = top; y < bottom; y += 2) painter.drawPoint(x, y);
}

void DottedHorizontal(QPainter& painter, int left, int right, int y) {
  for (int x = left; x < right; x += 2) painter.drawPoint(x, y);
}

// Each character of lines describes one level: a blank draws nothing, '|' a line through the row,
// '\\' a line ending at the middle with a branch, and anything else a through line with a branch.
// For "|\\" at depth 2, the first line runs at x + 8, the second at x + 24 with its branch from x
// + 24 up to x + 34, where the colour spot begins.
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

// Left and Top are inside the half, Right and Bottom one past it.
struct THalfGeometry {
  int Left, Right, Top, Bottom;
};

void DrawHalf(QPainter& painter, const THalfGeometry& half, const TEntryCompare& row, TSide side,
              const QColor& background, const QColor& stateColor, const QColor& textColor,
              const TRowStyle& style) {
  int depth = std::min(RowDepth(row), MaxTreeDepth);
  const std::string& lines = side == sdLeft ? row.LeftLines : row.RightLines;
  painter.setPen(style.PenColor);
  // Drawn before the test for an entry, so the tree lines continue through a row that is empty on
  // this side.
  DrawTreeLines(painter, lines, depth, half.Left, half.Top, half.Bottom);
  const TEntry* entry = row.EntryOn(side);
  if (!entry) return;

  int x = half.Left + depth * TreeCell;
  int middle = (half.Top + half.Bottom) / 2;
  bool folderRow = row.IsFolderRow();
  if (style.ColorSpots && !folderRow) {
    painter.setPen(style.PenColor);
    painter.setBrush(stateColor);
    painter.drawRect(QRect(QPoint(x + 2, middle - 3), QPoint(x + 8, middle + 4)));
    // Reset because the brush would otherwise stay set for whatever the painter draws next.
    painter.setBrush(Qt::NoBrush);
  }
  if (folderRow) {
    // The cast relies on IsFolderRow being true only for rows that are TFolderCompare objects.
    const auto& folder = static_cast<const TFolderCompare&>(row);
    const QPixmap& picture = folder.Expanded ? style.OpenFolder : style.ClosedFolder;
    int height = picture.height();
    painter.drawPixmap(x, half.Top + (half.Bottom - half.Top - height) / 2, picture);
    x += picture.width() + 2;
  } else if (style.ColorSpots) {
    x += 12;
  }

  int dateWidth = DateColumnWidth(style.Font);
  // Leaves a gap of 8 pixels before the date. With half.Right 800 and a date width of 120, the
  // name area ends before 672 and the date starts at 680.
  int nameRight = half.Right - dateWidth - 8;
  QRect nameRect(QPoint(x, half.Top), QPoint(nameRight - 1, half.Bottom - 1));
  painter.setFont(style.Font);
  painter.setPen(textColor);
  // Saved after font and pen are set, so restore lifts only the clip and the date is still drawn
  // in the same font and colour. IntersectClip keeps any clip the caller has set.
  painter.save();
  painter.setClipRect(nameRect, Qt::IntersectClip);
  THalfTexts texts = HalfTexts(row, *entry, style.ShowArchive);
  QString name = FileNameToQString(texts.Name);
  painter.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);
  if (!folderRow) {
    // The size is written over the end of a long name, on the half's background.
    QString size = ToQString(texts.Size);
    // The 4 extra pixels separate the size from the name it cuts off.
    int width = QFontMetrics(style.Font).horizontalAdvance(size) + 4;
    QRect sizeRect(nameRect.right() - width + 1, nameRect.top(), width, nameRect.height());
    painter.fillRect(sizeRect, background);
    painter.drawText(nameRect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, size);
  }
  painter.restore();
  if (folderRow) return;
  QRect dateRect(nameRight + 8, half.Top, dateWidth, half.Bottom - half.Top);
  painter.drawText(dateRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   WindowTimeText(entry->Time));
}

}  // namespace

// FontColor is input as well as output: set it to the font's own colour before each call, since a
// black one is replaced here and would not be recognised on a later palette.
void ApplyRowColours(TRowStyle& style, const TMainOptions& options, const QPalette& palette) {
  namespace keys = settings;
  const QColor base = palette.color(QPalette::Base);
  style.Background = base;
  style.Highlight = palette.color(QPalette::Highlight);
  style.HighlightText = palette.color(QPalette::HighlightedText);
  style.PenColor = palette.color(QPalette::Text);
  const bool dark = IsDark(base);
  style.DividerColor = dark ? QColor(0x60, 0x60, 0x60) : QColor(0xC0, 0xC0, 0xC0);
  // A dark amber in place of the light yellow on a dark base, so light text stays legible.
  style.UnreadableBackground = dark ? QColor(0x4A, 0x3C, 0x00) : QColor(255, 236, 160);
  // Black is the font's designed colour: on this palette, its text colour.
  if (style.FontColor == QColor(Qt::black))
    style.FontColor = LegibleOn(palette.color(QPalette::Text), base);
  style.NewerColor = ThemedColor(options.NewerColor, keys::NewerColorDefault, base);
  style.OlderColor = ThemedColor(options.OlderColor, keys::OlderColorDefault, base);
  style.OlderThanColor = ThemedColor(options.OlderThanColor, keys::OlderThanColorDefault, base);
  style.SingleSideColor = ThemedColor(options.SingleSideColor, keys::SingleSideColorDefault, base);
  style.LinkedColor = LegibleOn(QColor(0, 255, 0), base);
  style.DiffersInsideColor = LegibleOn(QColor(176, 0, 176), base);
}

QColor LookColor(THalfLook look, const TRowStyle& style) {
  // Without a default label, a compiler that checks enum switches can point out a look that was
  // added but not handled.
  switch (look) {
    case hlLinked:
      return style.LinkedColor;
    case hlOlderThan:
      return style.OlderThanColor;
    case hlSingleSide:
      return style.SingleSideColor;
    case hlNewer:
      return style.NewerColor;
    case hlOlder:
      return style.OlderColor;
    case hlDiffersInside:
      return style.DiffersInsideColor;
    case hlPlain:
      break;
  }
  return style.FontColor;
}

QColor HalfColor(const TEntryCompare& row, TSide side, const TRowStyle& style,
                 const TFolderLink& link) {
  return LookColor(HalfLook(row, side, link, ComparisonTree), style);
}

QColor RowBackground(const TEntryCompare& row, const TRowStyle& style) {
  // DrawCompareRow uses this only for unselected rows, as the highlight takes precedence.
  return row.ContentsFailed ? style.UnreadableBackground : style.Background;
}

QString RowToolTipText(const TEntryCompare& row) {
  if (!row.ContentsFailed) return {};
  return TTr::tr("The contents could not be read: the pair is shown as mismatched.");
}

int DateColumnWidth(const QFont& font) {
  return WindowTimeWidth(font);
}

void DrawCompareRow(QPainter& painter, const QRect& rect, const TEntryCompare& row, bool selected,
                    const TRowStyle& style, const TFolderLink& link) {
  int right = rect.x() + rect.width();
  // Halves the right edge, which is the centre only for a rect that starts at x 0. For 0 to 800
  // the left fill covers 0 to 399, the divider stands at 400 and the right fill covers 401 to 799.
  int middle = right / 2;
  int top = rect.top();
  int bottom = rect.top() + rect.height();
  QColor background = selected ? style.Highlight : RowBackground(row, style);
  painter.fillRect(QRect(QPoint(rect.left(), top), QPoint(middle - 1, bottom - 1)), background);
  painter.fillRect(QRect(QPoint(middle + 1, top), QPoint(right - 1, bottom - 1)), background);

  QColor leftColor = HalfColor(row, sdLeft, style, link);
  QColor rightColor = HalfColor(row, sdRight, style, link);
  // With spots, the spot still shows the state, so selected text may take the highlight's colour.
  // Without them the text colour is the only sign of the state and stays.
  bool highlightText = style.ColorSpots && selected;
  painter.setPen(style.DividerColor);
  painter.drawLine(middle, top, middle, bottom - 1);

  DrawHalf(painter, {2, middle - 1, top, bottom}, row, sdLeft, background, leftColor,
           highlightText ? style.HighlightText : leftColor, style);
  DrawHalf(painter, {middle + 2, right, top, bottom}, row, sdRight, background, rightColor,
           highlightText ? style.HighlightText : rightColor, style);
}

QPixmap WithTransparentCorner(const QPixmap& picture) {
  // A null picture has no corner pixel to read.
  if (picture.isNull()) return picture;
  QImage image = picture.toImage();
  // The bottom left pixel sets the colour that becomes transparent, wherever in the picture it
  // occurs.
  QColor key = image.pixelColor(0, image.height() - 1);
  QPixmap result = picture;
  result.setMask(QBitmap::fromImage(image.createMaskFromColor(key.rgb(), Qt::MaskInColor)));
  return result;
}

}  // namespace duovex
