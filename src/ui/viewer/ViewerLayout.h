#pragma once
// The file viewer's layout: which side is current, the divider between the halves, horizontal
// scrolling in character columns, the widest line known, whitespace shown or not, and the status
// bar's panels.
#include "platform/Side.h"

namespace duovex {

class TViewerForm;

class TViewerLayout {
 public:
  explicit TViewerLayout(TViewerForm& form) : Form(form) {}
  TViewerLayout(const TViewerLayout&) = delete;
  TViewerLayout& operator=(const TViewerLayout&) = delete;

  // A new showing: the left side current and the divider in the middle.
  void Reset();
  TSide CurrentSide() const { return Side; }
  void SetCurrentSide(TSide side);

  // The divider's distance from the middle of the list, in pixels. Moving keeps it 8 pixels
  // inside the list; dragging puts it where the mouse is.
  int DividerOffset() const { return Divider; }
  void MoveDivider(int pixels);
  void DragDivider(int offset);
  // Where the list divides its halves, in viewport coordinates.
  int DividerX() const;

  // The first column shown, 0 at the start of the lines.
  int HorizontalOffset() const { return Offset; }
  // The scroll bar's position taken as the first column; the list redrawn.
  void SetHorizontalOffset(int columns);
  // Scrolls by columns, never before the first column nor (scrolling on) past MaxScrollOffset.
  void ScrollHorizontally(int columns);
  // The scroll bar's range for the widest line, and its position at the first column shown.
  void UpdateScrollRange();
  int MaxScrollOffset() const;
  int CharWidth() const;

  // The widest line in characters: from the alignment, widened by the lines drawn.
  int MaxLineWidth() const { return LineWidth; }
  void SetMaxLineWidth(int width) { LineWidth = width; }
  void WidenLines(int width);

  bool ShowWhitespace() const { return Whitespace; }
  void SetShowWhitespace(bool show);

  void LayoutStatusBar();

 private:
  TViewerForm& Form;
  TSide Side = sdLeft;
  int Divider = 0;
  int Offset = 0;
  int LineWidth = 0;
  bool Whitespace = false;
};

}  // namespace duovex
