/*
 * Builds the dialog that asks where a report goes and runs it modally. A destination button passes
 * its number to Choose, which stores it and accepts; ChooseReportDestination reads it once exec()
 * has returned.
 */
#include "report/ui/ReportDlg.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/Tr.h"

namespace duovex {

TReportDlg::TReportDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("ReportDlg");
  setWindowTitle(TTr::tr("Differences Report"));
  auto* layout = new QVBoxLayout(this);
  auto add = [&](const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    // Buttons in a QDialog are auto-default unless told otherwise, and the focused one would then
    // take over Enter from PrinterBtn.
    button->setAutoDefault(false);
    button->setMinimumWidth(180);
    layout->addWidget(button);
    return button;
  };
  PrinterBtn = add("PrinterBtn", TTr::tr("Send to &Printer..."));
  FileBtn = add("FileBtn", TTr::tr("Save As &File..."));
  ClipboardBtn = add("ClipboardBtn", TTr::tr("&Copy to Clipboard"));
  layout->addSpacing(8);
  CancelBtn = add("CancelBtn", TTr::tr("Cancel"));
  PrinterBtn->setDefault(true);
  connect(PrinterBtn, &QPushButton::clicked, this, [this] { Choose(rdPrinter); });
  connect(FileBtn, &QPushButton::clicked, this, [this] { Choose(rdFile); });
  connect(ClipboardBtn, &QPushButton::clicked, this, [this] { Choose(rdClipboard); });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TReportDlg::showEvent(QShowEvent* event) {
  // Clears the choice of an earlier showing, so a reused dialog can't report a stale one.
  Choice = rdNone;
  QDialog::showEvent(event);
}

void TReportDlg::Choose(int choice) {
  Choice = choice;
  accept();
}

int ChooseReportDestination(QWidget* parent, const QString& caption) {
  TReportDlg dialog(parent);
  dialog.setWindowTitle(caption);
  // Cancel and Escape both reject the dialog and end here.
  if (dialog.exec() != QDialog::Accepted) return rdNone;
  return dialog.Choice;
}

}  // namespace duovex
