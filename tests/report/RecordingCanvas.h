/*
 * Keeps drawing calls in vectors, in call order, so that tests can read afterwards what a report
 * drew. Pen and font are state: a line or text is stored with the value that was set last. The
 * printer holds one canvas per sheet; BeginDoc starts a fresh set, NewPage adds one and Canvas
 * hands out the last, so BeginDoc has to come first. A test sets the printer's answers, runs the
 * report and then looks at the recorded members.
 */
#pragma once
// A canvas and a printer that record what the report component does with them.
#include <cstdlib>
#include <string>
#include <vector>

#include "report/ReportComponentCanvas.h"

namespace duovex::test {

struct DrawnText {
  TReportRect Rect;
  std::string Text;
  TColumnAlignment Align;
  std::string Font;  // face and pixel height: "Arial -13"
};

struct DrawnLine {
  int X1, Y1, X2, Y2, Pen;
  bool Horizontal() const { return Y1 == Y2; }
};

class RecordingCanvas : public TReportCanvas {
 public:
  void SetPenWidth(int pixels) override { Pen = pixels; }
  void Line(int x1, int y1, int x2, int y2) override { Lines.push_back({x1, y1, x2, y2, Pen}); }
  void Rectangle(const TReportRect& rect) override { Rects.push_back(rect); }
  void FillBlack(const TReportRect& rect) override { Fills.push_back(rect); }
  void SetFont(const TReportFont& font, int pixelHeight) override {
    CurrentFont = font.Name + " " + std::to_string(pixelHeight);
    FontPixels = pixelHeight;
  }
  void Text(const TReportRect& rect, const std::string& text, TColumnAlignment align) override {
    Texts.push_back({rect, text, align, CurrentFont});
  }
  // Half the font's height for each character.
  int TextWidth(const std::string& text) override {
    // Uses the size given to SetFont last: 4 characters at -13 are 4 * 13 / 2 = 26. Before any
    // SetFont the width is 0.
    return static_cast<int>(text.size()) * std::abs(FontPixels) / 2;
  }
  void StretchDraw(const TReportRect& rect, const TReportBitmap&) override {
    Pictures.push_back(rect);
  }
  // The texts drawn, in order.
  std::vector<std::string> TextList() const {
    std::vector<std::string> out;
    for (const DrawnText& t : Texts) out.push_back(t.Text);
    return out;
  }
  std::vector<DrawnLine> HorizontalLines() const {
    std::vector<DrawnLine> out;
    // A line from a point to itself also passes Horizontal(), hence the second test on X.
    for (const DrawnLine& l : Lines)
      if (l.Horizontal() && l.X1 != l.X2) out.push_back(l);
    return out;
  }
  void Clear() { *this = RecordingCanvas(); }

  int Pen = 0, FontPixels = 0;
  std::string CurrentFont;
  std::vector<DrawnLine> Lines;
  std::vector<TReportRect> Rects, Fills, Pictures;
  std::vector<DrawnText> Texts;
};

// Records the job: each sheet's canvas, the dialog's answers and failing EndDoc calls on demand.
class RecordingPrinter : public TReportPrinter {
 public:
  void SetOrientation(TPrinterOrientation o) override { Orientation = o; }
  void SelectPrinter(int index) override { Selected = index; }
  // The offered range is recorded before the answers overwrite it; a refusal leaves the caller's
  // values as they were.
  bool ExecuteDialog(int minPage, int maxPage, int& from, int& to, int& copies) override {
    DialogMin = minPage;
    DialogMax = maxPage;
    DialogFrom = from;
    DialogTo = to;
    if (!DialogOk) return false;
    from = AnswerFrom;
    to = AnswerTo;
    copies = AnswerCopies;
    return true;
  }
  bool BeginDoc(const std::string& title) override {
    Titles.push_back(title);
    // A job that is run again loses the sheets of the run before, while Titles keeps one entry per
    // run.
    Sheets.assign(1, RecordingCanvas());
    return true;
  }
  // NewPage may move the vector's elements, so a reference from here must be fetched again after
  // it.
  TReportCanvas& Canvas() override { return Sheets.back(); }
  TReportPoint PixelsPerInch() override { return Ppi; }
  TReportPoint PrintableSize() override { return Printable; }
  TReportPoint PaperSize() override { return Paper; }
  bool PrintingOffset(TReportPoint& offset) override {
    if (!KnowsOffset) return false;
    offset = Offset;
    return true;
  }
  void NewPage() override { Sheets.emplace_back(); }
  // With FailingEnds 3 the calls 1 to 3 return false and the fourth returns true.
  bool EndDoc() override { return ++EndCalls > FailingEnds; }
  void Abort() override { Aborted = true; }

  // Pages are told apart by the "Page n" text the tests' headings write.
  TPrinterOrientation Orientation = poPortrait;
  int Selected = -1;
  bool DialogOk = true;
  int AnswerFrom = 1, AnswerTo = 1, AnswerCopies = 1;
  int DialogMin = 0, DialogMax = 0, DialogFrom = 0, DialogTo = 0;
  std::vector<std::string> Titles;
  std::vector<RecordingCanvas> Sheets;
  TReportPoint Ppi{100, 100}, Printable{850, 1100}, Paper{850, 1100}, Offset{0, 0};
  bool KnowsOffset = true;
  int FailingEnds = 0, EndCalls = 0;
  bool Aborted = false;
};

}  // namespace duovex::test
