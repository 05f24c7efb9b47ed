#pragma once
// The report component's canvas over a QPainter, and its printer over a QPrinter with the
// platform print dialog.
#include <QPainter>
#include <functional>
#include <memory>

#include "report/ReportComponentCanvas.h"

class QPrintDialog;
class QPrinter;
class QWidget;

namespace duovex {

class TPainterCanvas : public TReportCanvas {
 public:
  explicit TPainterCanvas(QPainter& painter) : Painter(painter) {}
  void SetPenWidth(int pixels) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void Rectangle(const TReportRect& rect) override;
  void FillBlack(const TReportRect& rect) override;
  void SetFont(const TReportFont& font, int pixelHeight) override;
  void Text(const TReportRect& rect, const std::string& text, TColumnAlignment align) override;
  int TextWidth(const std::string& text) override;
  void StretchDraw(const TReportRect& rect, const TReportBitmap& bitmap) override;

 private:
  QPainter& Painter;
  int PenWidth = 1;
  QColor TextColor = Qt::black;
};

// Hides what the reports do not honour: Collate and Reverse (the reports print each page's copies
// together, first page first).
void HideUnhonouredPrintOptions(QPrintDialog& dialog);

// The print dialog: range preset to from..to and limited to minPage..maxPage; on OK the chosen
// range and copies. QPrintDialog unless a test puts its own here (empty: QPrintDialog).
using TPrintDialogHook = std::function<bool(QPrinter& printer, QWidget* parent, int minPage,
                                            int maxPage, int& from, int& to, int& copies)>;
TPrintDialogHook& ReportPrintDialog();

class TQtReportPrinter : public TReportPrinter {
 public:
  TQtReportPrinter(QPrinter& printer, QWidget* dialogParent);
  ~TQtReportPrinter() override;
  void SetOrientation(TPrinterOrientation orientation) override;
  void SelectPrinter(int index) override;
  bool ExecuteDialog(int minPage, int maxPage, int& from, int& to, int& copies) override;
  bool BeginDoc(const std::string& title) override;
  TReportCanvas& Canvas() override { return *CanvasOnPainter; }
  TReportPoint PixelsPerInch() override;
  TReportPoint PrintableSize() override;
  TReportPoint PaperSize() override;
  bool PrintingOffset(TReportPoint& offset) override;
  void NewPage() override;
  bool EndDoc() override;
  void Abort() override;

 private:
  QPrinter& Printer;
  QWidget* Parent;
  QPainter Painter;
  std::unique_ptr<TPainterCanvas> CanvasOnPainter;
};

}  // namespace duovex
