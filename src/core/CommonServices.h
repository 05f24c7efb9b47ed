#pragma once
// Stateless helpers shared by the windows and reports: size texts, system error texts, the
// settings texts of window positions and fonts, and copying lines to the clipboard. The parts that
// touch widgets (applying to a window or font, painting bars) live in the window library.
#include <cstdint>
#include <string>
#include <vector>

namespace duovex {

class TStringList;

// "512 bytes", "1.5KB", "977KB", "2.3MB": three significant digits of a single-precision value,
// "1.02E3" form from 1000 up, units " bytes", "KB", "MB", "GB".
std::string SizeText(int64_t bytes);
// The text of a DOS error code; "Error code " and the number for codes without one.
std::string DosErrorText(int code);
// The DOS error code that matches an errno value, 0 when none fits.
int DosErrorCode(int errnoValue);
// DosErrorText of the matching code where one fits, else the system's own text.
std::string SystemErrorText(int errnoValue);
// "  (2.3GB free on /home)" for the file system holding folder; empty when unavailable.
std::string FreeSpaceText(const std::string& folder);

struct TWindowPlacement {
  bool Maximized = false;
  int Left = 0, Top = 0, Width = 0, Height = 0;
};
// "Maximize", or left, top, width and height separated by single blanks.
std::string WindowPosText(const TWindowPlacement& placement);
enum TWindowPosKind : uint8_t { wpUnchanged, wpMaximize, wpBounds };
// Empty text: Unchanged. "Maximize" in any case: Maximized set, bounds untouched. Otherwise four
// 16-bit numbers read from a cursor (blanks skipped, an optional "-", digits; no digit gives 0)
// into the bounds; Maximized is left as it was.
TWindowPosKind ParseWindowPos(const std::string& text, TWindowPlacement& placement);

struct TFontSpec {
  std::string Name;
  int Size = 8;  // points
  bool Bold = false, Italic = false;
  int Color = 0;  // 0x00BBGGRR
};
// "Name;Size", then ";B", ";I", ";BI" or ";" when styled or coloured, then ";$" and the colour in
// at least four upper-case hex digits when it is not 0: "Arial;10;;$00FF".
std::string FontToText(const TFontSpec& font);
// Reads name, size (8 when empty), style (capital B and I) and colour ($ for hex, 0 when empty),
// each up to the next ";". A part that is not a number stops the reading; what was set stays.
void ApplyFontText(const std::string& input, TFontSpec& font);

// Puts the lines on the clipboard, each followed by CR LF, cut to fit one 65528-byte block
// (its last byte being the terminating zero).
void CopyLinesToClipboard(const std::vector<std::string>& lines);
void CopyLinesToClipboard(const TStringList& lines);

}  // namespace duovex
