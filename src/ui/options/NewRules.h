#pragma once
// TNewRules ("Name for Rules"): the name of a new rules set and the set it starts as a copy of.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace duovex {

class TNewRules : public QDialog {
  Q_OBJECT

 public:
  // names: the existing sets, offered under "Copy from:", preset to "<default>".
  explicit TNewRules(const QStringList& names, QWidget* parent = nullptr);

  QLineEdit* RulesName;
  QComboBox* CopyFrom;
  QPushButton *OkBtn, *CancelBtn;
};

}  // namespace duovex
