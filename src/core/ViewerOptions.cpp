#include "core/ViewerOptions.h"

#include "core/OptionFields.h"
#include "core/SettingsKeys.h"
#include "platform/SettingsFile.h"

namespace duovex {

namespace s = settings;

namespace {

// A colour as the viewer keeps it: its red, green and blue bytes only.
int ColourValue(int value) {
  return value & 0xFFFFFF;
}

// The settings the viewer keeps when it closes, in the order of their keys in the section.
template <typename TOptions, typename TVisitor>
void ViewerOptionFields(TOptions& o, const TVisitor& field) {
  field(s::WindowPosKey, o.WindowPos, "");
  field(s::ToolbarKey, o.ShowToolbar, s::ViewerToolbarDefault);
  field(s::StatusbarKey, o.ShowStatusbar, s::ViewerStatusbarDefault);
  field(s::MakeBackupsKey, o.MakeBackups, s::ViewerMakeBackupsDefault);
  field(s::FontKey, o.FontText, s::ViewerFontDefault);
  field(s::SimilarColorKey, o.SimilarColor, s::SimilarColorDefault);
  field(s::DifferentColorKey, o.DifferentColor, s::DifferentColorDefault);
  field(s::MissingColorKey, o.MissingColor, s::MissingColorDefault);
  field(s::MissingStyleKey, o.MissingStyle, s::MissingStyleDefault);
  field(s::HorizLinesKey, o.HorizLines, s::HorizLinesDefault);
  field(s::DiffSelectStyleKey, o.DiffSelectStyle, s::DiffSelectStyleDefault);
  field(s::ReportFont1Key, o.ReportFont1, s::ReportFont1Default);
  field(s::ReportFont2Key, o.ReportFont2, s::ReportFont2Default);
  field(s::ReportStyleKey, o.ReportStyle, s::ReportStyleDefault);
}

}  // namespace

void TViewerOptions::Read(const TSettingsFile& ini) {
  ViewerOptionFields(*this, TOptionReader(ini, s::ViewerWindow));
  for (int* colour : {&SimilarColor, &DifferentColor, &MissingColor})
    *colour = ColourValue(*colour);
  ShowThumbnail = ini.ReadBool(s::ViewerWindow, s::ThumbnailKey, s::ThumbnailDefault);
}

void TViewerOptions::Write(TSettingsFile& ini) const {
  ViewerOptionFields(*this, TOptionWriter(ini, s::ViewerWindow));
}

}  // namespace duovex
