/*
 * Lays out, labels and paints the surroundings of the compared rows, taking its data from the
 * form, the current session and the comparison tree. LayoutHeaders places the widgets first and
 * then has UpdateHeaders fit the folder names into the new widths. The legend is measured and
 * painted with the same texts and steps, so the computed gap matches what is drawn. CountStatus
 * keeps handling events while it counts; two flags make a call during a count end that count, and
 * the timer starts a fresh one.
 */
#include "ui/main/MainDisplay.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "app/StartUp.h"
#include "core/Globals.h"
#include "folders/FolderStatus.h"
#include "folders/FolderTexts.h"
#include "folders/RowLook.h"
#include "folders/TreeCompare.h"
#include "platform/Platform.h"
#include "platform/qt/MessageTranslation.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Tr.h"
#include "ui/common/LocalDates.h"
#include "ui/common/ShortenPath.h"
#include "ui/common/TwoPartBar.h"
#include "ui/common/WindowTitle.h"
#include "ui/main/CompareList.h"
#include "ui/main/MainForm.h"
#include "ui/main/PaintBox.h"

namespace duovex {

void TMainDisplay::SetCaption() {
  Form.setWindowTitle(FolderWindowTitle(CurrentSession.Name, CurrentSession.LeftBaseFolder,
                                        CurrentSession.RightBaseFolder));
}

void TMainDisplay::DrawRow(QPainter& painter, const QRect& rect, int index, bool selected) {
  DrawCompareRow(painter, rect, *Form.Items.Row(index), selected, Form.Style, Form.Link);
}

// The focused row counts only while something is selected; otherwise HeaderFolder gets null beside
// the side's base folder.
void TMainDisplay::UpdateHeaders() {
  bool any = Form.Items.SelectedCount() > 0;
  const TEntryCompare* focused = any ? Form.FocusedRow() : nullptr;
  for (TSide side : {sdLeft, sdRight}) {
    std::string folder = HeaderFolder(focused, side, Form.BaseFolderOf(side));
    QLabel* header = Form.Header[side];
    // Room for the path once the Browse button and 6 pixels are taken off: a header of 318 with a
    // button of 22 leaves 290. A very narrow window gives 0, not a negative width.
    int width = std::max(header->width() - Form.Browse[side]->width() - 6, 0);
    QString text = ShortenPath(FileNameToQString(folder), header->fontMetrics(), width);
    // The spaces move the text clear of the Browse button, which lies over the label's left end.
    header->setText("        " + text);
    header->setToolTip(FileNameToQString(folder));
    bool active = side == Form.ActiveSide;
    QPalette palette = header->palette();
    const QPalette& app = QApplication::palette();
    palette.setColor(QPalette::Window, app.color(active ? QPalette::Highlight : QPalette::Button));
    palette.setColor(QPalette::WindowText,
                     app.color(active ? QPalette::HighlightedText : QPalette::ButtonText));
    header->setPalette(palette);
    // The button keeps its own face and text colours: the header's highlight text on a button
    // face would be unreadable.
    QPalette zone = Form.TimeZoneAdjust[side]->palette();
    for (QPalette::ColorRole role :
         {QPalette::Button, QPalette::ButtonText, QPalette::Window, QPalette::WindowText})
      zone.setColor(role, app.color(role));
    Form.TimeZoneAdjust[side]->setPalette(zone);
  }
}

// Must run after a change of size or font. The left header is half the list's viewport, not half
// the panel, so the split follows the rows even beside a scroll bar. With a viewport of 624 in a
// panel of 640, the left header is 312 wide and the right one 640 - 312 - 4 = 324, starting at
// 316.
void TMainDisplay::LayoutHeaders() {
  int half = Form.ListBox->viewport()->width() / 2;
  int panel = Form.HeaderPanel->width();
  Form.Header[sdLeft]->setGeometry(0, 0, half, Form.HeaderPanel->height());
  int second = std::max(panel - half - 4, 0);
  Form.Header[sdRight]->setGeometry(panel - second, 0, second, Form.HeaderPanel->height());
  for (TSide side : {sdLeft, sdRight}) {
    QToolButton* zone = Form.TimeZoneAdjust[side];
    zone->move(Form.Header[side]->width() - zone->width() - 2,
               std::max((Form.Header[side]->height() - zone->height()) / 2, 0));
  }
  // The caption and the legend's height from their fonts.
  const int legendHeight = std::max({21, QFontMetrics(Form.Style.Font).height() + 6,
                                     Form.LegendCaption->fontMetrics().height() + 4});
  // A new height sends the legend a resize event, which leads back here through the form's event
  // filter; the nested pass finds the height already right.
  if (Form.Legend->height() != legendHeight) Form.Legend->setFixedHeight(legendHeight);
  const int panelLeft = LegendPanelLeft();
  Form.LegendCaption->setGeometry(4, 0, panelLeft - 4, Form.Legend->height());
  Form.LegendPanel->setGeometry(panelLeft, 1, std::max(Form.Legend->width() - panelLeft, 0),
                                Form.Legend->height() - 2);
  Form.LegendBox->setGeometry(Form.LegendPanel->contentsRect());
  // Comes after the geometry, because the paths are shortened to the labels' current widths.
  UpdateHeaders();
  Form.ListBox->viewport()->update();
  Form.Statusbar->update();
}

void TMainDisplay::UpdateTimeZoneButtons() {
  for (TSide side : {sdLeft, sdRight}) {
    int offset = CurrentSession.TimeZone(side);
    QToolButton* zone = Form.TimeZoneAdjust[side];
    // A zone without an offset shows its button only when the option asks for it; a non-zero
    // offset is shown regardless.
    zone->setVisible(offset != 0 || Form.Options.TimeButtons);
    zone->setText(ToQString(TimeZoneButtonText(offset)));
  }
}

int TMainDisplay::LegendPanelLeft() const {
  return std::max(
      55, Form.LegendCaption->fontMetrics().horizontalAdvance(Form.LegendCaption->text()) + 8);
}

namespace {

// A legend entry in the window's language; the cutoff's time as the list writes times.
QString LegendText(const TLegendItem& item) {
  if (item.Look == hlOlderThan)
    return TTr::tr("Older than %1").arg(WindowTimeText(ComparisonTree.Cutoff));
  return TranslateMessage(ToQString(item.Text));
}

}  // namespace

// Adds up the left margin of 10 and, for each item, 12 for its colour mark plus its text, then
// shares out what is left. With a box of 400 and four items whose texts take 270, that is 10 + 48
// + 270 = 328, and (400 - 8 - 328) / 3 gives a gap of 21. With fewer than two items there is
// nothing to share and the answer is 25.
int TMainDisplay::LegendGap(int boxWidth) const {
  QFontMetrics metrics(Form.Style.Font);
  const std::vector<TLegendItem> items = LegendItems(ComparisonTree);
  int texts = 10;
  for (const TLegendItem& item : items) texts += 12 + metrics.horizontalAdvance(LegendText(item));
  const int gaps = static_cast<int>(items.size()) - 1;
  return gaps > 0 ? std::clamp((boxWidth - LegendMargin - texts) / gaps, MinLegendGap, 25) : 25;
}

int TMainDisplay::LegendWidth(int gap) const {
  QFontMetrics metrics(Form.Style.Font);
  const std::vector<TLegendItem> items = LegendItems(ComparisonTree);
  int x = 10;
  for (const TLegendItem& item : items) x += 12 + metrics.horizontalAdvance(LegendText(item)) + gap;
  // The loop adds a gap after the last item too, so one is taken off again.
  return x - gap + LegendMargin;
}

void TMainDisplay::PaintLegend(QPainter& painter) {
  painter.setFont(Form.Style.Font);
  QFontMetrics metrics(Form.Style.Font);
  int middle = Form.LegendBox->height() / 2;
  int x = 10;
  // The gaps between the items shrink before any text would be cut at the box's end.
  const int gap = LegendGap(Form.LegendBox->width());
  // drawText takes the baseline, not the top: a box of 19 with a font height of 15 and ascent of
  // 12 gives 2 + 12 = 14.
  const int baseline = (Form.LegendBox->height() - metrics.height()) / 2 + metrics.ascent();
  for (const TLegendItem& item : LegendItems(ComparisonTree)) {
    // Matching files in the legend's text colour, not the list's.
    QColor colour = item.Look == hlPlain ? Form.LegendBox->palette().color(QPalette::WindowText)
                                         : LookColor(item.Look, Form.Style);
    QString text = LegendText(item);
    painter.fillRect(QRect(QPoint(x + 2, middle - 3), QPoint(x + 8, middle + 4)), colour);
    painter.setPen(colour);
    painter.drawText(QPoint(x + 12, baseline), text);
    // This step must stay equal to the one in LegendGap and LegendWidth, or the items would no
    // longer fit the measured width.
    x += 12 + metrics.horizontalAdvance(text) + gap;
  }
}

void TMainDisplay::PaintStatusbar(QPainter& painter) {
  PaintTwoPartBar(painter, Form.Statusbar, Form.ListBox, StatusText[sdLeft], StatusText[sdRight],
                  false, Form.ActiveSide);
}

// Counts into a local and replaces StatusText only at the end, so an abandoned count leaves the
// previous texts standing.
void TMainDisplay::CountStatus() {
  if (Counting) {
    CountWanted = true;
    return;
  }
  Counting = true;
  CountWanted = false;
  // The form owns this object, so once the pointer is null no member may be touched, not even
  // Counting.
  QPointer<TMainForm> self(&Form);
  TBySide<TSideCount> counts;
  bool selection = Form.Items.SelectedCount() > 0;
  for (int i = 0; i < Form.Items.Count(); ++i) {
    if (!selection || Form.Items.Selected(i)) CountRow(*Form.Items.Row(i), counts);
    // Keeps the window responsive during a long count. Commands can run here, which is why Count()
    // is read again on each pass.
    ProcessMessages();
    // The window may be gone, or a command may have changed the list; a new count follows.
    if (!self) return;
    if (CountWanted) {
      // CountWanted stays set, so the next timer tick starts over from the first row.
      Counting = false;
      return;
    }
  }
  for (TSide side : {sdLeft, sdRight})
    StatusText[side] = FromQString(TranslateMessage(FileNameToQString(
        SideStatusText(Form.BaseFolderOf(side), counts[side], Form.FreeSpace[side], selection))));
  Counting = false;
  Form.Statusbar->update();
}

void TMainDisplay::TimerTimer() {
  if (!CountWanted || Counting) return;
  CountWanted = false;
  CountStatus();
}

QString TMainDisplay::RowToolTip(int index) const {
  const TEntryCompare* row = Form.RowAt(index);
  return row ? RowToolTipText(*row) : QString();
}

}  // namespace duovex
