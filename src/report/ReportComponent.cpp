/*
 * Records a report as a stream of small byte records and later replays one page at a time onto a
 * canvas. AddLine, AddRule and SetPosition append records to Pending, Flush moves them to the
 * temporary file, and PageLengths tells LoadPage where a page starts. RenderPage then walks the
 * loaded bytes, moving down by the same amounts that Position moved while writing. A record holds
 * only its format's number, so formats and fonts must stay unchanged until the last page is
 * printed. BeginReport must come before any line, and EndReport discards the pages.
 */
#include "report/ReportComponent.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/CommonServices.h"
#include "platform/CancelRequested.h"
#include "platform/Error.h"
#include "platform/ScopeGuard.h"
#include "platform/TempFile.h"

namespace duovex {

namespace {

constexpr int ScreenPixelsPerInch = 96;
constexpr int PrintAttempts = 20;
// A text record starts with its format number, 1 to 32, so the letters of the other kinds must lie
// above that range.
constexpr char PositionRecord = 'A', RuleRecord = 'U', BoxRecord = 'B';

[[noreturn]] void InOutError(int error) {
  throw EDuovexError(SystemErrorText(error), "EInOutError");
}

// Stores the low 16 bits, low byte first: -3 becomes FD FF. Values outside -32768..32767 do not
// survive.
void PutWord(std::string& out, int value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

// The caller has checked that two bytes are there. Going through int16_t restores the sign: FD FF
// reads as 0xFFFD, which is -3.
int GetWord(const std::string& in, size_t at) {
  auto lo = static_cast<uint8_t>(in[at]), hi = static_cast<uint8_t>(in[at + 1]);
  return static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
}

// Leaves i at the first character that is not a digit and gives 0 if there was none. The cap is
// applied at each digit, so a long number can't overflow.
int ReadNumber(const std::string& text, size_t& i) {
  int value = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9')
    value = std::min(value * 10 + (text[i++] - '0'), 1000000);
  return value;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

// A size in points gives a negative height, rounded to the nearest pixel at 96 per inch: 10 points
// is (960 + 36) / 72 = 13, so -13. Callers take the result as hundredths of an inch.
int TReportFont::UnitHeight() const {
  if (Size > 0) return -((Size * ScreenPixelsPerInch + 36) / 72);
  return Height;
}

std::vector<TFontListItem> FontListItems(const TFontList& fonts) {
  std::vector<TFontListItem> items;
  for (const TReportFont& f : fonts) {
    TFontListItem item;
    item.Face = f.Name;
    item.Size = f.Size > 0 ? "S" + std::to_string(f.Size) : "H" + std::to_string(f.Height);
    item.Style = std::string(f.Bold ? "Bold" : "") + (f.Italic ? "Italic" : "");
    item.Color = f.Color;
    item.Pitch = f.Pitch;
    items.push_back(item);
  }
  return items;
}

TFontList FontListFromItems(const std::vector<TFontListItem>& items) {
  TFontList fonts;
  for (const TFontListItem& item : items) {
    TReportFont f;
    f.Name = item.Face;
    // The first character tells the kind and the rest is the number, which may be negative: "H-13"
    // gives -13. A text without a number gives 0.
    int number = item.Size.size() > 1 ? std::atoi(item.Size.c_str() + 1) : 0;
    if (!item.Size.empty() && item.Size[0] == 'S') {
      f.Size = number;
    } else {
      // Size must be 0 here, or UnitHeight would ignore Height.
      f.Size = 0;
      f.Height = number;
    }
    f.Bold = item.Style.find("Bold") != std::string::npos;
    f.Italic = item.Style.find("Italic") != std::string::npos;
    f.Color = item.Color;
    f.Pitch = item.Pitch;
    fonts.push_back(f);
  }
  return fonts;
}

// A font number holds for all columns up to the next F. "W8F1|L50|F3L*|" gives weight 8, a leading
// rule, a column of 50 in font 1 and a rest column in font 3, both with a trailing rule.
TReportFormat ParseReportFormat(const std::string& text, const TFontList& fonts) {
  TReportFormat format;
  int font = 1;
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i++];
    if (c == 'F') {
      font = ReadNumber(text, i);
    } else if (c == 'W') {
      format.LineWeight = ReadNumber(text, i);
    } else if (c == '|') {
      // Before the first column a bar is the line's left rule; later it belongs to the column just
      // read.
      if (format.Columns.empty())
        format.LeadingRule = true;
      else
        format.Columns.back().TrailingRule = true;
    } else if (c == 'L' || c == 'C' || c == 'R' || c == 'S') {
      if (format.Columns.size() >= ReportColumnLimit) break;
      TReportColumn column;
      column.FontNumber = font;
      column.Alignment = c == 'L' ? caLeft : c == 'C' ? caCenter : c == 'R' ? caRight : caSpacer;
      if (i < text.size() && text[i] == '*') {
        column.Rest = true;
        ++i;
      } else {
        // Parts are added up, so "30+12" is 42; without digits the width stays 0.
        while (i < text.size() && (IsDigit(text[i]) || text[i] == '+')) {
          if (text[i] == '+') ++i;
          column.Width += ReadNumber(text, i);
        }
      }
      format.Columns.push_back(column);
    } else {
      break;
    }
  }
  // The tallest font among the columns sets the height, spacers included, and font numbers not in
  // the list are passed over. A 10 point font gives 13 + 2 = 15; a format without columns gets 2.
  int height = 0;
  for (const TReportColumn& column : format.Columns)
    if (column.FontNumber >= 1 && column.FontNumber <= static_cast<int>(fonts.size()))
      height = std::max(height, std::abs(fonts[column.FontNumber - 1].UnitHeight()));
  format.LineHeight = height + 2;
  return format;
}

// Dividing what is left by the columns still to serve uses up the whole width: 100 among three
// gives 33, 33 and 34. The old widths of rest columns are not counted, so the call can be repeated
// with another width.
void ShareRestWidths(TReportFormat& format, int width) {
  int rest = 0;
  for (const TReportColumn& column : format.Columns) {
    if (column.Rest)
      ++rest;
    else
      width -= column.Width;
  }
  for (TReportColumn& column : format.Columns) {
    if (!column.Rest) continue;
    column.Width = width / rest;
    width -= column.Width;
    --rest;
  }
}

TQxReport::TQxReport() : Formats(ReportFormatCount) {}

TQxReport::~TQxReport() {
  EndReport();
}

void TQxReport::BeginReport() {
  EndReport();
  Formats.assign(ReportFormatCount, TReportFormat{});
  for (size_t i = 1; i <= Fonts.size() && i <= ReportFormatCount; ++i)
    DefineFormat(static_cast<int>(i), "F" + std::to_string(i) + "L*");
  Pages = Current = 0;
  InHeading = InFooter = false;
  Empty = true;
  BodyHeight = PageHeight - TopMargin - BottomMargin - FooterHeight;
  // One past the end makes RoomLeft -1, so the first line opens page 1 through EnsureRoom.
  Position = BodyHeight + 1;
  Fd = CreateTempFile(FileName);
  if (Fd < 0) {
    FileName.clear();
    InOutError(errno);
  }
}

// Drops the pages but keeps fonts and formats. It can be called when nothing was begun, as
// BeginReport and the destructor do.
void TQxReport::EndReport() {
  PageLengths.clear();
  PageBuffer.clear();
  PageBuffer.shrink_to_fit();
  Pending.clear();
  FileSize = 0;
  if (Fd >= 0) {
    ::close(Fd);
    Fd = -1;
    ::unlink(FileName.c_str());
  }
  FileName.clear();
  Pages = Current = 0;
}

void TQxReport::DefineFormat(int n, const std::string& text) {
  if (n < 1 || n > ReportFormatCount) throw EDuovexError("Report format out of range");
  Formats[static_cast<size_t>(n - 1)] = ParseReportFormat(text, Fonts);
}

int TQxReport::TextUnits(int fontNumber, const std::string& text) const {
  const TReportFont& font = FontOf(fontNumber);
  const int h = font.UnitHeight();
  // The estimate is half the font's height per character, rounded up: 20 characters at height 13
  // give 130.
  if (!Measure) return (static_cast<int>(text.size()) * std::abs(h) + 1) / 2;
  // Measured at 600 pixels per inch, so that hinting at small sizes does not narrow the text.
  constexpr int measurePpi = 600;
  Measure->SetFont(font, h * measurePpi / 100);
  // Converts pixels back to units and rounds up: 601 pixels give 101.
  return (Measure->TextWidth(text) * 100 + measurePpi - 1) / measurePpi;
}

const TReportFormat& TQxReport::Format(int n) const {
  if (n < 1 || n > ReportFormatCount) throw EDuovexError("Report format out of range");
  return Formats[static_cast<size_t>(n - 1)];
}

void TQxReport::AddFont(const std::string& name, int size, bool inPoints, bool bold, bool italic,
                        int color, int pitch) {
  TReportFont font;
  font.Name = name;
  font.Size = inPoints ? size : 0;
  font.Height = inPoints ? 0 : size;
  font.Bold = bold;
  font.Italic = italic;
  font.Color = color;
  font.Pitch = pitch;
  Fonts.push_back(font);
}

// A heading or footer never breaks the page, as NewPage would otherwise call itself through the
// callback. The product is taken in 64 bits so that a large count can't overflow.
void TQxReport::EnsureRoom(int format, int count) {
  if (InHeading || InFooter) return;
  if (static_cast<int64_t>(count) * Format(format).LineHeight > RoomLeft()) NewPage();
}

void TQxReport::AddLine(int format, const std::string& text) {
  // This comes first because Append needs an existing page, and because a new page sets Position
  // back.
  EnsureRoom(format, 1);
  Position += Format(format).LineHeight;
  // The record ends at a zero byte, so a line's text ends at its first one.
  std::string record(1, static_cast<char>(format));
  record.append(text.c_str());  // NOLINT(readability-redundant-string-cstr): ends at a NUL
  record += '\0';
  Append(record);
  Empty = false;
}

void TQxReport::AddRule(int format, int first, int last) {
  const int columns = static_cast<int>(Format(format).Columns.size());
  // A rule opens no page: before the first one it is dropped, and at the end of a page it is
  // written without a check for room.
  if (Pages == 0) return;
  // With five columns, -1 becomes 5 and -2 becomes 4.
  if (first < 0) first += columns + 1;
  if (last < 0) last += columns + 1;
  Position += 1;
  std::string record(1, RuleRecord);
  record += static_cast<char>(format);
  record += static_cast<char>(std::clamp(first, 0, 255));
  record += static_cast<char>(std::clamp(last, 0, 255));
  record += '\0';
  Append(record);
}

void TQxReport::SetPosition(int y) {
  if (Pages == 0) NewPage();
  // y counts from the paper's top but Position from the top margin: y 150 with a margin of 50 is
  // Position 100.
  Position = y - TopMargin;
  std::string record(1, PositionRecord);
  PutWord(record, y);
  Append(record);
}

void TQxReport::NewPage() {
  if (Fd < 0) throw EDuovexError("The report has not begun");
  // The footer is written while the old page is still current, so OnFooter sees that page's
  // number. The last page gets none, since no page follows it.
  if (Pages > 0 && FooterHeight != 0 && OnFooter && !InFooter) {
    InFooter = true;
    // The footer's area counts as body while the footer is written.
    BodyHeight = PageHeight - TopMargin - BottomMargin;
    const TScopeExit endFooter([this] { InFooter = false; });
    SetPosition(PageHeight - BottomMargin - FooterHeight);
    OnFooter(*this);
  }
  Flush();
  ++Pages;
  Current = Pages;
  // The entry must exist before the next Append, which adds to the last length.
  PageLengths.push_back(0);
  Position = 0;
  BodyHeight = PageHeight - TopMargin - BottomMargin - FooterHeight;
  // Every page starts with two zero bytes, which RenderPage skips.
  Append(std::string(2, '\0'));
  InHeading = true;
  {
    // The flag is cleared even if OnHeading throws; left set, it would stop all later page breaks.
    const TScopeExit endHeading([this] { InHeading = false; });
    if (OnHeading) OnHeading(*this);
  }
  // Reset after the heading because its lines cleared the flag; a page with only a heading counts
  // as empty.
  Empty = true;
}

void TQxReport::Append(const std::string& record) {
  Pending += record;
  PageLengths.back() += static_cast<uint32_t>(record.size());
  if (Pending.size() >= 8192) Flush();
}

// Writes at explicit offsets and carries on after short or interrupted writes. FileSize and
// Pending change only once everything is written, so after an error the next call starts again
// from the same offset.
void TQxReport::Flush() {
  size_t done = 0;
  while (done < Pending.size()) {
    ssize_t n = ::pwrite(Fd, Pending.data() + done, Pending.size() - done,
                         static_cast<off_t>(FileSize + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) InOutError(n < 0 ? errno : ENOSPC);
    done += static_cast<size_t>(n);
  }
  FileSize += done;
  Pending.clear();
}

void TQxReport::LoadPage(int n) {
  PageBuffer.clear();
  if (Pages == 0) return;
  n = std::clamp(n, 1, Pages);
  // Loading also moves CurrentPage to this page.
  Current = n;
  if (Fd < 0) return;
  // The end of the page may still be in Pending.
  Flush();
  uint64_t start = 0;
  // With lengths 300, 450 and 200, page 3 starts at byte 750.
  for (int i = 0; i < n - 1; ++i) start += PageLengths[static_cast<size_t>(i)];
  PageBuffer.resize(PageLengths[static_cast<size_t>(n - 1)]);
  size_t done = 0;
  while (done < PageBuffer.size()) {
    ssize_t got = ::pread(Fd, PageBuffer.data() + done, PageBuffer.size() - done,
                          static_cast<off_t>(start + done));
    if (got < 0 && errno == EINTR) continue;
    // The lengths promise these bytes, so an early end of the file is an error.
    if (got <= 0) InOutError(got < 0 ? errno : EIO);
    done += static_cast<size_t>(got);
  }
}

// Rounds to the nearest pixel, then subtracts the offset because the canvas starts at the
// printable area: x 75 at 600 per inch is 450, and with an offset of 100 it is 350.
int TQxReport::DeviceX(int x) const {
  return (x * Ppi.X / 10 + 5) / 10 - Offset.X;
}

int TQxReport::DeviceY(int y) const {
  return (y * Ppi.Y / 10 + 5) / 10 - Offset.Y;
}

// Weight 10 at 600 per inch is (600 + 5) / 100 = 6 pixels; a thin line still gets one.
int TQxReport::PenPixels(int weight) const {
  return std::max(1, (weight * Ppi.X / 10 + 5) / 100);
}

const TReportFont& TQxReport::FontOf(int number) const {
  static const TReportFont fallback;
  // An unknown font number draws in a default font instead of raising an error.
  if (number < 1 || number > static_cast<int>(Fonts.size())) return fallback;
  return Fonts[static_cast<size_t>(number - 1)];
}

void TQxReport::DrawLogo(TReportCanvas& canvas) {
  if (Logo.Width <= 0) return;
  const int shrink = std::max(1, LogoShrink);
  // One bitmap pixel counts as a hundredth of an inch: 300 pixels with LogoShrink 2 are 1.5 inches
  // wide. A LogoShrink of 0 means no reduction.
  const int width = Logo.Width / shrink, height = Logo.Height / shrink;
  const int areaLeft = LeftMargin, areaRight = PageWidth - RightMargin;
  int left = areaLeft;
  if (LogoAlignment == laRight) left = areaRight - width;
  if (LogoAlignment == laCenter) left = (areaLeft + areaRight - width) / 2;
  const int top = TopMargin + LogoOffset;
  canvas.StretchDraw({DeviceX(left), DeviceY(top), DeviceX(left + width), DeviceY(top + height)},
                     Logo);
}

void TQxReport::RenderPage(TReportCanvas& canvas, TReportPoint offset, TReportPoint pixelsPerInch) {
  // The Device functions and PenPixels read these, so they are set before anything is drawn.
  Offset = offset;
  Ppi = pixelsPerInch;
  canvas.SetPenWidth(1);
  canvas.Line(DeviceX(PageWidth), DeviceY(0), DeviceX(PageWidth), DeviceY(PageHeight));
  canvas.Line(DeviceX(PageWidth), DeviceY(PageHeight), DeviceX(0), DeviceY(PageHeight));
  DrawLogo(canvas);
  for (TReportFormat& format : Formats)
    ShareRestWidths(format, PageWidth - RightMargin - LeftMargin);

  const std::string& page = PageBuffer;
  int y = TopMargin;
  size_t i = 2;
  while (i < page.size()) {
    const auto kind = static_cast<uint8_t>(page[i++]);
    if (kind >= 1 && kind <= ReportFormatCount) {
      size_t end = page.find('\0', i);
      if (end == std::string::npos) break;
      const TReportFormat& format = Formats[kind - 1];
      DrawTextLine(canvas, format, page.data() + i, end - i, y);
      // Must match what AddLine added to Position, or lines would drift from the planned page
      // breaks.
      y += format.LineHeight;
      i = end + 1;
    } else if (kind == PositionRecord) {
      if (i + 2 > page.size()) break;
      y = GetWord(page, i);
      i += 2;
    } else if (kind == RuleRecord) {
      if (i + 4 > page.size()) break;
      const auto f = static_cast<uint8_t>(page[i]);
      const int first = static_cast<uint8_t>(page[i + 1]), last = static_cast<uint8_t>(page[i + 2]);
      // Format, first, last and the closing zero byte.
      i += 4;
      if (f < 1 || f > ReportFormatCount) break;
      const TReportFormat& format = Formats[f - 1];
      canvas.SetPenWidth(PenPixels(format.LineWeight));
      int x = LeftMargin;
      for (int c = 1; c <= static_cast<int>(format.Columns.size()); ++c) {
        const TReportColumn& column = format.Columns[static_cast<size_t>(c - 1)];
        // Spacers leave a gap in the rule but still take up their width.
        if (c >= first && c <= last && column.Alignment != caSpacer)
          canvas.Line(DeviceX(x), DeviceY(y), DeviceX(x + column.Width), DeviceY(y));
        x += column.Width;
      }
      y += 1;
    } else if (kind == BoxRecord) {
      // Five words and a flag byte make the 11 bytes.
      if (i + 11 > page.size()) break;
      const int x1 = GetWord(page, i), y1 = GetWord(page, i + 2), x2 = GetWord(page, i + 4),
                y2 = GetWord(page, i + 6), weight = GetWord(page, i + 8);
      const bool shadow = page[i + 10] & 1;
      i += 11;
      canvas.SetPenWidth(PenPixels(weight));
      TReportRect box{DeviceX(x1), DeviceY(y1), DeviceX(x2), DeviceY(y2)};
      canvas.Rectangle(box);
      // The shadow is two black strips along the right and bottom edges, moved by its own
      // thickness.
      if (shadow) {
        const int t = PenPixels(ShadowWeight);
        canvas.FillBlack({box.Right, box.Top + t, box.Right + t, box.Bottom + t});
        canvas.FillBlack({box.Left + t, box.Bottom, box.Right + t, box.Bottom + t});
      }
    } else {
      break;  // not a record: the rest of the page can't be read
    }
  }
}

void TQxReport::DrawTextLine(TReportCanvas& canvas, const TReportFormat& format, const char* text,
                             size_t length, int y) {
  const int bottom = y + format.LineHeight - 1;
  size_t at = 0;
  // Once the text is used up this returns empty fields, so a short line leaves its last columns
  // blank; surplus fields are not drawn.
  auto nextField = [&]() {
    size_t start = at;
    while (at < length && text[at] != '\t' && !(TildeForTab && text[at] == '~')) ++at;
    std::string field(text + start, at - start);
    if (at < length) ++at;  // the separator
    return field;
  };
  // Text stands 4 units inside its column on both sides, so a column of 70 has 62 for text, and
  // the vertical rules lie on the column's edges at x - 4.
  int x = LeftMargin + 4;
  bool first = true;
  for (const TReportColumn& column : format.Columns) {
    std::string field;
    if (column.Alignment != caSpacer) field = nextField();
    if (first && format.LeadingRule) {
      canvas.SetPenWidth(PenPixels(format.LineWeight));
      // Reaching one unit beyond the line at both ends joins the vertical rules of neighbouring
      // lines, also across a horizontal rule.
      canvas.Line(DeviceX(x - 4), DeviceY(y - 1), DeviceX(x - 4), DeviceY(bottom + 1));
    }
    const TReportFont& font = FontOf(column.FontNumber);
    const int h = font.UnitHeight();
    // The sign is set aside so that both kinds of height round alike: -13 at 600 per inch gives
    // -78.
    const int pixels = (h < 0 ? -1 : 1) * ((std::abs(h) * Ppi.Y / 10 + 5) / 10);
    canvas.SetFont(font, pixels);
    if (!field.empty())
      canvas.Text({DeviceX(x), DeviceY(y), DeviceX(x + column.Width - 8), DeviceY(bottom)}, field,
                  column.Alignment);
    if (column.TrailingRule) {
      canvas.SetPenWidth(PenPixels(format.LineWeight));
      const int rx = x + column.Width - 4;
      canvas.Line(DeviceX(rx), DeviceY(y - 1), DeviceX(rx), DeviceY(bottom + 1));
    }
    x += column.Width;
    first = false;
  }
}

bool TQxReport::Print(TReportPrinter& printer, bool withDialog) {
  printer.SetOrientation(Orientation);
  if (DefaultPrinter != -1) printer.SelectPrinter(DefaultPrinter);
  // A report without pages gives the range 1..0, which PrintPages refuses.
  if (!withDialog) return PrintPages(printer, 1, Pages, 1);
  int from = 1, to = Pages, copies = 1;
  if (!printer.ExecuteDialog(1, std::max(1, Pages), from, to, copies)) return false;
  if (to < from) return false;
  return PrintPages(printer, from, to, std::max(1, copies));
}

bool TQxReport::PrintPages(TReportPrinter& printer, int first, int last, int copies) {
  if (last < first) return false;
  // A cancel request left from earlier must not stop this job.
  CancelRequested = false;
  // Each attempt prints the whole job again from its first page. Only a failing EndDoc leads to
  // another; a refused BeginDoc or a cancel ends the call.
  for (int attempt = 0; attempt < PrintAttempts; ++attempt) {
    if (!printer.BeginDoc(Title.substr(0, 255))) return false;
    const TReportPoint ppi = printer.PixelsPerInch();
    TReportPoint offset;
    if (!printer.PrintingOffset(offset)) {
      const TReportPoint paper = printer.PaperSize(), printable = printer.PrintableSize();
      // Without an offset from the printer, the unprintable border is taken to be equal on
      // opposite sides.
      offset = {(paper.X - printable.X) / 2, (paper.Y - printable.Y) / 2};
    }
    for (int copy = 1; copy <= copies; ++copy) {
      for (int page = first; page <= last; ++page) {
        if (CancelRequested) {
          printer.Abort();
          return false;
        }
        LoadPage(page);
        RenderPage(printer.Canvas(), offset, ppi);
        // No page is opened after the last one, which would come out blank: 3 pages in 2 copies
        // need 5 calls.
        if (copy < copies || page < last) printer.NewPage();
      }
    }
    if (printer.EndDoc()) return true;
  }
  return false;
}

}  // namespace duovex
