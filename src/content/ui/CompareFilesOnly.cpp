/*
 * Builds a small fixed-size dialog for two file names, compares the files and hands the pair to a
 * viewer. The constructor lays out empty labels and the button; the first show event queues
 * FormShow, which fills in the names. Control then either goes straight to PairOpener and closes,
 * or runs the comparison and waits for the button, whose handler does the same hand-over.
 */
#include "content/ui/CompareFilesOnly.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "app/StartUp.h"
#include "content/QuickCompare.h"
#include "core/ui/HelpContext.h"
#include "platform/Platform.h"
#include "platform/qt/MessageTranslation.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Tr.h"
#include "tools/OpenPair.h"
#include "ui/common/ProgramIcon.h"
#include "ui/help/Help.h"

namespace duovex {

TCompareFilesOnly::TCompareFilesOnly(std::string firstName, std::string secondName, QWidget* parent)
    : QDialog(parent),
      PairOpener(OpenPair),
      FirstName(std::move(firstName)),
      SecondName(std::move(secondName)) {
  setObjectName("CompareFilesOnly");
  setWindowTitle(ApplicationTitle);
  setWindowIcon(duovex::ProgramIcon());
  setFixedSize(460, 128);
  SetHelpContext(this, TwoFileWindowHelp);

  ProgramIcon = new QLabel(this);
  ProgramIcon->setObjectName("ProgramIcon");
  ProgramIcon->setGeometry(16, 16, 32, 32);
  FirstFile = new QLabel(this);
  FirstFile->setObjectName("FirstFile");
  FirstFile->setGeometry(64, 14, 380, 18);
  SecondFile = new QLabel(this);
  SecondFile->setObjectName("SecondFile");
  SecondFile->setGeometry(64, 34, 380, 18);
  Status = new QLabel(this);
  Status->setObjectName("Status");
  Status->setGeometry(64, 60, 380, 18);
  QFont bold = Status->font();
  bold.setBold(true);
  Status->setFont(bold);
  ViewBtn = new QPushButton(TTr::tr("&View Files"), this);
  ViewBtn->setObjectName("ViewBtn");
  // As wide as its caption needs in the user's language.
  const int viewWidth = std::max(100, ViewBtn->sizeHint().width());
  // Centred in the 460-pixel window: at the least width of 100 the left edge is (460 - 100) / 2 =
  // 180.
  ViewBtn->setGeometry((460 - viewWidth) / 2, 88, viewWidth, 28);
  ViewBtn->setDefault(true);
  connect(ViewBtn, &QPushButton::clicked, this, &TCompareFilesOnly::ViewBtnClick);
}

void TCompareFilesOnly::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Qt sends a show event again after a hide; without this flag the comparison would run anew each
  // time.
  if (Shown) return;
  Shown = true;
  // After the window is on screen, so that a long comparison or the viewer comes over it.
  QTimer::singleShot(0, this, &TCompareFilesOnly::FormShow);
}

void TCompareFilesOnly::ShowName(QLabel* label, const std::string& name) {
  QString full = FileNameToQString(name);
  label->setToolTip(full);
  // A long name loses its middle, keeping the start of the path and the file name; the tooltip has
  // it whole.
  label->setText(label->fontMetrics().elidedText(full, Qt::ElideMiddle, label->width() - 2));
}

void TCompareFilesOnly::FormShow() {
  ProgramIcon->setPixmap(ProgramIconPixmap(32));
  ShowName(FirstFile, FirstName);
  ShowName(SecondFile, SecondName);
  Status->clear();
  // ConfirmFileView is not a member of the dialog, so the change outlasts it.
  if (SecondName.empty()) ConfirmFileView = false;
  if (!ConfirmFileView) {
    PairOpener(FirstName, SecondName);
    close();
    return;
  }
  SetBusyCursor(true);
  // Blocks until the comparison is done; a failure has already been told to the user, and Status
  // only repeats it briefly.
  int result = QuickCompareFiles(FirstName, SecondName);
  SetBusyCursor(false);
  Status->setText(TranslateMessage(QuickCompareStatusText(result)));
}

void TCompareFilesOnly::ViewBtnClick() {
  PairOpener(FirstName, SecondName);
  close();
}

}  // namespace duovex
