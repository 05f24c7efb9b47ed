#pragma once
// TShowProgress: the shared progress window of long folder operations. Created hidden at start
// and kept for the whole run; the engine reaches it through Platform().Progress.
#include <QDialog>

#include "platform/ProgressWindow.h"

class QLabel;
class QPushButton;

namespace duovex {

class TShowProgress : public QDialog, public TProgressWindow {
  Q_OBJECT

 public:
  explicit TShowProgress(QWidget* parent = nullptr);

  void SetCaption(const std::string& caption) override;
  // Shows the text shortened in the middle to the label's width less 2 pixels.
  void SetItem(const std::string& text) override;
  void Show() override;
  void Hide() override;

  QLabel* DisplayLabel;
  QPushButton* CancelBtn;

 public slots:
  // Sets CancelRequested; the running operation notices it between items.
  void CancelBtnClick();

 protected:
  void reject() override;  // Escape is the Cancel button
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace duovex
