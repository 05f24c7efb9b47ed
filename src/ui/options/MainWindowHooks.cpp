/*
 * Opens the folder window's two modal dialogs and carries their outcome back to the window. Both
 * work directly on CurrentSession and the form, so what is left to do here is to bring the window
 * up to date: a repaint, a rescan or a new comparison.
 */
#include "ui/options/MainWindowHooks.h"

#include "app/StartUp.h"
#include "core/Globals.h"
#include "core/OptionsRules.h"
#include "core/SettingsKeys.h"
#include "folders/TreeCompare.h"
#include "ui/main/CompareList.h"
#include "ui/main/ComparisonStarter.h"
#include "ui/main/MainForm.h"
#include "ui/main/PaintBox.h"
#include "ui/options/MainProperties.h"
#include "ui/options/RulesProperties.h"

namespace duovex {

bool ShowMainRules(TMainForm& form) {
  if (!EditRules(CurrentSession.FolderRules, CurrentSession.TextRules, &form)) return false;
  std::string name = CurrentSession.TextRules.Name;
  if (name.empty()) name = settings::DefaultRulesName;
  RulesList.SetValue(name, RulesSetText(CurrentSession.FolderRules, CurrentSession.TextRules));
  form.Starter->StartComparison();
  return true;
}

bool ShowMainOptions(TMainForm& form) {
  // The rules text is kept before the dialog opens because rules edits made inside it outlast
  // Cancel; comparing afterwards, outside the OK branch, catches those too.
  const std::string folderRules = CurrentSession.FolderRules.SaveToString();
  TMainProperties dialog(form.Options, form.Style.Background, &form);
  dialog.Applied = [&form](bool restart) {
    form.ApplyOptions();
    form.ListBox->viewport()->update();
    form.LegendBox->update();
    if (restart) form.Starter->StartComparison();
  };
  const bool ok = dialog.exec() == QDialog::Accepted;
  if (ok) {
    ComparisonTree.MarkExpandedForRescan();
    ComparisonTree.Refresh();
  }
  if (CurrentSession.FolderRules.SaveToString() != folderRules) form.Starter->StartComparison();
  form.UpdateCommands();
  return ok;
}

}  // namespace duovex
