#pragma once
// Drawing one row of the folder window's list: a left and a right half, each with its tree lines,
// colour spot, folder picture, name with attribute letters, size and date, coloured by the state
// of the pair.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <string>

class QPainter;
class QRect;

namespace duovex {

class TEntry;
class TEntryCompare;

// What the halves' colours and texts depend on besides the row.
struct TRowStyle {
  QFont Font;
  QColor FontColor = Qt::black;
  QColor Background = Qt::white;
  QColor Highlight = QColor(0, 0, 128);
  QColor HighlightText = Qt::white;
  QColor NewerColor = QColor(255, 0, 0);
  QColor OlderColor = QColor(128, 128, 128);
  QColor OlderThanColor = QColor(0, 128, 128);
  QColor SingleSideColor = QColor(0, 0, 255);
  QColor PenColor = Qt::black;                  // tree lines and spot outlines
  QColor DividerColor = QColor(192, 192, 192);  // grey on a list of an unusual colour
  bool ColorSpots = true;
  bool ShowArchive = false;
  int LinkSide = 0;  // 1 or 2 while an entry is linked
  const TEntry* LinkEntry = nullptr;
  QPixmap ClosedFolder;
  QPixmap OpenFolder;
};

// The colour of side 1 or 2 of the row, by the first rule that applies.
QColor HalfColor(const TEntryCompare& row, int side, const TRowStyle& style);
// The name as the list shows it: lower case, then "  (" and the attribute letters and ")" when
// any of archive (only with showArchive), system, hidden, read-only applies.
std::string DisplayName(const TEntry& entry, bool showArchive);
// Width of the date column: the template date-time text in the font plus 2.
int DateColumnWidth(const QFont& font);
// Draws the row into rect (the list's item rectangle).
void DrawCompareRow(QPainter& painter, const QRect& rect, const TEntryCompare& row, bool selected,
                    const TRowStyle& style);
// Makes the bottom-left pixel's colour of the picture transparent.
QPixmap WithTransparentCorner(const QPixmap& picture);

}  // namespace duovex
