/*
 * Turns the line numbers an alignment reports into pixel marks on two strips and repaints as
 * little as possible. The setters store marks and widen the pending area; nothing reaches the
 * screen until RepaintChanged hands that area to the bar, whose paintEvent reads the strips back
 * from the dialog. Cancelling just raises a flag for the caller to poll.
 */
#include "ui/viewer/SyncProgress.h"

#include <QFrame>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/Tr.h"

namespace duovex {

TSyncBar::TSyncBar(TSyncProgress* dialog, QWidget* parent) : QWidget(parent), Dialog(dialog) {
  setObjectName("Bar");
  // The 13 rows hold two strips of 6 with a blank row between them, and the width is what SetCount
  // scales to.
  setFixedSize(300, 13);
}

void TSyncBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& pal = palette();
  painter.fillRect(rect(), pal.color(QPalette::Button));
  const QColor searching = TSyncProgress::MatchColor(Dialog->CurrentMatch);
  for (int side = 0; side < 2; ++side) {
    const TSyncProgress::TStrip& strip = Dialog->Strips[side];
    const int top = side == 0 ? 0 : 7, height = 6;
    painter.fillRect(0, top, strip.DoneMark, height, pal.color(QPalette::Highlight));
    // A search mark at or behind the done mark draws nothing.
    if (strip.SearchMark > strip.DoneMark)
      painter.fillRect(strip.DoneMark, top, strip.SearchMark - strip.DoneMark, height, searching);
  }
}

TSyncProgress::TSyncProgress(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("SyncProgress");
  setWindowTitle(TTr::tr("Synchronizing Text..."));
  auto* layout = new QVBoxLayout(this);
  auto* panel = new QFrame(this);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->setContentsMargins(4, 4, 4, 4);
  Bar = new TSyncBar(this, panel);
  panelLayout->addWidget(Bar);
  layout->addWidget(panel);
  CancelBtn = new QPushButton(TTr::tr("Cancel"), this);
  CancelBtn->setObjectName("CancelBtn");
  layout->addWidget(CancelBtn, 0, Qt::AlignHCenter);
  connect(CancelBtn, &QPushButton::clicked, this, [this] { Cancelled = true; });
  setFixedSize(sizeHint());
}

// Escape and closing the window arrive here too. The base method isn't called, so the dialog stays
// up until its owner takes it down.
void TSyncProgress::reject() {
  Cancelled = true;
}

QColor TSyncProgress::MatchColor(int currentMatch) {
  if (currentMatch <= 0) return Qt::white;
  if (currentMatch == 1) return QColor(255, 255, 0);
  if (currentMatch == 2) return QColor(255, 0, 0);
  return QColor(128, 0, 0);
}

// The pending start only moves left while a repaint is due: marks at 40 and then 25 leave 25.
void TSyncProgress::MarkDirty(TStrip& strip, int fromPixel) {
  if (!Dirty || fromPixel < strip.RepaintFrom) strip.RepaintFrom = fromPixel;
  Dirty = true;
}

void TSyncProgress::SetCount(TSide side, int count) {
  TStrip& strip = Strips[side == sdLeft ? 0 : 1];
  const int width = Bar->width();
  if (strip.Count == count) return;
  strip.Count = count;
  // Rounded to the nearest whole number of lines per pixel: 3000 lines over 300 pixels give 3150 /
  // 300 = 10. 100 lines would give 0, and the minimum of 1 keeps the divisions in SetLast and
  // SetSearch valid.
  strip.Scale = std::max(1, (width / 2 + count) / width);
  MarkDirty(strip, 0);
}

void TSyncProgress::SetLast(TSide side, int line) {
  TStrip& strip = Strips[side == sdLeft ? 0 : 1];
  const int pixel = line / strip.Scale;
  if (pixel == strip.DoneMark) return;
  // A mark may also move back, so the area starts at the lower of the old and new pixel. This must
  // come before the old mark is overwritten.
  MarkDirty(strip, std::min(pixel, strip.DoneMark));
  strip.DoneMark = pixel;
}

void TSyncProgress::SetSearch(TSide side, int line) {
  TStrip& strip = Strips[side == sdLeft ? 0 : 1];
  const int pixel = line / strip.Scale;
  if (pixel == strip.SearchMark) return;
  MarkDirty(strip, std::min(pixel, strip.SearchMark));
  strip.SearchMark = pixel;
}

void TSyncProgress::SetCurrentMatch(int match) {
  if (match == CurrentMatch) return;
  CurrentMatch = match;
  MarkDirty(Strips[0], 0);
  MarkDirty(Strips[1], 0);
}

void TSyncProgress::RepaintChanged() {
  if (!Dirty) return;
  const int from = std::min(Strips[0].RepaintFrom, Strips[1].RepaintFrom);
  Bar->update(from, 0, Bar->width() - from, Bar->height());
  // The bar's width means nothing is pending, so an untouched strip doesn't widen the next
  // minimum.
  Strips[0].RepaintFrom = Strips[1].RepaintFrom = Bar->width();
  Dirty = false;
}

}  // namespace duovex
