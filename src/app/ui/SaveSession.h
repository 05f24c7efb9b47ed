#pragma once
// "Save Session": asks for the name to save the session settings under, offering the saved names.
// Asked through the message service ("TSaveSession"): Fields the saved names, Input the text in
// and the chosen name out.
#include <QDialog>
#include <QStringList>

class QComboBox;
class QPushButton;

namespace duovex {

class TSaveSession : public QDialog {
  Q_OBJECT

 public:
  explicit TSaveSession(const QStringList& names, const QString& text = QString(),
                        QWidget* parent = nullptr);
  QString Text() const;

  QComboBox* SessionName;
  QPushButton* OkBtn;
  QPushButton* CancelBtn;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace duovex
