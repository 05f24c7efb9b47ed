#pragma once
// The about box: the program's icon, name and version.
#include <QDialog>

namespace duovex {

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);
};

}  // namespace duovex
