#pragma once
// TQxReport: a paginated report of text lines laid out in columns. Lines are written top to
// bottom; the report breaks pages itself and calls OnHeading at the top of each page and OnFooter
// at the bottom of each page that has a successor. Finished pages live in a temporary file (only
// the page being printed is read back), so a report can be printed any number of times.
// Positions and sizes are hundredths of an inch from the paper's top-left; pen widths
// thousandths of an inch.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "report/ReportComponentCanvas.h"

namespace duovex {

enum TLogoAlignment : int { laLeft, laRight, laCenter };

using TFontList = std::vector<TReportFont>;

// One item of the stored "FontList" property: face, "S" + points or "H" + height, "Bold" and/or
// "Italic", colour, pitch.
struct TFontListItem {
  std::string Face, Size, Style;
  int Color = 0, Pitch = 0;
};
std::vector<TFontListItem> FontListItems(const TFontList& fonts);
TFontList FontListFromItems(const std::vector<TFontListItem>& items);

struct TReportColumn {
  int FontNumber = 1;
  TColumnAlignment Alignment = caLeft;
  int Width = 0;
  bool Rest = false;  // takes a share of the width the fixed columns leave
  bool TrailingRule = false;
};

struct TReportFormat {
  int LineHeight = 2;
  int LineWeight = 10;
  bool LeadingRule = false;
  std::vector<TReportColumn> Columns;
};

inline constexpr int ReportFormatCount = 32;
inline constexpr int ReportColumnLimit = 50;

// Reads a format text ("F1|L*R70L120|C30|"): F font, W line weight, L/C/R a column, S a spacer,
// "*" or digits joined by "+" its width, "|" a rule. Any other character ends the text.
// LineHeight is computed from fonts.
TReportFormat ParseReportFormat(const std::string& text, const TFontList& fonts);
// Shares width less the fixed columns among the rest columns in order (integer division).
void ShareRestWidths(TReportFormat& format, int width);

class TQxReport {
 public:
  TQxReport();
  ~TQxReport();
  TQxReport(const TQxReport&) = delete;
  TQxReport& operator=(const TQxReport&) = delete;

  int LeftMargin = 100, RightMargin = 100, TopMargin = 50, BottomMargin = 50;
  int FooterHeight = 0;
  int PageWidth = 850, PageHeight = 1100;
  TPrinterOrientation Orientation = poPortrait;
  int DefaultPrinter = -1;
  std::string Title;  // the print job's name; cut at 255 characters
  TFontList Fonts;
  TReportBitmap Logo;
  TLogoAlignment LogoAlignment = laLeft;
  int LogoOffset = 0;
  int LogoShrink = 0;
  int ShadowWeight = 30;
  bool TildeForTab = true;
  std::function<void(TQxReport&)> OnHeading;
  std::function<void(TQxReport&)> OnFooter;
  // Measures texts for column widths (TextUnits); without it widths are estimated from the font.
  TReportCanvas* Measure = nullptr;

  // Discards any previous report, defines format i as "F<i>L*" for each font and creates the page
  // file. Raises EDuovexError (EInOutError) when the file can't be created.
  void BeginReport();
  // Closes and deletes the page file.
  void EndReport();
  void DefineFormat(int n, const std::string& text);
  void AddFont(const std::string& name, int size, bool inPoints, bool bold, bool italic, int color,
               int pitch);
  // The width of text in font fontNumber (1-based), in hundredths of an inch, rounded up.
  int TextUnits(int fontNumber, const std::string& text) const;

  int RoomLeft() const { return BodyHeight - Position; }
  // Opens a new page unless count lines of format fit, or a heading or footer is being written.
  void EnsureRoom(int format, int count);
  void AddLine(int format, const std::string& text);
  // A rule under columns first..last of format (negative counts from the end: -1 the last).
  void AddRule(int format, int first, int last);
  void SetPosition(int y);
  void NewPage();

  // Prints all pages (no dialog) or the range and copies chosen in the print dialog. False when
  // nothing was printed: dialog cancelled, empty range, the job refused, cancelled through
  // CancelRequested between pages, or 20 attempts ending in a printer error.
  bool Print(TReportPrinter& printer, bool withDialog);
  // Prints pages first..last, copies times; the job is run again when ending it fails.
  bool PrintPages(TReportPrinter& printer, int first, int last, int copies);

  // Reads page n (clamped to 1..PageCount) into the page buffer.
  void LoadPage(int n);
  // Draws the loaded page; offset is the printable area's position on the paper in pixels.
  void RenderPage(TReportCanvas& canvas, TReportPoint offset, TReportPoint pixelsPerInch);

  int PageCount() const { return Pages; }
  int CurrentPage() const { return Current; }
  int GetPosition() const { return Position; }
  bool PageEmpty() const { return Empty; }
  // Format n (1..32); raises EDuovexError for another number.
  const TReportFormat& Format(int n) const;
  // The bytes of the loaded page: the zero word, then its records.
  const std::string& PageBytes() const { return PageBuffer; }
  const std::string& PageFileName() const { return FileName; }

 private:
  void Append(const std::string& record);
  void Flush();
  void DrawTextLine(TReportCanvas& canvas, const TReportFormat& format, const char* text,
                    size_t length, int y);
  void DrawLogo(TReportCanvas& canvas);
  int DeviceX(int x) const;
  int DeviceY(int y) const;
  int PenPixels(int weight) const;
  const TReportFont& FontOf(int number) const;

  std::vector<TReportFormat> Formats;
  std::vector<uint32_t> PageLengths;  // grows with the report: no page limit
  std::string PageBuffer;             // the page last loaded
  std::string Pending;                // bytes of the current page not yet in the file
  uint64_t FileSize = 0;              // bytes already in the file
  std::string FileName;
  int Fd = -1;
  int Pages = 0, Current = 0;
  int Position = 0, BodyHeight = 0;
  bool InHeading = false, InFooter = false, Empty = true;
  TReportPoint Offset, Ppi{100, 100};
};

}  // namespace duovex
