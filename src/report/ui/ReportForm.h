#pragma once
// TReportForm: the report window of the quick compare of the selection. It opens reduced to its
// status line and buttons; "&Details" shows the report text below. Its text can be copied and
// printed. Cancel and closing the window set CancelRequested. Created once and kept for the run.
#include <QDialog>
#include <string>
#include <vector>

#include "report/ReportWindow.h"

class QLabel;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QToolButton;

namespace duovex {

class TReportForm : public QDialog, public TReportWindow {
  Q_OBJECT

 public:
  explicit TReportForm(QWidget* parent = nullptr);

  void Reset() override;
  void SetCaption(const std::string& caption) override;
  std::string Caption() const override;
  void EnableDetails(bool enabled) override;
  void SetCancelCaption(const std::string& caption) override;
  void SetStatus(const std::string& text) override;
  void SetIcon(TReportIcon icon) override;
  void AddLine(const std::string& line) override;
  void Show() override;
  void Hide() override;
  bool Visible() const override;
  void WaitForUser() override;

  const std::vector<std::string>& Lines() const { return TextLines; }
  bool ShowsDetails() const;
  int ReducedHeight() const;
  int FullHeight() const { return DesignedHeight; }
  // Prints the text on printer: lines 1-4 head every page above a rule, the rest is the body.
  void PrintText(QPrinter& printer);

  QLabel* Icon;
  QLabel* Status;
  QPushButton* DetailsBtn;
  QPushButton* CancelBtn;
  QToolButton* CopyBtn;
  QToolButton* PrintBtn;
  QPlainTextEdit* Text;

 public slots:
  void DetailsBtnClick();
  void CancelBtnClick();
  void CopyBtnClick();
  void PrintBtnClick();

 protected:
  void reject() override;  // Escape closes the window
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShortenStatus();

  QWidget* Upper;
  std::vector<std::string> TextLines;
  std::string StatusText;
  std::string CaptionText;  // as the engine gave it; the title shows its translation
  int DesignedHeight = 0;
};

// The process's report window, created hidden on first use.
TReportForm& ReportForm();
// Deletes the shared report window; the next ReportForm() makes a new one.
void ResetReportForm();

}  // namespace duovex
