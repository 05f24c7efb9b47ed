#pragma once
// The file viewer's settings ("Viewer Window"): colours, the missing-text style, lines, the
// selection style of the next difference, backups, the bars, the differences report's fonts and
// style, the list font and the window position.
#include <string>

namespace duovex {

class TSettingsFile;

struct TViewerOptions {
  // Colours are 0x00BBGGRR.
  int SimilarColor = 0, DifferentColor = 0, MissingColor = 0;
  int MissingStyle = 2;  // 0 blank, 1 crosshatch, 2 colour
  bool HorizLines = false;
  int DiffSelectStyle = 0;  // 0 position only, 1 line selection
  bool MakeBackups = true;
  bool ShowToolbar = true, ShowStatusbar = true, ShowThumbnail = false;
  std::string ReportFont1, ReportFont2;
  int ReportStyle = 0;   // bit 0 side by side, bit 1 no line numbers
  std::string FontText;  // the list's font and its text colour
  std::string WindowPos;

  // Every setting, its default where the file has none.
  void Read(const TSettingsFile& ini);
  // What the viewer keeps when it closes: all but the thumbnail's setting, which the viewer never
  // changes.
  void Write(TSettingsFile& ini) const;
};

}  // namespace duovex
