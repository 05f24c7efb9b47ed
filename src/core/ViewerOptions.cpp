#include "core/ViewerOptions.h"

#include "core/SettingsKeys.h"
#include "platform/SettingsFile.h"

namespace duovex {

namespace s = settings;

namespace {

// A colour as the viewer keeps it: its red, green and blue bytes only.
int ColourValue(int value) {
  return value & 0xFFFFFF;
}

}  // namespace

void TViewerOptions::Read(const TSettingsFile& ini) {
  const char* w = s::ViewerWindow;
  WindowPos = ini.ReadString(w, s::WindowPosKey, "");
  ShowToolbar = ini.ReadBool(w, s::ToolbarKey, s::ViewerToolbarDefault);
  ShowStatusbar = ini.ReadBool(w, s::StatusbarKey, s::ViewerStatusbarDefault);
  MakeBackups = ini.ReadBool(w, s::MakeBackupsKey, s::ViewerMakeBackupsDefault);
  FontText = ini.ReadString(w, s::FontKey, s::ViewerFontDefault);
  SimilarColor = ColourValue(ini.ReadInteger(w, s::SimilarColorKey, s::SimilarColorDefault));
  DifferentColor = ColourValue(ini.ReadInteger(w, s::DifferentColorKey, s::DifferentColorDefault));
  MissingColor = ColourValue(ini.ReadInteger(w, s::MissingColorKey, s::MissingColorDefault));
  MissingStyle = ini.ReadInteger(w, s::MissingStyleKey, s::MissingStyleDefault);
  HorizLines = ini.ReadBool(w, s::HorizLinesKey, s::HorizLinesDefault);
  DiffSelectStyle = ini.ReadInteger(w, s::DiffSelectStyleKey, s::DiffSelectStyleDefault);
  ReportFont1 = ini.ReadString(w, s::ReportFont1Key, s::ReportFont1Default);
  ReportFont2 = ini.ReadString(w, s::ReportFont2Key, s::ReportFont2Default);
  ReportStyle = ini.ReadInteger(w, s::ReportStyleKey, s::ReportStyleDefault);
  ShowThumbnail = ini.ReadBool(w, s::ThumbnailKey, s::ThumbnailDefault);
}

void TViewerOptions::Write(TSettingsFile& ini) const {
  const char* w = s::ViewerWindow;
  ini.WriteString(w, s::WindowPosKey, WindowPos);
  ini.WriteBool(w, s::ToolbarKey, ShowToolbar);
  ini.WriteBool(w, s::StatusbarKey, ShowStatusbar);
  ini.WriteBool(w, s::MakeBackupsKey, MakeBackups);
  ini.WriteString(w, s::FontKey, FontText);
  ini.WriteInteger(w, s::SimilarColorKey, SimilarColor);
  ini.WriteInteger(w, s::DifferentColorKey, DifferentColor);
  ini.WriteInteger(w, s::MissingColorKey, MissingColor);
  ini.WriteInteger(w, s::MissingStyleKey, MissingStyle);
  ini.WriteBool(w, s::HorizLinesKey, HorizLines);
  ini.WriteInteger(w, s::DiffSelectStyleKey, DiffSelectStyle);
  ini.WriteString(w, s::ReportFont1Key, ReportFont1);
  ini.WriteString(w, s::ReportFont2Key, ReportFont2);
  ini.WriteInteger(w, s::ReportStyleKey, ReportStyle);
}

}  // namespace duovex
