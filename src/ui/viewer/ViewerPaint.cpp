/*
 * Turns the raw bytes of a text line into coloured display cells and paints the two-part bars
 * aligned with the list. A line passes through DecodeLine first; DifferingSpans then takes both
 * decoded sides and narrows each to the characters that differ, and LineCells uses that span to
 * label the cells. Spans are half-open character indexes, whereas the column rules count 1-based
 * display columns after tab expansion, and ForEachColumn translates between the two. No state is
 * kept between calls.
 */
#include "ui/viewer/ViewerPaint.h"

#include <QPainter>
#include <QStringDecoder>
#include <QWidget>

namespace duovex {

// Red sits in the lowest byte, so 0x0080FF gives red 255, green 128, blue 0.
QColor ColorOfRgb(int rgb) {
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// The result is in the bar's own coordinates; both positions are mapped through the bar's window,
// so the list must be inside that same window.
int HeaderSplit(const QWidget* list, const QWidget* bar) {
  const int listLeft =
      list->mapTo(bar->window(), QPoint(0, 0)).x() - bar->mapTo(bar->window(), QPoint(0, 0)).x();
  return list->width() / 2 + listLeft + 2;
}

void PaintTwoPartBar(QPainter& painter, const QWidget* bar, const QWidget* list,
                     const QString& leftText, const QString& rightText, bool highlight,
                     int activeSide) {
  const QPalette& pal = bar->palette();
  const int listLeft =
      list->mapTo(bar->window(), QPoint(0, 0)).x() - bar->mapTo(bar->window(), QPoint(0, 0)).x();
  const int split = HeaderSplit(list, bar);
  const int top = 2, height = bar->height() - 4;
  painter.fillRect(bar->rect(), pal.color(QPalette::Button));
  // Taking 2 off the split makes the left part exactly half the list's width and leaves a
  // four-pixel gap before the right part.
  const QRect parts[2] = {QRect(listLeft, top, split - 2 - listLeft, height),
                          QRect(split + 2, top, bar->width() - split - 2, height)};
  const QString texts[2] = {leftText, rightText};
  for (int i = 0; i < 2; ++i) {
    const QRect& part = parts[i];
    const bool active = highlight && activeSide == i + 1;
    painter.fillRect(part, pal.color(active ? QPalette::Highlight : QPalette::Button));
    painter.setPen(pal.color(QPalette::Dark));
    painter.drawLine(part.topLeft(), part.topRight());
    painter.drawLine(part.topLeft(), part.bottomLeft());
    painter.setPen(pal.color(QPalette::Light));
    painter.drawLine(part.bottomLeft(), part.bottomRight());
    painter.drawLine(part.topRight(), part.bottomRight());
    painter.setPen(pal.color(active ? QPalette::HighlightedText : QPalette::ButtonText));
    const int width = part.width() - 6;
    // Eliding on the left keeps the end of a long text, which for a path is the file name.
    const QString shown = painter.fontMetrics().elidedText(texts[i], Qt::ElideLeft, width);
    painter.drawText(QRect(part.left() + 6, part.top() + 1, width, part.height() - 1),
                     Qt::AlignLeft | Qt::AlignVCenter, shown);
  }
}

TDecodedLine DecodeLine(const char* text) {
  TDecodedLine line;
  if (!text) return line;
  const QByteArrayView bytes(text, qsizetype(std::char_traits<char>::length(text)));
  // Stateless makes a sequence cut off at the end of the line count as an error instead of being
  // held back for a later call.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString decoded = decoder.decode(bytes);
  if (decoder.hasError()) {
    line.Latin1 = true;
    line.Chars.reserve(size_t(bytes.size()));
    // The cast prevents sign extension where char is signed: byte 0xE9 must become 0xE9, not
    // 0xFFFFFFE9.
    for (char c : bytes) line.Chars.push_back(static_cast<unsigned char>(c));
    return line;
  }
  for (char32_t c : decoded.toUcs4()) line.Chars.push_back(c);
  return line;
}

namespace {

// Columns (1-based, first and last) of each character, tabs running to the next multiple of the
// tab stop.
template <class Fn>
void ForEachColumn(const std::u32string& line, int tabStop, Fn fn) {
  int column = 1;
  for (size_t i = 0; i < line.size(); ++i) {
    int last = column;
    // With a tab stop of 8, a tab at column 3 or 8 ends at 8, and one at column 9 ends at 16. The
    // stop must not be zero.
    if (line[i] == '\t') last = ((column + tabStop - 1) / tabStop) * tabStop;
    fn(static_cast<int>(i), column, last);
    column = last + 1;
  }
}

bool IsBlank(char32_t c) {
  return c == ' ' || c == '\t';
}

char32_t Folded(char32_t c) {
  return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

}  // namespace

// A tab counts as soon as one of its columns lies within the rules. When nothing does, both ends
// equal the line's length, giving an empty range.
void ComparedRange(const std::u32string& line, const TColumnRules& rules, int& first, int& last) {
  first = static_cast<int>(line.size());
  last = first;
  bool found = false;
  ForEachColumn(line, rules.TabStop, [&](int i, int from, int to) {
    if (to < rules.Start || from > rules.End) return;
    if (!found) first = i;
    found = true;
    last = i + 1;
  });
}

// Outer blanks go first, then the common start, then the common end, ignoring the case of ASCII
// letters only. With whole lines compared, "  total = 10;" and "Total = 25;" leave "10" at [10,12)
// and "25" at [8,10).
void DifferingSpans(const std::u32string& left, const std::u32string& right,
                    const TColumnRules& rules, int& leftFirst, int& leftLast, int& rightFirst,
                    int& rightLast) {
  ComparedRange(left, rules, leftFirst, leftLast);
  ComparedRange(right, rules, rightFirst, rightLast);
  while (leftFirst < leftLast && IsBlank(left[size_t(leftFirst)])) ++leftFirst;
  while (leftLast > leftFirst && IsBlank(left[size_t(leftLast - 1)])) --leftLast;
  while (rightFirst < rightLast && IsBlank(right[size_t(rightFirst)])) ++rightFirst;
  while (rightLast > rightFirst && IsBlank(right[size_t(rightLast - 1)])) --rightLast;
  while (leftFirst < leftLast && rightFirst < rightLast &&
         Folded(left[size_t(leftFirst)]) == Folded(right[size_t(rightFirst)])) {
    ++leftFirst;
    ++rightFirst;
  }
  // Stopping at the already advanced starts keeps the ranges from crossing: "ab" against "aXb"
  // leaves an empty left span and just "X" on the right.
  while (leftLast > leftFirst && rightLast > rightFirst &&
         Folded(left[size_t(leftLast - 1)]) == Folded(right[size_t(rightLast - 1)])) {
    --leftLast;
    --rightLast;
  }
}

// Produces one cell per display column, so a cell's index is its column minus one.
std::vector<TCell> LineCells(const TDecodedLine& line, const TColumnRules& rules, int spanFirst,
                             int spanLast, bool showWhitespace) {
  std::vector<TCell> cells;
  cells.reserve(line.Chars.size() + 8);
  const bool hasEnd = rules.End != 32767;
  ForEachColumn(line.Chars, rules.TabStop, [&](int i, int from, int to) {
    TLinePiece piece;
    // Column limits take precedence over the span, and an empty span leaves the remaining
    // characters as lpBeforeSpan.
    if (to < rules.Start)
      piece = lpBeforeStart;
    else if (hasEnd && from >= rules.End)
      piece = lpFromEnd;
    else if (spanFirst < spanLast && i >= spanFirst && i < spanLast)
      piece = lpSpan;
    else if (spanFirst < spanLast && i >= spanLast)
      piece = lpAfterSpan;
    else
      piece = lpBeforeSpan;
    char32_t c = line.Chars[size_t(i)];
    if (c == '\t') {
      cells.push_back({showWhitespace ? char32_t(1) : char32_t(' '), piece});
      // Padding keeps later characters in their columns; a tab covering columns 3 to 8 yields six
      // cells of the same piece.
      for (int col = from + 1; col <= to; ++col) cells.push_back({' ', piece});
      return;
    }
    if (c == ' ')
      c = showWhitespace ? '~' : ' ';
    else if (c < 32 || (c == 255 && line.Latin1))
      c = 1;
    cells.push_back({c, piece});
  });
  return cells;
}

}  // namespace duovex
