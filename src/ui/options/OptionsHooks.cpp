// Binds the viewer's rules command to the rules dialog over the session's rules set.
#include "app/Globals.h"
#include "ui/options/RulesProperties.h"
#include "ui/viewer/ViewerForm.h"

namespace duovex {

namespace {

const bool Registered = [] {
  TViewerForm::RulesDialog() = [](TViewerForm& viewer) {
    return EditRules(CurrentSession.FolderRules, CurrentSession.TextRules, &viewer);
  };
  return true;
}();

}  // namespace

}  // namespace duovex
