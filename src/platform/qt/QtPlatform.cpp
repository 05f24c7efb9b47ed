/*
 * Puts the Qt bindings into the platform's service table and takes them out again. The progress
 * window is a widget, so it is made at install, when the application object exists, rather than as
 * a static.
 */
#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <memory>

#include "platform/Platform.h"
#include "platform/qt/QtMessages.h"
#include "platform/qt/QtText.h"
#include "platform/qt/ShowProgress.h"

namespace duovex {

namespace {

class TQtClipboard : public TClipboard {
 public:
  void SetText(const std::string& text) override {
    QGuiApplication::clipboard()->setText(ToQString(text));
  }
  std::string GetText() override { return FromQString(QGuiApplication::clipboard()->text()); }
};

TQtMessages Messages;
TQtClipboard ClipboardBinding;
std::unique_ptr<TShowProgress> Progress;
bool Busy = false;

// Qt stacks override cursors; passing only changes on keeps at most one pushed here, so one false
// undoes repeated trues.
void SetBusy(bool busy) {
  if (busy == Busy) return;
  Busy = busy;
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

}  // namespace

void InstallQtPlatform() {
  if (!Progress) Progress = std::make_unique<TShowProgress>();
  TPlatformServices& p = Platform();
  p.Messages = &Messages;
  p.ClipboardText = &ClipboardBinding;
  p.Progress = Progress.get();
  p.ProcessMessages = [] { QCoreApplication::processEvents(); };
  p.BusyCursor = SetBusy;
}

void UninstallQtPlatform() {
  SetBusy(false);
  // Unbound before the window is freed, so the table never holds a dangling pointer.
  ResetPlatform();
  Progress.reset();
}

TShowProgress* ShowProgress() {
  return Progress.get();
}

}  // namespace duovex
