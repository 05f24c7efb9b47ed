// Binds the viewer's rules and options commands to their dialogs: the rules dialog over the
// session's rules set, the viewer options over the running viewer's values.
#include "core/Globals.h"
#include "ui/WindowBindings.h"
#include "ui/options/RulesProperties.h"
#include "ui/options/ViewerProperties.h"
#include "ui/viewer/ViewerControls.h"
#include "ui/viewer/ViewerForm.h"

namespace duovex {

namespace {

TViewerOptions ViewerValues(const TViewerForm& viewer) {
  TViewerOptions values;
  values.Font = viewer.GetListFont();
  values.FontColor = viewer.GetFontColor();
  values.Background = viewer.ListBox->palette().color(QPalette::Base);
  values.SimilarColor = viewer.SimilarColor;
  values.DifferentColor = viewer.DifferentColor;
  values.MissingColor = viewer.MissingColor;
  values.MissingStyle = viewer.MissingStyle;
  values.HorizLines = viewer.HorizLines;
  values.DiffSelectStyle = viewer.DiffSelectStyle;
  values.ReportFont1 = viewer.ReportFont1;
  values.ReportFont2 = viewer.ReportFont2;
  values.ReportStyle = viewer.ReportStyle;
  return values;
}

void ApplyViewerValues(TViewerForm& viewer, const TViewerOptions& values) {
  viewer.SetListFont(values.Font, values.FontColor);
  viewer.SimilarColor = values.SimilarColor;
  viewer.DifferentColor = values.DifferentColor;
  viewer.MissingColor = values.MissingColor;
  viewer.MissingStyle = values.MissingStyle;
  viewer.HorizLines = values.HorizLines;
  viewer.DiffSelectStyle = values.DiffSelectStyle;
  viewer.ReportFont1 = values.ReportFont1;
  viewer.ReportFont2 = values.ReportFont2;
  viewer.ReportStyle = values.ReportStyle;
}

bool ShowViewerOptions(TViewerForm& viewer) {
  TViewerOptions values = ViewerValues(viewer);
  TViewerProperties dialog(values, &viewer);
  dialog.Applied = [&viewer, &values] {
    ApplyViewerValues(viewer, values);
    viewer.ListBox->viewport()->update();
  };
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace

void RegisterViewerOptionHooks() {
  TViewerForm::RulesDialog() = [](TViewerForm& viewer) {
    return EditRules(CurrentSession.FolderRules, CurrentSession.TextRules, &viewer);
  };
  TViewerForm::OptionsDialog() = ShowViewerOptions;
}

}  // namespace duovex
