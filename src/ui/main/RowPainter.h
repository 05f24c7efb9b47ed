#pragma once
// Drawing one row of the folder window's list: a left and a right half, each with its tree lines,
// colour spot, folder picture, name with attribute letters, size and date, in the colour of the
// half's category (folders/RowLook.h decides the category and the texts).
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <string>

#include "folders/RowLook.h"

class QPainter;
class QPalette;
class QRect;

namespace duovex {

class TEntryCompare;
class TFolderLink;
struct TMainOptions;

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
  QColor DiffersInsideColor = QColor(176, 0, 176);  // folders holding differences
  QColor LinkedColor = QColor(0, 255, 0);
  QColor PenColor = Qt::black;                  // tree lines and spot outlines
  QColor DividerColor = QColor(192, 192, 192);  // darker on a dark base
  // Behind a pair whose contents could not be read (a mismatch for want of a comparison).
  QColor UnreadableBackground = QColor(255, 236, 160);
  bool ColorSpots = true;
  bool ShowArchive = false;
  QPixmap ClosedFolder;
  QPixmap OpenFolder;
};

// The background, selection and text colours from the list's palette, and the categories' colours
// from the options: each designed colour (and the black of the font) made legible on the
// palette's base, a colour the user chose kept as chosen.
void ApplyRowColours(TRowStyle& style, const TMainOptions& options, const QPalette& palette);
// The colour of a half's category.
QColor LookColor(THalfLook look, const TRowStyle& style);
// The colour of side's half of the row.
QColor HalfColor(const TEntryCompare& row, TSide side, const TRowStyle& style,
                 const TFolderLink& link);
// Width of the date column: the template date-time text in the font plus 2.
int DateColumnWidth(const QFont& font);
// The background of an unselected row: the list's, or the unreadable one for a pair whose
// contents could not be read.
QColor RowBackground(const TEntryCompare& row, const TRowStyle& style);
// The tool tip of a row: empty unless the row's contents could not be read.
QString RowToolTipText(const TEntryCompare& row);
// Draws the row into rect (the list's item rectangle).
void DrawCompareRow(QPainter& painter, const QRect& rect, const TEntryCompare& row, bool selected,
                    const TRowStyle& style, const TFolderLink& link);
// Makes the bottom-left pixel's colour of the picture transparent.
QPixmap WithTransparentCorner(const QPixmap& picture);

}  // namespace duovex
