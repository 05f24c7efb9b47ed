#pragma once
// TNewPlugin ("Install New Plugin"): the name of the plugin library to install.
#include "ui/common/HelpDialog.h"

class QLineEdit;
class QPushButton;

namespace duovex {

class TNewPlugin : public THelpDialog {
  Q_OBJECT

 public:
  explicit TNewPlugin(QWidget* parent = nullptr);

  QLineEdit* PluginName;
  QPushButton *OkBtn, *CancelBtn;
};

}  // namespace duovex
