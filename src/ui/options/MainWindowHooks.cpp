#include "ui/options/MainWindowHooks.h"

#include "app/StartUp.h"
#include "core/Globals.h"
#include "core/OptionsRules.h"
#include "core/SettingsKeys.h"
#include "folders/TreeCompare.h"
#include "platform/SettingsFile.h"
#include "ui/common/WindowSettings.h"
#include "ui/main/CompareList.h"
#include "ui/main/MainForm.h"
#include "ui/main/PaintBox.h"
#include "ui/options/MainProperties.h"
#include "ui/options/RulesProperties.h"

namespace duovex {

namespace {

TMainOptions OptionsOf(const TMainForm& form) {
  TMainOptions o;
  o.AutoPick = form.AutoPick;
  o.ShowHidden = ComparisonTree.ShowHidden;
  o.ShowFolders = ComparisonTree.ShowFolders;
  o.ShowArchive = form.ShowArchive;
  o.CutoffDisabled = ComparisonTree.CutoffDisabled;
  o.ConfirmCopy = form.ConfirmCopy;
  o.ConfirmCreate = form.ConfirmCreate;
  o.ConfirmReadonly = form.ConfirmReadonly;
  o.ConfirmView = ConfirmFileView;
  o.ColorSpots = form.ColorSpots;
  o.FlatButtons = FlatButtons;
  o.FontText = FontToText(form.Style.Font, form.Style.FontColor);
  o.ReportFont = TSettingsFile().ReadString(settings::DirectoryWindow, settings::ReportFontKey,
                                            settings::ReportFontDefault);
  o.NewerColor = ValueOfColor(form.Style.NewerColor);
  o.OlderColor = ValueOfColor(form.Style.OlderColor);
  o.OlderThanColor = ValueOfColor(form.Style.OlderThanColor);
  o.SingleSideColor = ValueOfColor(form.Style.SingleSideColor);
  return o;
}

void ApplyTo(TMainForm& form, const TMainOptions& o) {
  form.AutoPick = o.AutoPick;
  ComparisonTree.ShowHidden = o.ShowHidden;
  ComparisonTree.ShowFolders = o.ShowFolders;
  form.ShowArchive = o.ShowArchive;
  ComparisonTree.CutoffDisabled = o.CutoffDisabled;
  form.ConfirmCopy = o.ConfirmCopy;
  form.ConfirmCreate = o.ConfirmCreate;
  form.ConfirmReadonly = o.ConfirmReadonly;
  ConfirmFileView = o.ConfirmView;
  form.ColorSpots = o.ColorSpots;
  FlatButtons = o.FlatButtons;
  ApplyFontText(o.FontText, form.Style.Font, &form.Style.FontColor);
  form.Style.NewerColor = ColorFromValue(o.NewerColor);
  form.Style.OlderColor = ColorFromValue(o.OlderColor);
  form.Style.OlderThanColor = ColorFromValue(o.OlderThanColor);
  form.Style.SingleSideColor = ColorFromValue(o.SingleSideColor);
  form.ApplyOptions();
  form.ListBox->viewport()->update();
  form.LegendBox->update();
}

}  // namespace

bool ShowMainRules(TMainForm& form) {
  if (!EditRules(CurrentSession.FolderRules, CurrentSession.TextRules, &form)) return false;
  std::string name = CurrentSession.TextRules.Name;
  if (name.empty()) name = settings::DefaultRulesName;
  RulesList.SetValue(name, RulesSetText(CurrentSession.FolderRules, CurrentSession.TextRules));
  form.StartComparison();
  return true;
}

bool ShowMainOptions(TMainForm& form) {
  const std::string folderRules = CurrentSession.FolderRules.SaveToString();
  TMainOptions running = OptionsOf(form);
  TMainProperties dialog(running, form.Style.Background, &form);
  dialog.Applied = [&form, &running](bool restart) {
    ApplyTo(form, running);
    if (restart) form.StartComparison();
  };
  const bool ok = dialog.exec() == QDialog::Accepted;
  if (ok) {
    ComparisonTree.MarkExpandedForRescan();
    ComparisonTree.Refresh();
  }
  if (CurrentSession.FolderRules.SaveToString() != folderRules) form.StartComparison();
  form.UpdateCommands();
  return ok;
}

}  // namespace duovex
