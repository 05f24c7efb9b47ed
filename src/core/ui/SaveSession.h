#pragma once
// "Save Session": asks for the name to save the session settings under, offering the saved names.
// Asked through the message service ("TSaveSession"): Fields the saved names, Input the text in
// and the chosen name out.
#include <QStringList>

#include "ui/common/HelpDialog.h"

class QComboBox;
class QPushButton;

namespace duovex {

class TSaveSession : public THelpDialog {
  Q_OBJECT

 public:
  explicit TSaveSession(const QStringList& names, const QString& text = QString(),
                        QWidget* parent = nullptr);
  QString Text() const;

  QComboBox* SessionName;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;
};

}  // namespace duovex
