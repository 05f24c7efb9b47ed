#pragma once
// TMainProperties ("Main Window Options"): the folder window's behaviour and confirmations, the
// rules sets, colours and font of the list, the report font, the plugins and the Send To list, on
// six pages. OK and Apply apply everything to the running values and the settings file; Cancel
// discards all but rules edits, which take effect when each rules dialog closes with OK.
#include <QColor>
#include <QFont>
#include <functional>
#include <vector>

#include "core/OptionsMain.h"
#include "text/FolderCompareRules.h"
#include "text/RulesObject.h"
#include "ui/options/OptionsWidgets.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace duovex {

class TMainProperties : public TOptionsDialog {
  Q_OBJECT

 public:
  // running: the folder window's own options, edited in place on apply; background: the list's
  // colour, for the colour boxes. Applied is called after each apply with whether the comparison
  // must start again (hidden files, folders or cutoff changed).
  TMainProperties(TMainOptions& running, const QColor& background, QWidget* parent = nullptr);

  void FormShow();
  // The OK and Apply work; a failed settings write is shown (the running values have changed).
  // False, with nothing applied, when an Open With entry has no command (shown in a message).
  bool Apply();
  std::function<void(bool restart)> Applied;

  // The nested dialogs; real dialogs unless a test puts its own here.
  std::function<bool(QString& name, QString& copyFrom)> AskNewRules;
  std::function<bool(TFolderCompareRules&, TRulesObject&)> EditRulesSet;
  std::function<bool(QString& name)> AskPluginName;

  void NewRulesClick();
  void ModifyRulesClick();
  void DeleteRulesClick();
  void UpdateRulesButtons();
  void PluginSelected();
  void InstallPluginClick();
  void RemovePluginClick();
  void FileTypesEdited(const QString& text);
  void FontClick();
  void ReportFontClick();

  TMainOptions& Running;
  TFolderCompareRules WorkFolderRules;
  TRulesObject WorkTextRules;
  QFont SampleFont;
  std::string ReportFontText;

  // General.
  QCheckBox *AutoPick, *ShowHidden, *ShowFolders, *ShowArchive, *DisableCutoff, *ConfirmCopy,
      *ConfirmCreate, *ConfirmReadonly, *ConfirmView;
  // Rules.
  QListWidget* RulesList;
  QPushButton *NewRulesBtn, *ModifyRulesBtn, *DeleteRulesBtn;
  // Appearance.
  TColorCombo *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4, *ComboBox5;
  QPushButton* FontBtn;
  QLabel* Sample;
  QCheckBox *ColorSpots, *FlatButtons;
  // Report.
  QPushButton* ReportFontBtn;
  QLabel* ReportFontLabel;
  // Plugins.
  QListWidget* InstalledPlugins;
  QLabel *PluginName, *PluginInfo;
  QLineEdit* FileTypesEdit;
  QPushButton *InstallPluginBtn, *RemovePluginBtn;
  // Open With.
  QPlainTextEdit* ExternalAppsEdit;

 private:
  QWidget* GeneralPage();
  QWidget* RulesPage();
  QWidget* AppearancePage(const QColor& background);
  QWidget* ReportPage();
  QWidget* PluginsPage();
  QWidget* OpenWithPage();
  bool OpenWithEntriesComplete();
  void ShowPluginInfo();
  QColor MatchingColor() const;

  // The check boxes and colour boxes that show one option each, with the option: FormShow and
  // Apply both go through these lists.
  struct TOptionBox {
    QCheckBox* Box;
    bool TMainOptions::*Field;
  };
  struct TOptionColour {
    TColorCombo* Box;
    int TMainOptions::*Field;
  };
  std::vector<TOptionBox> OptionBoxes() const;
  std::vector<TOptionColour> OptionColours() const;
};

}  // namespace duovex
