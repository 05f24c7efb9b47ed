// The rules and plugins pages of the main window options: new, modified and deleted rules sets,
// installed, described, edited and removed plugins.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/Globals.h"
#include "core/OptionsRules.h"
#include "core/SettingsKeys.h"
#include "platform/Platform.h"
#include "platform/SettingsFile.h"
#include "platform/qt/QtText.h"
#include "tools/PluginOptions.h"
#include "ui/options/MainProperties.h"

namespace duovex {

namespace {

// Cuts a name=extensions row at the first =. Without one, find gives npos and substr returns the
// whole text, so "abc" is all name and ValueOfLine gives an empty value; "a=b=c" gives "a" here
// and "b=c" there.
std::string NameOfLine(const QString& line) {
  const std::string text = FromQString(line);
  return text.substr(0, text.find('='));
}

std::string ValueOfLine(const QString& line) {
  const std::string text = FromQString(line);
  const size_t eq = text.find('=');
  return eq == std::string::npos ? std::string() : text.substr(eq + 1);
}

}  // namespace

void TMainProperties::UpdateRulesButtons() {
  QListWidgetItem* item = RulesList->currentItem();
  // A list can have a current row that is not selected, so both are tested.
  const bool selected = item && item->isSelected();
  ModifyRulesBtn->setEnabled(selected);
  DeleteRulesBtn->setEnabled(selected && item->text() != settings::DefaultRulesName);
}

void TMainProperties::NewRulesClick() {
  QString name, copyFrom;
  if (AskNewRules(name, copyFrom) && !name.isEmpty()) {
    const std::string clean = CleanRulesName(FromQString(name));
    // The work copies start from the chosen set and only then get the new name; in the other order
    // the load could overwrite it. Cancelling the editor adds neither a stored set nor a row.
    LoadRulesSet(duovex::RulesList, FromQString(copyFrom), WorkFolderRules, WorkTextRules);
    WorkTextRules.Name = clean;
    if (EditRulesSet(WorkFolderRules, WorkTextRules)) {
      duovex::RulesList.Add(clean + "=" + RulesSetText(WorkFolderRules, WorkTextRules));
      RulesList->addItem(ToQString(clean));
      RulesList->setCurrentRow(RulesList->count() - 1);
    }
  }
  UpdateRulesButtons();
}

void TMainProperties::ModifyRulesClick() {
  QListWidgetItem* item = RulesList->currentItem();
  if (item && item->isSelected()) {
    // The row's name serves for both the load and the store, so the edited rules go back under the
    // name they were loaded by.
    const std::string name = FromQString(item->text());
    LoadRulesSet(duovex::RulesList, name, WorkFolderRules, WorkTextRules);
    if (EditRulesSet(WorkFolderRules, WorkTextRules))
      SetRulesLine(duovex::RulesList, name, RulesSetText(WorkFolderRules, WorkTextRules));
  }
  UpdateRulesButtons();
}

void TMainProperties::DeleteRulesClick() {
  QListWidgetItem* item = RulesList->currentItem();
  if (item && item->isSelected() && item->text() != settings::DefaultRulesName) {
    // Copied first, because the item is deleted while the name is still needed.
    const std::string name = FromQString(item->text());
    if (MessageDlg("Delete \"" + name + "\" rules?", mkConfirmation, mbYes | mbNo) == mrYes) {
      delete RulesList->takeItem(RulesList->row(item));
      // Qt moves the current row to a neighbour when a row is taken out; dropping it makes a
      // further delete need a new choice.
      RulesList->setCurrentRow(-1);
      RulesList->clearSelection();
      try {
        TSettingsFile ini;
        DeleteRulesSet(duovex::RulesList, name, ini);
      } catch (const std::exception& e) {
        MessageDlg(e.what(), mkError, mbOK);
      }
    }
  }
  UpdateRulesButtons();
}

void TMainProperties::PluginSelected() {
  QListWidgetItem* item = InstalledPlugins->currentItem();
  if (!item || !item->isSelected()) return;
  // ShowPluginInfo takes the name from this label, so it must be set before that call.
  PluginName->setText(ToQString(NameOfLine(item->text())));
  FileTypesEdit->setText(ToQString(ValueOfLine(item->text())));
  ShowPluginInfo();
}

void TMainProperties::ShowPluginInfo() {
  PluginInfo->setText(ToQString(PluginDescription(FromQString(PluginName->text()))));
}

void TMainProperties::InstallPluginClick() {
  QString text;
  if (!AskPluginName(text)) return;
  const std::string name = InstallPluginName(FromQString(text));
  if (name.empty()) return;
  // The = with nothing after it gives the row its name=extensions form, with the extensions still
  // to be typed.
  InstalledPlugins->insertItem(0, ToQString(name + "="));
  InstalledPlugins->setCurrentRow(0);
  PluginSelected();
  FileTypesEdit->setFocus();
}

void TMainProperties::FileTypesEdited(const QString& text) {
  QListWidgetItem* item = InstalledPlugins->currentItem();
  if (!item || !item->isSelected()) return;
  item->setText(
      ToQString(NameOfLine(item->text()) + "=" + PluginExtensionsText(FromQString(text))));
}

void TMainProperties::RemovePluginClick() {
  QListWidgetItem* item = InstalledPlugins->currentItem();
  if (!item || !item->isSelected() || IsDefaultPluginName(NameOfLine(item->text()))) return;
  // takeItem passes ownership to the caller, hence the delete. Only the row goes; PluginList keeps
  // its line until Apply rebuilds it.
  delete InstalledPlugins->takeItem(InstalledPlugins->row(item));
  InstalledPlugins->clearSelection();
  // PluginSelected returns early when nothing is selected, so the details are emptied here.
  PluginName->clear();
  PluginInfo->clear();
  FileTypesEdit->clear();
}

}  // namespace duovex
