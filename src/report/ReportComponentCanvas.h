#pragma once
// What the report component draws on and prints through. The window library implements both
// over QPainter and QPrinter; tests record the calls.
#include <cstdint>
#include <string>
#include <vector>

namespace duovex {

enum TColumnAlignment : int { caLeft, caCenter, caRight, caSpacer };

struct TReportRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const TReportRect&) const = default;
};

struct TReportPoint {
  int X = 0, Y = 0;
};

// A font of the report. Size in points when positive, otherwise Height (as a font object's
// height: negative for the character height without internal leading).
struct TReportFont {
  std::string Name = "Arial";
  int Size = 10;
  int Height = 0;
  bool Bold = false, Italic = false;
  int Color = 0;  // 0x00BBGGRR
  int Pitch = 0;  // 0 default, 1 fixed, 2 variable
  // The font's height as the screen computes it (96 pixels per inch), taken as hundredths of
  // an inch on paper; negative like a point-sized font object's height.
  int UnitHeight() const;
};

// A picture: Width x Height pixels, 0xAARRGGBB, row by row.
struct TReportBitmap {
  int Width = 0, Height = 0;
  std::vector<uint32_t> Pixels;
};

// Device coordinates in pixels, origin at the top-left of the printable area.
class TReportCanvas {
 public:
  virtual ~TReportCanvas() = default;
  // A solid black pen of the width in pixels for Line and Rectangle.
  virtual void SetPenWidth(int pixels) = 0;
  virtual void Line(int x1, int y1, int x2, int y2) = 0;
  // The outline only (hollow brush).
  virtual void Rectangle(const TReportRect& rect) = 0;
  virtual void FillBlack(const TReportRect& rect) = 0;
  // pixelHeight keeps the sign of the font's height.
  virtual void SetFont(const TReportFont& font, int pixelHeight) = 0;
  // One line in the rectangle, aligned as given and to the bottom, clipped to it; "&" is plain.
  virtual void Text(const TReportRect& rect, const std::string& text, TColumnAlignment align) = 0;
  // The width in pixels of text in the font last set.
  virtual int TextWidth(const std::string& text) = 0;
  virtual void StretchDraw(const TReportRect& rect, const TReportBitmap& bitmap) = 0;
};

enum TPrinterOrientation : int { poPortrait, poLandscape };

class TReportPrinter {
 public:
  virtual ~TReportPrinter() = default;
  virtual void SetOrientation(TPrinterOrientation orientation) = 0;
  // Selects the printer at index of the platform's printer list.
  virtual void SelectPrinter(int index) = 0;
  // The print dialog with page numbers from..to preset and limited to minPage..maxPage; false
  // when cancelled, else the chosen range and number of copies.
  virtual bool ExecuteDialog(int minPage, int maxPage, int& from, int& to, int& copies) = 0;
  // Starts a job of that name; false when it can't start.
  virtual bool BeginDoc(const std::string& title) = 0;
  virtual TReportCanvas& Canvas() = 0;
  virtual TReportPoint PixelsPerInch() = 0;
  virtual TReportPoint PrintableSize() = 0;  // pixels
  virtual TReportPoint PaperSize() = 0;      // pixels
  // The printable area's top-left on the paper in pixels; false when the driver can't tell.
  virtual bool PrintingOffset(TReportPoint& offset) = 0;
  virtual void NewPage() = 0;
  // Ends the job; false on a printer error.
  virtual bool EndDoc() = 0;
  virtual void Abort() = 0;
};

}  // namespace duovex
