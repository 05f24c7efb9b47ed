// Binds the viewer's rules and options commands to their dialogs: the rules dialog over the
// session's rules set, the viewer options over the running viewer's options and list.
#include "core/Globals.h"
#include "ui/WindowBindings.h"
#include "ui/options/RulesProperties.h"
#include "ui/options/ViewerProperties.h"
#include "ui/viewer/ViewerControls.h"
#include "ui/viewer/ViewerForm.h"

namespace duovex {

namespace {

bool ShowViewerOptions(TViewerForm& viewer) {
  TViewerListLook look;
  look.Font = viewer.GetListFont();
  look.FontColor = viewer.GetFontColor();
  look.Background = viewer.ListBox->palette().color(QPalette::Base);
  TViewerProperties dialog(viewer.Options, look, &viewer);
  dialog.Applied = [&viewer, &look] {
    viewer.SetListFont(look.Font, look.FontColor);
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
