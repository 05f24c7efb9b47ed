#pragma once
// The file viewer's painter: one display item of the list drawn with the row painters (the two
// halves, their colours and marks, the divider), and the empty area below the last item.
class QPainter;
class QRect;

namespace duovex {

class TViewerForm;

class TViewerPainter {
 public:
  explicit TViewerPainter(TViewerForm& form) : Form(form) {}
  TViewerPainter(const TViewerPainter&) = delete;
  TViewerPainter& operator=(const TViewerPainter&) = delete;

  // Draws item into rect of the list's viewport; the widest line drawn widens the display's
  // MaxLineWidth.
  void DrawItem(QPainter& painter, const QRect& rect, int item, bool selected, bool focused);
  void DrawBelowLastItem(QPainter& painter, const QRect& area);

 private:
  TViewerForm& Form;
};

}  // namespace duovex
