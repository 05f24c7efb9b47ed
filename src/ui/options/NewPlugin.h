#pragma once
// TNewPlugin ("Install New Plugin"): the name of the plugin library to install.
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace duovex {

class TNewPlugin : public QDialog {
  Q_OBJECT

 public:
  explicit TNewPlugin(QWidget* parent = nullptr);

  QLineEdit* PluginName;
  QPushButton *OkBtn, *CancelBtn;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace duovex
