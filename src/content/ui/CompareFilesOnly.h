#pragma once
// TCompareFilesOnly: the main window when the command line names two files. It shows both names
// and the quick compare result, and hands the pair to the file viewer on "&View Files".
#include <QDialog>
#include <functional>
#include <string>

class QLabel;
class QPushButton;

namespace duovex {

class TCompareFilesOnly : public QDialog {
  Q_OBJECT

 public:
  TCompareFilesOnly(std::string firstName, std::string secondName, QWidget* parent = nullptr);

  QLabel* ProgramIcon;
  QLabel* FirstFile;
  QLabel* SecondFile;
  QLabel* Status;
  QPushButton* ViewBtn;
  // Opens the pair; OpenPair unless a test puts its own here.
  std::function<int(const std::string&, const std::string&)> PairOpener;

 public slots:
  // The first show: names into the labels, then the quick compare or, when the confirmation is
  // off (or the second name is empty), the viewer at once.
  void FormShow();
  void ViewBtnClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowName(QLabel* label, const std::string& name);

  std::string FirstName;
  std::string SecondName;
  bool Shown = false;
};

}  // namespace duovex
