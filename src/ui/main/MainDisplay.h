#pragma once
// TMainDisplay: what the folder window shows around its rows and of them: the window caption, the
// two folder headers with their time-zone buttons, the legend, the two-part status bar with its
// file counts, and the drawing and tool tips of the list's rows.
#include <QString>
#include <string>

#include "platform/Side.h"

class QPainter;
class QRect;

namespace duovex {

class TMainForm;

class TMainDisplay {
 public:
  explicit TMainDisplay(TMainForm& form) : Form(form) {}

  // Window caption: the session's name, or its two base folders, then the program's name.
  void SetCaption();
  // Header texts and the active side's highlight.
  void UpdateHeaders();
  // Sizes of the header halves and the legend (on resize), then the headers.
  void LayoutHeaders();
  void UpdateTimeZoneButtons();

  // The legend's gap between items for a box of that width (25, shrunk down to MinLegendGap to
  // fit), and the width its items take with a given gap.
  static constexpr int MinLegendGap = 8;
  static constexpr int LegendMargin = 8;  // after the last item, before the box's border
  int LegendGap(int boxWidth) const;
  int LegendPanelLeft() const;
  int LegendWidth(int gap) const;
  void PaintLegend(QPainter& painter);

  // Counts the files of the list (or of the selection) into the status texts.
  void CountStatus();
  // Completes a count that was wanted while another ran.
  void TimerTimer();
  void PaintStatusbar(QPainter& painter);

  void DrawRow(QPainter& painter, const QRect& rect, int index, bool selected);
  // The tool tip of the list's row at index: empty unless the row has something to explain.
  QString RowToolTip(int index) const;

  // The two status bar texts.
  TBySide<std::string> StatusText{};

 private:
  TMainForm& Form;
  bool Counting = false;
  bool CountWanted = false;
};

}  // namespace duovex
