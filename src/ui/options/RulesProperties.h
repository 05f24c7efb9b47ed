#pragma once
// TRulesProperties ("File Comparison Rules"): edits one named rules set through its two rules
// objects on five pages. OK stores the controls into the objects and writes the set to the
// settings file; Cancel leaves both untouched.
#include <string>

#include "ui/options/OptionsWidgets.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace duovex {

class TFolderCompareRules;
class TRulesObject;

class TRulesProperties : public TOptionsDialog {
  Q_OBJECT

 public:
  TRulesProperties(const std::string& iniFileName, TFolderCompareRules& folderRules,
                   TRulesObject& textRules, QWidget* parent = nullptr);

  // Fills every control from the objects and shows the first page.
  void FormShow();
  // The OK work: controls into the objects, then the set into the settings file (a failed write
  // is shown; the objects have already changed).
  void Store();
  void UpdateEnabling();

  std::string IniFileName;
  TFolderCompareRules& FolderRules;
  TRulesObject& TextRules;

  QCheckBox *CheckTimestamp, *UseTimeTolerance, *CheckSize, *CheckExtension, *CheckArchive,
      *CheckSystem, *CheckHidden, *CheckReadonly, *CheckContents, *UseTextBasedQC;
  QRadioButton *UseBinaryCompare, *UseCRCCompare;
  QLineEdit *TabStopEdit, *MinMatchEdit, *ToleranceEdit;
  QCheckBox *SuppressRecursion, *IgnoreMinorDiff;
  QCheckBox *IgnoreCase, *IgnoreLeadingWS, *IgnoreTrailingWS, *IgnoreEmbeddedWS;
  QCheckBox *SlashStarComments, *ParenStarComments, *CurlyBraceComments, *TokenComments,
      *FortranComments;
  QLineEdit* CommentToken;
  QCheckBox *LiteralsInQuotes, *LiteralsInDblQuotes;
  QPlainTextEdit* EditWeights;
  QRadioButton *ConsistentTerm, *FlexibleTerm;
  QLineEdit *StartColEdit, *StopColEdit;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* CriteriaPage();
  QWidget* TextSyncPage();
  QWidget* DefineMinorPage();
  QWidget* WeightsPage();
  QWidget* MiscPage();
};

}  // namespace duovex

namespace duovex {
// Shows the rules dialog modally for the two objects (named by textRules.Name); true on OK, with
// the objects changed and the set written to the settings file.
bool EditRules(TFolderCompareRules& folderRules, TRulesObject& textRules, QWidget* parent);
}  // namespace duovex
