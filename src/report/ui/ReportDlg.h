#pragma once
// TReportDlg: where a report goes: "Send to &Printer..." (1), "Save As &File..." (2) or
// "&Copy to Clipboard" (3). Each button stores its choice and closes the dialog with OK; the
// choice is reset to 0 at every showing.
#include <QDialog>

class QPushButton;

namespace duovex {

enum TReportDestination : int { rdNone = 0, rdPrinter = 1, rdFile = 2, rdClipboard = 3 };

class TReportDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TReportDlg(QWidget* parent = nullptr);

  int Choice = rdNone;
  QPushButton *PrinterBtn, *FileBtn, *ClipboardBtn, *CancelBtn;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Choose(int choice);
};

// Shows the dialog modally under the caption; the choice, or rdNone unless it closed with OK.
int ChooseReportDestination(QWidget* parent, const QString& caption);

}  // namespace duovex
