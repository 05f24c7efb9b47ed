/*
 * Holds the state that decides how the two halves are shown and turns it into pixel positions,
 * scroll limits and status bar geometry. The divider is kept in pixels from the list's middle,
 * scrolling in character columns. Setters store the value first and then ask the list, the header
 * or both to repaint, and the painter reads the state back while drawing. The painter also feeds
 * WidenLines, so the scroll limit can grow as longer lines come into view.
 */
#include "ui/viewer/ViewerLayout.h"

#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>
#include <algorithm>

#include "ui/viewer/ViewerControls.h"
#include "ui/viewer/ViewerForm.h"

namespace duovex {

// The scroll offset, line width and whitespace setting are kept, and no repaint is requested.
void TViewerLayout::Reset() {
  Side = sdLeft;
  Divider = 0;
}

void TViewerLayout::SetCurrentSide(TSide side) {
  Side = side;
  Form.Header->update();
}

void TViewerLayout::MoveDivider(int pixels) {
  const int half = Form.ListBox->viewport()->width() / 2;
  // In a viewport 800 pixels wide the divider stays within -392 to 392, so a step of 100 from 350
  // stops at 392.
  Divider = std::clamp(Divider + pixels, -half + 8, half - 8);
  Form.ListBox->viewport()->update();
  Form.Header->update();
}

void TViewerLayout::DragDivider(int offset) {
  Divider = offset;
  Form.ListBox->viewport()->update();
  Form.Header->update();
}

int TViewerLayout::DividerX() const {
  // Worked out from the present width, so the divider keeps its distance from the middle when the
  // list is resized.
  return Form.ListBox->viewport()->width() / 2 + Divider;
}

void TViewerLayout::SetHorizontalOffset(int columns) {
  Offset = columns;
  Form.ListBox->viewport()->update();
}

void TViewerLayout::ScrollHorizontally(int columns) {
  int offset = Offset + columns;
  if (offset < 0) offset = 0;
  const int limit = MaxScrollOffset();
  // Scrolling on never pulls the view back: at offset 60 with a limit of 40, a step of 10 stays at
  // 60. This also covers a negative limit, when the lines fit.
  if (columns > 0 && offset > limit) offset = std::max(limit, Offset);
  // QScrollBar clamps setValue to its range, so the maximum has to be raised first.
  if (offset > Form.ScrollBar->maximum()) Form.ScrollBar->setMaximum(offset);
  Form.ScrollBar->setValue(offset);
  Offset = offset;
  Form.ListBox->viewport()->update();
}

void TViewerLayout::UpdateScrollRange() {
  const int client = Form.ListBox->viewport()->width();
  Form.ScrollBar->setRange(0, std::max(50, LineWidth - (client - 12) / (2 * CharWidth()) + 1));
  Form.ScrollBar->setValue(Offset);
}

// For lines of 200 characters, a viewport of 812 pixels and 8-pixel characters: 200 - 800 / 16 + 1
// = 151. Short lines make it negative, so callers must allow for that.
int TViewerLayout::MaxScrollOffset() const {
  return LineWidth - (Form.ListBox->viewport()->width() - 12) / (2 * CharWidth()) + 1;
}

int TViewerLayout::CharWidth() const {
  // At least 1, because callers divide by it.
  return std::max(1, QFontMetrics(Form.GetListFont()).horizontalAdvance('T'));
}

void TViewerLayout::WidenLines(int width) {
  LineWidth = std::max(LineWidth, width);
}

void TViewerLayout::SetShowWhitespace(bool show) {
  Whitespace = show;
  Form.ListBox->viewport()->update();
}

void TViewerLayout::LayoutStatusBar() {
  const int width = Form.StatusBar->width(), height = Form.StatusBar->height();
  const int middle = width / 2;
  // The line number panels fit the widest number the files can show: their row count.
  const int digits =
      static_cast<int>(QString::number(std::max(1, Form.Document.Comparison().RowCount())).size());
  const QFontMetrics metrics(Form.LineNum1->font());
  const int numWidth =
      std::max(60, metrics.horizontalAdvance(QString(digits, '0')) +
                       2 * (Form.LineNum1->frameWidth() + Form.LineNum1->indent()) + 4);
  // Each encoding panel is as wide as its name.
  auto encodingWidth = [](QLabel* panel) {
    // Width 0 hides an empty panel and lets its neighbour close the gap.
    if (panel->text().isEmpty()) return 0;
    return QFontMetrics(panel->font()).horizontalAdvance(panel->text()) +
           2 * (panel->frameWidth() + panel->indent()) + 4;
  };
  const int enc1 = encodingWidth(Form.Encoding1), enc2 = encodingWidth(Form.Encoding2);
  Form.LineNum1->setGeometry(0, 0, numWidth, height);
  Form.Info1->setGeometry(numWidth, 0, 100, height);
  Form.Encoding1->setGeometry(numWidth + 100, 0, enc1, height);
  Form.Encoding1->setVisible(enc1 > 0);
  Form.Summary->setGeometry(numWidth + 100 + enc1, 0, std::max(0, middle - numWidth - 100 - enc1),
                            height);
  Form.LineNum2->setGeometry(middle + 4, 0, numWidth, height);
  Form.Info2->setGeometry(middle + 4 + numWidth, 0, 100, height);
  Form.Encoding2->setGeometry(middle + 4 + numWidth + 100, 0, enc2, height);
  Form.Encoding2->setVisible(enc2 > 0);
  const int barLeft = middle + 4 + numWidth + 100 + enc2;
  Form.ScrollBar->setGeometry(barLeft, 2, std::max(0, width - barLeft), height - 4);
  // The same distance as a Ctrl+arrow step in ListKeyPress, but never below 1.
  const int large = (Form.ListBox->viewport()->width() / 2) / CharWidth() - 4;
  Form.ScrollBar->setPageStep(std::max(1, large));
}

}  // namespace duovex
