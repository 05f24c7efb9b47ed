/*
 * Carries the report's drawing and printing calls over to Qt. TQtReportPrinter wraps a QPrinter
 * that it doesn't own; BeginDoc starts its QPainter on it and creates the TPainterCanvas that
 * draws there, and EndDoc or Abort takes both down again. Canvas() is therefore valid only between
 * those calls. The dialog, orientation and printer choice belong before BeginDoc. The canvas can
 * also be used alone over any other painter.
 */
#include "report/ui/PainterCanvas.h"

#include <QCheckBox>
#include <QEvent>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <cstdlib>

#include "platform/qt/QtText.h"

namespace duovex {

namespace {

// Right and Bottom are exclusive: Left 10 and Right 30 give a width of 20, pixels 10 to 29.
QRect ToQRect(const TReportRect& r) {
  return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

// Red is in the lowest byte, the reverse of Qt's own order: 0x0000FF is pure red and 0xFF0000 pure
// blue.
QColor FromBgr(int color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// Hides the named controls each time the dialog is shown (the dialog sets its controls' visibility
// again as it shows).
class THideOnShow : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show)
      for (const char* name : {"collate", "reverse"})
        if (auto* box = watched->findChild<QCheckBox*>(name)) {
          // Cleared before it is hidden, so that no option stays on that the user can't see.
          box->setChecked(false);
          box->hide();
        }
    // False passes the event on; the dialog still has to handle its own showing.
    return false;
  }
};

// from and to are the preset on entry and the result on return; a cancelled dialog leaves them and
// copies untouched.
bool RunPrintDialog(QPrinter& printer, QWidget* parent, int minPage, int maxPage, int& from,
                    int& to, int& copies) {
  QPrintDialog dialog(&printer, parent);
  HideUnhonouredPrintOptions(dialog);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  dialog.setMinMax(minPage, maxPage);
  dialog.setFromTo(from, to);
  if (dialog.exec() != QDialog::Accepted) return false;
  if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
    from = dialog.fromPage();
    to = dialog.toPage();
  } else {
    // Any choice other than a page range counts as the whole report.
    from = minPage;
    to = maxPage;
  }
  copies = printer.copyCount();
  return true;
}

}  // namespace

void HideUnhonouredPrintOptions(QPrintDialog& dialog) {
  dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
  // The dialog is the filter's parent and deletes it.
  dialog.installEventFilter(new THideOnShow(&dialog));
}

void TPainterCanvas::SetPenWidth(int pixels) {
  PenWidth = pixels;
  // A flat cap ends a line at its end points; a square one would reach half the pen width beyond
  // them.
  Painter.setPen(QPen(Qt::black, pixels, Qt::SolidLine, Qt::FlatCap));
}

void TPainterCanvas::Line(int x1, int y1, int x2, int y2) {
  Painter.drawLine(x1, y1, x2, y2);
}

void TPainterCanvas::Rectangle(const TReportRect& rect) {
  Painter.setBrush(Qt::NoBrush);
  Painter.drawRect(ToQRect(rect));
}

void TPainterCanvas::FillBlack(const TReportRect& rect) {
  Painter.fillRect(ToQRect(rect), Qt::black);
}

void TPainterCanvas::SetFont(const TReportFont& font, int pixelHeight) {
  QFont f(ToQString(font.Name));
  // A negative height is the character height; a positive one includes the internal leading.
  const int size = pixelHeight < 0 ? -pixelHeight : pixelHeight * 4 / 5;
  // A height of -50 gives 50 pixels and one of 50 gives 40. At least 1 is kept, since Qt refuses a
  // pixel size of zero or less.
  f.setPixelSize(std::max(1, size));
  f.setBold(font.Bold);
  f.setItalic(font.Italic);
  if (font.Pitch == 1) f.setStyleHint(QFont::TypeWriter);
  Painter.setFont(f);
  // Kept aside rather than set as the pen, which belongs to Line and Rectangle; Text applies it.
  TextColor = FromBgr(font.Color);
}

void TPainterCanvas::Text(const TReportRect& rect, const std::string& text,
                          TColumnAlignment align) {
  int flags = Qt::AlignBottom | Qt::TextSingleLine;
  // caSpacer has no case of its own and is drawn like caLeft.
  flags |= align == caRight ? Qt::AlignRight : align == caCenter ? Qt::AlignHCenter : Qt::AlignLeft;
  const QRect r = ToQRect(rect);
  // Clip and text colour hold for this one call. Without the restore, later lines would be clipped
  // to this rectangle and drawn in the text's colour.
  Painter.save();
  Painter.setClipRect(r);
  Painter.setPen(TextColor);
  Painter.drawText(r, flags, ToQString(text));
  Painter.restore();
}

int TPainterCanvas::TextWidth(const std::string& text) {
  return Painter.fontMetrics().horizontalAdvance(ToQString(text));
}

void TPainterCanvas::StretchDraw(const TReportRect& rect, const TReportBitmap& bitmap) {
  // QImage reads the pixel buffer without checking its length, so a picture with too few pixels is
  // not drawn at all. The product is computed as size_t to keep large sizes from overflowing an
  // int.
  if (bitmap.Width <= 0 || bitmap.Height <= 0 ||
      bitmap.Pixels.size() < static_cast<size_t>(bitmap.Width) * bitmap.Height)
    return;
  // The image borrows the pixels instead of copying them, so it must not outlive the bitmap.
  QImage image(reinterpret_cast<const uchar*>(bitmap.Pixels.data()), bitmap.Width, bitmap.Height,
               bitmap.Width * 4, QImage::Format_ARGB32);
  Painter.drawImage(ToQRect(rect), image);
}

// One hook for the whole program, empty until somebody assigns it through this reference.
TPrintDialogHook& ReportPrintDialog() {
  static TPrintDialogHook hook;
  return hook;
}

TQtReportPrinter::TQtReportPrinter(QPrinter& printer, QWidget* dialogParent)
    : Printer(printer), Parent(dialogParent) {}

TQtReportPrinter::~TQtReportPrinter() {
  // Reached with an active painter when a job was begun but neither ended nor aborted. The
  // QPrinter must still exist here.
  if (Painter.isActive()) Painter.end();
}

void TQtReportPrinter::SetOrientation(TPrinterOrientation orientation) {
  Printer.setPageOrientation(orientation == poLandscape ? QPageLayout::Landscape
                                                        : QPageLayout::Portrait);
}

void TQtReportPrinter::SelectPrinter(int index) {
  const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
  // An index outside the list leaves the printer as it is.
  if (index >= 0 && index < printers.size()) Printer.setPrinterName(printers[index].printerName());
}

// With 3 copies chosen, copies returns 3 and the printer's own count goes back to 1. Left at 3, it
// would multiply the copies the report prints and give 9.
bool TQtReportPrinter::ExecuteDialog(int minPage, int maxPage, int& from, int& to, int& copies) {
  const TPrintDialogHook& hook = ReportPrintDialog();
  if (!(hook ? hook : RunPrintDialog)(Printer, Parent, minPage, maxPage, from, to, copies))
    return false;
  // The report prints its copies itself.
  Printer.setCopyCount(1);
  return true;
}

bool TQtReportPrinter::BeginDoc(const std::string& title) {
  // The name has to be set before the painter begins, because that starts the job.
  Printer.setDocName(ToQString(title));
  if (!Painter.begin(&Printer)) return false;
  CanvasOnPainter = std::make_unique<TPainterCanvas>(Painter);
  return true;
}

TReportPoint TQtReportPrinter::PixelsPerInch() {
  return {Printer.logicalDpiX(), Printer.logicalDpiY()};
}

TReportPoint TQtReportPrinter::PrintableSize() {
  const QRect r = Printer.pageLayout().paintRectPixels(Printer.resolution());
  return {r.width(), r.height()};
}

TReportPoint TQtReportPrinter::PaperSize() {
  const QRect r = Printer.pageLayout().fullRectPixels(Printer.resolution());
  return {r.width(), r.height()};
}

bool TQtReportPrinter::PrintingOffset(TReportPoint& offset) {
  const QPageLayout layout = Printer.pageLayout();
  // Both rectangles are taken at the same resolution, so their corners can be subtracted: a paint
  // area starting 100 pixels into the sheet gives an offset of 100.
  const QPoint at = layout.paintRectPixels(Printer.resolution()).topLeft() -
                    layout.fullRectPixels(Printer.resolution()).topLeft();
  offset = {at.x(), at.y()};
  return true;
}

void TQtReportPrinter::NewPage() {
  Printer.newPage();
}

bool TQtReportPrinter::EndDoc() {
  const bool ended = Painter.end();
  CanvasOnPainter.reset();
  // Both must hold: the painter can end properly while the printer reports an error.
  return ended && Printer.printerState() != QPrinter::Error;
}

void TQtReportPrinter::Abort() {
  // Aborting comes first, since ending the painter on a live job would complete it.
  Printer.abort();
  if (Painter.isActive()) Painter.end();
  CanvasOnPainter.reset();
}

}  // namespace duovex
